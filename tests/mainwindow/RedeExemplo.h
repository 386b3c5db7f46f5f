#pragma once

#include <string>
// The example network built in memory: an urban drainage basin of about
// 9 km² on a 4 km x 3 km work area, a main stream of eleven nodes with eight
// tributaries joining it (30 reaches, 31 nodes), an in-line detention
// reservoir on the main stream and an off-line one beside a tributary, rain
// from an IDF equation of the examples. Used by the tests and to write the
// example network of the examples folder with the program's own writer.

// Fills the network tables, the general data and the work area.
void MontaRedeExemplo();

// Writes the reservoirs' curves into the open series database; false (with
// `erro`) when one cannot be written.
bool GravaSeriesExemplo(std::string& erro);

// Name of the example network in the examples folder, and its size.
inline constexpr const char* NomeRedeExemplo = "rede-exemplo.PRJ";
inline constexpr int NosRedeExemplo = 31;
inline constexpr int TrechosRedeExemplo = 30;
