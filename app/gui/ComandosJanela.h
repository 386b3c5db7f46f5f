#pragma once
// Binds the main window's menu entries (and the toolbar buttons that mirror
// them) to the commands of the program that exist.

class frpr;

void RegistraComandos(frpr& janela);

// File > "&Fim": the may-exit check, then the program ends.
void ComandoFim();

// Options > Results > "&Prefixo p/ o arquivo": asks for the results prefix.
void ComandoPrefixo();
// Options > Results > "&Grava arquivo", after its tick flipped: the prefix entry follows the tick.
void ComandoGravaArquivo();
