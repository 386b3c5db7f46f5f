#include "dxf/EscritorDXF.h"

#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr std::string_view kFimLinha = "\r\n";

// Up to "-.333333333333333E-100" and a colour's digits.
struct Numero {
    char texto[40];
    std::size_t tamanho = 0;
    std::string_view Vista() const { return {texto, tamanho}; }
};

// The number text from %G's own digits: "-0" as "0", the exponent letter
// upper case, the "0" before the point dropped.
Numero Arruma(std::string_view s)
{
    Numero n;
    if (s == "-0") s = "0";
    std::size_t i = 0;
    for (std::size_t j = 0; j < s.size(); ++j) {
        const char c = s[j];
        const bool zeroAntesDoPonto = c == '0' && j + 1 < s.size() && s[j + 1] == '.'
            && (j == 0 || s[j - 1] == '-');
        if (zeroAntesDoPonto) continue;
        n.texto[i++] = c == 'e' ? 'E' : c;
    }
    n.tamanho = i;
    return n;
}

// %G at the given precision in the C locale.
template <typename T>
Numero FormataRealComPrecisao(T valor, int precisao)
{
    char bruto[40];
    const auto r = std::to_chars(bruto, bruto + sizeof bruto, valor, std::chars_format::general, precisao);
    return Arruma(std::string_view(bruto, static_cast<std::size_t>(r.ptr - bruto)));
}

// %.15G of a double from its shortest digits, when they are 15 or fewer: a
// double is within 2^-53 of its shortest decimal, and 15-digit decimals lie
// at least 10^-15 apart relative to the value, so the nearest 15-digit
// decimal is that one. Longer digit strings take the general conversion.
Numero FormataReal15(double valor)
{
    char bruto[40];
    const auto r = std::to_chars(bruto, bruto + sizeof bruto, valor, std::chars_format::scientific);
    const std::string_view s(bruto, static_cast<std::size_t>(r.ptr - bruto));
    const std::size_t e = s.find('e');
    // Subnormals are not that near their shortest digits.
    if (!std::isfinite(valor) || (valor != 0 && std::fabs(valor) < std::numeric_limits<double>::min())
        || e == std::string_view::npos)
        return FormataRealComPrecisao(valor, 15);
    const bool negativo = s[0] == '-';
    char digitos[24];
    std::size_t nd = 0;
    for (std::size_t k = negativo ? 1 : 0; k < e; ++k)
        if (s[k] != '.') digitos[nd++] = s[k];
    if (nd > 15) return FormataRealComPrecisao(valor, 15);
    int expoente = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), expoente);
    while (nd > 1 && digitos[nd - 1] == '0') --nd;
    char saida[48];
    std::size_t n = 0;
    if (negativo) saida[n++] = '-';
    if (expoente < -4 || expoente >= 15) {
        saida[n++] = digitos[0];
        if (nd > 1) {
            saida[n++] = '.';
            for (std::size_t k = 1; k < nd; ++k) saida[n++] = digitos[k];
        }
        saida[n++] = 'e';
        saida[n++] = expoente < 0 ? '-' : '+';
        const int a = expoente < 0 ? -expoente : expoente;
        if (a >= 100) saida[n++] = static_cast<char>('0' + a / 100);
        saida[n++] = static_cast<char>('0' + a / 10 % 10);
        saida[n++] = static_cast<char>('0' + a % 10);
    } else if (expoente < 0) {
        saida[n++] = '0';
        saida[n++] = '.';
        for (int k = -1; k > expoente; --k) saida[n++] = '0';
        for (std::size_t k = 0; k < nd; ++k) saida[n++] = digitos[k];
    } else {
        const std::size_t inteiros = static_cast<std::size_t>(expoente) + 1;
        for (std::size_t k = 0; k < inteiros; ++k) saida[n++] = k < nd ? digitos[k] : '0';
        if (nd > inteiros) {
            saida[n++] = '.';
            for (std::size_t k = inteiros; k < nd; ++k) saida[n++] = digitos[k];
        }
    }
    return Arruma(std::string_view(saida, n));
}

