/*
 * Builds the default series source, whose two lambdas look at BancoSeriesAberto each time they are
 * called, not when they are built.
 */
#include "simulation/FonteSeries.h"

#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"

TipoFonteSeries FonteSeriesDoBanco()
{
    TipoFonteSeries fonte;
    fonte.Le = [](const std::string& tabela, const std::string& nome) {
        TipoSerieLida lida;
        if (!BancoSeriesAberto) {
            lida.Erro = "o banco de dados não está aberto. ";
            return lida;
        }
        TipoSerieBanco serie;
        std::string erro;
        switch (BancoSeriesAberto->LeSerie(tabela, nome, serie, erro)) {
        case LeituraSerie::Encontrada:
            // A row that exists but has no points reports not found, though its points are still
            // moved in.
            lida.Encontrada = serie.NumPontos >= 1;
            lida.X = std::move(serie.X);
            lida.Y = std::move(serie.Y);
            break;
        case LeituraSerie::NaoEncontrada: break;
        case LeituraSerie::Erro: lida.Erro = erro; break;
        }
        return lida;
    };
    fonte.GaranteTabela = [](const std::string& tabela) {
        // Does nothing when no database is open or the table already exists; a creation error is
        // dropped.
        if (!BancoSeriesAberto || BancoSeriesAberto->ExisteTabela(tabela)) return;
        std::string erro;
        CriaTabelaSeries(*BancoSeriesAberto, tabela, "Nome", erro);
    };
    return fonte;
}
