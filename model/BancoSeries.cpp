/*
 * Keeps named series in an SQLite file, one table per kind. A connection comes only from Cria,
 * which deletes the file and creates a fresh one, or from Abre, which checks the file's signature,
 * opens it and vets its schema, columns and integrity. Every statement binds its values, and only
 * spellings returned by NomeTabela ever enter SQL text. Points are stored as 4-byte little-endian
 * singles. An SQLITE_NOMEM code anywhere is thrown as std::bad_alloc through SemFaltaDeMemoria.
 * Each write runs inside a Transacao, which rolls back unless Concluida was called.
 */
#include "model/BancoSeries.h"

#include "base/TextosRede.h"
#include "platform/Win1252.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <optional>

namespace {

constexpr std::array<const char*, 11> Colunas = {"Nome", "NumPontos", "X", "Y", "Xmin", "Xmax",
                                                 "Ymin", "Ymax", "Xgrid", "Ygrid", "NomeChave"};
// Checked against the Windows-1252 bytes, which hold one byte per character.
constexpr std::size_t LimiteNome = 255;  // characters of "Nome"

struct FinalizaComando {
    void operator()(sqlite3_stmt* c) const { sqlite3_finalize(c); }
};
using Comando = std::unique_ptr<sqlite3_stmt, FinalizaComando>;

// A handle owned from the moment it is opened: a failure (no memory) before
// a connection takes it closes it.
struct FechaBanco {
    void operator()(sqlite3* banco) const { sqlite3_close_v2(banco); }
};
using BancoAberto = std::unique_ptr<sqlite3, FechaBanco>;

// SQLite's "out of memory" says nothing of the file: it goes on as the
// memory failure it is, for whoever tells failures, never as a database
// fault (a damaged file, a missing table or series) in English.
[[noreturn]] void FaltouMemoria() { throw std::bad_alloc(); }

// The low byte reduces an extended code to its primary code. The code is returned unchanged, so a
// call can be wrapped in place.
int SemFaltaDeMemoria(int resultado)
{
    if ((resultado & 0xFF) == SQLITE_NOMEM) FaltouMemoria();
    return resultado;
}

std::string ErroDe(sqlite3* banco)
{
    if (!banco) FaltouMemoria();  // no handle: its allocation failed
    SemFaltaDeMemoria(sqlite3_errcode(banco));
    return sqlite3_errmsg(banco);
}

// A column's text or blob; NULL from a value SQLite could not allocate is
// thrown as such, any other NULL (an empty or NULL value) is "".
const char* TextoDaColuna(sqlite3_stmt* c, int i)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(c, i));
    // sqlite3_column_text also returns NULL for a NULL value. Only the connection's error code
    // tells that case apart from an allocation failure.
    if (!t) SemFaltaDeMemoria(sqlite3_errcode(sqlite3_db_handle(c)));
    return t ? t : "";
}

const unsigned char* BlobDaColuna(sqlite3_stmt* c, int i)
{
    // An empty blob also comes back as NULL. LeSerie tolerates this: for a count of 0 it reads no
    // bytes, and the name falls back to "".
    const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(c, i));
    if (!b) SemFaltaDeMemoria(sqlite3_errcode(sqlite3_db_handle(c)));
    return b;
}

