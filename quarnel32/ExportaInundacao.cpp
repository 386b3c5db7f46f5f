/*
 * Writes the outline of a grid's flooded cells, once for the initial flood codes and once for the
 * maximum codes. The output is either a DXF drawing with one LINE per side or separator-delimited
 * text files. Contornos turns cell indices into rectangles and picks the sides of each flooded
 * cell that face an unflooded neighbour or the grid edge. Linhas gathers the text and hands it to
 * ArquivoTemporario, which writes a hidden file beside the target and renames it over the target
 * only after a successful flush, sync and close.
 */
#include "quarnel32/ExportaInundacao.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kLayerInicial = "AREA_INUNDADA_INICIAL";
const char* const kLayerMaxima = "AREA_INUNDADA_MAXIMA";

// The permissions a new file gets under the process's umask.
mode_t ModoNovoArquivo()
{
    // Reads the umask from the process status, where the value after "Umask:" is octal, so 022
    // gives 0666 & ~022 = 0644.
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::strtoul(linha.c_str() + 6, nullptr, 8));
    // Used when the status cannot be read or has no Umask line.
    return 0644;
}

// A file written under a temporary name in the target's folder and put in
// place by rename only when every byte reached the disk.
class ArquivoTemporario {
public:
    // On any failure the object stays unopened: Aberto() returns false and Escreve does nothing.
    explicit ArquivoTemporario(const std::string& destino) : destino_(destino)
    {
        const size_t barra = destino.rfind('/');
        const std::string pasta = barra == std::string::npos ? std::string() : destino.substr(0, barra + 1);
        const std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
        // The temporary sits in the target's folder so the later rename stays within one file
        // system, e.g. "out/a.dxf" gives "out/.a.dxf.XXXXXX" with the X's filled in by mkstemp.
        std::string modelo = pasta + "." + nome + ".XXXXXX";
        std::vector<char> caminho(modelo.begin(), modelo.end());
        caminho.push_back('\0');
        const int fd = mkstemp(caminho.data());
        if (fd < 0) return;
        temporario_ = caminho.data();
        // mkstemp creates the file readable only by its owner; this gives it the mode an ordinary
        // new file would get.
        fchmod(fd, ModoNovoArquivo());
        arquivo_ = fdopen(fd, "wb");
        if (!arquivo_) {
            close(fd);
            return;
        }
        // The 1 MiB buffer is freed only after the FILE is closed, since the destructor body runs
        // before members are destroyed.
        buffer_ = std::make_unique<char[]>(kBuffer);
        std::setvbuf(arquivo_, buffer_.get(), _IOFBF, kBuffer);
    }
    ~ArquivoTemporario()
    {
        if (arquivo_) std::fclose(arquivo_);
        // A temporary that was never renamed is deleted, so an abandoned or failed write leaves no
        // partial file.
        if (!temporario_.empty()) std::remove(temporario_.c_str());
    }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    bool Aberto() const { return arquivo_ != nullptr; }
    void Escreve(std::string_view texto)
    {
        // A short write only sets a flag, and Fecha reports it later.
        if (arquivo_ && std::fwrite(texto.data(), 1, texto.size(), arquivo_) != texto.size()) falhou_ = true;
    }
    // Flushes, syncs and closes; true when the temporary file holds everything.
    bool Fecha()
    {
        if (!arquivo_) return false;
        // fsync runs only after a successful flush, so the data is on disk before a rename can
        // expose it.
        bool ok = !falhou_ && std::fflush(arquivo_) == 0 && fsync(fileno(arquivo_)) == 0;
        // fclose runs even after an earlier failure, and the FILE is dropped either way, so a
        // second Fecha returns false.
        ok = std::fclose(arquivo_) == 0 && ok;
        arquivo_ = nullptr;
        return ok;
    }
    bool PoeNoLugar()
    {
        // Meant to follow a successful Fecha; clearing the name stops the destructor from deleting
        // the file now at the target path.
        if (std::rename(temporario_.c_str(), destino_.c_str()) != 0) return false;
        temporario_.clear();
        return true;
    }

private:
    static constexpr size_t kBuffer = 1 << 20;
    std::string destino_;
    std::string temporario_;
    std::FILE* arquivo_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    bool falhou_ = false;
};

