#pragma once
// The edit step of a node and of a reach, shared by the element dialogs and
// the sheets: load the record into its working copy, check what was typed,
// apply it to the table. Applying marks the network changed, drops the loaded
// results and asks for the redraw the change needs.

#include <cstdint>
#include <optional>
#include <span>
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
// Nos(IndiceNoAtual) := NoAtual, then what follows a node's change: from a
// dialog, the lengths of every reach and the label points and midpoints of
// those that touch it (a sheet leaves the reaches to AtualizaTrechosDoNo); the
// elevation's confirmed flag when it moved from `cotaCarregada`, a full
// redraw when the node moved on the plan by more than 5 drawing units.
// A working copy equal to the stored node is not applied: nothing is marked
// and the results stay. True when applied.
bool AplicaNoAtual(float cotaCarregada, OrigemEdicao origem = OrigemEdicao::Dialogo);
// A node moved from a sheet: plan length (and, in the georeferenced layout,
// calculation length), label point and midpoint of each reach of `trechos`
// that starts or ends at `no`, from its nodes. No other reach is looked at.
void AtualizaTrechosDoNo(int16_t no, std::span<const int16_t> trechos);

// BaciaAtual := Bacias(indice) and IndiceBaciaAtual := indice; false for an
// index outside the table.
bool CarregaBaciaAtual(int16_t indice);
// Bacias(IndiceBaciaAtual) := BaciaAtual, only when that changes the reach
// (the nodes' elevations a record carries are copies of the nodes' own and
// do not count): an unchanged reach is not marked and its results stay.
// True when applied.
bool AplicaBaciaAtual(OrigemEdicao origem = OrigemEdicao::Dialogo);
