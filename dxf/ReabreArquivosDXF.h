#pragma once
// The drawings a network file names, loaded again once the network is in place.

// Loads the topography, street and spot-height drawings named in the network
// (ArqDXF*), in that order, each with its stored layer choice when
// `automatico`, else with the user choosing the layers, and sets their loaded
// and hidden flags. A file not found is looked up (ProcuraArquivoDXF); then
// the user is asked for it or drops it from the project.
void ReabreArquivosDXF(bool automatico);
