#pragma once
// The two sprite pictures of the plan, drawn in code: `PicSarj` (node rings
// and the outline vertex, 9 x 9 cells at a pitch of 10 between black lines)
// and `SetasSarj` (flow arrows, two 3 x 3 sets of 13 x 9 cells: set 1 for
// plain reaches, set 2 for marked ones, the centre cell of each set empty).

#include "base/SuperficiePlanta.h"

const TipoFolhaSprites& PicSarj();
const TipoFolhaSprites& SetasSarj();

// The ring cells of the node kinds 0, 1 and 2 in PicSarj; the vertex cell.
inline constexpr int CelulaNoX[3] = {1, 11, 21};
inline constexpr int CelulaNoY = 1;
inline constexpr int CelulaVerticeX = 31;
inline constexpr int LadoCelulaNo = 9;
inline constexpr int LarguraCelulaSeta = 13;
inline constexpr int AlturaCelulaSeta = 9;
inline constexpr int DeslocamentoSetasMarcadas = 39;
