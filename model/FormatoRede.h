#pragma once
// The network block: the byte layout of a ".PRJ" file, also embedded in every
// results file. Written and read field by field on a plain value
// (TipoConteudoRede), so that a read fills a fresh value and only a complete,
// checked one ever reaches the program's tables.

#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "model/GravadorBinario.h"
#include "model/LeitorBinario.h"
#include "quarnel32/Quarnel32.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int TamanhoCabecalhoRede = 128;
inline constexpr int TamanhoBlocoBanco = 2048;      // the database travels in blocks of this size
inline constexpr int LarguraCaminhoArquivo = 255;   // paths stored in the block
inline constexpr int LimiteContagemTabela = 32748;  // a count from here on cannot size its table (count + 20)
inline constexpr const char* VersaoRedeGravada = "5.02";

class QDateTime;
class QLocale;

// One DXF drawing as the block records it: its path and the layer list of
// its store (each layer 114 bytes in the file: the record without its two
// alignment bytes).
struct TipoReferenciaDXF {
    std::string Caminho;               // UTF-8, trimmed; empty when no drawing is used
    int32_t NumLayers = -1;            // layer count as stored; -1 when the source stores none (the store keeps its list)
    std::vector<TipoLayerDXF> Layers;  // 1..NumLayers at [i - 1]
};

// Everything the block carries.
struct TipoConteudoRede {
    std::string Versao;                        // 4 chars as read: "5.00", "5.01", "5.02" or older
    std::string CaminhoCabecalho;              // path named in the header, up to its line feed
    TipoDadosGerais DadosGerais;               // all but AplicaDuracao and DuracaoChuvaGeral
    std::string ImagemFundo;                   // background image path, trailing blanks removed
    // In file order: topography (kind 2), streets (kind 1), spot heights (kind 3).
    std::array<TipoReferenciaDXF, 3> DXF;
    TipoAreaTrabalho AreaTrabalho;             // GridVisivel is not stored
    int16_t TracadoGeorreferenciado = 0;       // flag; 0 before "5.01"
    std::vector<TipoNo> Nos;                   // node i at [i - 1]
    std::vector<TipoBacia> Bacias;             // reach i at [i - 1]
    std::vector<TipoRio> Rios;
    std::vector<TipoNo> VerticesArea;
    std::vector<TipoBacia> ArestasArea;
    std::vector<TipoRio> PoligonosArea;
    std::string CaminhoBanco;                  // the database path written into the block; not read
    std::string Banco;                         // the series database file, byte for byte
};

// Index of each DXF kind in TipoConteudoRede::DXF.
inline constexpr int IndiceDXFTopografia = 0;
inline constexpr int IndiceDXFRuas = 1;
inline constexpr int IndiceDXFPontosCotados = 2;

// The 128-byte header: version, line feed, `rotulo` + path (".PRJ" when the
// path is empty), line feed, `carimbo`, line feed, blanks; cut at 128.
std::string MontaCabecalho(const std::string& versao, const std::string& rotulo,
                           const std::string& caminho, const std::string& carimbo);
// A time of saving as "dd/mmm/yy hh:mm:ss": two-digit day, the locale's
// abbreviated month name without the period some locales end it with,
// two-digit year, 24-hour time.
std::string FormataCarimbo(const QDateTime& momento, const QLocale& local);
// The time now, in the system locale.
std::string CarimboAgora();

// Appends the whole block (header included). Throws std::length_error when a
// count or the database does not fit its field.
void EscreveBlocoRede(GravadorBinario& g, const TipoConteudoRede& rede, const std::string& caminhoCabecalho,
                      const std::string& carimbo);

// What a read found in the first four bytes.
enum class TipoBlocoLido { Rede, TextoAntigo };

// Reads a whole block from the reader's position into `rede`. Every count,
// index and length is checked; a failed check or a read past the end throws
// ErroLeituraBinaria. `formulaTempoPicoAtual` stands in for the field in
// versions that lack it. A block starting with "Vers" is an old text network
// file: nothing more is read.
TipoBlocoLido LeBlocoRede(LeitorBinario& l, TipoConteudoRede& rede, int16_t formulaTempoPicoAtual);
