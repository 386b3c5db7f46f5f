#pragma once
// Procedures of other subsystems that the application state calls: the
// drawing layers of the redraw pass, the network editor's marks and rubber
// line, and the series database. Each does nothing (or answers false) until
// its subsystem installs it.

#include <cstdint>
#include <functional>

struct TipoGanchosApp {
    std::function<void()> DesenhaGrade;             // coordinate grid
    std::function<void()> DesenhaDXFTopografia;     // contour-line drawing
    std::function<void()> DesenhaDXFRuas;           // street drawing
    std::function<void()> DesenhaDXFPontosCotados;  // spot-height drawing
    std::function<void()> RedesenhaAreas;           // basin outlines
    std::function<void()> DesenhaRede;              // network layer
    std::function<void()> LimpaMarcasDosTrechos;    // clears the marks of all reaches
    std::function<void()> EsqueceBaciaDaArea;       // the basin chosen for an outline := none
    std::function<bool()> ElasticoAtivo;            // a rubber line is being drawn
    std::function<void(int16_t acao)> ControlaBancoSeries;  // the database's action codes (0 to 5)
};
inline TipoGanchosApp GanchosApp;

inline void Chama(const std::function<void()>& gancho)
{
    if (gancho) gancho();
}
