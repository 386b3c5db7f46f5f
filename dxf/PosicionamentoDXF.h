#pragma once
// Where an exported point lands. The plan export always passes the neutral
// placements, under which every point keeps its own coordinates; the general
// forms turn a point about a centre, scale it and shift it.

// Network points: turned clockwise by `rho` about the centre, then shifted.
struct PosicionamentoRedeDXF {
    double CentroX = 0, CentroY = 0;
    float Rho = 0;            // radians
    double DeslocX = 0, DeslocY = 0;

    bool Neutro() const { return CentroX == 0 && CentroY == 0 && Rho == 0 && DeslocX == 0 && DeslocY == 0; }
};

// Background drawings: turned by `Rotacao` about the centre, divided by
// `Escala`, shifted; only what lies in the window is written.
struct PosicionamentoFundoDXF {
    float Rotacao = 0;        // radians
    double Escala = 1;
    double JanelaXmin = -9999999990.0, JanelaYmin = -9999999990.0;
    double JanelaXmax = 9999999990.0, JanelaYmax = 9999999990.0;
    double CentroX = 0, CentroY = 0;
    double DeslocX = 0, DeslocY = 0;

    bool Neutro() const
    {
        return Rotacao == 0 && Escala == 1 && CentroX == 0 && CentroY == 0 && DeslocX == 0 && DeslocY == 0;
    }
};

// The placed point; a neutral placement gives the point itself (the round
// trip through angle and distance would move it by millimetres).
void PosicionaPontoRede(const PosicionamentoRedeDXF& p, double& x, double& y);
void PosicionaPontoFundo(const PosicionamentoFundoDXF& p, double& x, double& y);
