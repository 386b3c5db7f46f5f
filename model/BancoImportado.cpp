/*
 * Writes the series of an imported old text network into a new series database.
 * GravaBancoImportado makes the file through ConexaoSeries::Cria, adds any of the four tables not
 * yet there, then appends each series as the row LinhaDaSerie builds for it. The first failure
 * stops the work and is returned as a TipoErroTextoAntigo carrying EIO and the message.
 */
#include "model/BancoImportado.h"

#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "model/ItensTextoAntigo.h"

#include <algorithm>
#include <cerrno>

namespace {

// Error number shown when the new database cannot be written.
constexpr int ErroGravacaoBanco = EIO;

// The row of one series: rainfall and imported flows lie on the time steps,
// the first point one step in; the extents start at ±1e9.
TipoSerieBanco LinhaDaSerie(const TipoSerieImportada& s, float intervaloCalculo_h)
{
    TipoSerieBanco linha;
    linha.Nome = s.Nome;
    linha.NumPontos = static_cast<int16_t>(s.Y.size());
    // Rainfall and imported flows ignore their own X and take x = (i + 1) × interval: with 0.5 h
    // and three values, x = 0.5, 1.0, 1.5. Every other kind keeps its X.
    const bool noTempo = s.Tipo == SeriePtot || s.Tipo == SerieQimp;
    // With no values the extents stay at Xmin = 1e9 and Xmax = -1e9.
    linha.Xmin = linha.Ymin = 1e9f;
    linha.Xmax = linha.Ymax = -1e9f;
    for (std::size_t i = 0; i < s.Y.size(); ++i) {
        const float x = noTempo ? static_cast<float>(i + 1) * intervaloCalculo_h : s.X[i];
        linha.X.push_back(x);
        linha.Y.push_back(s.Y[i]);
        linha.Xmin = std::min(linha.Xmin, x);
        linha.Xmax = std::max(linha.Xmax, x);
        linha.Ymin = std::min(linha.Ymin, s.Y[i]);
        linha.Ymax = std::max(linha.Ymax, s.Y[i]);
    }
    return linha;
}

TipoErroTextoAntigo Falha(const std::string& descricao) { return TipoErroTextoAntigo{ErroGravacaoBanco, descricao, 0}; }

} // namespace

std::optional<TipoErroTextoAntigo> GravaBancoImportado(const std::string& caminho,
                                                       const std::vector<TipoSerieImportada>& series,
                                                       float intervaloCalculo_h)
{
    std::string erro;
    std::unique_ptr<ConexaoSeries> banco = ConexaoSeries::Cria(caminho, erro);
    if (!banco) return Falha(erro);
    for (const char* tabela : {"Precip", "CotaVol", "CotaDesc", "Qimport"})
        if (!banco->ExisteTabela(tabela) && !CriaTabelaSeries(*banco, tabela, "Nome", erro)) return Falha(erro);
    // AcrescentaSerie refuses a second series whose name has the same key in the same table, so a
    // repeated name stops the import here.
    for (const TipoSerieImportada& s : series)
        if (!banco->AcrescentaSerie(s.Tabela, LinhaDaSerie(s, intervaloCalculo_h), erro))
            return Falha("Série " + s.Nome + " da tabela " + s.Tabela + ": " + erro);
    return std::nullopt;
}
