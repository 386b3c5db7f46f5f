#pragma once
// Connects the series database to the layers that reach it through hooks:
// the application's life-cycle codes and the network files' database path.

// Installs ControlaBancoSeries and CaminhoBancoSeries in GanchosApp and
// GanchosArquivos where no hook is set yet; called once at start-up, before
// the first code.
void InstalaGanchosBancoSeries();
