/*
 * Builds a throwaway series database through the project's own connection layer and returns the
 * file's raw bytes, so fixtures can embed a real database file.
 */
#include "tests/model/BancoDeTeste.h"

#include "model/BancoSeries.h"
#include "tests/support/PastaTemporaria.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

std::string CriaBancoDeTeste(const std::string& caminho, int series, const std::string& extra)
{
    // Any earlier file is removed first so Cria starts empty; the result of remove is not checked.
    std::remove(caminho.c_str());
    std::string erro;
    {
        // The connection lives only in this scope, so it is destroyed before the file is read
        // back.
        auto banco = ConexaoSeries::Cria(caminho, erro);
        if (!banco || !banco->CriaTabela("Precip", erro)) throw std::runtime_error(erro);
        for (int i = 1; i <= series; ++i) {
            TipoSerieBanco s;
            s.Nome = "S" + std::to_string(i);
            s.NumPontos = 2;
            s.X = {1.0f, 2.0f};
            // The second Y grows with i (S1 ends at 4, S3 at 12), so no two series are equal.
            s.Y = {3.0f, 4.0f * static_cast<float>(i)};
            s.Xmin = 1;
            s.Xmax = 2;
            if (!banco->AcrescentaSerie("Precip", s, erro)) throw std::runtime_error(erro);
        }
        if (!extra.empty() && sqlite3_exec(banco->Banco(), extra.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(banco->Banco()));
    }
    return LeArquivoInteiro(caminho);
}
