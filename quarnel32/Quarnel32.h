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
// Entities the last parse dropped, whole or in part, because a coordinate was out of
// range; a polyline that lost vertices counts once.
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

// ---------------------------------------------------------------------------
// Plane geometry, drawing and the stroke font, terrain grid, flood mapping
// and flood export.

#pragma pack(push, 1)

// One character of the stroke font (62 bytes): segment k (from 1) joins point
// 2k-1 to point 2k, on a grid 0..6 units high (6 = capital height).
typedef struct TipoLetraVetorial {
    uint8_t NumPontos;       // points used; NumPontos div 2 segments
    uint8_t Largura;         // width, grid units
    uint8_t Pontos[30][2];   // x, y of each point, grid units; zero after NumPontos
} TipoLetraVetorial;

// Description of a terrain grid (44 bytes), as CalculaGrid2 returns it.
typedef struct TipoDescricaoCampo {
    uint8_t Cancelado;       // 0 after a complete computation
    uint8_t Reservado[3];    // padding
    int32_t Xmin;            // cm
    int32_t Xmax;            // cm
    int32_t Ymin;            // cm
    int32_t Ymax;            // cm
    float Zmin;              // m, smallest cell value
    float Zmax;              // m, largest cell value
    float TamanhoCelulaX;    // m
    float TamanhoCelulaY;    // m
    int32_t Colunas;         // cells along X
    int32_t Linhas;          // cells along Y
} TipoDescricaoCampo;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(TipoLetraVetorial) == 62);
static_assert(offsetof(TipoLetraVetorial, Pontos) == 2);
static_assert(sizeof(TipoDescricaoCampo) == 44);
static_assert(offsetof(TipoDescricaoCampo, Xmin) == 4);
static_assert(offsetof(TipoDescricaoCampo, Zmin) == 20);
static_assert(offsetof(TipoDescricaoCampo, TamanhoCelulaX) == 28);
static_assert(offsetof(TipoDescricaoCampo, Colunas) == 36);
static_assert(offsetof(TipoDescricaoCampo, Linhas) == 40);
#endif

