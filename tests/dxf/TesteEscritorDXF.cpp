// The DXF text writer: the exact text of every line, which is the exported
// file's format.

#include "dxf/EscritorDXF.h"
#include "platform/Localidade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines written, CR LF checked and removed.
std::vector<std::string> Linhas(const std::string& texto)
{
    // Splits on CR LF only, so each line must end in CR LF and hold no bare LF; either case fails
    // the test. Trailing text with no CR LF is recorded as a failure and dropped. For example, "
    // 0\r\nLINE\r\n" gives {"  0", "LINE"}, and an empty text gives no lines.
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find("\r\n", inicio);
        EXPECT_NE(fim, std::string::npos) << "linha sem CR LF no fim";
        // Without this break, a missing terminator would leave inicio unchanged and the loop would
        // never end.
        if (fim == std::string::npos) break;
        const std::string linha = texto.substr(inicio, fim - inicio);
        EXPECT_EQ(linha.find('\n'), std::string::npos);
        linhas.push_back(linha);
        // Steps past both bytes of CR LF to the start of the next line.
        inicio = fim + 2;
    }
    return linhas;
}

// Runs a writer against a string stream and returns its lines. The writer's CR LF bytes land in
// the string exactly as written.
template <typename F>
std::vector<std::string> Escrito(F escreve)
{
    std::ostringstream s(std::ios::binary);
    escreve(s);
    return Linhas(s.str());
}

using L = std::vector<std::string>;

}  // namespace

// Doubles keep 15 significant digits and switch to the exponent form when the exponent reaches 15
// or falls below -4. So 1e13 stays as plain digits, 1e15 becomes "1E+15", 1e-4 gives ".0001" and
// 1e-5 gives "1E-05". The float overload gives 7 significant digits: 3.1415927f becomes
// "3.141593", and 1e7f already needs the exponent.
TEST(EscritorDXF, TextoDosReais)
{
    const struct {
        double valor;
        const char* texto;
    } duplos[] = {
        {2.5, "2.5"},       {0.5, ".5"},           {-0.75, "-.75"},   {700, "700"},
        {0, "0"},           {-0.0, "0"},           {1.0 / 3, ".333333333333333"},
        {1e13, "10000000000000"},                  {-1e13, "-10000000000000"},
        {1e15, "1E+15"},    {1e-4, ".0001"},       {1e-5, "1E-05"},  {-2.5e-7, "-2.5E-07"},
        {123456.789, "123456.789"},                {7500000.0 / 3, "2500000"},
    };
    // The value is streamed on failure so the failing case can be identified.
    for (const auto& c : duplos) EXPECT_EQ(TextoRealDXF(c.valor), c.texto) << c.valor;

    const struct {
        float valor;
        const char* texto;
    } simples[] = {
        {0.1f, ".1"}, {1e7f, "1E+07"}, {1.5f, "1.5"}, {90.0f, "90"}, {-0.5f, "-.5"}, {3.1415927f, "3.141593"},
    };
    for (const auto& c : simples) EXPECT_EQ(TextoRealDXF(c.valor), c.texto) << c.valor;
}

