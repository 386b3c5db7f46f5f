#pragma once
// A small network built in memory: two source basins joining into a third
// that drains to an outlet, over a 2000 m x 1500 m work area, with rain from
// an IDF equation of the examples. Used by the tests and to write the
// example network of the examples folder with the program's own writer.

// Fills the network tables, the general data and the work area.
void MontaRedeExemplo();

// Name of the example network in the examples folder.
inline constexpr const char* NomeRedeExemplo = "rede-exemplo.PRJ";
