#pragma once
// What the network and results files need of other subsystems: the series
// database's life cycle, the old text import, the DXF reload, the window's
// side effects after a read, the run counter and the computation order. Each
// does nothing (or gives the stated default) until its subsystem installs it,
// so the files can be read and written headless.

#include <cstdint>
#include <functional>
#include <string>

struct TipoGanchosArquivos {
    // Series database: 3 close, 4 open, 5 close and delete.
    std::function<void(int16_t codigo)> ControlaBancoSeries;
    // The database file in use; by default DiretorioDados + "DroxBco.mdb".
    std::function<std::string()> CaminhoBancoSeries;
    // Old text network file: imports it; true when the import went through.
    std::function<bool(const std::string& caminho)> ImportaRedeTexto;
    // Reloads the drawings named in the file (automatic: layers restored without a dialog).
    std::function<void(bool automatico)> ReabreArquivosDXF;
    // Window side effects once a network is in: caption, background image
    // (which may set the drawing size), scroll bars, plan fit.
    std::function<void(bool autonomo)> AtualizaJanelaAposLeitura;
    // Next run number of a counter name, as 3 digits; "" after its own message.
    std::function<std::string(const std::string& nome)> IncrementaContadorResultados;
    // Rebuilds OrdemCalculo and the order fields of ResultadosBacias.
    std::function<void()> DefineOrdemCalculo;
};
inline TipoGanchosArquivos GanchosArquivos;

// The database file in use (the hook's answer, or the default).
std::string CaminhoDoBancoSeries();
// Runs a database life-cycle code through the hook, when there is one.
void ExecutaControleBancoSeries(int16_t codigo);
