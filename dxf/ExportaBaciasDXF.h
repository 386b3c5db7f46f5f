#pragma once
// A basin outline in the plan's DXF export: one line per edge on the layer
// "Bacia", in world metres, closed back to its first vertex.

#include <cstdint>
#include <ostream>
#include <vector>

// `vertices`: 1-based indices into VerticesArea. An index that names no
// outline vertex ends this outline there without a message; what came
// before it stays written.
void ExportaBaciasDXF(std::ostream& arquivo, const std::vector<int16_t>& vertices);
