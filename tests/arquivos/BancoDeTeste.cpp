/*
 * Builds an SQLite database file for tests and returns its bytes. Any file already at the path is
 * removed, a Precip table is created, and rows S1 to Sn are inserted, each with two points and the
 * same fixed blobs and bounds. The caller's extra SQL runs in the same batch after the inserts, so
 * it can add or alter rows. Any SQL error closes the handle and throws with SQLite's message.
 */
#include "tests/arquivos/BancoDeTeste.h"

#include "tests/support/PastaTemporaria.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

std::string CriaBancoDeTeste(const std::string& caminho, int series, const std::string& extra)
{
    // Without the removal, a file left by an earlier run would already hold Precip, and CREATE
    // TABLE would fail.
    std::remove(caminho.c_str());
    sqlite3* b = nullptr;
    if (sqlite3_open(caminho.c_str(), &b) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    std::string sql =
        "CREATE TABLE Precip (Nome BLOB, NomeKey BLOB UNIQUE, NumPontos INTEGER, X BLOB, Y BLOB, "
        "Xmin REAL, Xmax REAL, Ymin REAL, Ymax REAL, Xgrid INTEGER, Ygrid INTEGER);";
    for (int i = 1; i <= series; ++i)
        sql += "INSERT INTO Precip VALUES ('S" + std::to_string(i) + "', 'S" + std::to_string(i) +
               "', 2, x'0000803f00000040', x'0000404000008040', 1, 2, 3, 4, 5, 5);";
    sql += extra;
    char* erro = nullptr;
    if (sqlite3_exec(b, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const std::string texto = erro ? erro : "";
        sqlite3_free(erro);
        sqlite3_close(b);
        throw std::runtime_error(texto);
    }
    sqlite3_close(b);
    // The bytes are read only after sqlite3_close, so the returned content includes every
    // statement's writes.
    return LeArquivoInteiro(caminho);
}
