/*
 * Lists the database's tables from sqlite_master and compares each name, trimmed and upper-cased,
 * with the one asked for. An out-of-memory result throws std::bad_alloc; any other failure reads
 * as no such table.
 */
#include "base/ExisteTabela.h"

#include "platform/Win1252.h"

#include <QString>

#include <sqlite3.h>

#include <memory>
#include <new>

namespace {

QString ChaveDeNome(std::string_view nome)
{
    return QString::fromStdString(SemBrancos(nome)).toUpper();
}

} // namespace

bool ExisteTabela(std::string_view nome, sqlite3* banco)
{
    if (!banco) return false;
    sqlite3_stmt* bruto = nullptr;
    // ESCAPE makes "_" literal, so only names starting "sqlite_" are left out, not "sqlite"
    // followed by any one character.
    const char* sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
    const int preparo = sqlite3_prepare_v2(banco, sql, -1, &bruto, nullptr);
    // Finalizes the statement on every return and throw.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> consulta(bruto, sqlite3_finalize);
    // Short of memory is not "no such table": it goes on as the memory failure it is.
    if (preparo == SQLITE_NOMEM) throw std::bad_alloc();
    if (preparo != SQLITE_OK) return false;
    const QString procurado = ChaveDeNome(nome);
    int passo;
    while ((passo = sqlite3_step(consulta.get())) == SQLITE_ROW) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta.get(), 0));
        // A null text with a memory error is a failed read, not a table without a name.
        if (!texto && sqlite3_errcode(banco) == SQLITE_NOMEM) throw std::bad_alloc();
        if (texto && ChaveDeNome(texto) == procurado) return true;
    }
    if (passo == SQLITE_NOMEM) throw std::bad_alloc();
    return false;
}
