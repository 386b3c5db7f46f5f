#pragma once
// The computation library as the program calls it: one method per export.
// The real library is opened by file name from the program's folder on the
// first call, and each function is looked up on its own first call; when the
// library or a function is missing the user is told once and every call takes
// its failure value. Tests may install another implementation.

#include "quarnel32/Quarnel32.h"

#include <string>

class InterfaceQuarnel {
public:
    virtual ~InterfaceQuarnel() = default;

    virtual QuarnelDXF cria(const std::string& nomeArquivo) = 0;
    virtual void Destroi(QuarnelDXF h) = 0;
    virtual void Identifica2(TipoIdentificacaoDXF* identificacao, QuarnelDXF h) = 0;
    virtual int32_t Conta_Layers(QuarnelDXF h) = 0;
    virtual int32_t Le_Layers2(QuarnelDXF h, void** layers) = 0;
    virtual void CopiaLayers(QuarnelDXF h, TipoLayerDXF* layers) = 0;
    virtual void PosicionaLayers(QuarnelDXF h, const TipoLayerDXF* layers) = 0;
    virtual int32_t Conta_Blocks(QuarnelDXF h) = 0;
    virtual void CopiaBlocks(QuarnelDXF h, TipoBlocoDXF* blocos) = 0;
    virtual void Le_DXF2(TipoContagemDXF* contagem, QuarnelDXF h, const QuarnelProgresso* progresso, int32_t* xmin,
                         int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) = 0;
    virtual void Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso, int32_t* xmin, int32_t* xmax,
                         int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) = 0;
    virtual void Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers, float* progresso,
                         int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) = 0;
    virtual void Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const std::string& nomeBloco, int32_t* xmin,
                             int32_t* xmax, int32_t* ymin, int32_t* ymax) = 0;
    virtual void Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                              TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                              TipoPontoDXF* pontos) = 0;
    virtual void Limpa(QuarnelDXF h) = 0;
    virtual int32_t ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                float* cota) = 0;
    virtual uint8_t ChecaCotaD2(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                float* cota) = 0;
    virtual int32_t Estado_Leitura(QuarnelDXF h) = 0;
    virtual std::string Mensagem_Leitura(QuarnelDXF h) = 0;
    virtual int32_t Entidades_Ignoradas(QuarnelDXF h) = 0;
    virtual void Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx) = 0;
    virtual float soma(float a, float b) = 0;
    virtual std::string le_string(const std::string& texto) = 0;
    virtual void transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela) = 0;
    virtual int32_t LUDCMP1(double* matriz, int32_t n, int32_t tamanho, int16_t* indx) = 0;
    // The stroke record of one character (an empty record when the library is missing).
    virtual void Letra_Coord(TipoLetraVetorial* letra, int32_t codigo) = 0;
    // Tells the library the screen's bits per pixel, which its colour count follows.
    virtual void Define_Bits_Tela(int32_t bitsPorPixel) = 0;
    // The screen's colour count (16777216 when the library is missing).
    virtual int32_t GetColorsCount() = 0;
};

// The library loaded from a file (by default libquarnel32.so in the program's folder).
class BibliotecaQuarnel : public InterfaceQuarnel {
public:
    BibliotecaQuarnel();
    explicit BibliotecaQuarnel(std::string caminho);
    ~BibliotecaQuarnel() override;
    BibliotecaQuarnel(const BibliotecaQuarnel&) = delete;
    BibliotecaQuarnel& operator=(const BibliotecaQuarnel&) = delete;

    // Whether the library file could be opened (opens it on the first call).
    bool Carregada();

    QuarnelDXF cria(const std::string& nomeArquivo) override;
    void Destroi(QuarnelDXF h) override;
    void Identifica2(TipoIdentificacaoDXF* identificacao, QuarnelDXF h) override;
    int32_t Conta_Layers(QuarnelDXF h) override;
    int32_t Le_Layers2(QuarnelDXF h, void** layers) override;
    void CopiaLayers(QuarnelDXF h, TipoLayerDXF* layers) override;
    void PosicionaLayers(QuarnelDXF h, const TipoLayerDXF* layers) override;
    int32_t Conta_Blocks(QuarnelDXF h) override;
    void CopiaBlocks(QuarnelDXF h, TipoBlocoDXF* blocos) override;
    void Le_DXF2(TipoContagemDXF* contagem, QuarnelDXF h, const QuarnelProgresso* progresso, int32_t* xmin,
                 int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) override;
    void Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso, int32_t* xmin, int32_t* xmax,
                 int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) override;
    void Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers, float* progresso,
                 int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) override;
    void Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const std::string& nomeBloco, int32_t* xmin,
                     int32_t* xmax, int32_t* ymin, int32_t* ymax) override;
    void Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                      TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                      TipoPontoDXF* pontos) override;
    void Limpa(QuarnelDXF h) override;
    int32_t ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                        float* cota) override;
    uint8_t ChecaCotaD2(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                        float* cota) override;
    int32_t Estado_Leitura(QuarnelDXF h) override;
    std::string Mensagem_Leitura(QuarnelDXF h) override;
    int32_t Entidades_Ignoradas(QuarnelDXF h) override;
    void Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx) override;
    float soma(float a, float b) override;
    std::string le_string(const std::string& texto) override;
    void transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela) override;
    int32_t LUDCMP1(double* matriz, int32_t n, int32_t tamanho, int16_t* indx) override;
    void Letra_Coord(TipoLetraVetorial* letra, int32_t codigo) override;
    void Define_Bits_Tela(int32_t bitsPorPixel) override;
    int32_t GetColorsCount() override;

    // Exports in the order of the lookup table.
    enum Indice { kCria, kDestroi, kIdentifica2, kContaLayers, kLeLayers2, kCopiaLayers, kPosicionaLayers,
                  kContaBlocks, kCopiaBlocks, kLeDXF2, kLeDXF3, kLeDXF4, kLeDXFBlock, kLeEntidades, kLimpa,
                  kChecaCotaD3, kChecaCotaD2, kEstadoLeitura, kMensagemLeitura, kEntidadesIgnoradas,
                  kDefineProcessaMensagens, kSoma, kLeString, kTransposta, kLUDCMP1, kLetraCoord, kGetColorsCount,
                  kDefineBitsTela, kTotal };

private:
    void* Simbolo(Indice indice);
    // Opens the library without a warning: start-up asks before any drawing is used.
    bool CarregadaEmSilencio();
    template <typename F>
    F Funcao(Indice indice) { return reinterpret_cast<F>(Simbolo(indice)); }
    void AvisaFalha(const std::string& erro);

    std::string caminho_;
    void* biblioteca_ = nullptr;
    bool tentouAbrir_ = false;
    bool avisou_ = false;
    void* funcoes_[kTotal] = {};
};

// The library every caller uses: the installed one, else the program's file.
InterfaceQuarnel& Quarnel();

// The screen's colour count as the library gives it, once told the screen's
// bits per pixel (start-up chooses the splash picture by it).
int32_t CoresDaTela(int32_t bitsPorPixel);
// Installs another implementation (a test's fake); nullptr returns to the file.
void InstalaQuarnel(InterfaceQuarnel* biblioteca);
