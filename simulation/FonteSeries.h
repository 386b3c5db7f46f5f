#pragma once
// Where a run reads its named series: the project's series database in the
// program (simulation/FonteSeriesBanco.h, the default), a table in memory in tests.

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TipoSerieLida {
    bool Encontrada = false;          // a row of that name with at least one point
    std::vector<float> X, Y;          // the points
    std::optional<std::string> Erro;  // the database could not be read (description)
};

struct TipoFonteSeries {
    // Row of `tabela` ("Precip", "Qimport", "CotaVol", "CotaDesc") named `nome` (trimmed).
    std::function<TipoSerieLida(const std::string& tabela, const std::string& nome)> Le;
    // Creates `tabela` empty when the database lacks it.
    std::function<void(const std::string& tabela)> GaranteTabela;
};

TipoFonteSeries FonteSeriesDoBanco();
inline TipoFonteSeries FonteSeries = FonteSeriesDoBanco();
