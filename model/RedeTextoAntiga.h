#pragma once
// An old text network file as read, before it becomes the current model: the
// values of the file in their stored units, with nothing derived yet. The
// reader (model/LeRedeTextoAntiga.h) fills it; the import
// (model/ImportaRedeTexto.h) completes the model from it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The inline tables of one node. Each count of the old format is the size of
// its arrays (X and Y of a table always have the same size).
struct TipoTabelasAntigasNo {
    std::vector<float> XRiCD, YRiCD;    // in-line stage-discharge: levels m, discharges m³/s
    std::vector<float> XRiCV, YRiCV;    // in-line stage-storage: levels m, storages m³
    std::vector<float> XRoCD1, YRoCD1;  // off-line intake stage-discharge: levels m, discharges m³/s
    std::vector<float> XRoCD2, YRoCD2;  // off-line control-weir stage-discharge: levels m, discharges m³/s
    std::vector<float> XRoCV, YRoCV;    // off-line stage-storage: levels m, storages m³
    std::vector<float> VazoesQimp;      // imported flow per time step, m³/s

    bool operator==(const TipoTabelasAntigasNo&) const = default;
};

struct TipoNoTextoAntigo {
    int32_t CoordE = 0;                 // world east, cm
    int32_t CoordN = 0;                 // world north, cm
    int16_t TipoDoNo = 0;               // kind in the file minus 1: -1 none, 0 passage, 1 in-line, 2 off-line
    float CotaTerreno = 0;              // ground elevation, m (0 when the file gives none)
    float NivelInicialInLine = 0;       // initial level of an in-line reservoir, m
    float NivelInicialOffLine = 0;      // initial level of an off-line reservoir, m
    TipoTabelasAntigasNo Tabelas;

    bool operator==(const TipoNoTextoAntigo&) const = default;
};

// A reach of the connectivity matrix with the data of its record, if any.
struct TipoTrechoTextoAntigo {
    int16_t NoInicial = 0;              // node number, upstream (row of the matrix)
    int16_t NoFinal = 0;                // node number, downstream (column of the matrix)
    int16_t SemContorno = 0;            // 1 when the matrix entry was 2: no outline is tied to it
    int16_t PoligonoBacia = 0;          // outline polygon number; 0 none
    float AreaPoligono = 0;             // area of the outline, m²
    float AreaCalculo = 0;              // m²
    float Aimp = 0;                     // %
    float Adir = 0;                     // %
    float Tc = 0;                       // h
    float ComprimentoCalculo = 0;       // m
    float Velocidade = 0;               // m/s
    int16_t Amortece = 0;               // flag as read
    float XMuskingum = 0;               // Muskingum X
    int16_t FonteChuva = 0;             // 0 inline values ("Entrada manual"), 1 IDF file
    std::string NomeArquivoIDF;         // IDF file name as read (UTF-8), empty with "Entrada manual"
    float DuracaoChuva = 0;             // h
    int16_t CN = 0;                     // curve number
    std::vector<float> ValoresPtot;     // rainfall per time step, mm

    bool operator==(const TipoTrechoTextoAntigo&) const = default;
};

// An outline polygon around the basin of the reach that ends at node `NoBacia`.
struct TipoPoligonoTextoAntigo {
    int16_t NoBacia = 0;                // node number at which the basin's reach ends
    int16_t Trecho = 0;                 // the reach it is tied to, 1-based
    std::vector<int32_t> VerticesE;     // vertex east, cm
    std::vector<int32_t> VerticesN;     // vertex north, cm

    bool operator==(const TipoPoligonoTextoAntigo&) const = default;
};

// Lines 2 to 5, present from version "1.01" on.
struct TipoAreaTrabalhoAntiga {
    int32_t OrigemE = 0;                // cm
    int32_t OrigemN = 0;                // cm
    float ComprimentoE = 0;             // m, above 0
    float ComprimentoN = 0;             // m, above 0

    bool operator==(const TipoAreaTrabalhoAntiga&) const = default;
};

struct TipoRedeTextoAntiga {
    std::string Versao;                 // the last four characters of line 1
    std::optional<TipoAreaTrabalhoAntiga> AreaTrabalho;
    float IntervaloCalculo = 0;         // h, as read (0 and negative kept)
    std::optional<int16_t> PeriodoRetorno;      // years; present when the time step is > 0
    std::optional<int16_t> ModeloDesagregacao;  // present from "3.11" with a time step > 0
    std::string ArquivoImagemFundo;     // UTF-8; empty for none
    bool TemDXFTopografia = false;
    std::string ArqDXFTopografia;       // UTF-8
    bool TemDXFRuas = false;
    std::string ArqDXFRuas;             // UTF-8
    std::vector<TipoNoTextoAntigo> Nos;           // node k at [k - 1]
    std::vector<TipoTrechoTextoAntigo> Trechos;   // reach k at [k - 1]
    std::vector<TipoPoligonoTextoAntigo> Poligonos;  // polygon k at [k - 1]

    bool operator==(const TipoRedeTextoAntiga&) const = default;
};

// Why a file could not be read: an error number (ItensTextoAntigo.h), the
// description, and the line at fault.
struct TipoErroTextoAntigo {
    int Numero = 0;
    std::string Descricao;              // UTF-8, names the line
    int Linha = 0;                      // 1-based
};
