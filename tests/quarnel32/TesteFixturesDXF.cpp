// Each fixture drawing, ASCII and binary from R10 to 2000, read through the
// library as the program reads it, against what ezdxf read from the same file.
// Every binary fixture is ezdxf's own output (R10, R13 and R14 with their
// $ACADVER patched), so the R13-2000 ones carry 280-289 in two bytes.

#include "tests/quarnel32/DesenhoQuarnel.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>

namespace {

double Numero(const std::string& s)
{
    // from_chars ignores the locale. Text that does not parse leaves v at 0.
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
// The cast truncates toward zero.
int32_t Inteiro(const std::string& s) { return static_cast<int32_t>(Numero(s)); }
float Simples(const std::string& s) { return static_cast<float>(Numero(s)); }

std::string Descricao(int32_t versao)
{
    // The description the library is expected to report for each version. Any other version
    // expects an empty string.
    switch (versao) {
    case 10: return "AutoCAD R10";
    case 12: return "AutoCAD R11/R12/LT2";
    case 13: return "AutoCAD R13/LT95";
    case 14: return "AutoCAD R14";
    case 2000: return "AutoCAD 2000";
    default: return "";
    }
}

class FixtureDXF : public ::testing::TestWithParam<std::string> {
protected:
    // Looks up the expected values by fixture file name. at() throws if the table has no entry for
    // it.
    const EsperadoDXF& E() const { return Esperados().at(GetParam()); }
};

TEST_P(FixtureDXF, IdentificacaoLayersEBlocos)
{
    DesenhoLido d = LeDesenho(Fixture(GetParam()));
    EXPECT_EQ(d.id.Versao, E().versao);
    EXPECT_EQ(d.id.Binario, E().binario);
    EXPECT_EQ(TextoCurto(d.id.Descricao), Descricao(E().versao));
    EXPECT_GT(d.id.Tamanho, 0);

    ASSERT_EQ(d.numLayers, static_cast<int32_t>(E().layers.size()));
    for (size_t i = 0; i < E().layers.size(); ++i) {
        const auto& l = E().layers[i];
        const TipoLayerDXF& r = d.layers[i];
        SCOPED_TRACE(l[4]);
        EXPECT_EQ(TextoCurto(r.Nome), l[4]);
        // Expected layer fields are frozen, off, locked, colour and name, with the flags as
        // "1"/"0". The library reports true as -1.
        EXPECT_EQ(r.Congelado, l[0] == "1" ? -1 : 0);
        EXPECT_EQ(r.Desligado, l[1] == "1" ? -1 : 0);
        EXPECT_EQ(r.Travado, l[2] == "1" ? -1 : 0);
        EXPECT_EQ(r.Cor, Inteiro(l[3]));
        // A layer counts as excluded when it is frozen or off.
        EXPECT_EQ(r.Excluido, (r.Congelado || r.Desligado) ? -1 : 0);
    }
    EXPECT_EQ(d.contagem.NumLayers, d.numLayers);

    InterfaceQuarnel& q = Quarnel();
    ASSERT_EQ(q.Conta_Blocks(d.h), static_cast<int32_t>(E().blocos.size()));
    std::vector<TipoBlocoDXF> blocos(E().blocos.size());
    q.CopiaBlocks(d.h, blocos.data());
    for (size_t i = 0; i < blocos.size(); ++i) {
        const auto& b = E().blocos[i];
        EXPECT_EQ(TextoCurto(blocos[i].Nome), b[3]);
        EXPECT_EQ(blocos[i].BaseX, Inteiro(b[0]));
        EXPECT_EQ(blocos[i].BaseY, Inteiro(b[1]));
        // Expected block fields are base x, y, z and name.
        EXPECT_EQ(blocos[i].BaseZ, Simples(b[2]));
    }
    FechaDesenho(d);
}

TEST_P(FixtureDXF, EntidadesIguaisAsDoEzdxf)
{
    DesenhoLido d = LeDesenho(Fixture(GetParam()));
    ASSERT_EQ(d.estado, 0);
    const TipoContagemDXF& c = d.contagem;
    // The counts are in this order (polylines, arcs, lines, circles, texts, vertices, points),
    // which must match the order of E().contagem. The ASSERT keeps the index loops below within
    // the arrays.
    const std::vector<long long> contagem = {c.NumPolilinhas, c.NumArcos,   c.NumLinhas, c.NumCirculos,
                                             c.NumTextos,     c.NumVertices, c.NumPontos};
    ASSERT_EQ(contagem, E().contagem);
    for (size_t i = 0; i < E().polilinhas.size(); ++i) {
        const auto& p = E().polilinhas[i];
        EXPECT_EQ(d.polilinhas[i].PrimeiroVertice, Inteiro(p[0])) << i;
        EXPECT_EQ(d.polilinhas[i].Elevacao, Simples(p[1])) << i;
        EXPECT_EQ(d.polilinhas[i].NumVertices, Inteiro(p[2])) << i;
    }
    for (size_t i = 0; i < E().vertices.size(); ++i) {
        EXPECT_EQ(d.vertices[i].X, Inteiro(E().vertices[i][0])) << i;
        EXPECT_EQ(d.vertices[i].Y, Inteiro(E().vertices[i][1])) << i;
    }
    for (size_t i = 0; i < E().linhas.size(); ++i) {
        const auto& l = E().linhas[i];
        const TipoLinhaDXF& r = d.linhas[i];
        EXPECT_EQ(std::vector<int32_t>({r.X1, r.Y1, r.X2, r.Y2}),
                  std::vector<int32_t>({Inteiro(l[0]), Inteiro(l[1]), Inteiro(l[2]), Inteiro(l[3])}))
            << i;
        EXPECT_EQ(r.Z, Simples(l[4])) << i;
    }
    for (size_t i = 0; i < E().arcos.size(); ++i) {
        const auto& a = E().arcos[i];
        const TipoArcoDXF& r = d.arcos[i];
        EXPECT_EQ(r.X, Inteiro(a[0]));
        EXPECT_EQ(r.Y, Inteiro(a[1]));
        EXPECT_EQ(r.Z, Simples(a[2]));
        EXPECT_EQ(r.Raio, Inteiro(a[3]));
        EXPECT_FLOAT_EQ(r.AnguloInicial, Simples(a[4]));
        EXPECT_FLOAT_EQ(r.AnguloFinal, Simples(a[5]));
    }
    for (size_t i = 0; i < E().circulos.size(); ++i) {
        const auto& a = E().circulos[i];
        const TipoCirculoDXF& r = d.circulos[i];
        EXPECT_EQ(std::vector<int32_t>({r.X, r.Y, r.Raio}),
                  std::vector<int32_t>({Inteiro(a[0]), Inteiro(a[1]), Inteiro(a[3])}));
        EXPECT_EQ(r.Z, Simples(a[2]));
    }
    for (size_t i = 0; i < E().textos.size(); ++i) {
        const auto& t = E().textos[i];
        const TipoTextoDXF& r = d.textos[i];
        EXPECT_EQ(std::vector<int32_t>({r.X, r.Y, r.Altura}),
                  std::vector<int32_t>({Inteiro(t[0]), Inteiro(t[1]), Inteiro(t[2])}));
        EXPECT_FLOAT_EQ(r.FatorLargura, Simples(t[3]));
        EXPECT_FLOAT_EQ(r.Rotacao, Simples(t[4]));
        EXPECT_EQ(TextoCurto(r.Texto), t[5]);
    }
    for (size_t i = 0; i < E().pontos.size(); ++i) {
        const auto& p = E().pontos[i];
        EXPECT_EQ(d.pontos[i].X, Inteiro(p[0]));
        EXPECT_EQ(d.pontos[i].Y, Inteiro(p[1]));
        EXPECT_EQ(d.pontos[i].Z, Simples(p[2]));
    }
    FechaDesenho(d);
}

TEST_P(FixtureDXF, EntidadesDeUmBloco)
{
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(Fixture(GetParam()));
    TipoContagemDXF c{};
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Reads only the entities of block B1, with its extents written in centimetres.
    q.Le_DXFBlock(&c, h, "B1", &xmin, &xmax, &ymin, &ymax);
    const std::vector<long long> contagem = {c.NumPolilinhas, c.NumArcos,   c.NumLinhas, c.NumCirculos,
                                             c.NumTextos,     c.NumVertices, c.NumPontos};
    EXPECT_EQ(contagem, E().contagemB1);
    // The line (0,0)-(10,0) and the point (2,3): extents from both.
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 1000);
    EXPECT_EQ(ymax, 300);
    // c still holds B1's counts, so the zero lines must come from this call for a block that does
    // not exist.
    q.Le_DXFBlock(&c, h, "NAOEXISTE", &xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(c.NumLinhas, 0);
    q.Destroi(h);
}

std::vector<std::string> NomesFixtures()
{
    std::vector<std::string> nomes;
    for (const auto& [nome, e] : Esperados()) nomes.push_back(nome);
    return nomes;
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::string>& info)
{
    // The test name is the fixture name up to its first dot. GoogleTest accepts only letters,
    // digits and underscores in parameter names, so fixture names must keep to these before the
    // dot.
    std::string n = info.param.substr(0, info.param.find('.'));
    return n;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureDXF, ::testing::ValuesIn(NomesFixtures()), NomeDoCaso);

// The folder against the table: a drawing added without its expected values,
// or a table entry whose drawing is gone, would otherwise go untested.
TEST(FixtureDXF, TodasAsFixturesTemValoresEsperados)
{
    std::set<std::string> naPasta, naTabela;
    // The fixtures folder is found as the folder holding esperado.txt, and only its .dxf files are
    // compared with the table's keys.
    const std::filesystem::path pasta = std::filesystem::path(Fixture("esperado.txt")).parent_path();
    for (const auto& entrada : std::filesystem::directory_iterator(pasta))
        if (entrada.path().extension() == ".dxf") naPasta.insert(entrada.path().filename().string());
    for (const auto& [nome, e] : Esperados()) naTabela.insert(nome);
    EXPECT_FALSE(naPasta.empty());
    EXPECT_EQ(naPasta, naTabela);
}

} // namespace
