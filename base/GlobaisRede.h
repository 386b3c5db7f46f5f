#pragma once
// The drainage network in memory: node, reach (= sub-basin) and river records
// and their program-wide 1-based tables, plus the basin-outline tables that
// share the same record types.
//
// Fixed-length texts are held as UTF-8 std::string, blank-padded to their
// width in characters (one Windows-1252 byte each in files); an emptied text
// holds only blanks. `TextoCampo` (model/TextosRede.h) cuts and pads them.
// The ids and names that lookups index (IdNo, NomeNo, IdBacia, NomeRio) are
// TextoIndexado: read like a std::string, and every assignment tells the
// indexes to rebuild.

#include "base/ArranjoUm.h"
#include "base/TextosRede.h"
#include "platform/TabelaUm.h"

#include <cstdint>
#include <string>
#include <vector>

// Widths of the fixed-length texts, in characters.
inline constexpr int LarguraId = 6;            // IdNo, IdBacia, IdNoInicial/Final, NomeRio, RiosNo
inline constexpr int LarguraNomeTabela = 8;    // names of series tables
inline constexpr int LarguraArquivoIDF = 20;   // NomeArquivoIDF
inline constexpr int LarguraCodigoNo = 30;     // CodigoNo
inline constexpr int LarguraNomeNo = 40;       // NomeNo

// Node kinds (TipoDoNo).
inline constexpr int16_t NoPassagem = 0;
inline constexpr int16_t NoReservatorioInLine = 1;
inline constexpr int16_t NoReservatorioOffLine = 2;

// One node. Fields in file order.
struct TipoNo {
    int16_t CotaConfirmada = 0;                 // flag -1/0: ground elevation typed or taken from the terrain
    int16_t NumTrechosNo = 0;                   // reaches touching the node, 0..4
    int16_t TipoDoNo = 0;                       // 0 passage, 1 in-line reservoir, 2 off-line reservoir
    int16_t ClasseNo = 0;                       // 0 none, 1 river start, 2 passage, 3 river end, 4 three reaches, 5/6 four
    ArranjoUm<int16_t, 4> TrechosNo{};          // indices in Bacias of the touching reaches, from slot 1; 0 = free
    int32_t CoordE = 0;                         // world east, cm
    int32_t CoordN = 0;                         // world north, cm
    float CotaTerreno = 0;                      // ground elevation, m
    float NivelInicialInLine = 0;               // initial water level of an in-line reservoir, m
    float NivelInicialOffLine = 0;              // initial water level of an off-line reservoir, m
    float Auxiliar1 = 0;                        // stored, read by nothing
    float Auxiliar2 = 0;                        // stored, read by nothing
    float XPlanta = 0;                          // plan X, drawing units (twips) at zoom 1
    float YPlanta = 0;                          // plan Y, drawing units (twips) at zoom 1, downwards
    TextoIndexado IdNo = std::string(LarguraId, ' ');                      // 6 chars: "N" + number
    ArranjoUm<std::string, 4> RiosNo{{std::string(LarguraId, ' '), std::string(LarguraId, ' '),
                                      std::string(LarguraId, ' '), std::string(LarguraId, ' ')}};  // 6 chars each: river names at the node
    std::string TabCotaDescInLine = std::string(LarguraNomeTabela, ' ');    // 8 chars: "CotaDesc" table, in-line
    std::string TabCotaVolInLine = std::string(LarguraNomeTabela, ' ');     // 8 chars: "CotaVol" table, in-line
    std::string TabCotaDescCaptacao = std::string(LarguraNomeTabela, ' ');  // 8 chars: "CotaDesc" table of the intake
    std::string TabCotaDescSoleira = std::string(LarguraNomeTabela, ' ');   // 8 chars: "CotaDesc" table of the control weir
    std::string TabCotaVolOffLine = std::string(LarguraNomeTabela, ' ');    // 8 chars: "CotaVol" table, off-line
    std::string TabQimport = std::string(LarguraNomeTabela, ' ');           // 8 chars: "Qimport" table
    std::string CodigoNo = std::string(LarguraCodigoNo, ' ');               // 30 chars: "TL" river start when drawn, "NN" others
    TextoIndexado NomeNo = std::string(LarguraNomeNo, ' ');                // 40 chars: the node's name

    bool operator==(const TipoNo&) const = default;
};

