#pragma once
// Public boundary of the computation library libquarnel32.so: the fixed-size
// records that cross between the program and the library, and the exported
// functions. Plain C; shared by both sides. No record holds a pointer, so every
// layout is exact; texts are a length byte followed by Windows-1252 bytes.

#include <stddef.h>
#include <stdint.h>

#if defined(QUARNEL32_BIBLIOTECA)
#define QUARNEL_EXPORTA __attribute__((visibility("default")))
#else
#define QUARNEL_EXPORTA
#endif

#pragma pack(push, 1)

// Identification of one file (64 bytes).
typedef struct TipoIdentificacaoDXF {
    int32_t Tamanho;        // bytes: file size
    int32_t Versao;         // 0 unknown, 10, 12, 13, 14, 2000; -1 not a DXF or unreadable
    int16_t Binario;        // -1 binary DXF, 0 ASCII DXF
    uint8_t Descricao[51];  // length byte + up to 50 characters
    uint8_t Reservado[3];   // padding
} TipoIdentificacaoDXF;

// One layer of the LAYER table (116 bytes).
typedef struct TipoLayerDXF {
    uint8_t Nome[51];       // length byte + up to 50 characters (group 2)
    uint8_t Reservado1;     // padding
    int16_t Congelado;      // -1 frozen (bit 0 of group 70), 0 not
    int16_t Desligado;      // -1 off (group 62 negative), 0 not
    int16_t Travado;        // -1 locked (bit 2 of group 70), 0 not
    int16_t Excluido;       // -1 not to be read (the caller's choice), 0 read
    int32_t Cor;            // colour number of group 62; 0 when off
    uint8_t TipoLinha[51];  // length byte + up to 50 characters (group 6)
    uint8_t Reservado2;     // padding
} TipoLayerDXF;

// One block of the BLOCKS section (116 bytes).
typedef struct TipoBlocoDXF {
    uint8_t Nome[51];       // length byte + up to 50 characters (group 2)
    uint8_t Reservado1;     // padding
    int32_t BaseX;          // cm
    int32_t BaseY;          // cm
    float BaseZ;            // drawing unit
    uint8_t TipoLinha[51];  // length byte + up to 50 characters (group 6)
    uint8_t Reservado2;     // padding
} TipoBlocoDXF;

// Counts of one parse and the layer count (32 bytes).
typedef struct TipoContagemDXF {
    int32_t NumPolilinhas;
    int32_t NumArcos;
    int32_t NumLinhas;
    int32_t NumCirculos;
    int32_t NumTextos;
    int32_t NumVertices;
    int32_t NumPontos;
    int32_t NumLayers;
} TipoContagemDXF;

typedef struct TipoPolilinhaDXF {
    int32_t PrimeiroVertice;  // number of its first vertex in the vertex array, from 1
    float Elevacao;           // drawing unit
    int32_t NumVertices;      // a closed polyline repeats its first vertex and counts it
} TipoPolilinhaDXF;

typedef struct TipoArcoDXF {
    int32_t X;             // cm
    int32_t Y;             // cm
    float Z;               // drawing unit
    int32_t Raio;          // cm
    float AnguloInicial;   // radians
    float AnguloFinal;     // radians
} TipoArcoDXF;

typedef struct TipoLinhaDXF {
    int32_t X1;  // cm
    int32_t Y1;  // cm
    int32_t X2;  // cm
    int32_t Y2;  // cm
    float Z;     // drawing unit, elevation of the first end
} TipoLinhaDXF;

typedef struct TipoCirculoDXF {
    int32_t X;     // cm
    int32_t Y;     // cm
    float Z;       // drawing unit
    int32_t Raio;  // cm
} TipoCirculoDXF;

typedef struct TipoTextoDXF {
    int32_t X;              // cm, insertion point
    int32_t Y;              // cm
    int32_t Altura;         // cm
    float FatorLargura;     // group 41, 1 when absent
    float Rotacao;          // radians
    uint8_t Texto[51];      // length byte + up to 50 characters
    uint8_t Reservado;      // padding
} TipoTextoDXF;

typedef struct TipoVerticeDXF {
    int32_t X;  // cm
    int32_t Y;  // cm
} TipoVerticeDXF;

