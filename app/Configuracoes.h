#pragma once
// The program's settings: read once at start-up from the machine or the
// user hive, written to the user hive when the program ends.
//
// Folders, recent files and the prefix are texts; "Legendas", "NTent", "Auto"
// and "Rastro" are decimal texts; every other number is the decimal code of
// its little-endian bytes, three digits per byte. A value that is absent,
// malformed or out of the range the program could have stored takes its
// default (texts keep their value) and never ends the program.

// Fills the settings globals. False when the machine hive or its key is
// missing or unreadable: the fatal message naming the expected file has been
// shown, and the caller ends the program before the main window.
bool LeConfiguracoes();

// Writes every setting to the user hive, keeping the other values already
// there; then closes and deletes the series database, whatever happened.
// False when the user hive could not be written (its message has been shown;
// the previous file is left intact).
bool GravaConfiguracoes();

class HiveRegistro;

// Writes every setting into `hive` under the program's key, as
// GravaConfiguracoes does into the user hive, and nothing else.
void GravaConfiguracoesEm(HiveRegistro& hive);
