#pragma once
// The check before a run: every value that would divide by zero, index out
// of range or loop forever stops the run with a message naming the element.

// The first fault found (information icon, "Drox 2002"); CalculoParado is
// then set and the result is false. Reads the named reservoir curves.
bool ValidaDadosCalculo();
