#pragma once
// An executor of the main window's commands that records what it was asked
// to run, installed for its lifetime.

#include "base/ComandosMenu.h"

#include <algorithm>
#include <vector>

class ComandosGravados final : public ExecutorComandos {
public:
    ComandosGravados() { InstalaExecutorComandos(this); }
    ~ComandosGravados() override { InstalaExecutorComandos(nullptr); }
    void Executa(Comando comando) override { executados.push_back(comando); }
    long Vezes(Comando comando) const { return std::count(executados.begin(), executados.end(), comando); }

    std::vector<Comando> executados;
};
