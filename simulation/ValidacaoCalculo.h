#pragma once
// The check before a run: every value that would divide by zero, index out
// of range or loop forever stops the run with a message naming the element,
// or the general data when the value at fault is theirs.

#include "base/GlobaisCalculo.h"

// The first fault found is shown (a message of the catalogue) and the
// result is Falhou; Concluido when none. Reads the named reservoir curves.
DesfechoCalculo ValidaDadosCalculo();
