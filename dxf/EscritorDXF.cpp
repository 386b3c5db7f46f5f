#include "dxf/EscritorDXF.h"

#include "platform/Win1252.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view kFimLinha = "\r\n";

// Up to "-.333333333333333E-100" and a colour's digits.
struct Numero {
    char texto[40];
    std::size_t tamanho = 0;
    std::string_view Vista() const { return {texto, tamanho}; }
};

// %G at the given precision in the C locale, the exponent letter upper case,
// the "0" before the point dropped and a negative zero written "0".
template <typename T>
Numero FormataReal(T valor, int precisao)
{
    Numero n;
    char bruto[40];
    const auto r = std::to_chars(bruto, bruto + sizeof bruto, valor, std::chars_format::general, precisao);
    std::string_view s(bruto, static_cast<std::size_t>(r.ptr - bruto));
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

Numero FormataInteiro(int64_t valor)
{
    Numero n;
    const auto r = std::to_chars(n.texto, n.texto + sizeof n.texto, valor);
    n.tamanho = static_cast<std::size_t>(r.ptr - n.texto);
    return n;
}

void EscreveBytes(std::ostream& arquivo, std::string_view bytes)
{
    arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    arquivo.write(kFimLinha.data(), static_cast<std::streamsize>(kFimLinha.size()));
}

bool SoAscii(std::string_view texto)
{
    for (const char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

void Grupo(std::ostream& arquivo, std::string_view codigo, std::string_view valor)
{
    EscreveBytes(arquivo, codigo);
    EscreveLinhaTextoDXF(arquivo, valor);
}

void GrupoReal(std::ostream& arquivo, std::string_view codigo, double valor)
{
    EscreveBytes(arquivo, codigo);
    EscreveBytes(arquivo, FormataReal(valor, 15).Vista());
}

void GrupoSingle(std::ostream& arquivo, std::string_view codigo, float valor)
{
    EscreveBytes(arquivo, codigo);
    EscreveBytes(arquivo, FormataReal(valor, 7).Vista());
}

void GrupoCor(std::ostream& arquivo, int32_t cor)
{
    EscreveBytes(arquivo, " 62");
    EscreveBytes(arquivo, TextoCorDXF(cor));
}

// The head every entity shares: its kind, layer and colour.
void Entidade(std::ostream& arquivo, std::string_view tipo, std::string_view layer, int32_t cor)
{
    Grupo(arquivo, "  0", tipo);
    Grupo(arquivo, "  8", layer);
    GrupoCor(arquivo, cor);
}

void Ponto3D(std::ostream& arquivo, double x, double y, double z)
{
    GrupoReal(arquivo, " 10", x);
    GrupoReal(arquivo, " 20", y);
    GrupoReal(arquivo, " 30", z);
}

// Upper case of a Windows-1252 byte, letters with accents included.
unsigned char MaiusculaWin1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);
    if (c == 0xFF) return 0x9F;
    return c;
}

// A TEXT's layer: trimmed, in upper case.
void GrupoLayerTexto(std::ostream& arquivo, std::string_view layer)
{
    std::string bytes = ParaWin1252(SemBrancos(layer));
    for (char& c : bytes) c = static_cast<char>(MaiusculaWin1252(static_cast<unsigned char>(c)));
    EscreveBytes(arquivo, "  8");
    EscreveBytes(arquivo, bytes);
}

void InicioTexto(std::ostream& arquivo, std::string_view layer, int32_t cor)
{
    Grupo(arquivo, "  0", "TEXT");
    GrupoLayerTexto(arquivo, layer);
    GrupoCor(arquivo, cor);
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
    return std::string(FormataReal(valor, 15).Vista());
}

std::string TextoRealDXF(float valor)
{
    return std::string(FormataReal(valor, 7).Vista());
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
    if (SoAscii(texto) && texto.find_first_of("\r\n") == std::string_view::npos) {
        EscreveBytes(arquivo, texto);
        return;
    }
    // A line break inside a value would split it from its group code and
    // shift every pair after it: it is written as a blank.
    std::string bytes = ParaWin1252(texto);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    EscreveBytes(arquivo, bytes);
}

void EscreveComentarioDXF(std::ostream& arquivo, std::string_view comentario)
{
    Grupo(arquivo, "999", comentario);
}

void EscreveCabecalhoDXF(std::ostream& arquivo, double xmin, double ymin, double xmax, double ymax)
{
    Grupo(arquivo, "  0", "SECTION");
    Grupo(arquivo, "  2", "HEADER");
    Grupo(arquivo, "  9", "$ACADVER");
    Grupo(arquivo, "  1", "AC1009");
    Grupo(arquivo, "  9", "$EXTMIN");
    GrupoReal(arquivo, " 10", xmin);
    GrupoReal(arquivo, " 20", ymin);
    Grupo(arquivo, " 30", "0.0");
    Grupo(arquivo, "  9", "$EXTMAX");
    GrupoReal(arquivo, " 10", xmax);
    GrupoReal(arquivo, " 20", ymax);
    Grupo(arquivo, " 30", "0.0");
    Grupo(arquivo, "  0", "ENDSEC");
}

void EscreveTabelaLayersDXF(std::ostream& arquivo)
{
    Grupo(arquivo, "  0", "SECTION");
    Grupo(arquivo, "  2", "TABLES");
    Grupo(arquivo, "  0", "TABLE");
    Grupo(arquivo, "  2", "LAYER");
    // The table announces ten entries and declares three; readers create
    // the other layers on first use.
    Grupo(arquivo, " 70", "    10");
    for (const std::string_view nome : {"RUAS", "TOPOGR", "MARGEM"}) {
        Grupo(arquivo, "  0", "LAYER");
        Grupo(arquivo, "  2", nome);
        Grupo(arquivo, " 70", "     0");
        Grupo(arquivo, " 62", "     2");
        Grupo(arquivo, "  6", "CONTINUOUS");
    }
    Grupo(arquivo, "  0", "ENDTAB");
    Grupo(arquivo, "  0", "ENDSEC");
}

void EscreveLinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x1, double y1,
                     double z1, double x2, double y2, double z2)
{
    Entidade(arquivo, "LINE", layer, cor);
    Ponto3D(arquivo, x1, y1, z1);
    GrupoReal(arquivo, " 11", x2);
    GrupoReal(arquivo, " 21", y2);
    GrupoReal(arquivo, " 31", z2);
}

void EscreveCirculoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                       double z, double raio)
{
    Entidade(arquivo, "CIRCLE", layer, cor);
    Ponto3D(arquivo, x, y, z);
    GrupoReal(arquivo, " 40", raio);
}

void EscrevePontoDXF(std::ostream& arquivo, std::string_view layer, int16_t cor, double x, double y, double z)
{
    Entidade(arquivo, "POINT", layer, cor);
    Ponto3D(arquivo, x, y, z);
}

void EscreveArcoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                    double raio, double anguloInicial, double anguloFinal)
{
    Entidade(arquivo, "ARC", layer, cor);
    GrupoReal(arquivo, " 10", x);
    GrupoReal(arquivo, " 20", y);
    Grupo(arquivo, " 30", "0");
    GrupoReal(arquivo, " 40", raio);
    GrupoReal(arquivo, " 50", anguloInicial);
    GrupoReal(arquivo, " 51", anguloFinal);
}

void EscreveInicioPolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor)
{
    Entidade(arquivo, "POLYLINE", layer, cor);
    Grupo(arquivo, " 66", "     1");
    Grupo(arquivo, " 10", " 0.0");
    Grupo(arquivo, " 20", " 0.0");
    Grupo(arquivo, " 30", " 0.0");
}

void EscreveVerticeDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y, double z)
{
    Entidade(arquivo, "VERTEX", layer, cor);
    Ponto3D(arquivo, x, y, z);
}