// A transaction rolled back unless it was committed, however the function
// leaves (a memory failure thrown included); its statement ended first.
class Transacao {
public:
    // Built only once the transaction has begun. The destructor resets the statement before
    // ROLLBACK so that no step is left in progress, and ROLLBACK's own result is ignored.
    Transacao(sqlite3* banco, sqlite3_stmt* comando = nullptr) : banco_(banco), comando_(comando) {}
    ~Transacao()
    {
        if (!banco_) return;
        if (comando_) sqlite3_reset(comando_);
        sqlite3_exec(banco_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Call this only after COMMIT has succeeded; after that the destructor does nothing.
    void Concluida() { banco_ = nullptr; }
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

private:
    sqlite3* banco_;
    sqlite3_stmt* comando_;
};

Comando Prepara(sqlite3* banco, const std::string& sql, std::string& erro)
{
    sqlite3_stmt* bruto = nullptr;
    const int resultado = sqlite3_prepare_v2(banco, sql.c_str(), -1, &bruto, nullptr);
    // The statement is owned before the result is checked, so a handle left by a failed prepare is
    // still finalized.
    Comando comando(bruto);
    if (resultado != SQLITE_OK) {
        erro = ErroDe(banco);
        return nullptr;
    }
    return comando;
}

// sqlite3_exec runs every statement of a semicolon-separated text in turn and stops at the first
// that fails. CriaTabela relies on this.
bool Executa(sqlite3* banco, const char* sql, std::string& erro)
{
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    erro = ErroDe(banco);
    return false;
}

// The table's own spelling, for one of the four series tables named in any
// case with surrounding blanks; nothing for any other name. Only these
// spellings ever reach an SQL text.
const char* NomeTabela(std::string_view tabela)
{
    const std::string chave = ChaveNome(tabela);
    for (const char* nome : TabelasSeries)
        if (MaiusculasWin1252(nome) == chave) return nome;
    return nullptr;
}

// Applied only to our table names and to "<table>_Nome", none of which contains a quote.
std::string Aspas(const char* identificador) { return std::string("\"") + identificador + "\""; }

// Takes the first n values, so the vector must hold at least n of them (InsereSerie checks this).
// The bytes come out least significant first whatever the host order, so 1.0f (bits 0x3F800000)
// becomes 00 00 80 3F.
std::string Empacota(const std::vector<float>& valores, int n)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &valores[static_cast<std::size_t>(i)], 4);
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xFF);
    }
    return bytes;
}

// The inverse of Empacota. The caller must supply at least 4 × n bytes.
std::vector<float> Desempacota(const unsigned char* bytes, int n)
{
    std::vector<float> valores(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        uint32_t bits = 0;
        for (int b = 0; b < 4; ++b) bits |= uint32_t{bytes[4 * i + b]} << (8 * b);
        std::memcpy(&valores[static_cast<std::size_t>(i)], &bits, 4);
    }
    return valores;
}