// The reals as the C library's %.15G writes them in the "C" locale (the
// reference made there whatever the process's locale), the "0" before the
// point dropped and "-0" as "0": coordinates of cm over 100, their
// thousandths, the edges of the exponent form, digits beyond the 15th, and
// any double at all.
TEST(EscritorDXF, ReaisComoOPrintfDoC)
{
    const NumerosDoCNaThread numerosDoC;
    // Builds the reference text. The "0" is dropped only when it starts the text or follows a '-',
    // and only once. So "0.5" becomes ".5" and "-0.75" becomes "-.75", while "10.5" and "1E-05"
    // stay as they are.
    auto printf15 = [](double v) {
        char b[64];
        std::snprintf(b, sizeof b, "%.15G", v);
        std::string s = b;
        // %G prints negative zero as "-0", and the writer gives "0".
        if (s == "-0") return std::string("0");
        for (std::size_t j = 0; j + 1 < s.size(); ++j)
            if (s[j] == '0' && s[j + 1] == '.' && (j == 0 || s[j - 1] == '-')) {
                s.erase(j, 1);
                break;
            }
        return s;
    };
    // Values at the edges of the two forms: 999999999999999.0 still fits in 15 digits, while 1e15
    // - 0.5 rounds up to "1E+15". They also cover the smallest and largest finite doubles, and
    // sums such as 0.1 + 0.2 whose 17-digit text differs from their 15-digit one.
    std::vector<double> valores = {1e15, 999999999999999.0, 1e15 - 0.5, 99999.99999999999, 1e-4, 9.99999999999999e-5,
                                   1e-5, 0.1 + 0.2, 1.0 / 3, -2.0 / 3, 5e-324, 1.7976931348623157e308, 123456789012345678.0,
                                   0.5, -0.0, 0.0, 1e100, -1e-100, 9.9999999999999995e14};
    // A fixed seed gives the same values on every run, so a failure can be reproduced.
    std::mt19937_64 g(11);
    // Up to ±2e9 cm. Dividing by 100 gives metres with two decimals and dividing by 1000 gives
    // thousandths. Multiplying by 1e-9 gives small values near the switch to the exponent form.
    std::uniform_int_distribution<int64_t> cm(-2000000000LL, 2000000000LL);
    std::uniform_int_distribution<uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        valores.push_back(cm(g) / 100.0);
        valores.push_back(cm(g) / 1000.0);
        valores.push_back(cm(g) * 1e-9);
        double d;
        // Random bits read as a double reach every exponent. NaN and infinities are skipped, as
        // they are not compared.
        const uint64_t b = bits(g);
        std::memcpy(&d, &b, sizeof d);
        if (std::isfinite(d)) valores.push_back(d);
    }
    // ASSERT stops at the first mismatch rather than reporting thousands. The hexfloat output
    // shows the exact bits of the failing value.
    for (const double v : valores) ASSERT_EQ(TextoRealDXF(v), printf15(v)) << std::hexfloat << v;
}

// The colour is written as four spaces, then a sign slot (a space, or '-' when negative), then the
// digits. So the width is not fixed: 256 takes 8 characters.
TEST(EscritorDXF, TextoDasCores)
{
    EXPECT_EQ(TextoCorDXF(1), "     1");
    EXPECT_EQ(TextoCorDXF(0), "     0");
    EXPECT_EQ(TextoCorDXF(256), "     256");
    EXPECT_EQ(TextoCorDXF(-1), "    -1");
}