// Lines of text ending in CR LF, gathered in a buffer.
class Linhas {
public:
    explicit Linhas(ArquivoTemporario& arquivo) : arquivo_(arquivo) { texto_.reserve(1 << 16); }
    // Writes whatever remains, which is why callers close the file only after their Linhas has
    // left scope.
    ~Linhas() { Descarrega(); }
    Linhas& operator<<(std::string_view t)
    {
        texto_.append(t);
        return *this;
    }
    void Fim()
    {
        texto_.append("\r\n");
        // Text is handed on only at a line end past 64 KiB, so each write holds whole lines.
        if (texto_.size() > (1u << 16)) Descarrega();
    }
    void Linha(std::string_view t)
    {
        texto_.append(t);
        Fim();
    }
    Linhas& Fixa(double valor, int largura)
    {
        AcrescentaFixa(texto_, valor, largura);
        return *this;
    }
    void Descarrega()
    {
        arquivo_.Escreve(texto_);
        texto_.clear();
    }

private:
    ArquivoTemporario& arquivo_;
    std::string texto_;
};

// The four sides of a cell, in metres: 0 top, 1 right, 2 bottom, 3 left.
struct Celula {
    double x0, y0, x1, y1;
    // Fills p with one end's x and y, then the other's; the cell (100,200)-(110,210) gives side 0
    // as 100,210 to 110,210.
    void Lado(int lado, double p[4]) const
    {
        switch (lado) {
        case 0: p[0] = x0; p[1] = y1; p[2] = x1; p[3] = y1; break;
        case 1: p[0] = x1; p[1] = y0; p[2] = x1; p[3] = y1; break;
        case 2: p[0] = x0; p[1] = y0; p[2] = x1; p[3] = y0; break;
        default: p[0] = x0; p[1] = y0; p[2] = x0; p[3] = y1; break;
        }
    }
};

// Walks the flooded cells row after row from row 1 and hands out the sides
// that border a cell that is not flooded or the grid's edge: bottom, top, left, right.
class Contornos {
public:
    explicit Contornos(const TCampo& campo) : campo_(campo)
    {
        const TipoDescricaoCampo& d = campo.descricao;
        for (int32_t c = 1; c <= campo.Colunas(); ++c)
            centroX_.push_back(static_cast<double>(CentroCelula(c, d.Xmin / 100.0, d.TamanhoCelulaX).value_or(0)) / 100.0);
        for (int32_t r = 1; r <= campo.Linhas(); ++r)
            centroY_.push_back(static_cast<double>(CentroCelula(r, d.Ymin / 100.0, d.TamanhoCelulaY).value_or(0)) / 100.0);
    }

    Celula Em(int32_t c, int32_t r) const
    {
        // A centre x of 105 with TamanhoCelulaX 10 spans 100 to 110.
        const double hx = campo_.descricao.TamanhoCelulaX / 2.0, hy = campo_.descricao.TamanhoCelulaY / 2.0;
        const double xc = centroX_[static_cast<size_t>(c - 1)], yc = centroY_[static_cast<size_t>(r - 1)];
        return {xc - hx, yc - hy, xc + hx, yc + hy};
    }

    template <typename F>
    void LadosDe(const int32_t* codigos, int32_t c, int32_t r, F&& lado) const
    {
        // c and r are 1-based; a null code array or an unflooded cell yields no sides.
        if (!codigos || !Inundada(codigos, c, r)) return;
        const int32_t colunas = campo_.Colunas(), linhas = campo_.Linhas();
        // Row 1 is the bottom row. Each edge test comes first, so no neighbour outside the grid is
        // read. A side shared by two flooded cells is skipped, so an isolated flooded cell gives
        // four sides and two adjacent ones give six.
        if (r == 1 || !Inundada(codigos, c, r - 1)) lado(2);
        if (r == linhas || !Inundada(codigos, c, r + 1)) lado(0);
        if (c == 1 || !Inundada(codigos, c - 1, r)) lado(3);
        if (c == colunas || !Inundada(codigos, c + 1, r)) lado(1);
    }

private:
    bool Inundada(const int32_t* codigos, int32_t c, int32_t r) const
    {
        // Only code 1 counts as flooded; the array position comes from IndiceChamador.
        return codigos[IndiceChamador(c, r, campo_.Colunas())] == 1;
    }

