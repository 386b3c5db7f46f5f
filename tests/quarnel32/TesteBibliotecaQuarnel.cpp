// The program's binding: a missing library or function is told once and every
// call takes its failure value; the host's event processing runs during long loops.

#include "dxf/BibliotecaQuarnel.h"
#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace {

TEST(BibliotecaQuarnel, BibliotecaAusenteAvisaUmaVezEFalha)
{
    DialogosRoteiroInstalado dialogos;
    BibliotecaQuarnel ausente(std::string(DROX_PASTA_BIN) + "/nao-existe/libquarnel32.so");
    EXPECT_EQ(ausente.cria("x.dxf"), nullptr);
    TipoIdentificacaoDXF id{};
    id.Versao = 12;
    ausente.Identifica2(&id, nullptr);
    EXPECT_EQ(id.Versao, -1);
    EXPECT_EQ(ausente.Conta_Layers(nullptr), -1);
    TipoContagemDXF c{};
    c.NumLinhas = 4;
    c.NumLayers = 3;
    ausente.Le_DXF3(&c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.NumLinhas, 0);
    EXPECT_EQ(c.NumLayers, 3);
    float cota = 5;
    EXPECT_EQ(ausente.ChecaCotaD3(nullptr, 0, 0, 100, 2, &cota), 0);
    EXPECT_EQ(cota, 0.0f);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
    EXPECT_EQ(r.titulo, "Drox 2002");
    EXPECT_EQ(r.icone, Icone::Exclamacao);
    EXPECT_EQ(r.texto.rfind("Não foi possível carregar a biblioteca quarnel32: ", 0), 0u) << r.texto;
}

TEST(BibliotecaQuarnel, FuncaoAusenteAvisaUmaVez)
{
    DialogosRoteiroInstalado dialogos;
    // Any loadable library without the library's functions stands for an old build.
    BibliotecaQuarnel outra("libm.so.6");
    EXPECT_EQ(outra.Conta_Layers(nullptr), -1);
    EXPECT_EQ(outra.Conta_Blocks(nullptr), -1);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Registros()[0].texto.find("Conta_Layers"), std::string::npos);
}

TEST(BibliotecaQuarnel, ProcessaMensagensDuranteLeituraEMatriz)
{
    PastaTemporaria pasta;
    std::string grupos;
    for (int i = 0; i < 1000; ++i) grupos += Linha("0", i, 0, i, 1, 0);
    const std::string caminho = GravaDXF(pasta.Caminho().string(), "l.dxf", SoEntidades(grupos));
    struct Estado { int chamadas = 0; int16_t cancela = 0; } estado;
    InterfaceQuarnel& q = Quarnel();
    q.Define_Processa_Mensagens([](void* ctx) { ++static_cast<Estado*>(ctx)->chamadas; }, &estado);
    // Without a layer table the layer count reads the whole file: the host's
    // events run during it too, once per entity.
    QuarnelDXF h = q.cria(caminho);
    EXPECT_EQ(q.Conta_Layers(h), 1);
    EXPECT_GE(estado.chamadas, 1000);
    q.Destroi(h);
    estado.chamadas = 0;
    DesenhoLido d = LeDesenho(caminho);
    EXPECT_EQ(d.contagem.NumLinhas, 1000);
    EXPECT_GE(estado.chamadas, 2000);  // once per entity in the count and in the parse
    FechaDesenho(d);

    // The host cancels the normal equations from its event processing.
    q.Define_Processa_Mensagens([](void* ctx) { static_cast<Estado*>(ctx)->cancela = -1; }, &estado);
    std::vector<double> a = {1, 1, 1, 1, 2, 3};
    q.transposta(a.data(), 3, 2, &estado.cancela);
    EXPECT_EQ(a, std::vector<double>({1, 1, 1, 1, 2, 3}));
    q.Define_Processa_Mensagens(nullptr, nullptr);
}

} // namespace