void EscreveFimPolilinhaDXF(std::ostream& arquivo, std::string_view layer)
{
    Grupo(arquivo, "  0", "SEQEND");
    Grupo(arquivo, "  8", layer);
}

void EscrevePolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                         double meiaLargura, double meioComprimento, float direcao)
{
    // The arrowhead writes its colour as a bare number: a blank or the sign,
    // the digits, a blank.
    std::string c(1, cor < 0 ? '-' : ' ');
    c += FormataInteiro(std::llabs(static_cast<int64_t>(cor))).Vista();
    c += ' ';
    Grupo(arquivo, "  0", "POLYLINE");
    Grupo(arquivo, "  8", layer);
    Grupo(arquivo, " 70", "  1");
    Grupo(arquivo, " 62", c);
    Grupo(arquivo, " 66", "     1");
    Grupo(arquivo, " 10", " 0.0");
    Grupo(arquivo, " 20", " 0.0");
    Grupo(arquivo, " 30", " 0.0");
    const double h = 3.141592654 / 2;
    const double teta = direcao;
    const double vertices[3][2] = {{meioComprimento, 0}, {-meioComprimento, meiaLargura},
                                   {-meioComprimento, -meiaLargura}};
    for (const auto& v : vertices) {
        const double t = v[0], u = v[1];
        Grupo(arquivo, "  0", "VERTEX");
        Grupo(arquivo, "  8", layer);
        Grupo(arquivo, " 62", c);
        GrupoReal(arquivo, " 10", x + t * std::cos(teta) - u * std::cos(h - teta));
        GrupoReal(arquivo, " 20", y + t * std::sin(teta) + u * std::sin(h - teta));
        Grupo(arquivo, " 30", "0.0");
    }
    Grupo(arquivo, "  0", "SEQEND");
    Grupo(arquivo, "  8", layer);
    Grupo(arquivo, " 62", c);
}

void EscreveTextoSimplesDXF(std::ostream& arquivo, double x, double y, std::string_view layer, int16_t cor,
                            float altura, std::string_view texto, float rotacao)
{
    InicioTexto(arquivo, layer, cor);
    GrupoReal(arquivo, " 10", x);
    GrupoReal(arquivo, " 20", y);
    Grupo(arquivo, " 30", "0.0");
    GrupoSingle(arquivo, " 40", altura);
    GrupoSingle(arquivo, " 50", rotacao);
    Grupo(arquivo, "  1", texto);
}

void EscreveTextoDXF(std::ostream& arquivo, std::string_view alinhamento, double x, double y,
                     std::string_view layer, int32_t cor, float altura, std::string_view texto, float rotacao)
{
    const std::string a = Minusculas(alinhamento);
    const bool centro = a == "center", direita = a == "right", meio = a == "middle";
    const bool noPrimeiro = !(centro || direita);   // left, middle, any other word
    const bool noSegundo = centro || direita || meio;
    InicioTexto(arquivo, layer, cor);
    if (noPrimeiro) {
        GrupoReal(arquivo, " 10", x);
        GrupoReal(arquivo, " 20", y);
    } else {
        Grupo(arquivo, " 10", "0.0");
        Grupo(arquivo, " 20", "0.0");
    }
    Grupo(arquivo, " 30", "0.0");
    if (noSegundo) {
        GrupoReal(arquivo, " 11", x);
        GrupoReal(arquivo, " 21", y);
    } else {
        Grupo(arquivo, " 11", "0.0");
        Grupo(arquivo, " 21", "0.0");
    }
    Grupo(arquivo, " 31", "0.0");
    GrupoSingle(arquivo, " 40", altura);
    GrupoSingle(arquivo, " 50", rotacao);
    Grupo(arquivo, "  1", texto);
    Grupo(arquivo, " 72", centro ? "1" : direita ? "2" : meio ? "4" : "0");
}
