// Damaged, truncated and hostile drawings: every one gives an error result and
// none makes the library read or write out of bounds (run under the sanitizers).

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// Counts and read state that LeTudo takes from one file.
struct Resultado {
    int32_t layers = 0;
    TipoContagemDXF contagem{};
    int32_t estado = 0;
    // Sum of all counts, vertices and points included; zero means nothing was taken from the file.
    int32_t somaEntidades() const
    {
        const TipoContagemDXF& c = contagem;
        return c.NumPolilinhas + c.NumArcos + c.NumLinhas + c.NumCirculos + c.NumTextos + c.NumVertices +
               c.NumPontos;
    }
};

// Every reading export on one file, with arrays sized from the counts returned.
Resultado LeTudo(const std::string& caminho)
{
    InterfaceQuarnel& q = Quarnel();
    Resultado r;
    QuarnelDXF h = q.cria(caminho);
    TipoIdentificacaoDXF id{};
    q.Identifica2(&id, h);
    r.layers = q.Conta_Layers(h);
    // Each array gets one more element than its count, and a negative count is taken as zero, so
    // every copy has a buffer to write to.
    std::vector<TipoLayerDXF> layers(static_cast<size_t>(std::max(r.layers, 0)) + 1);
    q.CopiaLayers(h, layers.data());
    const int32_t blocos = q.Conta_Blocks(h);
    std::vector<TipoBlocoDXF> b(static_cast<size_t>(std::max(blocos, 0)) + 1);
    q.CopiaBlocks(h, b.data());
    TipoContagemDXF k{};
    // Reads a block named B1 with no arrays, whether or not the file has one.
    q.Le_DXFBlock(&k, h, "B1", nullptr, nullptr, nullptr, nullptr);
    // With no arrays, Le_DXF3 gives the counts that size the arrays of Le_Entidades. The state is
    // read before those arrays are filled.
    q.Le_DXF3(&r.contagem, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    r.estado = q.Estado_Leitura(h);
    const TipoContagemDXF& c = r.contagem;
    auto n = [](int32_t v) { return static_cast<size_t>(std::max(v, 0)) + 1; };
    std::vector<TipoPolilinhaDXF> p(n(c.NumPolilinhas));
    std::vector<TipoArcoDXF> a(n(c.NumArcos));
    std::vector<TipoLinhaDXF> l(n(c.NumLinhas));
    std::vector<TipoCirculoDXF> ci(n(c.NumCirculos));
    std::vector<TipoTextoDXF> t(n(c.NumTextos));
    std::vector<TipoVerticeDXF> v(n(c.NumVertices));
    std::vector<TipoPontoDXF> pt(n(c.NumPontos));
    q.Le_Entidades(h, p.data(), a.data(), l.data(), ci.data(), t.data(), v.data(), pt.data());
    // Limpa runs before the elevation query, so the query works from the caller's arrays just
    // filled; its result is not checked.
    q.Limpa(h);
    float cota = 0;
    q.ChecaCotaD3(h, 1000, 1000, 100, 4, &cota);
    q.Destroi(h);
    return r;
}

// Offset just past the name of the entity section's end in a fixture.
size_t FimDasEntidades(const std::string& bytes)
{
    // Looks for ENDSEC only after the first ENTITIES, so an earlier section's end is not taken.
    const size_t entidades = bytes.find("ENTITIES");
    return bytes.find("ENDSEC", entidades);
}

// Runs once for each fixture file name.
class Danificados : public ::testing::TestWithParam<std::string> {
protected:
    PastaTemporaria pasta_;
};

TEST_P(Danificados, CortadoEmCadaPonto)
{
    const std::string original = LeArquivoInteiro(Fixture(GetParam()));
    ASSERT_FALSE(original.empty());
    const size_t fim = FimDasEntidades(original);
    const std::string caminho = pasta_.Arquivo("cortado.dxf");
    // The small drawings at every point; the larger ones at every seventh.
    const size_t passo = original.size() > 10000 ? 7 : 1;
    // Each prefix of the fixture, from empty up, is written and then read with every export.
    for (size_t n = 0; n < original.size(); n += passo) {
        GravaArquivoInteiro(caminho, original.substr(0, n));
        const Resultado r = LeTudo(caminho);
        // Up to a few bytes past where ENDSEC starts, the entity section is unfinished and nothing
        // may be counted. Once the cut falls after the ENTITIES name, the state must also be -2.
        // Later cuts are only read.
        if (n <= fim + 5) {
            ASSERT_EQ(r.somaEntidades(), 0) << "cortado em " << n;
            if (n > original.find("ENTITIES") + 8) {
                ASSERT_EQ(r.estado, -2) << "cortado em " << n;
            }
        }
    }
}

TEST_P(Danificados, BytesTrocados)
{
    const std::string original = LeArquivoInteiro(Fixture(GetParam()));
    const std::string caminho = pasta_.Arquivo("trocado.dxf");
    // Fixed seed, so each attempt's damage is the same in every run.
    uint64_t semente = 12345;
    // 64-bit linear congruential step; the high bits are returned.
    auto aleatorio = [&semente] {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(semente >> 33);
    };
    for (int tentativa = 0; tentativa < 600; ++tentativa) {
        std::string d = original;
        // One to four bytes are replaced with random values at random offsets.
        const int trocas = 1 + static_cast<int>(aleatorio() % 4);
        for (int i = 0; i < trocas; ++i) d[aleatorio() % d.size()] = static_cast<char>(aleatorio() & 0xFF);
        GravaArquivoInteiro(caminho, d);
        const Resultado r = LeTudo(caminho);
        // Damaged bytes may still read as a drawing, so any of the three states passes; the read
        // only has to end.
        ASSERT_TRUE(r.estado == 0 || r.estado == -1 || r.estado == -2) << tentativa;
    }
}

// Each test is named after its fixture's file name, up to the dot.
INSTANTIATE_TEST_SUITE_P(Fixtures, Danificados,
                         ::testing::Values("r12.dxf", "r12_bin.dxf", "r2000_bin.dxf", "r2000.dxf"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST(DanificadosHostis, ComprimentosMentirososEValoresEnormes)
{
    PastaTemporaria pasta;
    // Starts a binary drawing at a LINE on layer 0 inside the entity section; doisBytes goes to
    // BinarioDeTeste as given.
    auto inicio = [](bool doisBytes) {
        BinarioDeTeste b(doisBytes);
        b.Texto(0, "SECTION").Texto(2, "ENTITIES").Texto(0, "LINE").Texto(8, "0");
        return b;
    };
    struct Caso { const char* nome; std::string conteudo; };
    // Each case cuts or falsifies what follows. The cases are a length past the end, text without
    // its terminator, a real or a code cut short, an unknown code, a count too large for 32 bits,
    // and ASCII sections left open.
    std::vector<Caso> casos;
    casos.push_back({"pedaco mais longo que o arquivo", inicio(true).Codigo(310).Bytes("\xFF" "abc").Conteudo()});
    casos.push_back({"pedaco de xdata R12", inicio(false).Codigo(1004).Bytes("\xC8" "x").Conteudo()});
    casos.push_back({"texto sem fim", inicio(true).Codigo(1).Bytes("sem zero").Conteudo()});
    casos.push_back({"real cortado", inicio(false).Codigo(10).Bytes("\x01\x02\x03").Conteudo()});
    casos.push_back({"codigo cortado", inicio(true).Bytes("\x0A").Conteudo()});
    casos.push_back({"escape cortado", inicio(false).Bytes("\xFF\x01").Conteudo()});
    casos.push_back({"codigo desconhecido", inicio(true).Codigo(5000).Bytes("xxxxxxxx").Conteudo()});
    casos.push_back({"contagem que nao cabe", SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(70, "99999999999"))});
    casos.push_back({"ascii sem fim de secao", G(0, "SECTION") + G(2, "ENTITIES") + Linha("0", 1, 1, 2, 2, 0)});
    casos.push_back({"ascii so o valor do codigo", G(0, "SECTION") + G(2, "ENTITIES") + "0\n"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = LeTudo(GravaDXF(pasta.Caminho().string(), "h.dxf", c.conteudo));
        // None may count an entity, and each must report a non-zero state.
        EXPECT_EQ(r.somaEntidades(), 0);
        EXPECT_NE(r.estado, 0);
    }
    // A vertex count that lies is a damaged file, never a walk past the vertices.
    const Resultado r = LeTudo(GravaDXF(pasta.Caminho().string(), "h.dxf",
                                        SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(90, "2147483647") +
                                                    G(10, 1.0) + G(20, 2.0))));
    // Only one vertex follows the declared count of 2147483647: none is counted, and the state is
    // -2.
    EXPECT_EQ(r.contagem.NumVertices, 0);
    EXPECT_EQ(r.estado, -2);
}

// Every export is called with a null handle. Those that return a value give their failure value;
// those that fill a count or an identification reset it; the rest just return.
TEST(DanificadosHostis, AlcaNulaEmCadaExportacao)
{
    InterfaceQuarnel& q = Quarnel();
    TipoIdentificacaoDXF id{};
    // Versao and NumLinhas are preset so the checks see them overwritten.
    id.Versao = 5;
    q.Identifica2(&id, nullptr);
    EXPECT_EQ(id.Versao, -1);
    EXPECT_EQ(q.Conta_Layers(nullptr), -1);
    EXPECT_EQ(q.Le_Layers2(nullptr, nullptr), -1);
    EXPECT_EQ(q.Conta_Blocks(nullptr), -1);
    TipoContagemDXF c{};
    c.NumLinhas = 9;
    q.Le_DXF3(&c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.NumLinhas, 0);
    c.NumLinhas = 9;
    q.Le_DXF2(&c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.NumLinhas, 0);
    q.Le_DXF4(&c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    q.Le_DXFBlock(&c, nullptr, "B", nullptr, nullptr, nullptr, nullptr);
    q.CopiaLayers(nullptr, nullptr);
    q.PosicionaLayers(nullptr, nullptr);
    q.CopiaBlocks(nullptr, nullptr);
    q.Le_Entidades(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    q.Limpa(nullptr);
    q.Destroi(nullptr);
    float cota = 7;
    // On a null handle the elevation is also set to zero.
    EXPECT_EQ(q.ChecaCotaD3(nullptr, 0, 0, 100, 4, &cota), 0);
    EXPECT_EQ(cota, 0.0f);
    EXPECT_EQ(q.ChecaCotaD2(nullptr, 0, 0, 100, 4, &cota), 0);
    EXPECT_EQ(q.Estado_Leitura(nullptr), -1);
    EXPECT_EQ(q.Entidades_Ignoradas(nullptr), 0);
    // le_string and soma take no handle: one echoes its text, the other adds.
    EXPECT_EQ(q.le_string(""), "");
    EXPECT_EQ(q.le_string("abc"), "abc");
    EXPECT_EQ(q.soma(1.25f, 2.5f), 3.75f);
}

// The host's event turn that throws (an allocation failing in the window, say)
// ends the parse: each export reports a read error, never a drawing read well
// with nothing in it.
TEST(LeituraInterrompida, ExcecaoNaLeituraEhErroDeLeitura)
{
    PastaTemporaria pasta;
    std::string grupos;
    for (int i = 0; i < 5; ++i) grupos += Linha("0", i, 0, i + 1, 1, 10);
    const std::string caminho = GravaDXF(pasta.Caminho().string(), "linhas.dxf", SoEntidades(grupos));
    InterfaceQuarnel& q = Quarnel();
    // The library keeps the layer array of CopiaLayers for the handle's life,
    // as the program keeps its own: it lives as long as the handle here too.
    struct Caso {
        const char* nome;
        // Runs one reading export on the handle, with the layer vector that the case may fill.
        void (*le)(InterfaceQuarnel&, QuarnelDXF, TipoContagemDXF*, std::vector<TipoLayerDXF>&);
    };
    const Caso casos[] = {
        {"Le_DXF3",
         [](InterfaceQuarnel& q, QuarnelDXF h, TipoContagemDXF* c, std::vector<TipoLayerDXF>&) {
             q.Le_DXF3(c, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         }},
        {"Le_DXF4",
         [](InterfaceQuarnel& q, QuarnelDXF h, TipoContagemDXF* c, std::vector<TipoLayerDXF>& layers) {
             // Sized from the count plus one and copied before Le_DXF4 takes the array.
             layers.resize(static_cast<size_t>(std::max(q.Conta_Layers(h), 0)) + 1);
             q.CopiaLayers(h, layers.data());
             q.Le_DXF4(c, h, layers.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         }},
        {"Le_DXF2",
         [](InterfaceQuarnel& q, QuarnelDXF h, TipoContagemDXF* c, std::vector<TipoLayerDXF>&) {
             q.Le_DXF2(c, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         }},
        // The count of a file without a layer table ends with no table kept
        // half-read: a copy after it writes nothing.
        {"Conta_Layers",
         [](InterfaceQuarnel& q, QuarnelDXF h, TipoContagemDXF* c, std::vector<TipoLayerDXF>& layers) {
             // Counting fails. The marker colour 77 then shows that the copy after it left the
             // array untouched.
             EXPECT_EQ(q.Conta_Layers(h), -1);
             TipoLayerDXF marca{};
             marca.Cor = 77;
             layers.assign(1, marca);
             q.CopiaLayers(h, layers.data());
             EXPECT_EQ(layers[0].Cor, 77);
             *c = TipoContagemDXF{};
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Declared before the handle, so the layer array outlives it through Destroi.
        std::vector<TipoLayerDXF> layers;
        QuarnelDXF h = q.cria(caminho);
        TipoContagemDXF c{};
        // Preset to 99 so the check can see the failed read set it to zero.
        c.NumLinhas = 99;
        // The callback throws on every event turn during the read.
        q.Define_Processa_Mensagens([](void*) { throw std::bad_alloc(); }, nullptr);
        caso.le(q, h, &c, layers);
        // Removed before the checks and the second read.
        q.Define_Processa_Mensagens(nullptr, nullptr);
        EXPECT_EQ(c.NumLinhas, 0);
        EXPECT_EQ(q.Estado_Leitura(h), -2);
        // A read error comes with a non-empty message.
        EXPECT_NE(q.Mensagem_Leitura(h), "");
        // The same handle reads well once the host stops failing.
        q.Le_DXF3(&c, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(q.Estado_Leitura(h), 0);
        EXPECT_EQ(c.NumLinhas, 5);
        q.Destroi(h);
    }
}

} // namespace
