#pragma once
// Carries out the main window's menu and toolbar commands: the executor the
// program installs at start-up, one case per command that exists, each
// under the guard of app/GuardaComandos.

#include "base/ComandosMenu.h"

#include <string>

class frpr;

class ComandosJanela final : public ExecutorComandos {
public:
    explicit ComandosJanela(frpr& janela) : janela_(janela) {}
    void Executa(Comando comando) override;
    bool Disponivel(Comando comando) const override;
    // The sheet cell being typed into.
    bool ConcluiEdicaoEmCurso() override;

private:
    void Despacha(Comando comando);
    std::string NomeParaMensagem(Comando comando) const;
    frpr& janela_;
};

// File > "&Fim": the may-exit check, then the program ends.
void ComandoFim();

// Options > Results > "&Prefixo p/ o arquivo": asks for the results prefix.
void ComandoPrefixo();
// Options > Results > "&Grava arquivo", after its tick flipped: the prefix entry follows the tick.
void ComandoGravaArquivo();
