#pragma once
// The edit step of a node and of a reach, shared by the element dialogs and
// the sheets: load the record into its working copy, check what was typed,
// apply it to the table. Applying marks the network changed, drops the loaded
// results and asks for the redraw the change needs.

#include <cstdint>
#include <optional>
#include <string>

// Where an applied edit comes from. A dialog's edit hides the sheets that
// show stale results; a sheet's edit keeps its sheet on show (the sheet panel
// disables its results tab itself).
enum class OrigemEdicao { Dialogo, Planilha };

// NoAtual := Nos(indice) and IndiceNoAtual := indice; false (nothing loaded)
// for an index outside the table.
bool CarregaNoAtual(int16_t indice);
// An initial reservoir level that may be stored; else the message to show.
std::optional<std::string> ValidaNivelInicial(float nivel_m);
// Nos(IndiceNoAtual) := NoAtual, then what follows a node's change: lengths,
// label points and midpoints of the reaches that touch it, the elevation's
// confirmed flag when it moved from `cotaCarregada`, a full redraw when the
// node moved on the plan by more than 5 drawing units.
void AplicaNoAtual(float cotaCarregada, OrigemEdicao origem = OrigemEdicao::Dialogo);

// BaciaAtual := Bacias(indice) and IndiceBaciaAtual := indice; false for an
// index outside the table.
bool CarregaBaciaAtual(int16_t indice);
// Bacias(IndiceBaciaAtual) := BaciaAtual.
void AplicaBaciaAtual(OrigemEdicao origem = OrigemEdicao::Dialogo);
