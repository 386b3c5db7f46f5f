#pragma once
// The network layer of the plan: every reach as two segments through its
// label point with its id, every node as a ring of its kind with its name, a
// red cross on nodes whose elevation is not confirmed, and a flow arrow at
// each label point. Drawn on the plan surface; registered as the plan's last
// layer. Elements outside the tables (a reach whose node index is out of
// range) are skipped.

#include <cstdint>

// Pen set-ups before nodes and before reaches.
void PreparaCanetaNos();
void PreparaCanetaTrechos();

// Colour code c: -1 the reach's own colour (CorRede, light cyan when
// marked), 0..15 a basic colour, anything else black.
void DesenhaTrecho(int i, int c);
void DesenhaNo(int i);
// A node about to be dragged leaves no mark where it was: its ring, cross
// and name, and the ids and arrows of its reaches, are covered in white
// (nothing with lines only).
void CobreNoArrastado(int i);
// One reach's arrow, or every reach's with 0.
void DesenhaSetasDeFluxo(int i);
// Every reach of river r in colour code c, with its arrow.
void DesenhaTrechosDoRio(int r, int c);
// The first reach joining nodes a and b either way; 0 (with its message) when none.
int16_t TrechoDosNos(int a, int b);

// The pass's network layer by `NivelRedesenho`; sets the level to 1 when the
// plan is visible.
void DesenhaRede();
void RegistraCamadaRede(bool registra = true);

// Names of nodes and reaches are drawn: names on and not lines only.
bool NomesDesenhados();

// The arrow cell of a reach: dx = end node x - label x, dy = label y - end
// node y (twips, y up). The angle in (0, 2 pi], single precision; the cell
// (first set) by the nine sectors, bounds included, first match wins.
float AnguloDaSeta(float dx, float dy);
struct TipoCelula {
    int x = 0;
    int y = 0;
    bool operator==(const TipoCelula&) const = default;
};
TipoCelula CelulaDoAngulo(float a);
