#pragma once
// Basin outlines: drawn vertex by vertex in the basins layer, closed on
// their first vertex, their area stored in the chosen basin.

#include <cstdint>
#include <string>

// One outline click at picture point (x, y) on `vertice` (a vertex of the
// open outline under the click, 0 for the empty plan). A new vertex and the
// edge from the previous one, or, on the first vertex, the closing edge and
// the area stored in basin BaciaDaArea. True when the click was taken. A
// failure of its data is told here; an allocation failure throws std::bad_alloc.
bool CriaVerticeArea(float x, float y, int16_t vertice);

// Gives up the outline still open: its vertices, edges and polygon leave the
// tables, which are again as they were before its first vertex, and so are
// the changed flag and the results. The editing state is the caller's.
// Nothing when no outline was begun since the last one closed.
void DesfazContornoAberto();

// Area of polygon PoligonoAtual, m² (shoelace over the vertices' world
// positions in metres); also shown in status panel 4. Nothing for a polygon
// that names a vertex outside the table.
bool CalculaAreaDoPoligono(double& area);

// The area as panel 4 shows it: a leading blank before a non-negative value,
// "." as decimal point, no grouping, up to 15 significant digits.
std::string TextoArea(double area);

// Unique id in the outline tables for the element just counted: kind 0
// vertex "N" + number, 1 edge "R" + number, 2 polygon the number alone.
std::string GeraNomeUnicoArea(int16_t tipo);

// Polygon named in the vertex's first slot; 0 with the consistency message.
int16_t PoligonoDoVertice(int16_t vertice);
// First polygon whose vertex list holds the vertex; 0 when none.
int16_t PoligonoComVertice(int16_t vertice);
// Vertex of the open, active polygon within 60 twips on the screen of the
// picture point (x, y), strictly; 0 when none.
int16_t ProcuraVerticeArea(float x, float y);
// True when an edge joins the two vertices in either direction.
bool ExisteArestaEntreVertices(int16_t a, int16_t b);