// The host's drawing surface: pixels, y downwards from the top edge; the pen
// and brush are the host's. A null operation is skipped.
typedef struct QuarnelCanvas {
    void* ctx;
    int32_t largura;  // client width, pixels
    int32_t altura;   // client height, pixels
    // Fills the client rectangle with the brush.
    void (*limpa)(void* ctx);
    // A line from (x1, y1) to (x2, y2).
    void (*linha)(void* ctx, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The ellipse inside the rectangle, outlined with the pen and filled with the brush.
    void (*elipse)(void* ctx, int32_t esquerda, int32_t topo, int32_t direita, int32_t base);
    // The arc of the ellipse inside the rectangle, counter-clockwise on the
    // screen from the ray towards (sx, sy) to the ray towards (ex, ey).
    void (*arco)(void* ctx, int32_t esquerda, int32_t topo, int32_t direita, int32_t base, int32_t sx, int32_t sy,
                 int32_t ex, int32_t ey);
} QuarnelCanvas;

// Handles of a terrain grid and of a drainage network for the flood mapping.
typedef void* QuarnelCampo;
typedef void* QuarnelRede;

#ifdef __cplusplus
extern "C" {
#endif

// Plane geometry.
QUARNEL_EXPORTA float Distancia_Cm(int32_t x1, int32_t y1, int32_t x2, int32_t y2);  // m
// Distance from (px, py) to the line through (lx, ly) with slope m; the foot of
// the perpendicular goes to *peX, *peY.
QUARNEL_EXPORTA float Distancia_PontoReta(float* peX, float* peY, double m, float lx, float ly, float px, float py);
// Crossing of two lines given by a slope and a point; nothing is written when both slopes are 0.
QUARNEL_EXPORTA void Intersecao_Retas(float* x, float* y, double m1, float x1, float y1, double m2, float x2,
                                      float y2);
QUARNEL_EXPORTA int32_t Sinal(float valor);
QUARNEL_EXPORTA double Inclinacao(float dx, float dy);
QUARNEL_EXPORTA double Angulo_Inclinacao(double m, float dx, float dy);
QUARNEL_EXPORTA int32_t Quadrante(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
QUARNEL_EXPORTA float Menor_Valor(float a, float b);
QUARNEL_EXPORTA float Maior_Valor(float a, float b);

// Drawing on the host's canvas and the stroke font.
QUARNEL_EXPORTA void Desenha2(QuarnelDXF h, const QuarnelCanvas* canvas, int32_t xmin, int32_t xmax, int32_t ymin,
                              int32_t ymax);
// Text in stroke letters; texto is a length byte followed by up to 255 characters;
// y counts from the canvas's bottom edge.
QUARNEL_EXPORTA void Escreve2(QuarnelDXF h, const QuarnelCanvas* canvas, const uint8_t* texto, int32_t x, int32_t y,
                              double altura, double angulo, double fatorLargura);
QUARNEL_EXPORTA void Letra_Coord(TipoLetraVetorial* letra, int32_t codigo);
// Colour count of the screen, from the bits per pixel the host set (24 unless set).
QUARNEL_EXPORTA int32_t GetColorsCount(void);
QUARNEL_EXPORTA void Define_Bits_Tela(int32_t bitsPorPixel);

// Terrain grid.
QUARNEL_EXPORTA QuarnelCampo cria_campo(void);
QUARNEL_EXPORTA void destroi_campo(QuarnelCampo campo);
QUARNEL_EXPORTA void Atribui_Campo(QuarnelCampo campo, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax,
                                   float zmin, float zmax, float celulaX, float celulaY, const float* cotas);
// dxf1 and dxf2 are addresses of variables holding reader handles (null handle: none).
QUARNEL_EXPORTA void CalculaGrid2(TipoDescricaoCampo* descricao, const QuarnelDXF* dxf1, const QuarnelDXF* dxf2,
                                  QuarnelCampo campo, float* progresso, int32_t xmin, int32_t xmax, int32_t ymin,
                                  int32_t ymax, float celulaX, float celulaY);
QUARNEL_EXPORTA void Le_Campo(QuarnelCampo campo, float* cotas);
QUARNEL_EXPORTA void Limpa_Campo(QuarnelCampo campo);
QUARNEL_EXPORTA int32_t cor_campo(QuarnelCampo campo, float valor);
QUARNEL_EXPORTA int32_t CoordtoCel2(QuarnelCampo campo, int32_t coordenada, int32_t minimo, int32_t maximo,
                                    float celula);
QUARNEL_EXPORTA int64_t CelToCoord2(QuarnelCampo campo, double celula, double minimoMetros, float tamanho);
// Asks a grid computation on that grid to stop after the cell in progress.
QUARNEL_EXPORTA void Cancela_Campo(QuarnelCampo campo);

// Flood mapping.
QUARNEL_EXPORTA QuarnelRede cria_rede(void);
QUARNEL_EXPORTA void destroi_rede(QuarnelRede rede);
QUARNEL_EXPORTA void Atribui_Rede(QuarnelRede rede, int32_t numCadeias, const float* niveisMaximos,
                                  const float* niveisIniciais, const int32_t* x, const int32_t* y,
                                  const int32_t* nosPorCadeia);
// rede is the address of a variable holding the network handle.
QUARNEL_EXPORTA void CalculaInundacao(QuarnelCampo campo, float* progresso, const QuarnelRede* rede);
QUARNEL_EXPORTA void Le_Inundacao(QuarnelCampo campo, float* niveisMaximos, float* niveisIniciais,
                                  int32_t* codigosMaximos, int32_t* codigosIniciais, float* areaMaxima,
                                  float* areaInicial);
QUARNEL_EXPORTA void Atribui_Inundacao(QuarnelCampo campo, float* niveisMaximos, float* niveisIniciais,
                                       int32_t* codigosMaximos, int32_t* codigosIniciais);
QUARNEL_EXPORTA void Limpa_Inundacao(QuarnelCampo campo);

// Flood export: -1 written, 0 failed (any file of the same name is left as it was).
QUARNEL_EXPORTA int32_t ExportaInundacao(QuarnelCampo campo, const char* nomeArquivo);
QUARNEL_EXPORTA int32_t ExportaInundacaoTXT(QuarnelCampo campo, const char* nomeArquivo);
// Field separator of the text export (',' unless set).
QUARNEL_EXPORTA void Define_Separador_Lista(char separador);

#ifdef __cplusplus
}
#endif
