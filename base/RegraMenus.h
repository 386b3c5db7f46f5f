#pragma once
// The one rule of the menus: every entry the program switches, with the
// toolbar button that mirrors it, and the mode toolbar, worked out from the
// program's state. Commands change the state and call `AtualizaMenus`; none
// switches an entry itself, so no entry can be left on or off against what
// it stands for (a cancelled command, a zoom undone, a picking abandoned).

#include "base/NomesMenus.h"
#include "base/VistaJanela.h"

#include <array>
#include <cstddef>

// What the menus depend on, read from the program's globals by `EstadoDaJanela`.
struct TipoEstadoJanela {
    VistaJanela Vista = VistaJanela::Planta;
    // The command under way.
    bool EdicaoBloqueada = false;   // a river or a basin outline being drawn, a node dragged
    bool TrechosBloqueados = false; // ... an outline or a node drag, which hold the reach commands too
    bool DeslocaTrecho = false;     // "Desloca trecho" waits for its clicks
    bool MarcandoPontos = false;    // a picture waits for its two reference points
    bool SoImagem = false;          // ... for the picture of the network in place ("Imagem de fundo")
    bool JanelaZoom = false;        // the zoom window waits for its corners
    bool Pan = false;               // the pan clicks move the plan
    // The plan is larger than its viewport: the scroll bars show, and pan has something to move.
    bool PlantaMaiorQueJanela = false;
    // What the document holds.
    int NumNos = 0;
    int NumBacias = 0;              // reaches
    bool Imagem = false;            // a background picture under the plan
    bool Topografia = false, Ruas = false, PontosCotados = false;  // drawings loaded
    bool Resultados = false;        // the loaded results belong to the network in place
    bool Observacoes = false;
    int Marcados = 0;               // reaches marked on the plan
    bool Salvavel = false;          // "Salva" has a network to write
    bool GravaArquivo = true;       // "Grava arquivo" ticked: the run writes a results file
    bool LocalizarProxima = false;  // a find in the sheet found its text
};

// The mode toolbar as a control of its own, switched whole.
inline constexpr const char* ControleBarraModos = "ToolbarPylse";
// The plan's scroll bars, switched together.
inline constexpr const char* ControleBarraRolagemH = "hscrolljan";
inline constexpr const char* ControleBarraRolagemV = "vscrolljan";
// The window's logo, which opens the about box of "Créditos".
inline constexpr const char* ControleLogo = "Picture1";
// The entries the status panels 1 to 3 (C+C, PRX, INT) run.
inline constexpr Menu EntradasPaineisCota[3] = {Menu::mnoposnap, Menu::mnopnearest, Menu::mnopinterp};

// The switched controls, one id each, parents before their entries.
struct TipoMenusLigados {
    std::array<bool, NumMenus> Ligado{};
    bool BarraModos = false;        // the mode toolbar ("ToolbarPylse")
    bool BarrasRolagem = false;     // the scroll bars take the user's hand
    std::array<bool, 3> PaineisCota{};  // status panels 1 to 3, as their entries are
    bool Logo = false;              // the logo, which runs "Créditos", as that entry is
    bool operator[](Menu m) const { return Ligado[static_cast<std::size_t>(m)]; }
    void Liga(Menu m, bool ligado) { Ligado[static_cast<std::size_t>(m)] = ligado; }
    bool operator==(const TipoMenusLigados&) const = default;
};

// The rule itself: no globals, no window.
TipoMenusLigados MenusDoEstado(const TipoEstadoJanela& estado);

// The state as the globals hold it now.
TipoEstadoJanela EstadoDaJanela();

// Brings every entry, its button and the mode toolbar up to date with the state.
void AtualizaMenus();