Numero FormataInteiro(int64_t valor)
{
    Numero n;
    const auto r = std::to_chars(n.texto, n.texto + sizeof n.texto, valor);
    n.tamanho = static_cast<std::size_t>(r.ptr - n.texto);
    return n;
}

bool SoAscii(std::string_view texto)
{
    for (const char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A long export lets the window paint and run its timers (user input waits):
// a look at the clock every 4096 writes, a turn at most every 50 ms.
void CedeAJanela()
{
    static uint32_t escritas = 0;
    if ((++escritas & 4095) != 0 || !QCoreApplication::instance()) return;
    static QElapsedTimer relogio;
    if (relogio.isValid() && relogio.elapsed() < 50) return;
    relogio.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The lines of one call, gathered and handed to the stream in one write.
class Linhas {
public:
    explicit Linhas(std::ostream& arquivo) : arquivo_(arquivo) {}
    Linhas(const Linhas&) = delete;
    Linhas& operator=(const Linhas&) = delete;

    void Linha(std::string_view bytes)
    {
        if (tamanho_ + bytes.size() + kFimLinha.size() > sizeof texto_) {
            Entrega();
            if (bytes.size() + kFimLinha.size() > sizeof texto_) {
                arquivo_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                arquivo_.write(kFimLinha.data(), static_cast<std::streamsize>(kFimLinha.size()));
                return;
            }
        }
        std::memcpy(texto_ + tamanho_, bytes.data(), bytes.size());
        tamanho_ += bytes.size();
        texto_[tamanho_++] = '\r';
        texto_[tamanho_++] = '\n';
    }
    // A value line: in Windows-1252, a line break inside it written as a blank
    // (it would split the value from its group code and shift every pair after it).
    void Texto(std::string_view texto)
    {
        if (SoAscii(texto) && texto.find_first_of("\r\n") == std::string_view::npos) {
            Linha(texto);
            return;
        }
        std::string bytes = ParaWin1252(texto);
        for (char& c : bytes)
            if (c == '\r' || c == '\n') c = ' ';
        Linha(bytes);
    }
    void Grupo(std::string_view codigo, std::string_view valor)
    {
        Linha(codigo);
        Texto(valor);
    }
    void GrupoReal(std::string_view codigo, double valor)
    {
        Linha(codigo);
        Linha(FormataReal15(valor).Vista());
    }
    void GrupoSingle(std::string_view codigo, float valor)
    {
        Linha(codigo);
        Linha(FormataRealComPrecisao(valor, 7).Vista());
    }
    void GrupoCor(int32_t cor)
    {
        Linha(" 62");
        Linha(TextoCorDXF(cor));
    }
    // The head every entity shares: its kind, layer and colour.
    void Entidade(std::string_view tipo, std::string_view layer, int32_t cor)
    {
        Grupo("  0", tipo);
        Grupo("  8", layer);
        GrupoCor(cor);
    }
    void Ponto3D(double x, double y, double z)
    {
        GrupoReal(" 10", x);
        GrupoReal(" 20", y);
        GrupoReal(" 30", z);
    }
    // Hands the lines to the stream; called at the end of each writer.
    void Entrega()
    {
        if (tamanho_ > 0) arquivo_.write(texto_, static_cast<std::streamsize>(tamanho_));
        tamanho_ = 0;
        CedeAJanela();
    }

private:
    std::ostream& arquivo_;
    char texto_[1024];
    std::size_t tamanho_ = 0;
};

// Upper case of a Windows-1252 byte, letters with accents included.
unsigned char MaiusculaWin1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);
    if (c == 0xFF) return 0x9F;
    return c;
}

// A TEXT's head; its layer trimmed, in upper case.
void InicioTexto(Linhas& l, std::string_view layer, int32_t cor)
{
    l.Grupo("  0", "TEXT");
    std::string bytes = ParaWin1252(SemBrancos(layer));
    for (char& c : bytes) c = static_cast<char>(MaiusculaWin1252(static_cast<unsigned char>(c)));
    l.Linha("  8");
    l.Linha(bytes);
    l.GrupoCor(cor);
}

std::string Minusculas(std::string_view texto)
{
    std::string s(texto);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string TextoRealDXF(double valor)
{
    return std::string(FormataReal15(valor).Vista());
}

std::string TextoRealDXF(float valor)
{
    return std::string(FormataRealComPrecisao(valor, 7).Vista());
}

std::string TextoCorDXF(int32_t cor)
{
    std::string s = "    ";
    s += cor < 0 ? '-' : ' ';
    s += FormataInteiro(std::llabs(static_cast<int64_t>(cor))).Vista();
    return s;
}

void EscreveLinhaTextoDXF(std::ostream& arquivo, std::string_view texto)
{
    Linhas l(arquivo);
    l.Texto(texto);
    l.Entrega();
}

void EscreveComentarioDXF(std::ostream& arquivo, std::string_view comentario)
{
    Linhas l(arquivo);
    l.Grupo("999", comentario);
    l.Entrega();
}

void EscreveCabecalhoDXF(std::ostream& arquivo, double xmin, double ymin, double xmax, double ymax)
{
    Linhas l(arquivo);
    l.Grupo("  0", "SECTION");
    l.Grupo("  2", "HEADER");
    l.Grupo("  9", "$ACADVER");
    l.Grupo("  1", "AC1009");
    l.Grupo("  9", "$EXTMIN");
    l.GrupoReal(" 10", xmin);
    l.GrupoReal(" 20", ymin);
    l.Grupo(" 30", "0.0");
    l.Grupo("  9", "$EXTMAX");
    l.GrupoReal(" 10", xmax);
    l.GrupoReal(" 20", ymax);
    l.Grupo(" 30", "0.0");
    l.Grupo("  0", "ENDSEC");
    l.Entrega();
}

void EscreveTabelaLayersDXF(std::ostream& arquivo)
{
    Linhas l(arquivo);
    l.Grupo("  0", "SECTION");
    l.Grupo("  2", "TABLES");
    l.Grupo("  0", "TABLE");
    l.Grupo("  2", "LAYER");
    // The table announces ten entries and declares three; readers create
    // the other layers on first use.
    l.Grupo(" 70", "    10");
    for (const std::string_view nome : {"RUAS", "TOPOGR", "MARGEM"}) {
        l.Grupo("  0", "LAYER");
        l.Grupo("  2", nome);
        l.Grupo(" 70", "     0");
        l.Grupo(" 62", "     2");
        l.Grupo("  6", "CONTINUOUS");
    }
    l.Grupo("  0", "ENDTAB");
    l.Grupo("  0", "ENDSEC");
    l.Entrega();
}

void EscreveLinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x1, double y1,
                     double z1, double x2, double y2, double z2)
{
    Linhas l(arquivo);
    l.Entidade("LINE", layer, cor);
    l.Ponto3D(x1, y1, z1);
    l.GrupoReal(" 11", x2);
    l.GrupoReal(" 21", y2);
    l.GrupoReal(" 31", z2);
    l.Entrega();
}

void EscreveCirculoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                       double z, double raio)
{
    Linhas l(arquivo);
    l.Entidade("CIRCLE", layer, cor);
    l.Ponto3D(x, y, z);
    l.GrupoReal(" 40", raio);
    l.Entrega();
}

