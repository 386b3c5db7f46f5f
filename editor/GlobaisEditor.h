#pragma once
// Editing state of the network editor, program-wide. Flags -1/0, indices
// 1-based, 0 = none. Fixed ends of rubber lines are drawing units at zoom 1;
// moving ends are picture twips at the current zoom, as mouse events give them.

#include "base/GlobaisPlanta.h"

#include <cstdint>
#include <string>
#include <vector>

inline int16_t ElasticoAtivo = 0;    // a river is being drawn (also during a node drag)
inline int16_t AreaAberta = 0;       // a basin outline is being drawn
inline int16_t NoEmArraste = 0;      // node being dragged
inline int16_t RioEmTracado = 0;     // river being drawn
inline int16_t UltimoNoDoRio = 0;    // last node of that river, start of the next reach
inline int16_t ContinuandoRio = 0;   // the drawing continues an existing river from its end
inline int16_t NoClicado = 0;        // node under the last click
inline int16_t TrechoClicado = 0;    // reach label under the last click
inline int16_t VerticeClicado = 0;   // outline vertex under the last click
inline int16_t NoDoClique = 0;       // node or vertex hit by the last editing click
inline int16_t CriacaoAceita = 0;    // the last CriaNo or CriaVerticeArea accepted the click
inline int16_t BaciaDaArea = 0;      // the basin chosen to receive an outline
inline int16_t PoligonoAtual = 0;    // polygon being drawn, or the last one drawn
inline int16_t UltimoVerticeArea = 0;  // last vertex of the open outline
inline int16_t NumRiosMarcados = 0;  // rivers marked on the plan

// River rubber lines: one while a river is drawn, one per reach during a drag.
inline std::vector<float> ElasticoX, ElasticoY;
inline float ElasticoXAtual = 0, ElasticoYAtual = 0;
inline int16_t NumLinhasElastico = 0;
// A node drag's press, picture twips, and whether the pointer has gone far
// enough from it for the drag to begin; until then the release is a click.
inline float PressaoArrasteX = 0, PressaoArrasteY = 0;
inline int16_t ArrasteIniciado = 0;
// The outline's rubber line.
inline float ElasticoAreaX = 0, ElasticoAreaY = 0;
inline float ElasticoAreaXAtual = 0, ElasticoAreaYAtual = 0;
inline int16_t NumLinhasElasticoArea = 0;

// Pointer the plan shows.
enum class PonteiroPlanta { Seta, Cruz, Ampulheta, Proibido };
inline PonteiroPlanta PonteiroDaPlanta = PonteiroPlanta::Seta;
// Pointer set over the whole screen; Seta lets the plan's own pointer show.
inline PonteiroPlanta PonteiroDaTela = PonteiroPlanta::Seta;
// A river shown highlighted by a Ctrl+right click, until the next mouse-up.
inline int16_t RioRealcado = 0;
// The button whose press the plan last took. A node drag, a river's
// highlight and the zoom window's rectangle last from their press to the
// release of this button, and hold the plan meanwhile.
inline int16_t BotaoDoGesto = 0;

// Points of the reach-offset command, drawing units at zoom 1.
inline float PontosDeslocaX[2] = {0, 0}, PontosDeslocaY[2] = {0, 0};
inline int16_t NumPontosDesloca = 0;
// Seconds a clicked point's mark shows on the plan before the reach-offset
// command's next box opens over it (tests set 0: nothing to see there).
inline double PausaAposMarca = 0.5;

// Back to idle: nothing drawn, dragged, chosen or highlighted.
inline void ZeraEstadoEditor()
{
    ElasticoAtivo = AreaAberta = NoEmArraste = RioEmTracado = UltimoNoDoRio = ContinuandoRio = 0;
    NoClicado = TrechoClicado = VerticeClicado = NoDoClique = CriacaoAceita = 0;
    BaciaDaArea = PoligonoAtual = UltimoVerticeArea = NumRiosMarcados = ModoDeslocaTrecho = 0;
    ElasticoX.clear();
    ElasticoY.clear();
    ElasticoXAtual = ElasticoYAtual = 0;
    PressaoArrasteX = PressaoArrasteY = 0;
    ArrasteIniciado = 0;
    NumLinhasElastico = NumLinhasElasticoArea = NumAncoras = 0;
    PonteiroDaPlanta = PonteiroDaTela = PonteiroPlanta::Seta;
    EdicaoBloqueada = TrechosBloqueados = false;
    RioRealcado = 0;
    BotaoDoGesto = 0;
    NumPontosDesloca = 0;
}
