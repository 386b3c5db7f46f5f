#pragma once
// A run as the run window drives it, without the window: the steps after the
// save question (the engine, then the results file), the texts of the
// results-file label, and what closing the window leaves behind.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <string>
#include <vector>

// "Ainda não definido" when the results file will be written, else "Não será gravado.".
std::string TextoDestinoResultados(bool gravaArquivo);

// The results file's name and extension as the window shows it.
std::string NomeExibidoResultados(const std::string& caminho);

struct TipoRodada {
    DesfechoCalculo Desfecho = DesfechoCalculo::Falhou;  // Concluido: every step done, results loaded
    std::string NomeResultados; // the results file's shown name once it was named; empty otherwise
    // What a finished run says after it (AvisosDaRodada); empty otherwise.
    std::vector<MensagemCatalogo> Avisos;
};

// Fresh results, the engine, then (only when it was done) the results file
// when `gravaArquivo`. A finished run marks the results loaded; a failed or
// cancelled one leaves them unmarked. Called with CalculoParado clear (the
// window clears it as the run starts; a stop asked for since is honoured:
// Cancelado); CalculoParado is set on return. An exception (no memory)
// goes on to the caller after RodadaInterrompida.
TipoRodada ExecutaRodada(bool gravaArquivo);

// A run ended by an exception ends as a failed one: no results loaded,
// CalculoParado set (the window's cancel button closes it).
void RodadaInterrompida() noexcept;

// Closing the run window, however the last run ended: EmCalculo cleared and
// the plan view, its export on while the results loaded are the network's
// (a failed or cancelled run, or "Def. gerais", leaves none).
void FechaJanelaCalculo();
