#pragma once
// Numbers as the status bar shows the cursor's position and distances.

#include <string>

// Two decimals (half away from zero), thousands grouped: "#,##0.00" with the
// locale's separators (SeparadorMilhar, SeparadorDecimal); "#0.00" without
// `agrupa`.
std::string FormataAgrupado(double valor, bool agrupa = true);
