#include "dxf/ExportaPlantaDXF.h"

#include <stdexcept>

// Placeholder until the plan export lands.
void ExportaPlantaDXF(const std::string& caminho)
{
    throw std::runtime_error("exportação ainda não construída: " + caminho);
}