void Configura(sqlite3* banco)
{
    // Each setting's result is ignored. A locked file is retried for up to 2000 ms before SQLite
    // reports busy.
    sqlite3_db_config(banco, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(banco, 2000);
    // The file alone must be the database when it is copied into a network file.
    sqlite3_exec(banco, "PRAGMA trusted_schema=OFF; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

// A failure of the system under the file (it could not be opened, read,
// written or locked), not of what the file holds.
bool FalhaDoSistema(int codigo)
{
    // Extended codes are masked down, so SQLITE_IOERR_READ counts as SQLITE_IOERR.
    switch (codigo & 0xFF) {
    case SQLITE_IOERR: case SQLITE_CANTOPEN: case SQLITE_FULL: case SQLITE_PERM: case SQLITE_BUSY:
    case SQLITE_LOCKED: case SQLITE_READONLY: case SQLITE_NOLFS: case SQLITE_AUTH: case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

BancoAberto AbreArquivo(const std::string& caminho, int modo, std::string& erro, bool* doSistema = nullptr)
{
    sqlite3* bruto = nullptr;
    const int resultado = sqlite3_open_v2(caminho.c_str(), &bruto, modo, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails. That handle carries the message
    // and is closed when `banco` goes out of scope. Configura runs only after a successful open.
    BancoAberto banco(bruto);
    if (resultado != SQLITE_OK) {
        erro = ErroDe(banco.get());
        if (doSistema) *doSistema = FalhaDoSistema(sqlite3_errcode(banco.get()));
        return nullptr;
    }
    Configura(banco.get());
    return banco;
}

bool TemAssinaturaSQLite(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    char cabecalho[16] = {};
    // An empty file passes because SQLite treats it as a new database. A file that cannot be
    // opened also reads 0 bytes, so the open below reports that failure. A file of 1 to 15 bytes
    // fails.
    if (!arquivo.read(cabecalho, sizeof cabecalho)) return arquivo.gcount() == 0;  // empty file: no table yet
    return std::memcmp(cabecalho, "SQLite format 3\0", 16) == 0;
}

std::optional<std::string> ConfereColunas(sqlite3* banco, const char* tabela)
{
    std::string erro;
    Comando c = Prepara(banco, "SELECT name FROM pragma_table_info(?1)", erro);
    if (!c) return erro;
    SemFaltaDeMemoria(sqlite3_bind_text(c.get(), 1, tabela, -1, SQLITE_STATIC));
    std::size_t i = 0;
    int passo;
    // A column that is missing, extra, renamed or out of place gives the same message. For
    // example, a table whose "X" and "Y" are swapped is refused at the third column.
    while ((passo = sqlite3_step(c.get())) == SQLITE_ROW) {
        if (i >= Colunas.size() || std::string_view(TextoDaColuna(c.get(), 0)) != Colunas[i])
            return std::string("a tabela ") + tabela + " não tem os campos esperados";
        ++i;
    }
    SemFaltaDeMemoria(passo);
    if (i != Colunas.size()) return std::string("a tabela ") + tabela + " não tem os campos esperados";
    return std::nullopt;
}

// The integrity check tells of a page it could not get among its findings.
// The file was just read whole from a network file or written by us, so a
// page out of reach is memory SQLite could not have (it tells of a damaged
// page otherwise): when SQLite cannot take a little more now, that is what
// failed, not the file.
void PaginasLidasSemMemoria(std::string_view achados)
{
    if (achados.find("get the page") == std::string_view::npos && achados.find("failed to get page") == std::string_view::npos)
        return;
    // Probes for 64 KiB (1 << 16 bytes). If even that cannot be had, bad_alloc is thrown;
    // otherwise control returns and the caller reports the integrity failure.
    void* sonda = sqlite3_malloc64(std::uint64_t{1} << 16);
    if (!sonda) FaltouMemoria();
    sqlite3_free(sonda);
}

// Every object must be one of our tables with our columns, or an index on one.
std::optional<std::string> ConfereEsquema(sqlite3* banco)
{
    std::string erro;
    Comando c = Prepara(banco, "SELECT type, name, tbl_name FROM sqlite_schema", erro);
    if (!c) return erro;
    std::vector<std::string> tabelas;
    int passo;
    while ((passo = sqlite3_step(c.get())) == SQLITE_ROW) {
        const auto texto = [&c](int i) { return std::string(TextoDaColuna(c.get(), i)); };
        const std::string tipo = texto(0), nome = texto(1), tabela = texto(2);
        const char* nossa = NomeTabela(tabela);
        // A table must carry our exact spelling, so a table named "precip" is refused even though
        // it maps to "Precip". An index of any name on one of our tables passes. Views and
        // triggers are refused.
        if (!nossa || (tipo != "table" && tipo != "index") || (tipo == "table" && nome != nossa))
            return "objeto não esperado: " + tipo + " " + nome;
        if (tipo == "table") tabelas.push_back(nossa);
    }
    if (passo != SQLITE_DONE) return ErroDe(banco);
    // Ends the schema read before the per-table column queries run.
    c.reset();
    for (const std::string& tabela : tabelas)
        if (auto falha = ConfereColunas(banco, NomeTabela(tabela))) return falha;
    Comando verifica = Prepara(banco, "PRAGMA quick_check", erro);
    if (!verifica) return erro;
    // Only the first row of quick_check is examined, and "ok" there means there were no findings.
    passo = SemFaltaDeMemoria(sqlite3_step(verifica.get()));
    if (passo != SQLITE_ROW) return std::string("falha na verificação de integridade");
    const std::string_view achados = TextoDaColuna(verifica.get(), 0);
    if (achados == "ok") return std::nullopt;
    PaginasLidasSemMemoria(achados);
    return std::string("falha na verificação de integridade");
}

std::optional<int16_t> Int16DaColuna(sqlite3_stmt* c, int i)
{
    // Only a stored INTEGER within int16 range passes. A REAL 5.0, a text value or 40000 gives
    // nothing, and LeSerie treats that as damage.
    if (sqlite3_column_type(c, i) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(c, i);
    if (v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(v);
}

// The extents are REAL: exact for every single, except that SQLite keeps
// -0 as 0 and a NaN as NULL, which reads back as NaN.
float SingleDaColuna(sqlite3_stmt* c, int i)
{
    if (sqlite3_column_type(c, i) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(c, i));
}

} // namespace

std::string SerieDanificada(std::string_view nome, std::string_view tabela)
{
    return "Série " + SemBrancosFinais(nome) + " danificada na tabela " + std::string(tabela) + ". ";
}

std::string ChaveSerie(std::string_view nome)
{
    // Only spaces are trimmed, and only at the end. Under the header's upper-casing, "Chuva  " and
    // "CHUVA" share the key "CHUVA".
    std::string bytes = ParaWin1252(nome);
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    return MaiusculasWin1252(bytes);
}

std::unique_ptr<ConexaoSeries> ConexaoSeries::Cria(const std::string& caminho, std::string& erro)
{
    std::error_code ec;
    const auto estado = std::filesystem::symlink_status(caminho, ec);
    // A directory or other non-file is refused. A symbolic link is removed itself, not its target.
    // Removing a path that does not exist leaves `ec` clear.
    if (std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado) &&
        !std::filesystem::is_symlink(estado)) {
        erro = "o caminho não é um arquivo";
        return nullptr;
    }
    std::filesystem::remove(caminho, ec);
    if (ec) {
        erro = ec.message();
        return nullptr;
    }
    BancoAberto aberto = AbreArquivo(caminho, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, erro);
    if (!aberto) return nullptr;
    auto conexao = std::make_unique<ConexaoSeries>(Chave{}, aberto.get(), caminho);
    sqlite3* banco = aberto.release();
    // Writes the file's header now, so the file exists from the start.
    if (!Executa(banco, "PRAGMA user_version=1", erro)) return nullptr;
    return conexao;
}

std::unique_ptr<ConexaoSeries> ConexaoSeries::Abre(const std::string& caminho, std::string& erro)
{
    bool danificado = false;
    return Abre(caminho, erro, danificado);
}

std::unique_ptr<ConexaoSeries> ConexaoSeries::Abre(const std::string& caminho, std::string& erro, bool& danificado)
{
    danificado = false;
    if (!std::filesystem::is_regular_file(caminho)) {
        erro = "arquivo não encontrado";
        return nullptr;
    }
    // The order matters for `danificado`. A missing file counts as not damaged. A wrong signature
    // counts as damaged. A failed open counts as damaged unless its code is a system failure.
    if (!TemAssinaturaSQLite(caminho)) {
        danificado = true;
        erro = "o arquivo não é um banco de dados reconhecido";
        return nullptr;
    }
    bool doSistema = false;
    BancoAberto aberto = AbreArquivo(caminho, SQLITE_OPEN_READWRITE, erro, &doSistema);
    if (!aberto) {
        danificado = !doSistema;
        return nullptr;
    }
    auto conexao = std::make_unique<ConexaoSeries>(Chave{}, aberto.get(), caminho);
    sqlite3* banco = aberto.release();
    if (auto falha = ConfereEsquema(banco)) {
        // Uses the connection's last error code. A schema check that stopped on a read or lock
        // error counts as a system failure, while an unexpected object or column leaves a
        // non-system code and marks the file damaged.
        danificado = !FalhaDoSistema(sqlite3_errcode(banco));
        erro = *falha;
        return nullptr;
    }
    return conexao;
}

// sqlite3_close_v2 defers the close while any statement is still unfinalized.
ConexaoSeries::~ConexaoSeries() { sqlite3_close_v2(banco_); }

bool ConexaoSeries::ExisteTabela(std::string_view tabela) const
{
    // An unknown name answers false without a query, and so does a failed prepare.
    const char* nome = NomeTabela(tabela);
    if (!nome) return false;
    std::string erro;
    Comando c = Prepara(banco_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", erro);
    if (!c) return false;
    SemFaltaDeMemoria(sqlite3_bind_text(c.get(), 1, nome, -1, SQLITE_STATIC));
    return SemFaltaDeMemoria(sqlite3_step(c.get())) == SQLITE_ROW;
}

bool ConexaoSeries::CriaTabela(std::string_view tabela, std::string& erro)
{
    const char* nome = NomeTabela(tabela);
    if (!nome) {
        erro = "tabela desconhecida: " + std::string(tabela);
        return false;
    }
    const std::string t = Aspas(nome);
    // The whole text runs in one exec, so a failure leaves an open transaction that `transacao`
    // rolls back: the table and its index appear together or not at all. For "Precip" the index is
    // "Precip_Nome", and its uniqueness on NomeChave is what makes names unique.
    const std::string sql =
        "BEGIN; CREATE TABLE " + t +
        " (\"Nome\" BLOB NOT NULL, \"NumPontos\" INTEGER NOT NULL, \"X\" BLOB NOT NULL, \"Y\" BLOB NOT NULL,"
        " \"Xmin\" REAL, \"Xmax\" REAL, \"Ymin\" REAL, \"Ymax\" REAL,"
        " \"Xgrid\" INTEGER NOT NULL, \"Ygrid\" INTEGER NOT NULL, \"NomeChave\" BLOB NOT NULL);"
        " CREATE UNIQUE INDEX " + Aspas((std::string(nome) + "_Nome").c_str()) + " ON " + t + " (\"NomeChave\");"
        " COMMIT;";
    Transacao transacao(banco_);
    if (!Executa(banco_, sql.c_str(), erro)) return false;
    transacao.Concluida();
    return true;
}

LeituraSerie ConexaoSeries::LeSerie(std::string_view tabela, std::string_view nome, TipoSerieBanco& serie,
                                    std::string& erro) const
{
    const char* t = NomeTabela(tabela);
    // An unknown or absent table is an Erro, never NaoEncontrada.
    if (!t || !ExisteTabela(t)) {
        erro = "tabela não encontrada: " + std::string(tabela);
        return LeituraSerie::Erro;
    }
    Comando c = Prepara(banco_,
                        "SELECT \"Nome\", \"NumPontos\", \"X\", \"Y\", \"Xmin\", \"Xmax\", \"Ymin\", \"Ymax\","
                        " \"Xgrid\", \"Ygrid\" FROM " + Aspas(t) + " WHERE \"NomeChave\" = ?1",
                        erro);
    if (!c) return LeituraSerie::Erro;
    const std::string chave = ChaveSerie(nome);
    // The key is built exactly as InsereSerie builds it, so looking up "chuva " finds the row
    // stored as "Chuva".
    SemFaltaDeMemoria(sqlite3_bind_blob(c.get(), 1, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT));
    const int passo = sqlite3_step(c.get());
    if (passo == SQLITE_DONE) return LeituraSerie::NaoEncontrada;
    if (passo != SQLITE_ROW) {
        erro = ErroDe(banco_);
        return LeituraSerie::Erro;
    }
    const std::optional<int16_t> n = Int16DaColuna(c.get(), 1);
    const std::optional<int16_t> xgrid = Int16DaColuna(c.get(), 8);
    const std::optional<int16_t> ygrid = Int16DaColuna(c.get(), 9);
    const unsigned char* x = BlobDaColuna(c.get(), 2);
    const int bytesX = sqlite3_column_bytes(c.get(), 2);
    const unsigned char* y = BlobDaColuna(c.get(), 3);
    const int bytesY = sqlite3_column_bytes(c.get(), 3);
    const auto* bytesNome = reinterpret_cast<const char*>(BlobDaColuna(c.get(), 0));
    const std::string nomeLido =
        DeWin1252(std::string_view(bytesNome ? bytesNome : "", static_cast<std::size_t>(sqlite3_column_bytes(c.get(), 0))));
    // Needs a count of 0..32767, both grid values in int16 range, and at least 4 × count bytes in
    // each blob. With a count of 3, X and Y need 12 bytes each, and any further bytes are ignored.
    // The decoded name appears in the message even when the row is refused.
    if (!n || *n < 0 || !xgrid || !ygrid || bytesX < 4 * *n || bytesY < 4 * *n) {
        erro = SerieDanificada(nomeLido, t);
        return LeituraSerie::Erro;
    }
    serie.Nome = nomeLido;
    serie.NumPontos = *n;
    serie.X = Desempacota(x, *n);
    serie.Y = Desempacota(y, *n);
    serie.Xmin = SingleDaColuna(c.get(), 4);
    serie.Xmax = SingleDaColuna(c.get(), 5);
    serie.Ymin = SingleDaColuna(c.get(), 6);
    serie.Ymax = SingleDaColuna(c.get(), 7);
    serie.Xgrid = *xgrid;
    serie.Ygrid = *ygrid;
    return LeituraSerie::Encontrada;
}

bool ConexaoSeries::InsereSerie(std::string_view tabela, const TipoSerieBanco& serie, bool substitui, std::string& erro)
{
    const char* t = NomeTabela(tabela);
    if (!t) {
        erro = "tabela desconhecida: " + std::string(tabela);
        return false;
    }
    const std::string nome = ParaWin1252(serie.Nome);
    // Limits the encoded bytes, which for Windows-1252 equal the characters.
    if (nome.size() > LimiteNome) {
        erro = "nome longo demais";
        return false;
    }
    // Longer vectors are accepted; only their first NumPontos values are stored.
    if (serie.NumPontos < 0 || serie.X.size() < static_cast<std::size_t>(serie.NumPontos) ||
        serie.Y.size() < static_cast<std::size_t>(serie.NumPontos)) {
        erro = "número de pontos inválido";
        return false;
    }
    Comando c = Prepara(banco_,
                        std::string(substitui ? "INSERT OR REPLACE" : "INSERT") + " INTO " + Aspas(t) +
                            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                        erro);
    if (!c) return false;
    const std::string x = Empacota(serie.X, serie.NumPontos);
    const std::string y = Empacota(serie.Y, serie.NumPontos);
    const std::string chave = ChaveSerie(serie.Nome);
    sqlite3_stmt* s = c.get();
    // Each binding's result is checked only for memory failure. SQLITE_TRANSIENT has SQLite copy
    // the bytes.
    for (int liga : {sqlite3_bind_blob(s, 1, nome.data(), static_cast<int>(nome.size()), SQLITE_TRANSIENT),
                     sqlite3_bind_int(s, 2, serie.NumPontos),
                     sqlite3_bind_blob(s, 3, x.data(), static_cast<int>(x.size()), SQLITE_TRANSIENT),
                     sqlite3_bind_blob(s, 4, y.data(), static_cast<int>(y.size()), SQLITE_TRANSIENT),
                     sqlite3_bind_double(s, 5, serie.Xmin), sqlite3_bind_double(s, 6, serie.Xmax),
                     sqlite3_bind_double(s, 7, serie.Ymin), sqlite3_bind_double(s, 8, serie.Ymax),
                     sqlite3_bind_int(s, 9, serie.Xgrid), sqlite3_bind_int(s, 10, serie.Ygrid),
                     sqlite3_bind_blob(s, 11, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT)})
        SemFaltaDeMemoria(liga);
    // Takes the write lock before the step, waiting up to the busy timeout. The guard is created
    // only after BEGIN succeeds, so a failed BEGIN has nothing to roll back.
    if (!Executa(banco_, "BEGIN IMMEDIATE", erro)) return false;
    Transacao transacao(banco_, s);
    if (sqlite3_step(s) != SQLITE_DONE) {
        erro = ErroDe(banco_);
        return false;
    }
    // The statement is reset before COMMIT so that none is left mid-step.
    sqlite3_reset(s);
    if (!Executa(banco_, "COMMIT", erro)) return false;
    transacao.Concluida();
    return true;
}

bool ConexaoSeries::AcrescentaSerie(std::string_view tabela, const TipoSerieBanco& serie, std::string& erro)
{
    return InsereSerie(tabela, serie, false, erro);
}

bool ConexaoSeries::GravaSerie(std::string_view tabela, const TipoSerieBanco& serie, std::string& erro)
{
    return InsereSerie(tabela, serie, true, erro);
}

bool ConexaoSeries::ApagaSerie(std::string_view tabela, std::string_view nome, std::string& erro)
{
    const char* t = NomeTabela(tabela);
    if (!t) {
        erro = "tabela desconhecida: " + std::string(tabela);
        return false;
    }
    // Runs without an explicit transaction. A name with no row still reaches SQLITE_DONE and
    // succeeds.
    Comando c = Prepara(banco_, "DELETE FROM " + Aspas(t) + " WHERE \"NomeChave\" = ?1", erro);
    if (!c) return false;
    const std::string chave = ChaveSerie(nome);
    SemFaltaDeMemoria(sqlite3_bind_blob(c.get(), 1, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT));
    if (sqlite3_step(c.get()) == SQLITE_DONE) return true;
    erro = ErroDe(banco_);
    return false;
}

std::vector<std::string> ConexaoSeries::NomesDasSeries(std::string_view tabela) const
{
    std::vector<std::string> nomes;
    const char* t = NomeTabela(tabela);
    if (!t || !ExisteTabela(t)) return nomes;
    std::string erro;
    // Ordered by key, which is upper-cased Windows-1252 bytes, while the stored display names are
    // what is returned.
    Comando c = Prepara(banco_, "SELECT \"Nome\" FROM " + Aspas(t) + " ORDER BY \"NomeChave\"", erro);
    if (!c) return nomes;
    int passo;
    while ((passo = sqlite3_step(c.get())) == SQLITE_ROW) {
        const auto* bytes = reinterpret_cast<const char*>(BlobDaColuna(c.get(), 0));
        nomes.push_back(DeWin1252(std::string_view(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(c.get(), 0)))));
    }
    // A step that ends in memory failure throws. Any other failing step just ends the list with
    // the names read so far.
    SemFaltaDeMemoria(passo);
    return nomes;
}
