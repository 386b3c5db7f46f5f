#include "base/ExisteTabela.h"

#include "platform/Win1252.h"

#include <QString>

#include <sqlite3.h>

namespace {

QString ChaveDeNome(std::string_view nome)
{
    return QString::fromStdString(SemBrancos(nome)).toUpper();
}

} // namespace

bool ExisteTabela(std::string_view nome, sqlite3* banco)
{
    if (!banco) return false;
    sqlite3_stmt* consulta = nullptr;
    const char* sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
    if (sqlite3_prepare_v2(banco, sql, -1, &consulta, nullptr) != SQLITE_OK) {
        sqlite3_finalize(consulta);
        return false;
    }
    const QString procurado = ChaveDeNome(nome);
    bool achou = false;
    while (!achou && sqlite3_step(consulta) == SQLITE_ROW) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0));
        if (texto) achou = ChaveDeNome(texto) == procurado;
    }
    sqlite3_finalize(consulta);
    return achou;
}
