#pragma once
// The menu sets that the document transitions and the run window's closing
// apply, in the order the program switches them.

// A new empty network.
void AplicaMenusNovaRede();
// Opening a file by its extension, before reading.
void AplicaMenusAntesDeAbrir();
// A results file read successfully (reads `FatorZoom`).
void AplicaMenusResultadosLidos(bool existemObservacoes);
// Opening by extension, at the end, whatever was read (reads the DXF flags
// and `ResultadosCarregados`); the view's entries are the view owner's.
void AplicaMenusAposAbrir();
// A network written under a new name.
void AplicaMenusRedeSalvaComo();
// The run window closing, however the run ended: the file entries back and
// the plan view (its export by the results then loaded).
void AplicaMenusFechaCalculo();

// An edit made the results stale: the results entries off, the plan in
// place of a sheet on show (clearing `ResultadosCarregados` is the caller's).
void InvalidaResultados();

// The loaded results no longer belong to the network: the flag cleared and
// the entries that need them off ("Exporta planta para &DXF" with its
// button, observations, profile), so that no other data's flows are written
// or shown. Every command that changes a value the run reads calls it.
void DescartaResultados();