typedef struct TipoPontoDXF {
    int32_t X;  // cm
    int32_t Y;  // cm
    float Z;    // drawing unit
} TipoPontoDXF;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(TipoIdentificacaoDXF) == 64);
static_assert(offsetof(TipoIdentificacaoDXF, Versao) == 4);
static_assert(offsetof(TipoIdentificacaoDXF, Binario) == 8);
static_assert(offsetof(TipoIdentificacaoDXF, Descricao) == 10);
static_assert(sizeof(TipoLayerDXF) == 116);
static_assert(offsetof(TipoLayerDXF, Congelado) == 52);
static_assert(offsetof(TipoLayerDXF, Desligado) == 54);
static_assert(offsetof(TipoLayerDXF, Travado) == 56);
static_assert(offsetof(TipoLayerDXF, Excluido) == 58);
static_assert(offsetof(TipoLayerDXF, Cor) == 60);
static_assert(offsetof(TipoLayerDXF, TipoLinha) == 64);
static_assert(sizeof(TipoBlocoDXF) == 116);
static_assert(offsetof(TipoBlocoDXF, BaseX) == 52);
static_assert(offsetof(TipoBlocoDXF, BaseZ) == 60);
static_assert(offsetof(TipoBlocoDXF, TipoLinha) == 64);
static_assert(sizeof(TipoContagemDXF) == 32);
static_assert(sizeof(TipoPolilinhaDXF) == 12);
static_assert(offsetof(TipoPolilinhaDXF, NumVertices) == 8);
static_assert(sizeof(TipoArcoDXF) == 24);
static_assert(offsetof(TipoArcoDXF, AnguloFinal) == 20);
static_assert(sizeof(TipoLinhaDXF) == 20);
static_assert(offsetof(TipoLinhaDXF, Z) == 16);
static_assert(sizeof(TipoCirculoDXF) == 16);
static_assert(sizeof(TipoTextoDXF) == 72);
static_assert(offsetof(TipoTextoDXF, Rotacao) == 16);
static_assert(offsetof(TipoTextoDXF, Texto) == 20);
static_assert(sizeof(TipoVerticeDXF) == 8);
static_assert(sizeof(TipoPontoDXF) == 12);
#endif

// Progress of Le_DXF2: called with the percentage read (0..100).
typedef struct QuarnelProgresso {
    void* ctx;
    void (*posicao)(void* ctx, int32_t percentual);
} QuarnelProgresso;

// Handle of one DXF reader object.
typedef void* QuarnelDXF;

#ifdef __cplusplus
extern "C" {
#endif

// DXF reader object.
QUARNEL_EXPORTA QuarnelDXF cria(const char* nomeArquivo);
QUARNEL_EXPORTA void Destroi(QuarnelDXF h);
QUARNEL_EXPORTA void Identifica2(TipoIdentificacaoDXF* identificacao, QuarnelDXF h);
QUARNEL_EXPORTA int32_t Conta_Layers(QuarnelDXF h);
QUARNEL_EXPORTA int32_t Le_Layers2(QuarnelDXF h, void** layers);
QUARNEL_EXPORTA void CopiaLayers(QuarnelDXF h, TipoLayerDXF* layers);
QUARNEL_EXPORTA void PosicionaLayers(QuarnelDXF h, const TipoLayerDXF* layers);
QUARNEL_EXPORTA int32_t Conta_Blocks(QuarnelDXF h);
QUARNEL_EXPORTA void CopiaBlocks(QuarnelDXF h, TipoBlocoDXF* blocos);
QUARNEL_EXPORTA void Le_DXF2(TipoContagemDXF* contagem, QuarnelDXF h, const QuarnelProgresso* progresso,
                             int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax);
QUARNEL_EXPORTA void Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso,
                             int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax);
QUARNEL_EXPORTA void Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers, float* progresso,
                             int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax);
QUARNEL_EXPORTA void Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const char* nomeBloco,
                                 int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax);
QUARNEL_EXPORTA void Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos,
                                  TipoLinhaDXF* linhas, TipoCirculoDXF* circulos, TipoTextoDXF* textos,
                                  TipoVerticeDXF* vertices, TipoPontoDXF* pontos);
QUARNEL_EXPORTA void Limpa(QuarnelDXF h);

// Contour elevation search: -1 (D3) / 1 (D2) found, 0 not found (cota 0).
QUARNEL_EXPORTA int32_t ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                    float* cota);
QUARNEL_EXPORTA uint8_t ChecaCotaD2(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                    float* cota);

// Reading state of the last operation: 0 ok, -1 not a DXF, -2 read error (damaged or truncated file).
QUARNEL_EXPORTA int32_t Estado_Leitura(QuarnelDXF h);
// Text of the last read error (with its line or byte offset), NUL-terminated into texto.
// Returns the length of the full text.
QUARNEL_EXPORTA int32_t Mensagem_Leitura(QuarnelDXF h, char* texto, int32_t tamanho);
// Entities or vertices the last parse dropped because a coordinate was out of range.
QUARNEL_EXPORTA int32_t Entidades_Ignoradas(QuarnelDXF h);
// Lets the host process its pending events during long loops; null: no yield.
QUARNEL_EXPORTA void Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx);

// Small helpers.
QUARNEL_EXPORTA float soma(float a, float b);
QUARNEL_EXPORTA const char* le_string(const char* texto);

// Matrix routines (column-major Doubles).
QUARNEL_EXPORTA void transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela);
QUARNEL_EXPORTA int32_t LUDCMP1(double* matriz, int32_t n, int32_t naoUsado, int32_t tamanho, int16_t* indx);

#ifdef __cplusplus
}
#endif
