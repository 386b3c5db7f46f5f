#pragma once
// The DXF text writer of the plan export: every line of an exported drawing
// comes from these routines. The file is ASCII DXF "AC1009", one value per
// line, each line ended by CR LF, texts in Windows-1252 (a character the code
// page lacks becomes '?'). The writers compute nothing but the text of each
// line; they neither open, position nor close the stream, and they check
// nothing: the caller tests the stream's state. While a long export runs they
// let the window paint now and then (user input waits).
//
// Coordinates, radii and heights in metres; colours are DXF colour numbers.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Value texts.
// A real as a number-to-text conversion for display writes it: "." as the
// decimal point, at most 15 significant digits (7 for a Single), no trailing
// zeros, no "0" before the point (.5, -.25), zero as "0", exponent form from
// 1E15 up and below 1E-4 ("1E+15", "1E-05").
std::string TextoRealDXF(double valor);
std::string TextoRealDXF(float valor);
// A colour: four blanks, a sign or a blank, the digits ("     1", "    -1").
std::string TextoCorDXF(int32_t cor);

// One line: the text in Windows-1252 and CR LF.
void EscreveLinhaTextoDXF(std::ostream& arquivo, std::string_view texto);
// A comment ahead of a block of entities: "999" and the text.
void EscreveComentarioDXF(std::ostream& arquivo, std::string_view comentario);

// Sections.
void EscreveCabecalhoDXF(std::ostream& arquivo, double xmin, double ymin, double xmax, double ymax);
void EscreveTabelaLayersDXF(std::ostream& arquivo);

// Entities.
void EscreveLinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x1, double y1,
                     double z1, double x2, double y2, double z2);
void EscreveCirculoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                       double z, double raio);
void EscrevePontoDXF(std::ostream& arquivo, std::string_view layer, int16_t cor, double x, double y, double z);
// Angles in degrees, written as given.
void EscreveArcoDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                    double raio, double anguloInicial, double anguloFinal);
// An open polyline: its head, one vertex call per vertex, its end, all on one layer.
void EscreveInicioPolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor);
void EscreveVerticeDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y, double z);
void EscreveFimPolilinhaDXF(std::ostream& arquivo, std::string_view layer);
// A closed three-vertex arrowhead centred on (x, y), pointing along `direcao`
// (radians): tip at half length ahead, base corners half a width either side.
void EscrevePolilinhaDXF(std::ostream& arquivo, std::string_view layer, int32_t cor, double x, double y,
                         double meiaLargura, double meioComprimento, float direcao);
// Texts; the layer is written trimmed and in upper case. Rotation in degrees.
void EscreveTextoSimplesDXF(std::ostream& arquivo, double x, double y, std::string_view layer, int16_t cor,
                            float altura, std::string_view texto, float rotacao);
// `alinhamento` "left", "center", "right" or "middle" in any letter case; any
// other word aligns left. The point goes in groups 10/20 whatever the
// alignment, and also in 11/21 (the alignment point) for the three aligned ones.
void EscreveTextoDXF(std::ostream& arquivo, std::string_view alinhamento, double x, double y,
                     std::string_view layer, int32_t cor, float altura, std::string_view texto, float rotacao);
