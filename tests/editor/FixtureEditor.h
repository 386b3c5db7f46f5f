#pragma once
// The editor's tests: a work area of 600 m x 400 m drawn 7500 x 5000 twips
// (8 cm per twip, north up), an empty network, scripted dialogs and a
// recording main window. Clicks go through the plan's mouse controller.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "editor/ControlePlanta.h"
#include "editor/GlobaisEditor.h"
#include "editor/Sobreposicao.h"
#include "model/TabelasRede.h"
#include "model/TestesPlanta.h"
#include "platform/Win1252.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr int16_t Esquerdo = 1, Direito = 2, Meio = 4;
inline constexpr int16_t SemTecla = 0, Shift = 1, Ctrl = 2;

class EditorTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraRede();
        ZeraEstadoEditor();
        LimpaMarcas();
        AreaTrabalho = TipoAreaTrabalho{};
        AreaTrabalho.OrigemE = 0;
        AreaTrabalho.OrigemN = 0;
        AreaTrabalho.ComprimentoE = 600;
        AreaTrabalho.ComprimentoN = 400;
        VistaPlanta = TipoVistaPlanta{};
        VistaPlanta.LarguraDesenho = 7500;
        VistaPlanta.AlturaDesenho = 5000;
        VistaPlanta.LarguraMaxJanela = 7500;
        VistaPlanta.AlturaMaxJanela = 5000;
        OpcoesTracado = TipoOpcoesTracado{};
        FatorZoom = 1;
        ModoTrabalho = ModoRios;
        LimpaComandoPlanta();
        EmCalculo = 0;
        RedeAlterada = 0;
        ResultadosCarregados = 0;
        ExistemObservacoes = 0;
        TemDXFTopografia = TemDXFPontosCotados = 0;
        ModoCotaAutomatica = 0;
        PontoCotadoMarcado = -1;
        PontoCotadoEncontrado = -1;
        MarcandoPontos = 0;
        PausaAposMarca = 0;  // the offset's marks need no time to be seen here
    }
    void TearDown() override { EXPECT_EQ(dialogos.roteiro.RespostasSobrando(), 0u); }

    // Press and release at picture point (x, y), twips at the present zoom.
    RespostaMouse Clique(int16_t botao, int16_t shift, float x, float y)
    {
        const RespostaMouse r = TrataMouseDownPlanta(botao, shift, x, y);
        TrataMouseUpPlanta(botao, shift, x, y);
        return r;
    }
    void Move(float x, float y) { TrataMouseMovePlanta(0, 0, x, y); }
    // Draws a river through the points (drawing units at zoom 1): a right
    // click starts it, left clicks go on, a right click on empty plan ends it.
    void DesenhaRio(const std::vector<std::pair<float, float>>& pontos, bool termina = true)
    {
        for (std::size_t i = 0; i < pontos.size(); ++i) {
            Move(pontos[i].first * FatorZoom, pontos[i].second * FatorZoom);
            Clique(i == 0 ? Direito : Esquerdo, SemTecla, pontos[i].first * FatorZoom, pontos[i].second * FatorZoom);
        }
        if (termina && ElasticoAtivo) Clique(Direito, SemTecla, 10, 10);
    }
    static std::string Id(const std::string& t) { return SemBrancos(t); }
    static std::vector<int16_t> Cadeia(int rio) { return RiosDaRede[rio].IndicesNosRio; }

    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};