    const TCampo& campo_;
    std::vector<double> centroX_, centroY_;  // m
};

void CabecalhoDXF(Linhas& l, const TipoDescricaoCampo& d)
{
    // Group code and value alternate line by line. The extents divide X and Y by 100 and use Z as
    // is.
    for (const char* t : {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$EXTMIN"})
        l.Linha(t);
    l.Linha(" 10"); l.Linha(FormaExpoente(d.Xmin / 100.0));
    l.Linha(" 20"); l.Linha(FormaExpoente(d.Ymin / 100.0));
    l.Linha(" 30"); l.Linha(FormaExpoente(d.Zmin));
    l.Linha("  9"); l.Linha("$EXTMAX");
    l.Linha(" 10"); l.Linha(FormaExpoente(d.Xmax / 100.0));
    l.Linha(" 20"); l.Linha(FormaExpoente(d.Ymax / 100.0));
    l.Linha(" 30"); l.Linha(FormaExpoente(d.Zmax));
    l.Linha("  0"); l.Linha("ENDSEC");
}

void TabelaLayers(Linhas& l)
{
    for (const char* t : {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "    10",
                          "  0", "LAYER", "  2", "0", " 70", "     0", " 62", "     7", "  6", "CONTINUOUS"})
        l.Linha(t);
    // Two layers follow the default layer 0, with the colour numbers given under group 62.
    const std::pair<const char*, const char*> layers[] = {{kLayerInicial, "4"}, {kLayerMaxima, "5"}};
    for (const auto& [nome, cor] : layers)
        for (const char* t : {"  0", "LAYER", "  2", nome, " 70", "     0", " 62", cor, "  6", "CONTINUOUS"})
            l.Linha(t);
    // Leaves the ENTITIES section open; GravaInundacaoDXF writes the LINE entities and then closes
    // it.
    for (const char* t : {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) l.Linha(t);
}

// One LINE on the layer from p[0],p[1] to p[2],p[3] at height 0, each coordinate with two decimals
// padded to width 6.
void LinhaDXF(Linhas& l, const char* layer, const double p[4])
{
    l.Linha("  0"); l.Linha("LINE");
    l.Linha("  8"); l.Linha(layer);
    l.Linha(" 10"); l.Fixa(p[0], 6).Fim();
    l.Linha(" 20"); l.Fixa(p[1], 6).Fim();
    l.Linha(" 30"); l.Fixa(0, 6).Fim();
    l.Linha(" 11"); l.Fixa(p[2], 6).Fim();
    l.Linha(" 21"); l.Fixa(p[3], 6).Fim();
    l.Linha(" 31"); l.Fixa(0, 6).Fim();
}

bool EscreveTXT(ArquivoTemporario& arquivo, const TCampo& campo, const Contornos& contornos, const int32_t* codigos,
                char separador)
{
    // A file that could not be created counts as failure.
    if (!arquivo.Aberto()) return false;
    {
        // Scoped so the remaining text is written out before Fecha.
        Linhas l(arquivo);
        const std::string_view sep(&separador, 1);
        for (int32_t r = 1; r <= campo.Linhas(); ++r)
            for (int32_t c = 1; c <= campo.Colunas(); ++c) {
                const Celula cel = contornos.Em(c, r);
                contornos.LadosDe(codigos, c, r, [&](int lado) {
                    double p[4];
                    cel.Lado(lado, p);
                    // One line per side: start x, start y, end x, end y, padded to widths 10, 10,
                    // 8 and 10.
                    l.Fixa(p[0], 10) << sep;
                    l.Fixa(p[1], 10) << sep;
                    l.Fixa(p[2], 8) << sep;
                    l.Fixa(p[3], 10).Fim();
                });
            }
    }
    return arquivo.Fecha();
}

} // namespace

// Inserts the suffix before the first dot of the last path component, so "dir/a.b.txt" with "_INI"
// becomes "dir/a_INI.b.txt".
std::string NomeComSufixo(const std::string& nome, const std::string& sufixo)
{
    const size_t barra = nome.rfind('/');
    const size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    const size_t ponto = nome.find('.', inicio);
    if (ponto == std::string::npos) return nome.substr(0, inicio) + sufixo + nome.substr(inicio);
    return nome.substr(0, ponto) + sufixo + nome.substr(ponto);
}

void AcrescentaFixa(std::string& saida, double valor, int largura)
{
    // NaN and infinities are written as 0.
    if (!std::isfinite(valor)) valor = 0;
    char t[400];
    const auto r = std::to_chars(t, t + sizeof t, valor, std::chars_format::fixed, 2);
    const size_t n = static_cast<size_t>(r.ptr - t);
    // Pads on the left and never truncates: 3.14159 at width 8 gives "    3.14", while a longer
    // number is written in full.
    if (n < static_cast<size_t>(largura)) saida.append(static_cast<size_t>(largura) - n, ' ');
    saida.append(t, n);
}

std::string FormaExpoente(double valor)
{
    if (!std::isfinite(valor)) valor = 0;
    char t[64];
    // Fourteen digits after the point, e.g. 1234.5 gives "1.23450000000000e+03".
    const auto r = std::to_chars(t, t + sizeof t, valor, std::chars_format::scientific, 14);
    const std::string_view s(t, static_cast<size_t>(r.ptr - t));
    const bool negativo = s.front() == '-';
    const size_t e = s.find('e');
    const std::string_view mantissa = s.substr(negativo ? 1 : 0, e - (negativo ? 1 : 0));
    const char sinal = s[e + 1];
    std::string_view expoente = s.substr(e + 2);
    // A leading space or minus, an upper-case E, the exponent's sign, and zeros up to four digits
    // turn that into " 1.23450000000000E+0003".
    std::string saida(1, negativo ? '-' : ' ');
    saida.append(mantissa).append(1, 'E').append(1, sinal);
    saida.append(expoente.size() < 4 ? 4 - expoente.size() : 0, '0').append(expoente);
    return saida;
}

bool GravaInundacaoDXF(const TCampo& campo, const std::string& nome)
{
    ArquivoTemporario arquivo(nome);
    // If the temporary cannot be made, nothing is written and any old file stays.
    if (!arquivo.Aberto()) return false;
    {
        Linhas l(arquivo);
        CabecalhoDXF(l, campo.descricao);
        TabelaLayers(l);
        const Contornos contornos(campo);
        for (int32_t r = 1; r <= campo.Linhas(); ++r)
            for (int32_t c = 1; c <= campo.Colunas(); ++c) {
                const Celula cel = contornos.Em(c, r);
                // In each cell, the initial layer's sides come before the maximum layer's.
                for (const auto& codigosELayer : {std::pair{campo.codigoInicialChamador, kLayerInicial},
                                                  std::pair{campo.codigoMaximoChamador, kLayerMaxima}}) {
                    // Named apart: clang 14 cannot capture a structured binding in a lambda.
                    const char* layer = codigosELayer.second;
                    contornos.LadosDe(codigosELayer.first, c, r, [&](int lado) {
                        double p[4];
                        cel.Lado(lado, p);
                        LinhaDXF(l, layer, p);
                    });
                }
            }
        l.Linha("  0"); l.Linha("ENDSEC");
        l.Linha("  0"); l.Linha("EOF");
    }
    // On failure the destructor deletes the temporary, and the file at nome stays as it was.
    return arquivo.Fecha() && arquivo.PoeNoLugar();
}

bool GravaInundacaoTXT(const TCampo& campo, const std::string& nome, char separador)
{
    // Contornos only borrows campo, so campo must outlive it.
    const Contornos contornos(campo);
    ArquivoTemporario inicial(NomeComSufixo(nome, "_INI"));
    ArquivoTemporario maxima(NomeComSufixo(nome, "_MAX"));
    // Both files are complete before either replaces an old one.
    if (!EscreveTXT(inicial, campo, contornos, campo.codigoInicialChamador, separador) ||
        !EscreveTXT(maxima, campo, contornos, campo.codigoMaximoChamador, separador))
        return false;
    // On the early return above, the destructors delete both temporaries and neither old file is
    // touched.
    return inicial.PoeNoLugar() && maxima.PoeNoLugar();
}