// $EXTMIN takes the first pair of arguments and $EXTMAX the second. The 30 codes are the literal
// "0.0", not TextoRealDXF's "0".
TEST(EscritorDXF, CabecalhoETabelaDeLayers)
{
    EXPECT_EQ(Escrito([](std::ostream& s) { EscreveCabecalhoDXF(s, 1e13, 0.5, -1e13, 700); }),
              (L{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$EXTMIN",
                 " 10", "10000000000000", " 20", ".5", " 30", "0.0", "  9", "$EXTMAX", " 10",
                 "-10000000000000", " 20", "700", " 30", "0.0", "  0", "ENDSEC"}));

    const L tabela = Escrito([](std::ostream& s) { EscreveTabelaLayersDXF(s); });
    // The layer table has a 10-line head, three 10-line LAYER entries (RUAS, TOPOGR, MARGEM, with
    // each name on the fourth line of its entry) and a 4-line tail.
    ASSERT_EQ(tabela.size(), 44u);
    EXPECT_EQ(L(tabela.begin(), tabela.begin() + 10),
              (L{"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "    10"}));
    EXPECT_EQ(L(tabela.begin() + 30, tabela.begin() + 40),
              (L{"  0", "LAYER", "  2", "MARGEM", " 70", "     0", " 62", "     2", "  6", "CONTINUOUS"}));
    EXPECT_EQ(tabela[13], "RUAS");
    EXPECT_EQ(tabela[23], "TOPOGR");
    EXPECT_EQ(L(tabela.begin() + 40, tabela.end()), (L{"  0", "ENDTAB", "  0", "ENDSEC"}));
}

// The layer name goes out exactly as given, with no case change. The colour uses TextoCorDXF's
// format.
TEST(EscritorDXF, EntidadesSimples)
{
    EXPECT_EQ(Escrito([](std::ostream& s) { EscreveLinhaDXF(s, "Ruas", 5, 1, 2, 0, -0.5, 700, 0.25); }),
              (L{"  0", "LINE", "  8", "Ruas", " 62", "     5", " 10", "1", " 20", "2", " 30", "0", " 11", "-.5",
                 " 21", "700", " 31", ".25"}));
    EXPECT_EQ(Escrito([](std::ostream& s) { EscreveCirculoDXF(s, "NoPas", 1, 10, 20, 0, 2); }),
              (L{"  0", "CIRCLE", "  8", "NoPas", " 62", "     1", " 10", "10", " 20", "20", " 30", "0", " 40",
                 "2"}));
    EXPECT_EQ(Escrito([](std::ostream& s) { EscrevePontoDXF(s, "PONTOS_COTADOS", 1, 3, 4, 0); }),
              (L{"  0", "POINT", "  8", "PONTOS_COTADOS", " 62", "     1", " 10", "3", " 20", "4", " 30", "0"}));
    // The arc's elevation is the single digit 0.
    EXPECT_EQ(Escrito([](std::ostream& s) { EscreveArcoDXF(s, "Ruas", 0, 1, 2, 3, 45, 90); }),
              (L{"  0", "ARC", "  8", "Ruas", " 62", "     0", " 10", "1", " 20", "2", " 30", "0", " 40", "3",
                 " 50", "45", " 51", "90"}));
}

// The POLYLINE head carries 66 = 1 (vertices follow) and a " 0.0" origin with a leading space.
// Each VERTEX carries its own elevation in 30. SEQEND repeats the layer but no colour.
TEST(EscritorDXF, PolilinhaAbertaEmTresChamadas)
{
    const L linhas = Escrito([](std::ostream& s) {
        EscreveInicioPolilinhaDXF(s, "TOPOGR", 0);
        EscreveVerticeDXF(s, "TOPOGR", 0, 1.5, 2, 100);
        EscreveFimPolilinhaDXF(s, "TOPOGR");
    });
    EXPECT_EQ(linhas, (L{"  0", "POLYLINE", "  8", "TOPOGR", " 62", "     0", " 66", "     1", " 10", " 0.0",
                         " 20", " 0.0", " 30", " 0.0", "  0", "VERTEX", "  8", "TOPOGR", " 62", "     0", " 10",
                         "1.5", " 20", "2", " 30", "100", "  0", "SEQEND", "  8", "TOPOGR"}));
}

// The closed flag 70 and the colour " 3 " use their own fixed texts, not TextoCorDXF. The expected
// corners are recomputed with the same approximate π/2, so the tiny nonzero cosine gives the same
// digits on both sides.
TEST(EscritorDXF, SetaFechadaDeTresVertices)
{
    // Pointing east: tip 1.1 ahead, base corners 0.91 either side.
    const L linhas = Escrito([](std::ostream& s) { EscrevePolilinhaDXF(s, "Rios", 3, 10, 20, 0.91, 1.1, 0.0f); });
    ASSERT_EQ(linhas.size(), 58u);
    EXPECT_EQ(L(linhas.begin(), linhas.begin() + 8),
              (L{"  0", "POLYLINE", "  8", "Rios", " 70", "  1", " 62", " 3 "}));
    EXPECT_EQ(linhas[21], " 3 ");
    EXPECT_EQ(linhas[27], "0.0");
    const double h = 3.141592654 / 2;
    EXPECT_EQ(linhas[23], TextoRealDXF(10 + 1.1));
    EXPECT_EQ(linhas[25], TextoRealDXF(20.0));
    EXPECT_EQ(linhas[35], TextoRealDXF(10 - 1.1 - 0.91 * std::cos(h)));
    EXPECT_EQ(linhas[37], TextoRealDXF(20 + 0.91 * std::sin(h)));
    EXPECT_EQ(linhas[49], TextoRealDXF(20 - 0.91 * std::sin(h)));
    EXPECT_EQ(L(linhas.end() - 6, linhas.end()), (L{"  0", "SEQEND", "  8", "Rios", " 62", " 3 "}));
}

// The layer is trimmed and upper-cased: "  Malha " becomes "MALHA". The float height and angle
// drop their trailing zeros.
TEST(EscritorDXF, TextoSimplesComLayerEmMaiusculas)
{
    EXPECT_EQ(Escrito([](std::ostream& s) { EscreveTextoSimplesDXF(s, 99, 101, "  Malha ", 1, 4.0f, "100", 90.0f); }),
              (L{"  0", "TEXT", "  8", "MALHA", " 62", "     1", " 10", "99", " 20", "101", " 30", "0.0", " 40",
                 "4", " 50", "90", "  1", "100"}));
}

// The alignment word is matched without regard to case, and an unknown word such as "foo" falls
// back to left. For left, the 11/21 alignment point is "0.0". The other alignments repeat the
// insertion point there, with 72 set to 1 for centre, 2 for right and 4 for middle.
TEST(EscritorDXF, AlinhamentosDoTexto)
{
    const struct {
        const char* palavra;
        L pontos;          // 10, 20, 11, 21
        const char* g72;
    } casos[] = {
        {"Left", {"5", "6", "0.0", "0.0"}, "0"},   {"LEFT", {"5", "6", "0.0", "0.0"}, "0"},
        {"center", {"5", "6", "5", "6"}, "1"},     {"Right", {"5", "6", "5", "6"}, "2"},
        {"Middle", {"5", "6", "5", "6"}, "4"},     {"foo", {"5", "6", "0.0", "0.0"}, "0"},
    };
    for (const auto& c : casos) {
        const L linhas = Escrito([&](std::ostream& s) { EscreveTextoDXF(s, c.palavra, 5, 6, "TXT-Ruas", 1, 1.5f, "Rua A", 0); });
        ASSERT_EQ(linhas.size(), 26u) << c.palavra;
        EXPECT_EQ(linhas[3], "TXT-RUAS");
        EXPECT_EQ((L{linhas[7], linhas[9], linhas[13], linhas[15]}), c.pontos) << c.palavra;
        EXPECT_EQ(linhas[11], "0.0");
        EXPECT_EQ(linhas[17], "0.0");
        EXPECT_EQ(linhas[19], "1.5");
        EXPECT_EQ(linhas[23], "Rua A");
        EXPECT_EQ(linhas[24], " 72");
        EXPECT_EQ(linhas[25], c.g72) << c.palavra;
    }
}

// Texts and layers are converted to Windows-1252, and a character outside that code page, such as
// ✓, becomes '?'. In the line-break case, CR and LF each become one space: "linha 1\r\nlinha 2\n"
// gives "linha 1  linha 2 ".
TEST(EscritorDXF, TextosEmWindows1252)
{
    std::ostringstream s(std::ios::binary);
    EscreveTextoDXF(s, "left", 0, 0, "nós", 2, 1.5f, "Nó Açude €", 0);
    const std::string bytes = s.str();
    EXPECT_NE(bytes.find("  8\r\nN\xD3S\r\n"), std::string::npos);    // upper case of ó is Ó
    EXPECT_NE(bytes.find("  1\r\nN\xF3 A\xE7ude \x80\r\n"), std::string::npos);
    std::ostringstream t(std::ios::binary);
    EscreveComentarioDXF(t, "Nós ✓");
    EXPECT_EQ(t.str(), "999\r\nN\xF3s ?\r\n");
    // A line break inside a text stays inside its value line.
    EXPECT_EQ(Escrito([](std::ostream& u) { EscreveComentarioDXF(u, "linha 1\r\nlinha 2\n"); }),
              (L{"999", "linha 1  linha 2 "}));
    // An empty layer or text gives an empty value line.
    EXPECT_EQ(Escrito([](std::ostream& u) { EscreveFimPolilinhaDXF(u, ""); }), (L{"  0", "SEQEND", "  8", ""}));
}