// One reach and the sub-basin that drains between its start and end node.
// Fields in file order.
struct TipoBacia {
    int16_t Amortece = 0;                       // flag: non-zero routes the inflow by Muskingum
    int16_t CN = 0;                             // curve number; 0 = general default
    int16_t Visitado = 0;                       // working mark of the river builder
    int16_t Marcado = 0;                        // flag -1/0: marked on the plan
    int16_t NoFinal = 0;                        // index in Nos of the downstream node
    int16_t NoInicial = 0;                      // index in Nos of the upstream node
    int16_t PoligonoBacia = 0;                  // index in PoligonosArea of the outline; 0 none
    int16_t FonteChuva = 0;                     // 0 named "Precip" table, 1 IDF equation file
    int32_t MeioE = 0;                          // world east of the midpoint, cm
    int32_t MeioN = 0;                          // world north of the midpoint, cm
    float Adir = 0;                             // directly connected impervious share, %
    float Aimp = 0;                             // total impervious share, %
    float AreaCalculo = 0;                      // area used by the calculation, m² (typed in km²)
    float AreaPoligono = 0;                     // area of the outline polygon, m²
    float ComprimentoPlanta = 0;                // length between the nodes' world positions, m
    float ComprimentoCalculo = 0;               // length used by the calculation, m (typed in km)
    float CotaNoFinal = 0;                      // end node's ground elevation at creation, m
    float CotaNoInicial = 0;                    // start node's ground elevation at creation, m
    float DuracaoChuva = 0;                     // storm duration of the IDF design storm, h
    float Tc = 0;                               // time of concentration, h
    float Velocidade = 0;                       // flow velocity in the reach, m/s
    float XMuskingum = 0;                       // Muskingum X, 0..0.5
    float PorcentagemChuva = 100;               // share of the rain applied, %
    float XRotulo = 0;                          // plan X of the label point, drawing units at zoom 1
    float YRotulo = 0;                          // plan Y of the label point, drawing units at zoom 1
    TextoIndexado IdBacia = std::string(LarguraId, ' ');                  // 6 chars: id and name, "R" + number when new
    std::string IdNoFinal = std::string(LarguraId, ' ');                   // 6 chars: id of the end node
    std::string IdNoInicial = std::string(LarguraId, ' ');                 // 6 chars: id of the start node
    std::string TabPrecip = std::string(LarguraNomeTabela, ' ');           // 8 chars: "Precip" table
    std::string NomeArquivoIDF = std::string(LarguraArquivoIDF, ' ');      // 20 chars: IDF equation file name

    bool operator==(const TipoBacia&) const = default;
};

// One river: a named chain of nodes running downstream. Fields in file order.
struct TipoRio {
    TextoIndexado NomeRio = std::string(LarguraId, ' ');  // 6 chars: decimal number, "1", "2", ...
    int16_t NumNosRio = 0;                              // nodes in the chain
    // Node indices of the chain, upstream first: node j of the chain is at
    // [j - 1]. Stored as 2 bytes each (MKI), so the stored length is twice
    // the size. Kept equal in size to NumNosRio by every builder.
    std::vector<int16_t> IndicesNosRio;
    std::string IdsNosRio;                              // the nodes' 6-char ids run together; not stored
    int16_t RioAtivo = 0;                               // flag -1/0; 0 for built rivers; active flag of outline polygons

    bool operator==(const TipoRio&) const = default;
};

// Network tables: 1-based, elements 1..Num* in use, the rest spare.
inline TabelaUm<TipoNo> Nos;
inline int16_t NumNos = 0;
inline TabelaUm<TipoBacia> Bacias;
inline int16_t NumBacias = 0;
inline TabelaUm<TipoRio> RiosDaRede;
inline int16_t NumRios = 0;

// Working copies edited by the node and basin dialogs.
inline TipoNo NoAtual;
inline int16_t IndiceNoAtual = 0;
inline TipoBacia BaciaAtual;
inline int16_t IndiceBaciaAtual = 0;

// Basin outlines, in the same record types: vertices as nodes (NumTrechosNo =
// edge count, TrechosNo = edges, RiosNo = polygons sharing the vertex), edges
// as reaches (NoInicial/NoFinal = vertices), polygons as rivers (IndicesNosRio =
// vertices, RioAtivo = closed and its basin exists). Emptied with the network.
inline TabelaUm<TipoNo> VerticesArea;
inline int16_t NumVerticesArea = 0;
inline TabelaUm<TipoBacia> ArestasArea;
inline int16_t NumArestasArea = 0;
inline TabelaUm<TipoRio> PoligonosArea;
inline int16_t NumPoligonosArea = 0;

// Number of reaches with Marcado set. Held here because emptying or reading a
// network resets it along with the tables; the network editor maintains it.
inline int16_t NumTrechosMarcados = 0;
