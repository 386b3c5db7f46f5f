#pragma once
// Sheet "Bacias: características" (code "BC"): one row per reach with the
// basin's name, areas, impervious shares, CN and Tc, beside four Tc
// estimates to compare with.

#include <cstdint>
#include <optional>

// The four Tc estimates of a basin, in hours; nothing where the estimate's
// condition fails. Computed in double from the stored singles.
struct EstimativasTc {
    std::optional<double> TcArea;               // A > 0: A^0.5 / 2
    std::optional<double> TcKirpich;            // L > 0 and S > 0: 0.95 (L² / S)^0.385
    std::optional<double> TcCaliforniaCulverts; // L > 0 and H > 0: 0.95 (L³ / H)^0.385
    std::optional<double> TcDooge;              // A > 0 and S > 0: 1.18 A^0.41 / S^0.17
};
// A = area in km², L = length in km, H = start minus end elevation in m,
// S = H / L in m/km (0 when L is 0).
EstimativasTc CalculaEstimativasTc(float area_m2, float comprimento_m, float cotaInicial_m, float cotaFinal_m);

void MontaPlanBaciasCaracteristicas();
// Stores the text of an edited cell into the reach of its row, or refuses it
// with its message and puts the stored value back.
void ValidaPlanBaciasCaracteristicas(int linha, int coluna);