void EscrevePontoDXF(std::ostream& arquivo, std::string_view layer, int16_t cor, double x, double y, double z)
{
    Linhas l(arquivo);
    l.Entidade("POINT", layer, cor);
    l.Ponto3D(x, y, z);
    l.Entrega();
}

void EscreveArcoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                    double raio, double anguloInicial, double anguloFinal)
{
    Linhas l(arquivo);
    l.Entidade("ARC", layer, cor);
    l.GrupoReal(" 10", x);
    l.GrupoReal(" 20", y);
    l.Grupo(" 30", "0");
    l.GrupoReal(" 40", raio);
    l.GrupoReal(" 50", anguloInicial);
    l.GrupoReal(" 51", anguloFinal);
    l.Entrega();
}

void EscreveInicioPolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor)
{
    Linhas l(arquivo);
    l.Entidade("POLYLINE", layer, cor);
    l.Grupo(" 66", "     1");
    l.Grupo(" 10", " 0.0");
    l.Grupo(" 20", " 0.0");
    l.Grupo(" 30", " 0.0");
    l.Entrega();
}

void EscreveVerticeDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y, double z)
{
    Linhas l(arquivo);
    l.Entidade("VERTEX", layer, cor);
    l.Ponto3D(x, y, z);
    l.Entrega();
}

