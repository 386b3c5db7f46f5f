#pragma once
// What the network files need of other subsystems: where the series database
// lies, the old text import, the DXF reload and the window's side effects
// after a read. Each does nothing (or gives the stated default) until its
// subsystem installs it, so the files can be read and written headless. The
// database's life-cycle codes go through GanchosApp.ControlaBancoSeries.

#include <cstdint>
#include <functional>
#include <string>

struct TipoGanchosArquivos {
    // The database file in use; by default DiretorioDados + "DroxBco.mdb".
    std::function<std::string()> CaminhoBancoSeries;
    // Old text network file: imports it; true when the import went through.
    std::function<bool(const std::string& caminho)> ImportaRedeTexto;
    // Reloads the drawings named in the file (automatic: layers restored without a dialog).
    std::function<void(bool automatico)> ReabreArquivosDXF;
    // Window side effects once a network is in: caption, background image
    // (which may set the drawing size), scroll bars, plan fit.
    std::function<void(bool autonomo)> AtualizaJanelaAposLeitura;
};
inline TipoGanchosArquivos GanchosArquivos;

// The database file in use (the hook's answer, or the default).
std::string CaminhoDoBancoSeries();
// Runs a database life-cycle code (0 create, 1 empty, 2 close and delete,
// 3 close, 4 open, 5 close and delete) through the application's hook, when
// there is one.
void ExecutaControleBancoSeries(int16_t codigo);
