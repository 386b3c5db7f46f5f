// What real writers put in their files: 280-289 in two bytes in binary files
// of R13 and later, 2D header extents in R10 files; and the progress and the
// host's events while such a file is read.

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace {

class ArquivosReais : public ::testing::Test {
protected:
    DesenhoLido Le(const std::string& conteudo)
    {
        return LeDesenho(GravaDXF(pasta_.Caminho().string(), "d" + std::to_string(n_++) + ".dxf", conteudo));
    }
    PastaTemporaria pasta_;
    int n_ = 0;
};

TEST_F(ArquivosReais, Codigos280a289NaLarguraDosCodigosDoArquivo)
{
    // Header variables and an entity group of 280-289, as each version writes them.
    struct Caso { const char* versao; bool doisBytes; int bytes; };
    for (const Caso& c : {Caso{"AC1015", true, 2}, Caso{"AC1012", true, 2}, Caso{"AC1009", false, 1}}) {
        SCOPED_TRACE(c.versao);
        BinarioDeTeste b(c.doisBytes);
        b.Texto(0, "SECTION").Texto(2, "HEADER").Texto(9, "$ACADVER").Texto(1, c.versao).Texto(9, "$ENDCAPS")
            .Inteiro(280, 1, c.bytes).Texto(9, "$JOINSTYLE").Inteiro(280, 2, c.bytes).Texto(0, "ENDSEC")
            .Texto(0, "SECTION").Texto(2, "ENTITIES").Texto(0, "LINE").Texto(8, "0").Inteiro(284, 0, c.bytes)
            .Real(10, 1).Real(20, 2).Real(30, 3).Real(11, 4).Real(21, 5).Real(31, 3).Texto(0, "ENDSEC")
            .Texto(0, "EOF");
        DesenhoLido d = Le(b.Conteudo());
        EXPECT_EQ(d.estado, 0) << Quarnel().Mensagem_Leitura(d.h);
        ASSERT_EQ(d.contagem.NumLinhas, 1);
        EXPECT_EQ(d.linhas[0].X2, 400);
        EXPECT_EQ(d.linhas[0].Y2, 500);
        FechaDesenho(d);
    }
}

TEST_F(ArquivosReais, ExtensoesDoCabecalhoSemGrupo30)
{
    // An R10 drawing in 2D: $EXTMIN and $EXTMAX hold 10 and 20 only.
    const std::string ascii = G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1006") +
                              G(9, "$EXTMIN") + G(10, 0.0) + G(20, 0.0) + G(9, "$EXTMAX") + G(10, 10.0) +
                              G(20, 10.0) + G(0, "ENDSEC") + SoEntidades(Linha("0", 1, 2, 4, 5, 3));
    BinarioDeTeste b(false);
    b.Texto(0, "SECTION").Texto(2, "HEADER").Texto(9, "$ACADVER").Texto(1, "AC1006").Texto(9, "$EXTMIN")
        .Real(10, 0).Real(20, 0).Texto(9, "$EXTMAX").Real(10, 10).Real(20, 10).Texto(0, "ENDSEC")
        .Texto(0, "SECTION").Texto(2, "ENTITIES").Texto(0, "LINE").Texto(8, "0").Real(10, 1).Real(20, 2)
        .Real(30, 3).Real(11, 4).Real(21, 5).Real(31, 3).Texto(0, "ENDSEC").Texto(0, "EOF");
    for (const std::string& conteudo : {ascii, b.Conteudo()}) {
        DesenhoLido d = Le(conteudo);
        EXPECT_EQ(d.id.Versao, 10);
        EXPECT_EQ(d.estado, 0);
        ASSERT_EQ(d.contagem.NumLinhas, 1);
        EXPECT_EQ(d.linhas[0].X1, 100);
        EXPECT_EQ(d.xmax, 400);
        FechaDesenho(d);
    }
}

TEST_F(ArquivosReais, ProgressoEmPassosDePoucoMaisDe2PorCento)
{
    // A drawing of about 20 kB: every step a little over 2 %, up to the end.
    std::string grupos;
    for (int i = 0; i < 250; ++i) grupos += Linha("0", i, 0, i, 1, 0);
    const std::string conteudo = SoEntidades(grupos);
    ASSERT_LT(conteudo.size(), 64u * 1024);
    const std::string caminho = GravaDXF(pasta_.Caminho().string(), "p.dxf", conteudo);
    std::vector<int32_t> passos;
    QuarnelProgresso p{&passos, [](void* ctx, int32_t pct) { static_cast<std::vector<int32_t>*>(ctx)->push_back(pct); }};
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(caminho);
    TipoContagemDXF k{};
    q.Le_DXF2(&k, h, &p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(k.NumLinhas, 250);
    ASSERT_GE(passos.size(), 30u);
    for (size_t i = 1; i < passos.size(); ++i) {
        EXPECT_GE(passos[i] - passos[i - 1], 2) << i;
        EXPECT_LE(passos[i] - passos[i - 1], 3) << i;
    }
    EXPECT_GE(passos.back(), 97);

    float fracao = 0;
    q.Le_DXF3(&k, h, &fracao, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GT(fracao, 0.97f);
    q.Destroi(h);
}

} // namespace
