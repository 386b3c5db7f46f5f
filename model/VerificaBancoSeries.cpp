#include "model/VerificaBancoSeries.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "model/GravacaoSegura.h"

namespace {

constexpr std::string_view AssinaturaSQLite("SQLite format 3\0", 16);
constexpr std::array<const char*, 4> TabelasSeries = {"PRECIP", "QIMPORT", "COTAVOL", "COTADESC"};
constexpr std::array<const char*, 10> CamposSeries = {"NOME", "NUMPONTOS", "X", "Y", "XMIN", "XMAX",
                                                      "YMIN", "YMAX", "XGRID", "YGRID"};

std::string Maiusculas(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct FechaBanco {
    void operator()(sqlite3* b) const { sqlite3_close_v2(b); }
};
struct FinalizaComando {
    void operator()(sqlite3_stmt* c) const { sqlite3_finalize(c); }
};
using Banco = std::unique_ptr<sqlite3, FechaBanco>;
using Comando = std::unique_ptr<sqlite3_stmt, FinalizaComando>;

// Every row of a one-query result, the text of each column.
std::optional<std::vector<std::vector<std::string>>> Consulta(sqlite3* banco, const std::string& sql)
{
    sqlite3_stmt* bruto = nullptr;
    if (sqlite3_prepare_v2(banco, sql.c_str(), -1, &bruto, nullptr) != SQLITE_OK) return std::nullopt;
    Comando c(bruto);
    std::vector<std::vector<std::string>> linhas;
    int r;
    while ((r = sqlite3_step(c.get())) == SQLITE_ROW) {
        std::vector<std::string> linha;
        for (int i = 0; i < sqlite3_column_count(c.get()); ++i) {
            const auto* t = sqlite3_column_text(c.get(), i);
            linha.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        linhas.push_back(std::move(linha));
    }
    if (r != SQLITE_DONE) return std::nullopt;
    return linhas;
}

std::optional<std::string> ConfereTabela(sqlite3* banco, const std::string& nome)
{
    const std::string maiusculo = Maiusculas(nome);
    if (std::find(TabelasSeries.begin(), TabelasSeries.end(), maiusculo) == TabelasSeries.end())
        return "tabela desconhecida \"" + nome + "\"";
    // The name is one of ours, so it is safe inside the pragma.
    const auto colunas = Consulta(banco, "SELECT name FROM pragma_table_info('" + maiusculo + "')");
    if (!colunas) return std::string("estrutura ilegível");
    for (const char* campo : CamposSeries) {
        const bool tem = std::any_of(colunas->begin(), colunas->end(),
                                     [&](const auto& linha) { return Maiusculas(linha[0]) == campo; });
        if (!tem) return "tabela \"" + nome + "\" sem o campo " + campo;
    }
    return std::nullopt;
}

std::optional<std::string> ConfereBanco(sqlite3* banco)
{
    const auto integridade = Consulta(banco, "PRAGMA quick_check");
    if (!integridade || integridade->empty() || (*integridade)[0][0] != "ok")
        return std::string("falha na verificação de integridade");
    const auto objetos = Consulta(banco, "SELECT type, name FROM sqlite_schema");
    if (!objetos) return std::string("estrutura ilegível");
    for (const auto& o : *objetos) {
        if (o[0] == "index") continue;
        if (o[0] != "table") return "objeto não permitido (" + o[0] + " \"" + o[1] + "\")";
        if (auto erro = ConfereTabela(banco, o[1])) return erro;
    }
    return std::nullopt;
}

} // namespace

bool EBancoJet(std::string_view bytes)
{
    return bytes.size() >= 19 && bytes.substr(4, 15) == "Standard Jet DB";
}

std::optional<std::string> ErroNoBancoSeries(std::string_view bytes, const std::string& caminhoTemporario)
{
    if (bytes.empty()) return std::nullopt;
    if (EBancoJet(bytes))
        return std::string("O banco de dados de séries está no formato Jet (Microsoft Access), que este programa não lê");
    if (bytes.size() < 100 || bytes.substr(0, 16) != AssinaturaSQLite)
        return std::string("O banco de dados de séries não é um banco de dados reconhecido");
    if (auto r = GravaArquivoSeguro(caminhoTemporario, bytes); !r.Ok())
        return "Não foi possível verificar o banco de dados de séries: " + r.descricaoErro;
    sqlite3* bruto = nullptr;
    const int aberto = sqlite3_open_v2(caminhoTemporario.c_str(), &bruto, SQLITE_OPEN_READONLY, nullptr);
    Banco banco(bruto);
    std::optional<std::string> erro;
    if (aberto != SQLITE_OK) {
        erro = std::string("não abre");
    } else {
        sqlite3_db_config(banco.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_exec(banco.get(), "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
        erro = ConfereBanco(banco.get());
    }
    banco.reset();
    if (erro) return "O banco de dados de séries está danificado: " + *erro;
    return std::nullopt;
}
