#pragma once
// Small networks built by hand for the run's tests, with their series in a
// series database of their own: a temporary data folder's, open while the
// network lives.

#include "base/DadosGerais.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class RedeComSeries {
public:
    RedeComSeries() : pastaAnterior_(DiretorioDados)
    {
        Esvazia();
        DiretorioDados = pasta_.ComBarra();
        if (!ControlaBancoSeries(0)) ADD_FAILURE() << "banco de séries não criado em " << pasta_.ComBarra();
    }
    ~RedeComSeries()
    {
        ControlaBancoSeries(2);
        DiretorioDados = pastaAnterior_;
    }
    RedeComSeries(const RedeComSeries&) = delete;
    RedeComSeries& operator=(const RedeComSeries&) = delete;

    // Empty tables and the default general data, as a run finds them.
    static void Esvazia()
    {
        NumNos = 0;
        NumBacias = 0;
        Nos.Limpa();
        Bacias.Limpa();
        ResultadosBacias.Limpa();
        OrdemCalculo.Limpa();
        DefineDadosGeraisPadrao();
        CalculoParado = -1;
    }

    int16_t No(const std::string& nome, int16_t tipo = NoPassagem)
    {
        ++NumNos;
        Nos.GaranteIndice(NumNos);
        TipoNo& n = Nos[NumNos];
        n = TipoNo{};
        n.IdNo = TextoCampo("N" + std::to_string(NumNos), LarguraId);
        n.NomeNo = TextoCampo(nome, LarguraNomeNo);
        n.TipoDoNo = tipo;
        return NumNos;
    }

    // A reach of 1 km² without rain, not routed.
    int16_t Trecho(const std::string& id, int16_t inicio, int16_t fim)
    {
        ++NumBacias;
        Bacias.GaranteIndice(NumBacias);
        TipoBacia& b = Bacias[NumBacias];
        b = TipoBacia{};
        b.IdBacia = TextoCampo(id, LarguraId);
        b.NoInicial = inicio;
        b.NoFinal = fim;
        b.AreaCalculo = 1e6f;
        b.ComprimentoCalculo = 1000.0f;
        return NumBacias;
    }

    void Chuva(int16_t b, const std::string& tabela)
    {
        Bacias[b].FonteChuva = 0;
        Bacias[b].TabPrecip = TextoCampo(tabela, LarguraNomeTabela);
    }

    // Writes the series into `tabela` of the open database, making the table when it lacks it.
    void Serie(const std::string& tabela, const std::string& nome, std::vector<float> x, std::vector<float> y)
    {
        ASSERT_TRUE(BancoSeriesAberto) << "nenhum banco de séries aberto";
        std::string erro;
        if (!BancoSeriesAberto->ExisteTabela(tabela)) {
            ASSERT_TRUE(BancoSeriesAberto->CriaTabela(tabela, erro)) << erro;
        }
        TipoSerieBanco serie;
        serie.Nome = nome;
        serie.NumPontos = static_cast<int16_t>(x.size());
        serie.X = std::move(x);
        serie.Y = std::move(y);
        ASSERT_TRUE(BancoSeriesAberto->GravaSerie(tabela, serie, erro)) << erro;
    }

private:
    std::string pastaAnterior_;
    PastaTemporaria pasta_;
};
