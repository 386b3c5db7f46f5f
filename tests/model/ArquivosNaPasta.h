#pragma once
// Fixture of the file tests: a folder of the test's own as the data folder,
// the real series database layer on it, and a small series database's bytes
// in `banco` to embed in the fixtures.

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "model/ControleBancoSeries.h"
#include "tests/model/BancoDeTeste.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <string>

class ArquivosNaPastaTeste : public testing::Test {
protected:
    explicit ArquivosNaPastaTeste(int numSeries) : numSeries_(numSeries) {}

    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 6000;
        ASSERT_TRUE(ControlaBancoSeries(0));
        banco = CriaBancoDeTeste(pasta.Arquivo("origem.db"), numSeries_);
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    std::string banco;

private:
    int numSeries_;
};
