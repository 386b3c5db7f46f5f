#pragma once
// The rows of one series table as the point-table editor walks them: a
// current row (the one shown), seeks by name ignoring case and trailing
// blanks, the default row, and the writes. Every write marks the network
// changed: the database travels only inside the network file.

#include "model/BancoSeries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RegistrosPares {
public:
    RegistrosPares(ConexaoSeries& banco, std::string tabela);

    const std::string& Tabela() const { return tabela_; }
    ConexaoSeries& Banco() { return banco_; }

    // Names of the rows in key order (the default row first).
    std::vector<std::string> Nomes() const;
    bool Existe(std::string_view nome) const;

    // The current row: the name of the row shown, or none after a seek that
    // found nothing.
    const std::optional<std::string>& Atual() const { return atual_; }
    void VaiPara(std::optional<std::string> nome) { atual_ = std::move(nome); }
    // Seeks a name: found, it becomes the current row; not found, there is none.
    bool Procura(std::string_view nome);
    // The first row in key order becomes the current row; false for an empty table.
    bool VaiParaPrimeiro();

    // Reads the current row; a row holding a value that is not finite is
    // damaged, like one too short for its count.
    LeituraSerie LeAtual(TipoSerieBanco& serie, std::string& erro) const;

    // Adds the default row (name NomeSeriePadrao, count 0, every number 0);
    // it becomes the current row.
    bool AcrescentaPadrao(std::string& erro);
    // Adds a row, or with `substitui` writes over the row of the same name;
    // it becomes the current row.
    bool Grava(const TipoSerieBanco& serie, bool substitui, std::string& erro);
    // Deletes the row of that name.
    bool Apaga(std::string_view nome, std::string& erro);

private:
    ConexaoSeries& banco_;
    std::string tabela_;
    std::optional<std::string> atual_;
};
