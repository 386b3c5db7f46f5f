/*
 * Wraps one table of a ConexaoSeries. The current row is kept only as a name and read again by
 * LeAtual. Every lookup lists the table's names from the database and compares them through
 * ChaveSerie. Each successful write sets RedeAlterada to -1 and makes the written row current,
 * while AcrescentaPadrao restores the flag afterwards.
 */
#include "dialogs/RegistrosPares.h"

#include "base/GlobaisApp.h"

#include <algorithm>
#include <cmath>

RegistrosPares::RegistrosPares(ConexaoSeries& banco, std::string tabela) : banco_(banco), tabela_(std::move(tabela)) {}

std::vector<std::string> RegistrosPares::Nomes() const { return banco_.NomesDasSeries(tabela_); }

bool RegistrosPares::Existe(std::string_view nome) const
{
    const std::string chave = ChaveSerie(nome);
    for (const std::string& n : Nomes())
        if (ChaveSerie(n) == chave) return true;
    return false;
}

bool RegistrosPares::Procura(std::string_view nome)
{
    const std::string chave = ChaveSerie(nome);
    for (const std::string& n : Nomes())
        if (ChaveSerie(n) == chave) {
            // Keeps the name as stored rather than as sought, so LeAtual reads it under the
            // database's spelling.
            atual_ = n;
            return true;
        }
    atual_.reset();
    return false;
}

bool RegistrosPares::VaiParaPrimeiro()
{
    const std::vector<std::string> nomes = Nomes();
    if (nomes.empty()) {
        atual_.reset();
        return false;
    }
    atual_ = nomes.front();
    return true;
}

LeituraSerie RegistrosPares::LeAtual(TipoSerieBanco& serie, std::string& erro) const
{
    if (!atual_) {
        erro = "Nenhum registro atual. ";
        return LeituraSerie::Erro;
    }
    const LeituraSerie leitura = banco_.LeSerie(tabela_, *atual_, serie, erro);
    // Not-found results and failed reads pass through unchanged.
    if (leitura != LeituraSerie::Encontrada) return leitura;
    // A value that is not finite cannot be shown, charted or saved back.
    const auto finito = [](float v) { return std::isfinite(v); };
    // Any infinite or NaN value in either column turns a found row into Erro with the
    // damaged-series message.
    if (std::all_of(serie.X.begin(), serie.X.end(), finito) && std::all_of(serie.Y.begin(), serie.Y.end(), finito))
        return leitura;
    erro = SerieDanificada(serie.Nome, tabela_);
    return LeituraSerie::Erro;
}

bool RegistrosPares::AcrescentaPadrao(std::string& erro)
{
    TipoSerieBanco padrao;
    padrao.Nome = NomeSeriePadrao;
    // The default row stands for "no table" and comes back whenever it is
    // missing: putting it back changes nothing the user would save.
    const int16_t alterada = RedeAlterada;
    // Grava sets RedeAlterada only on success; the saved value is put back either way.
    const bool gravou = Grava(padrao, false, erro);
    RedeAlterada = alterada;
    return gravou;
}

bool RegistrosPares::Grava(const TipoSerieBanco& serie, bool substitui, std::string& erro)
{
    // On failure nothing changes here: the flag and the current row stay as they were.
    const bool gravou = substitui ? banco_.GravaSerie(tabela_, serie, erro) : banco_.AcrescentaSerie(tabela_, serie, erro);
    if (!gravou) return false;
    RedeAlterada = -1;
    atual_ = serie.Nome;
    return true;
}

bool RegistrosPares::Apaga(std::string_view nome, std::string& erro)
{
    if (!banco_.ApagaSerie(tabela_, nome, erro)) return false;
    RedeAlterada = -1;
    // The current row is dropped only when it is the deleted one, compared by key.
    if (atual_ && ChaveSerie(*atual_) == ChaveSerie(nome)) atual_.reset();
    return true;
}