void EscreveFimPolilinhaDXF(std::ostream& arquivo, std::string_view layer)
{
    Linhas l(arquivo);
    l.Grupo("  0", "SEQEND");
    l.Grupo("  8", layer);
    l.Entrega();
}

void EscrevePolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                         double meiaLargura, double meioComprimento, float direcao)
{
    // The arrowhead writes its colour as a bare number: a blank or the sign,
    // the digits, a blank.
    std::string c(1, cor < 0 ? '-' : ' ');
    c += FormataInteiro(std::llabs(static_cast<int64_t>(cor))).Vista();
    c += ' ';
    Linhas l(arquivo);
    l.Grupo("  0", "POLYLINE");
    l.Grupo("  8", layer);
    l.Grupo(" 70", "  1");
    l.Grupo(" 62", c);
    l.Grupo(" 66", "     1");
    l.Grupo(" 10", " 0.0");
    l.Grupo(" 20", " 0.0");
    l.Grupo(" 30", " 0.0");
    const double h = 3.141592654 / 2;
    const double teta = direcao;
    const double vertices[3][2] = {{meioComprimento, 0}, {-meioComprimento, meiaLargura},
                                   {-meioComprimento, -meiaLargura}};
    for (const auto& v : vertices) {
        const double t = v[0], u = v[1];
        l.Grupo("  0", "VERTEX");
        l.Grupo("  8", layer);
        l.Grupo(" 62", c);
        l.GrupoReal(" 10", x + t * std::cos(teta) - u * std::cos(h - teta));
        l.GrupoReal(" 20", y + t * std::sin(teta) + u * std::sin(h - teta));
        l.Grupo(" 30", "0.0");
    }
    l.Grupo("  0", "SEQEND");
    l.Grupo("  8", layer);
    l.Grupo(" 62", c);
    l.Entrega();
}

void EscreveTextoSimplesDXF(std::ostream& arquivo, double x, double y, std::string_view layer, int16_t cor,
                            float altura, std::string_view texto, float rotacao)
{
    Linhas l(arquivo);
    InicioTexto(l, layer, cor);
    l.GrupoReal(" 10", x);
    l.GrupoReal(" 20", y);
    l.Grupo(" 30", "0.0");
    l.GrupoSingle(" 40", altura);
    l.GrupoSingle(" 50", rotacao);
    l.Grupo("  1", texto);
    l.Entrega();
}

void EscreveTextoDXF(std::ostream& arquivo, std::string_view alinhamento, double x, double y,
                     std::string_view layer, int32_t cor, float altura, std::string_view texto, float rotacao)
{
    const std::string a = Minusculas(alinhamento);
    const bool centro = a == "center", direita = a == "right", meio = a == "middle";
    const bool noSegundo = centro || direita || meio;
    Linhas l(arquivo);
    InicioTexto(l, layer, cor);
    // The first point carries the place for every alignment: a CAD program
    // recomputes it from the alignment point anyway, while readers that take
    // only the first point (GDAL among them) would put the text at 0,0.
    l.GrupoReal(" 10", x);
    l.GrupoReal(" 20", y);
    l.Grupo(" 30", "0.0");
    if (noSegundo) {
        l.GrupoReal(" 11", x);
        l.GrupoReal(" 21", y);
    } else {
        l.Grupo(" 11", "0.0");
        l.Grupo(" 21", "0.0");
    }
    l.Grupo(" 31", "0.0");
    l.GrupoSingle(" 40", altura);
    l.GrupoSingle(" 50", rotacao);
    l.Grupo("  1", texto);
    l.Grupo(" 72", centro ? "1" : direita ? "2" : meio ? "4" : "0");
    l.Entrega();
}
