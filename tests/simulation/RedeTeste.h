/*
 * Builds small networks in the global node and reach tables for run tests and serves their series
 * from an in-memory map. The constructor clears the tables to a run's starting state and points
 * the global series source at this object; the destructor hands it back to the database source.
 * Series must be added before the run reads them, and only one object should be alive, since any
 * destructor resets the shared source.
 */
#pragma once
// Small networks built by hand for the run's tests, with their series in
// memory in place of the series database.

#include "base/GlobaisRede.h"
#include "base/DadosGerais.h"
#include "simulation/FonteSeries.h"
#include "base/GlobaisCalculo.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class RedeTeste {
public:
    RedeTeste()
    {
        Esvazia();
        // The lambdas capture this, so the object must outlive every read; a non-empty erro makes
        // each read fail with that text before the map is looked at.
        FonteSeries.Le = [this](const std::string& tabela, const std::string& nome) {
            TipoSerieLida s;
            if (!erro.empty()) {
                s.Erro = erro;
                return s;
            }
            // A missing key returns with Encontrada false and no error, which the reader sees as a
            // series not found rather than a failed read.
            const auto it = series.find({tabela, nome});
            if (it != series.end()) {
                s.Encontrada = true;
                s.X = it->second.first;
                s.Y = it->second.second;
            }
            return s;
        };
        // Tables the run asks for are only recorded, in call order and with repeats, for tests to
        // check.
        FonteSeries.GaranteTabela = [this](const std::string& tabela) { tabelasGarantidas.push_back(tabela); };
    }
    ~RedeTeste() { FonteSeries = FonteSeriesDoBanco(); }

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
        // Indices start at 1: the first call returns 1 with id N1, the next 2 with N2.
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

    void Serie(const std::string& tabela, const std::string& nome, std::vector<float> x, std::vector<float> y)
    {
        // A second series with the same table and name replaces the first.
        series[{tabela, nome}] = {std::move(x), std::move(y)};
    }

    std::map<std::pair<std::string, std::string>, std::pair<std::vector<float>, std::vector<float>>> series;
    std::vector<std::string> tabelasGarantidas;
    std::string erro;
};
