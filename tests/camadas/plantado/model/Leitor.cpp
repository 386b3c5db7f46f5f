// A reader that reaches up into the roof: the check must refuse it.
#include "base/Ajuda.h"
#include "app/Documento.h"
