/*
 * Builds the table of stroke glyphs for character codes 19..255 at compile time and answers
 * lookups from it. Monta parses each Desenho string into a TipoLetraVetorial whose points come in
 * pairs, one pair per segment, on a grid at most kLarguraMaxima wide and kAltura high. MontaTabela
 * fills codes 127..255 with the four-bar substitute, lays each drawn glyph over its slot, and
 * requires a glyph for every code 19..126. kTabela is constexpr, so a check that throws stops the
 * build, and LetraVetorial only indexes the finished table.
 */
#include "quarnel32/FonteVetorial.h"

#include <array>
#include <string_view>

namespace {

// A code's slot in the table is code - kPrimeiroCodigo, so the table holds 256 - 19 = 237 records.
constexpr int kPrimeiroCodigo = 19;
constexpr int kNumCodigos = 256 - kPrimeiroCodigo;
// A point has y in 0..kAltura and x in 0..largura, with largura at most kLarguraMaxima, so each
// coordinate is a single digit in the stroke strings.
constexpr int kAltura = 6;
constexpr int kLarguraMaxima = 4;

// A glyph as strokes: each point is two digits "xy", points of one stroke are
// joined in order, "/" lifts the pen. A glyph of a single point has no segment.
struct Desenho {
    // A character code from 19 to 255; each code may appear only once in kDesenhos.
    int codigo;
    // The largest x a point of this glyph may take, which is also stored as the record's Largura.
    int largura;
    std::string_view tracos;
};

// Characters without a glyph of their own: four bars.
constexpr Desenho kSubstituta = {0, 3, "00 30/02 32/04 34/06 36"};

// clang-format off
constexpr Desenho kDesenhos[] = {
    // Symbols: square, triangles, diamond, cross, ring, arrows, degree, plus-minus, approximately.
    {19, 4, "01 05 45 41 01"},
    {20, 4, "01 25 41 01"},
    {21, 4, "05 21 45 05"},
    {22, 4, "03 26 43 20 03"},
    {23, 4, "11 35/15 31"},
    {24, 4, "11 02 04 15 35 44 42 31 11"},
    {25, 4, "20 26/04 26 44"},
    {26, 4, "20 26/02 20 42"},
    {27, 4, "03 43/25 43 21"},
    {28, 4, "03 43/25 03 21"},
    {29, 2, "05 16 25 14 05"},
    {30, 4, "21 25/03 43/00 40"},
    {31, 4, "03 14 32 43/01 12 30 41"},
    // Printable ASCII.
    {' ', 2, "00"},
    {'!', 0, "06 02/01 00"},
    {'"', 1, "06 05/16 15"},
    {'#', 4, "16 10/36 30/04 44/02 42"},
    {'$', 4, "45 36 16 05 04 13 33 42 41 30 10 01/26 20"},
    {'%', 4, "00 46/06 05 15 16 06/30 31 41 40 30"},
    {'&', 4, "40 04 05 16 26 35 34 02 01 10 30 42"},
    {'\'', 0, "06 04"},
    {'(', 2, "26 14 12 20"},
    {')', 2, "06 14 12 00"},
    {'*', 4, "21 25/04 42/02 44"},
    {'+', 4, "21 25/03 43"},
    {',', 1, "12 11 00"},
    {'-', 3, "03 33"},
    {'.', 0, "00 01"},
    {'/', 4, "00 46"},
    {'0', 3, "01 05 16 26 35 31 20 10 01"},
    {'1', 2, "00 20/10 16 05"},
    {'2', 3, "05 16 26 35 34 00 30"},
    {'3', 3, "05 16 26 35 34 23 13/23 32 31 20 10 01"},
    {'4', 3, "20 26 02 32"},
    {'5', 3, "36 06 04 24 33 31 20 10 01"},
    {'6', 3, "35 26 16 05 01 10 20 31 32 23 03"},
    {'7', 3, "06 36 10"},
    {'8', 3, "13 04 05 16 26 35 34 23 13 02 01 10 20 31 32 23"},
    {'9', 3, "01 10 20 31 35 26 16 05 04 13 33"},
    {':', 0, "05 04/02 01"},
    {';', 1, "15 14/12 11 00"},
    {'<', 3, "35 03 31"},
    {'=', 4, "04 44/02 42"},
    {'>', 3, "05 33 01"},
    {'?', 4, "05 16 36 45 44 23 22/21 20"},
    {'@', 4, "31 34 24 13 12 21 31 42 45 36 16 05 01 10 40"},
    {'A', 4, "00 05 16 36 45 40/03 43"},
    {'B', 4, "00 06 36 45 44 33 03/33 42 41 30 00"},
    {'C', 4, "45 36 16 05 01 10 30 41"},
    {'D', 4, "00 06 36 45 41 30 00"},
    {'E', 4, "40 00 06 46/03 33"},
    {'F', 4, "00 06 46/03 33"},
    {'G', 4, "45 36 16 05 01 10 30 41 43 23"},
    {'H', 4, "00 06/40 46/03 43"},
    {'I', 2, "00 20/10 16/06 26"},
    {'J', 4, "46 41 30 10 01 02"},
    {'K', 4, "00 06/02 46/13 40"},
    {'L', 4, "06 00 40"},
    {'M', 4, "00 06 23 46 40"},
    {'N', 4, "00 06 40 46"},
    {'O', 4, "01 05 16 36 45 41 30 10 01"},
    {'P', 4, "00 06 36 45 44 33 03"},
    {'Q', 4, "01 05 16 36 45 41 30 10 01/22 40"},
    {'R', 4, "00 06 36 45 44 33 03/23 40"},
    {'S', 4, "45 36 16 05 04 13 33 42 41 30 10 01"},
    {'T', 4, "06 46/20 26"},
    {'U', 4, "06 01 10 30 41 46"},
    {'V', 4, "06 20 46"},
    {'W', 4, "06 00 23 40 46"},
    {'X', 4, "00 46/06 40"},
    {'Y', 4, "06 23 46/23 20"},
    {'Z', 4, "06 46 00 40"},
    {'[', 2, "26 06 00 20"},
    {'\\', 4, "06 40"},
    {']', 2, "06 26 20 00"},
    {'^', 4, "04 26 44"},
    {'_', 4, "00 40"},
    {'`', 1, "06 15"},
    {'a', 3, "34 30/33 24 14 03 01 10 20 31"},
    {'b', 3, "06 00/01 10 20 31 33 24 14 03"},
    {'c', 3, "33 24 14 03 01 10 20 31"},
    {'d', 3, "36 30/31 20 10 01 03 14 24 33"},
    {'e', 3, "02 32 33 24 14 03 01 10 30"},
    {'f', 3, "10 15 26 36/04 24"},
    {'g', 3, "34 31 20 00/33 24 14 03 02 11 21 32"},
    {'h', 3, "06 00/03 14 24 33 30"},
    {'i', 0, "00 04/05 06"},
    {'j', 2, "24 21 10 00/25 26"},
    {'k', 3, "06 00/02 34/13 30"},
    {'l', 1, "06 01 10"},
    {'m', 4, "00 04/03 14 23 20/23 34 43 40"},
    {'n', 3, "00 04/03 14 24 33 30"},
    {'o', 3, "01 03 14 24 33 31 20 10 01"},
    {'p', 3, "04 00/03 14 24 33 32 21 11 02"},
    {'q', 3, "34 30/33 24 14 03 02 11 21 32"},
    {'r', 3, "00 04/03 14 24 33"},
    {'s', 3, "33 24 14 03 12 22 31 20 10 01"},
    {'t', 2, "16 11 20/04 24"},
    {'u', 3, "04 01 10 20 31/34 30"},
    {'v', 2, "04 10 24"},
    {'w', 4, "04 10 22 30 44"},
    {'x', 3, "00 34/04 30"},
    {'y', 3, "04 02 11 21 32/34 31 20 00"},
    {'z', 3, "04 34 00 30"},
    {'{', 3, "36 26 15 14 03 12 11 20 30"},
    {'|', 0, "00 06"},
    {'}', 3, "06 16 25 24 33 22 21 10 00"},
    {'~', 4, "03 14 32 43"},
    // Superscripts.
    {0xB2, 2, "05 16 25 03 23"},
    {0xB3, 2, "06 26 15 24 13 03"},
    {0xB9, 2, "03 23/13 16 05"},
    // Capitals with accents: the letter four units high, the accent above it.
    {0xC0, 4, "00 03 14 34 43 40/02 42/16 25"},
    {0xC1, 4, "00 03 14 34 43 40/02 42/25 36"},
    {0xC2, 4, "00 03 14 34 43 40/02 42/15 26 35"},
    {0xC3, 4, "00 03 14 34 43 40/02 42/05 16 35 46"},
    {0xC4, 4, "00 03 14 34 43 40/02 42/15 16/35 36"},
    {0xC7, 4, "45 36 16 05 02 11 31 42/21 20 10"},
    {0xC8, 4, "40 00 04 44/02 32/16 25"},
    {0xC9, 4, "40 00 04 44/02 32/25 36"},
    {0xCA, 4, "40 00 04 44/02 32/15 26 35"},
    {0xCB, 4, "40 00 04 44/02 32/15 16/35 36"},
    {0xCC, 2, "00 20/10 14/04 24/06 15"},
    {0xCD, 2, "00 20/10 14/04 24/15 26"},
    {0xCE, 2, "00 20/10 14/04 24/05 16 25"},
    {0xCF, 2, "00 20/10 14/04 24/05 06/25 26"},
    {0xD1, 4, "00 04 40 44/05 16 35 46"},
    {0xD2, 4, "01 03 14 34 43 41 30 10 01/16 25"},
    {0xD3, 4, "01 03 14 34 43 41 30 10 01/25 36"},
    {0xD4, 4, "01 03 14 34 43 41 30 10 01/15 26 35"},
    {0xD5, 4, "01 03 14 34 43 41 30 10 01/05 16 35 46"},
    {0xD6, 4, "01 03 14 34 43 41 30 10 01/15 16/35 36"},
    {0xD9, 4, "04 01 10 30 41 44/16 25"},
    {0xDA, 4, "04 01 10 30 41 44/25 36"},
    {0xDB, 4, "04 01 10 30 41 44/15 26 35"},
    {0xDC, 4, "04 01 10 30 41 44/15 16/35 36"},
    // Small letters with accents.
    {0xE0, 3, "34 30/33 24 14 03 01 10 20 31/16 25"},
    {0xE1, 3, "34 30/33 24 14 03 01 10 20 31/15 26"},
    {0xE2, 3, "34 30/33 24 14 03 01 10 20 31/05 16 26 35"},
    {0xE3, 3, "34 30/33 24 14 03 01 10 20 31/05 16 25 36"},
    {0xE4, 3, "34 30/33 24 14 03 01 10 20 31/15 16/25 26"},
    {0xE7, 3, "33 24 14 03 02 11 21 32/21 20 10"},
    {0xE8, 3, "02 32 33 24 14 03 01 10 30/16 25"},
    {0xE9, 3, "02 32 33 24 14 03 01 10 30/15 26"},
    {0xEA, 3, "02 32 33 24 14 03 01 10 30/05 16 26 35"},
    {0xEB, 3, "02 32 33 24 14 03 01 10 30/15 16/25 26"},
    {0xEC, 2, "10 14/06 15"},
    {0xED, 2, "10 14/15 26"},
    {0xEE, 2, "10 14/05 16 25"},
    {0xEF, 2, "10 14/05 06/25 26"},
    {0xF1, 3, "00 04/03 14 24 33 30/05 16 25 36"},
    {0xF2, 3, "01 03 14 24 33 31 20 10 01/16 25"},
    {0xF3, 3, "01 03 14 24 33 31 20 10 01/15 26"},
    {0xF4, 3, "01 03 14 24 33 31 20 10 01/05 16 26 35"},
    {0xF5, 3, "01 03 14 24 33 31 20 10 01/05 16 25 36"},
    {0xF6, 3, "01 03 14 24 33 31 20 10 01/15 16/25 26"},
    {0xF9, 3, "04 01 10 20 31/34 30/16 25"},
    {0xFA, 3, "04 01 10 20 31/34 30/15 26"},
    {0xFB, 3, "04 01 10 20 31/34 30/05 16 26 35"},
    {0xFC, 3, "04 01 10 20 31/34 30/15 16/25 26"},
};
// clang-format on

constexpr int Digito(char c)
{
    // A throw during the constant evaluation of kTabela makes the build fail, so a malformed
    // stroke string is caught before the program runs.
    if (c < '0' || c > '9') throw "a point needs two digits";
    return c - '0';
}

// Turns the strokes into the record's point pairs, checking the grid.
constexpr TipoLetraVetorial Monta(const Desenho& d)
{
    TipoLetraVetorial l{};
    if (d.largura < 0 || d.largura > kLarguraMaxima) throw "width off the grid";
    l.Largura = static_cast<uint8_t>(d.largura);
    // Counts the points written so far, two per segment.
    int n = 0;
    auto poe = [&](int x, int y) {
        // At most 30 points means at most 15 segments. For example, '8' is one stroke of 16
        // points, which gives 15 segments and exactly 30 points.
        if (n >= 30) throw "more than 30 points";
        // Digits cannot be negative, so only the upper bounds need a check.
        if (x > d.largura || y > kAltura) throw "point off the grid";
        l.Pontos[n][0] = static_cast<uint8_t>(x);
        l.Pontos[n][1] = static_cast<uint8_t>(y);
        ++n;
    };
    const std::string_view t = d.tracos;
    size_t i = 0;
    // Records whether the current stroke already has a point to join to. A '/' clears it, so the
    // next point starts a new stroke without drawing a segment.
    bool temAnterior = false;
    int ax = 0, ay = 0;
    while (i < t.size()) {
        if (t[i] == ' ') { ++i; continue; }
        if (t[i] == '/') { temAnterior = false; ++i; continue; }
        // A digit left alone at the end of the string cannot form a point.
        if (i + 1 >= t.size()) throw "a point needs two digits";
        const int x = Digito(t[i]), y = Digito(t[i + 1]);
        i += 2;
        // Each segment is stored as both of its ends, so a vertex shared by two segments is
        // written twice. For example, '!' as "06 02/01 00" yields (0,6),(0,2),(0,1),(0,0), with
        // NumPontos 4.
        if (temAnterior) {
            poe(ax, ay);
            poe(x, y);
        }
        ax = x;
        ay = y;
        temAnterior = true;
    }
    // A glyph of one point keeps it, though it draws nothing.
    if (n == 0 && temAnterior) poe(ax, ay);
    // For the space glyph "00" no segment is made, so the single point kept above gives NumPontos
    // 1.
    l.NumPontos = static_cast<uint8_t>(n);
    return l;
}

constexpr std::array<TipoLetraVetorial, kNumCodigos> MontaTabela()
{
    std::array<TipoLetraVetorial, kNumCodigos> tabela{};
    // The substitute goes through the same grid and count checks as every drawn glyph.
    const TipoLetraVetorial substituta = Monta(kSubstituta);
    // Codes 127..255 start as the substitute, so a Latin-1 code without a drawing still shows four
    // bars. Codes 19..126 stay empty until their glyph is laid over them.
    for (int c = 127; c < 256; ++c) tabela[c - kPrimeiroCodigo] = substituta;
    std::array<bool, kNumCodigos> definido{};
    for (const Desenho& d : kDesenhos) {
        if (d.codigo < kPrimeiroCodigo || d.codigo > 255) throw "code out of the table";
        // Without this check, a code drawn twice would quietly replace its first drawing.
        if (definido[d.codigo - kPrimeiroCodigo]) throw "code drawn twice";
        definido[d.codigo - kPrimeiroCodigo] = true;
        tabela[d.codigo - kPrimeiroCodigo] = Monta(d);
    }
    // Only the range below 127 has to be complete, because the substitute already covers any gap
    // above it.
    for (int c = kPrimeiroCodigo; c < 127; ++c)
        if (!definido[c - kPrimeiroCodigo]) throw "a code below 127 has no glyph";
    return tabela;
}

constexpr std::array<TipoLetraVetorial, kNumCodigos> kTabela = MontaTabela();

// Ties the number of entries to the three groups, 13 + 95 + 51 = 159, so adding or dropping an
// entry without updating this count breaks the build.
static_assert(std::size(kDesenhos) == 159, "13 symbols, 95 printable ASCII and 51 Latin-1 characters");

} // namespace

TipoLetraVetorial LetraVetorial(int32_t codigo)
{
    // Casting through uint32_t and masking keeps the low byte of any input, including negative
    // ones. For example, -1 gives 255, which has no drawing and returns the substitute, and 0x141
    // gives 0x41, 'A'.
    const int c = static_cast<int>(static_cast<uint32_t>(codigo) & 0xFFu);
    // Codes 0..18 have no slot in the table and get a value-initialized record with no points.
    if (c < kPrimeiroCodigo) return TipoLetraVetorial{};
    return kTabela[static_cast<size_t>(c - kPrimeiroCodigo)];
}
