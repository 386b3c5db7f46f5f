// The commands that change what the network file holds besides the network
// itself (work area, grid spacing, the fit to the drawings, a drawing's path
// and layer choice) mark the network changed, so that "Fim" asks before the
// change is lost; the same commands changing nothing leave the flag alone.

#include "app/ComandosDocumento.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "dxf/AbreArquivoDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/OpcoesDXF.h"
#include "mainwindow/OpcoesTracado.h"
#include "mainwindow/ValoresAreaTrab.h"
#include "mainwindow/ZoomPlanta.h"
#include "model/TabelasRede.h"
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RedeAlteradaPorComando : public ::testing::Test {
protected:
    void SetUp() override
    {
        GravaArquivoInteiro(desenho, "0\nSECTION\n");
        GravaArquivoInteiro(outro, "0\nSECTION\n");
        lib.layers = {LayerFalso("A"), LayerFalso("B")};
        lib.linhas.resize(1);
    }
    void TearDown() override { ZeraEstadoDXF(); }

    // A saved network on a work area that is the topography's own extent
    // (the fake library's 1000 m x 500 m from the origin), the topography
    // loaded from `desenho` with both layers read.
    void Prepara()
    {
        ZeraRede();
        ZeraEstadoDXF();
        EmCalculo = 0;
        ImagemFundoProjeto.clear();
        ArquivoImagemFundo.clear();
        OpcoesTracado = {};
        VistaPlanta = {};
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 6000;
        AreaTrabalho = {};
        AreaTrabalho.ComprimentoE = 1000;
        AreaTrabalho.ComprimentoN = 500;
        AreaTrabalho.EspacamentoGrid = 100;
        AjustaAreaDeTrabalho();
        escolha.confirma = true;
        escolha.marca = nullptr;
        TemDXFTopografia = LeArquivoDXF(DXFTipoTopografia, desenho, false);
        ASSERT_EQ(TemDXFTopografia, -1);
        OcultaDXFTopografia = 0;
        ArqDXFTopografia = desenho;
        dialogos.roteiro.Limpa();
        RedeAlterada = 0;
    }

    // The open command as the menu runs it, the layer dialog left as it comes.
    void LeDXF(const std::string& arquivo)
    {
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        if (AbreArquivoDXF(DXFTipoTopografia) != AberturaDXF::Nada) ConcluiAberturaDXF(DXFTipoTopografia);
    }

    PastaTemporaria pasta;
    std::string desenho = pasta.Arquivo("topo.dxf");
    std::string outro = pasta.Arquivo("outro.dxf");
    BibliotecaFalsa lib;
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

} // namespace

TEST_F(RedeAlteradaPorComando, MarcaARedeSoQuandoOArquivoMudariaEFimPergunta)
{
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        bool muda;
    };
    const auto areaCom = [](const char* dirE) {
        TextosAreaTrab t = CarregaTextosAreaTrab();
        t.DirE = dirE;
        ASSERT_TRUE(AplicaTextosAreaTrab(t));
    };
    const auto grade = [](const char* espacamento) {
        TipoEstadoTracado e = CarregaEstadoTracado();
        e.TextoGrid = espacamento;
        ASSERT_TRUE(AplicaEstadoTracado(e));
    };
    const auto layers = [this](std::function<void(PedidoLayers&)> marca) {
        escolha.marca = std::move(marca);
        ReleDesenhoDXFDaAba(AbaTopografiaDXF);
    };
    const Caso casos[] = {
        {"Área de trabalho: extensão leste 1000 -> 1500", [&] { areaCom("1500"); }, true},
        {"Área de trabalho: OK sem mudar nada", [&] { areaCom("1000"); }, false},
        {"Traçado: espaçamento do grid 100 -> 250", [&] { grade("250"); }, true},
        {"Traçado: O&k com o mesmo espaçamento", [&] { grade("100"); }, false},
        {"Ajuste máximo a um desenho maior",
         [] {
             DXFTopografia.Xmax = 150000;
             ComandoAjusteMaximo();
         },
         true},
        {"Ajuste máximo ao desenho da área", [] { ComandoAjusteMaximo(); }, false},
        {"Lê DXF de topografia: outro arquivo", [&] { LeDXF(outro); }, true},
        {"Lê DXF de topografia: o mesmo, um layer a menos",
         [&] {
             escolha.marca = [](PedidoLayers& p) { p.marcados = {true, false}; };
             LeDXF(desenho);
         },
         true},
        {"Lê DXF de topografia: o mesmo, os mesmos layers", [&] { LeDXF(desenho); }, false},
        {"Lê DXF de topografia: seleção de layers cancelada",
         [&] {
             escolha.confirma = false;
             LeDXF(outro);
         },
         false},
        {"Layers do desenho: B desmarcado", [&] { layers([](PedidoLayers& p) { p.marcados = {true, false}; }); }, true},
        {"Layers do desenho: as mesmas marcas", [&] { layers(nullptr); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Prepara();
        c.comando();
        EXPECT_EQ(RedeAlterada, c.muda ? -1 : 0);
        // "Fim": the question comes exactly when the network changed; Cancel stays.
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(Resposta::Cancela);
        EXPECT_EQ(PodeSair(), !c.muda);
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  c.muda ? std::vector<std::string>{"Salva rede atual?"} : std::vector<std::string>{});
    }
}
