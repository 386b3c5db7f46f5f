#pragma once
// What follows when the loaded results stop belonging to the network; the
// menus follow through their one rule (base/RegraMenus).

// An edit made the results stale: the results' status text cleared, the
// plan in place of a sheet on show (clearing `ResultadosCarregados` is the
// caller's).
void InvalidaResultados();

// The loaded results no longer belong to the network: the flag cleared and
// the entries that need them off ("Exporta planta para &DXF" with its
// button, observations), so that no other data's flows are written or
// shown. Every command that changes a value the run reads calls it.
void DescartaResultados();
