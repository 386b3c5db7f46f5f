#pragma once
// The project's series database: named x-y series in four tables ("Precip",
// "Qimport", "CotaVol", "CotaDesc"), one row per series, in an SQLite file.
// Each table has the ten fields "Nome", "NumPontos", "X", "Y", "Xmin",
// "Xmax", "Ymin", "Ymax", "Xgrid", "Ygrid", in this order, and a key column
// "NomeChave" (the name in Windows-1252, upper-cased, trailing blanks
// dropped) under a unique index, so names compare ignoring case and trailing
// blanks. "X" and "Y" hold NumPontos values of 4 bytes each, IEEE single,
// least significant byte first.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

inline constexpr std::array<const char*, 4> TabelasSeries = {"Precip", "Qimport", "CotaVol", "CotaDesc"};

// Name of the default row of a series table: eight NUL characters, which no
// typed name can equal. The point-table editor keeps that row in every table
// it opens; pick lists leave it out.
inline const std::string NomeSeriePadrao(8, '\0');

// One row of a series table.
struct TipoSerieBanco {
    std::string Nome;          // up to 255 characters
    int16_t NumPontos = 0;     // points
    std::vector<float> X;      // point i at [i - 1]; unit by table (h or m)
    std::vector<float> Y;      // point i at [i - 1]; unit by table (mm, m³/s, m³)
    float Xmin = 0;            // smallest x
    float Xmax = 0;            // largest x
    float Ymin = 0;            // smallest y
    float Ymax = 0;            // largest y
    int16_t Xgrid = 0;         // x divisions of the table editor's chart
    int16_t Ygrid = 0;         // y divisions of the table editor's chart
};

// Key under which a series name is unique: Windows-1252 bytes, upper-cased,
// trailing blanks dropped (leading blanks and NULs kept).
std::string ChaveSerie(std::string_view nome);

// The description of a damaged row: "Série " + name + " danificada na tabela " + table + ". ".
std::string SerieDanificada(std::string_view nome, std::string_view tabela);

enum class LeituraSerie { Encontrada, NaoEncontrada, Erro };

// One connection to a series database file. Every statement binds its
// values; table names are only ever one of TabelasSeries.
class ConexaoSeries {
public:
    // A new, empty database at `caminho` (an existing file there is replaced).
    static std::unique_ptr<ConexaoSeries> Cria(const std::string& caminho, std::string& erro);
    // An existing database, refused unless every object in it is one of our
    // tables with exactly our columns, or its index.
    static std::unique_ptr<ConexaoSeries> Abre(const std::string& caminho, std::string& erro);
    // The same; `danificado` tells a file whose content is not a sound series
    // database from one the system could not open or read.
    static std::unique_ptr<ConexaoSeries> Abre(const std::string& caminho, std::string& erro, bool& danificado);
    ~ConexaoSeries();
    ConexaoSeries(const ConexaoSeries&) = delete;
    ConexaoSeries& operator=(const ConexaoSeries&) = delete;

    sqlite3* Banco() const { return banco_; }
    const std::string& Caminho() const { return caminho_; }

    // Whether the table exists (name compared ignoring case and surrounding blanks).
    bool ExisteTabela(std::string_view tabela) const;
    // Creates one of the four tables with its unique index.
    bool CriaTabela(std::string_view tabela, std::string& erro);
    // The row whose name equals `nome` ignoring case and trailing blanks. A
    // row whose "X" or "Y" is shorter than 4 × "NumPontos" bytes, or whose
    // count is out of range, is an error (SerieDanificada). The values come
    // back bit for bit, whatever they are.
    LeituraSerie LeSerie(std::string_view tabela, std::string_view nome, TipoSerieBanco& serie, std::string& erro) const;
    // Appends a row; a name the table already holds is refused. One transaction.
    bool AcrescentaSerie(std::string_view tabela, const TipoSerieBanco& serie, std::string& erro);
    // Writes the row of that name, replacing any row of the same key. One transaction.
    bool GravaSerie(std::string_view tabela, const TipoSerieBanco& serie, std::string& erro);
    // Removes the row of that name, if any.
    bool ApagaSerie(std::string_view tabela, std::string_view nome, std::string& erro);
    // Names of the table's rows in key order (none when the table is missing).
    std::vector<std::string> NomesDasSeries(std::string_view tabela) const;

private:
    struct Chave {};
public:
    // Only Cria and Abre make connections.
    ConexaoSeries(Chave, sqlite3* banco, std::string caminho) : banco_(banco), caminho_(std::move(caminho)) {}
private:
    bool InsereSerie(std::string_view tabela, const TipoSerieBanco& serie, bool substitui, std::string& erro);
    sqlite3* banco_;
    std::string caminho_;
};

// The database the program has open; none between close and open.
inline std::unique_ptr<ConexaoSeries> BancoSeriesAberto;
