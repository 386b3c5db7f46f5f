/*
 * Classifies a byte source as binary DXF, ASCII DXF or neither, and finds its version.
 * IdentificaArquivoDXF loads up to the first 4096 bytes, requires at least 50, and searches those
 * 50 for the binary sentinel text or for ASCII section markers. The version text is the value
 * after "$ACADVER": for binary files it is read from the kept bytes, and for ASCII files through a
 * fresh LeitorGrupos pass. DefineVersao maps that text to a numeric code, a description, the width
 * of binary group codes and whether texts are UTF-8.
 */
#include "quarnel32/IdentificacaoDXF.h"

#include "quarnel32/FonteBytes.h"
#include "quarnel32/LeitorGrupos.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kBytesTeste = 50;
constexpr int kLinhasProcuraVersao = 31;

struct Versao {
    std::string_view texto;
    int32_t codigo;
    std::string_view descricao;  // Windows-1252 bytes
};

// Only exact matches count; any other text, later versions included, leaves versao at 0 with the
// default description.
constexpr Versao kVersoes[] = {
    {"AC1006", 10, "AutoCAD R10"},
    {"AC1009", 12, "AutoCAD R11/R12/LT2"},
    {"AC1012", 13, "AutoCAD R13/LT95"},
    {"AC1014", 14, "AutoCAD R14"},
    {"AC1015", 2000, "AutoCAD 2000"},
};
constexpr std::string_view kSemInformacao = "Sem informa\xE7\xE3o";
constexpr std::string_view kIncompativel = "Formato incompat\xEDvel";

// "AC1021" (AutoCAD 2007) and every later "AC1nnn".
bool VersaoComTextosUtf8(std::string_view texto)
{
    // Example: "AC1021" gives 1021 and true, "AC1018" gives false, and "AC10x5" fails on the
    // non-digit.
    if (texto.size() != 6 || texto.substr(0, 2) != "AC") return false;
    int numero = 0;
    for (const char ch : texto.substr(2)) {
        if (ch < '0' || ch > '9') return false;
        numero = numero * 10 + (ch - '0');
    }
    return numero >= 1021;
}

void DefineVersao(IdentificacaoArquivoDXF& id, std::string_view texto)
{
    id.versao = 0;
    id.descricao = std::string(kSemInformacao);
    for (const Versao& v : kVersoes) {
        if (v.texto == texto) {
            id.versao = v.codigo;
            id.descricao = std::string(v.descricao);
        }
    }
    // R13 and later write two-byte codes in binary files; a version the table
    // does not know is read with one-byte codes.
    id.codigosDoisBytes = id.versao > 12;
    id.textosUtf8 = VersaoComTextosUtf8(texto);
}

// Version text of a binary file: the value after "$ACADVER" near its start.
std::string VersaoBinaria(std::string_view inicio)
{
    // The '$' must appear within the first 123 bytes, after the binary header, and the name must
    // end in a NUL and equal "$ACADVER" exactly. The value runs from the next 'A' to the following
    // NUL, skipping whatever bytes lie between. Any miss returns an empty text, which DefineVersao
    // treats as unknown.
    const size_t limite = std::min<size_t>(inicio.size(), 123);
    if (limite <= kInicioDadosBinario) return {};
    const size_t dolar = inicio.substr(0, limite).find('$', kInicioDadosBinario);
    if (dolar == std::string_view::npos) return {};
    const size_t fimNome = inicio.find('\0', dolar);
    if (fimNome == std::string_view::npos || inicio.substr(dolar, fimNome - dolar) != "$ACADVER") return {};
    const size_t a = inicio.find('A', fimNome + 1);
    if (a == std::string_view::npos) return {};
    const size_t fimTexto = inicio.find('\0', a);
    if (fimTexto == std::string_view::npos) return {};
    return std::string(inicio.substr(a, fimTexto - a));
}

// Whether an ASCII file starts with comment groups and then 0/SECTION.
bool ComecaComSecao(const OrigemBytes& origem)
{
    LeitorGrupos leitor;
    if (!leitor.Abre(origem, false, false)) return false;
    GrupoDXF g;
    // Only the first group read is judged; a failed open or no group at all counts as no.
    while (leitor.Proximo(g))
        return g.codigo == 0 && g.texto == "SECTION";
    return false;
}

// Version text of an ASCII file: "$ACADVER" must stand within its first 31
// lines (leading comments aside); the version is the value after it.
std::string VersaoAscii(const OrigemBytes& origem)
{
    LeitorGrupos leitor;
    if (!leitor.Abre(origem, false, false)) return {};
    GrupoDXF g;
    int linhas = 0;
    while (linhas + 2 <= kLinhasProcuraVersao && leitor.Proximo(g)) {
        linhas += 2;
        if (g.texto == "EOF") return {};
        if (g.texto == "$ACADVER") return leitor.Proximo(g) ? std::string(g.texto) : std::string();
    }
    return {};
}

} // namespace

IdentificacaoArquivoDXF IdentificaArquivoDXF(const OrigemBytes& origem)
{
    IdentificacaoArquivoDXF id;
    FonteBytes fonte;
    if (!fonte.Abre(origem)) return id;
    fonte.Garante(static_cast<size_t>(std::min<int64_t>(fonte.Tamanho(), 4096)));
    // With fewer than 50 bytes in the file or in the window, legivel stays false and versao stays
    // -1.
    if (fonte.Tamanho() < static_cast<int64_t>(kBytesTeste) || fonte.Disponivel() < kBytesTeste) return id;
    // The bytes are copied so the searches below can still read them after the source is closed.
    const std::string inicio(fonte.Cursor(), fonte.Disponivel());
    fonte.Fecha();
    id.legivel = true;
    id.tamanho = fonte.Tamanho();

    const std::string_view teste(inicio.data(), kBytesTeste);
    if (teste.find("AutoCAD Binary DXF") != std::string_view::npos) {
        id.ehDXF = true;
        id.binario = true;
        DefineVersao(id, VersaoBinaria(inicio));
        return id;
    }
    // A NUL within the first 50 bytes shortens the text searched here, and it also rules out the
    // ComecaComSecao fallback, which runs only when those 50 bytes hold no NUL.
    const std::string_view texto = teste.substr(0, teste.find('\0'));
    const bool pareceAscii = texto.find("SECTION") != std::string_view::npos &&
                             (texto.find("$ACADVER") != std::string_view::npos ||
                              texto.find("ENTITIES") != std::string_view::npos);
    if (pareceAscii || (texto.size() == teste.size() && ComecaComSecao(origem))) {
        id.ehDXF = true;
        DefineVersao(id, VersaoAscii(origem));
        return id;
    }
    id.versao = -1;
    id.descricao = std::string(kIncompativel);
    return id;
}
