#pragma once
// Node elevations from the terrain drawings, as the editor asks for them.
// The declarations are the editor's (editor/CotasDoNo.h), which sits below
// this layer.

#include "editor/CotasDoNo.h"
