#pragma once
// The save question before a run.

// True when the run may go on: the network was not changed, the user chose
// not to save it, or it was saved. False on Cancel and on a save that did
// not happen (failed or abandoned): a network never counts as saved unless
// it was written.
bool VerificaRedeSalva();
