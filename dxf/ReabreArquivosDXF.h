#pragma once
// The drawings a network file names, loaded again once the network is in place.

// Loads the topography, street and spot-height drawings named in the network
// (ArqDXF*), each with its stored layer choice when `automatico`, else with
// the user choosing the layers, and sets their loaded flags (TemDXF*). While
// the program has no DXF stores the drawings stay unloaded.
void ReabreArquivosDXF(bool automatico);
