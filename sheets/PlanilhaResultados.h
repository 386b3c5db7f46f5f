#pragma once
// Sheet "Resultados" (code "RT"): the last run's peaks, drained areas, mean
// CN and specific flow per reach; read-only.

void MontaPlanResultados();
