#pragma once
// The working states of the main window (layout, calculation, sheets,
// results) and the procedures that move between them, with the menu entries
// each switches.

#include "base/TransicoesMenus.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// "&Traçado": the plan view (base/VistaJanela).
void EntraTracado();
// The calculation command: the run view and its window on a network of two
// nodes or more; nothing otherwise.
void IniciaCalculo();
// "&Dimensionamento": the calculation command, with the spot heights held off
// for the run while the contour lines are in use as well.
void ComandoDimensionamento();
void ExecutaCalculo();

// A mode toolbar's command (reached through the command path): `chave` is
// the button's key, `pressionado` its state after the click.
void TrocaModo(std::string_view chave, bool pressionado);
// A river is being drawn: no sheet shown and a rubber line active.
bool RioEmAndamento();

// Captions of the sheet tabs, in tab order.
inline const std::array<std::string, 6> TitulosAbasPlanilhas = {
    "Bacias: características", "Bacias: rio principal", "Bacias: precipitação",
    "Nós: características", "Nós: reservatórios", "Resultados"};
void DefineAbasPlanilhas();
// "Definições Gerais" (menu, mode toolbar, the run window's "&Def. gerais"):
// the dialog; when it changed the data, a sheet on show is filled again
// (the results tab closed with the results the change discarded).
void MostraDefinicoesGerais();

// Secondary nodes do not exist in this program: always 0 (no node).
int16_t LocalizaNoSecundario(float x, float y);
// The handler of controls that have no function.
void RotinaVazia();
