// The library's exports. Each one guards itself: a null handle or argument
// takes the export's failure value, and no exception crosses the boundary.

#include "quarnel32/Quarnel32.h"

#include "quarnel32/Matriz.h"
#include "quarnel32/Mensagens.h"
#include "quarnel32/TDXF.h"

#include <cstring>
#include <memory>

namespace {

TDXF* Objeto(QuarnelDXF h) { return static_cast<TDXF*>(h); }

// Failure value of the parses: the seven counts 0, the eighth Long left alone.
void Zera(TipoContagemDXF* c)
{
    if (!c) return;
    const int32_t layers = c->NumLayers;
    *c = TipoContagemDXF{};
    c->NumLayers = layers;
}

template <typename T>
void Escreve(T* destino, T valor)
{
    if (destino) *destino = valor;
}

// Parse of a whole file or a block; writes the extents the parse gathered.
std::array<int32_t, 7> Analisa(TDXF& dxf, const std::string& bloco, int32_t* xmin, int32_t* xmax, int32_t* ymin,
                               int32_t* ymax, float* zmin, float* zmax)
{
    ExtensaoDXF e;
    bool escrita = false;
    const auto contagens = dxf.LeDXF(bloco, e, escrita);
    if (escrita) {
        Escreve(xmin, e.xmin);
        Escreve(xmax, e.xmax);
        Escreve(ymin, e.ymin);
        Escreve(ymax, e.ymax);
        Escreve(zmin, e.zmin);
        Escreve(zmax, e.zmax);
    }
    return contagens;
}

} // namespace

extern "C" {

QuarnelDXF cria(const char* nomeArquivo) try {
    return new TDXF(OrigemBytes{nomeArquivo ? nomeArquivo : "", nullptr});
} catch (...) {
    return nullptr;
}

void Destroi(QuarnelDXF h)
{
    // The handle owns the object from cria on.
    std::unique_ptr<TDXF> dono(Objeto(h));
}

void Identifica2(TipoIdentificacaoDXF* identificacao, QuarnelDXF h) try {
    if (!identificacao) return;
    if (!h) {
        identificacao->Tamanho = 0;
        identificacao->Versao = -1;
        identificacao->Binario = 0;
        GravaTextoCurto(identificacao->Descricao, 50, {});
        return;
    }
    Objeto(h)->Identifica(*identificacao);
} catch (...) {
}

int32_t Le_Layers2(QuarnelDXF h, void** layers) try {
    return h ? Objeto(h)->LeLayers(layers) : -1;
} catch (...) {
    return -1;
}

int32_t Conta_Layers(QuarnelDXF h) { return Le_Layers2(h, nullptr); }

void CopiaLayers(QuarnelDXF h, TipoLayerDXF* layers) try {
    if (h) Objeto(h)->CopiaLayersPara(layers);
} catch (...) {
}

void PosicionaLayers(QuarnelDXF h, const TipoLayerDXF* layers) try {
    if (h) Objeto(h)->PosicionaLayersDe(layers);
} catch (...) {
}

int32_t Conta_Blocks(QuarnelDXF h) try {
    return h ? Objeto(h)->LeBlocos() : -1;
} catch (...) {
    return -1;
}

void CopiaBlocks(QuarnelDXF h, TipoBlocoDXF* blocos) try {
    if (h) Objeto(h)->CopiaBlocosPara(blocos);
} catch (...) {
}

void Le_DXF2(TipoContagemDXF* contagem, QuarnelDXF h, const QuarnelProgresso* progresso, int32_t* xmin,
             int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) try {
    if (!h) return Zera(contagem);
    TDXF& dxf = *Objeto(h);
    dxf.DefineBarra(progresso);
    const auto c = Analisa(dxf, {}, xmin, xmax, ymin, ymax, zmin, zmax);
    dxf.DefineBarra(nullptr);
    if (!contagem) return;
    // The parse's own counts; the eighth Long is left as it was.
    contagem->NumPolilinhas = c[0];
    contagem->NumArcos = c[1];
    contagem->NumLinhas = c[2];
    contagem->NumCirculos = c[3];
    contagem->NumTextos = c[4];
    contagem->NumVertices = c[5];
    contagem->NumPontos = c[6];
} catch (...) {
    Zera(contagem);
}

void Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso, int32_t* xmin, int32_t* xmax,
             int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) try {
    if (!h) return Zera(contagem);
    TDXF& dxf = *Objeto(h);
    dxf.DefineProgresso(progresso);
    dxf.DefineBarra(nullptr);
    Analisa(dxf, {}, xmin, xmax, ymin, ymax, zmin, zmax);
    Escreve(contagem, dxf.Contagem());
} catch (...) {
    Zera(contagem);
}

void Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers, float* progresso,
             int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) try {
    if (!h) return Zera(contagem);
    Objeto(h)->PosicionaLayersDe(layers);
    Le_DXF3(contagem, h, progresso, xmin, xmax, ymin, ymax, zmin, zmax);
} catch (...) {
    Zera(contagem);
}

void Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const char* nomeBloco, int32_t* xmin, int32_t* xmax,
                 int32_t* ymin, int32_t* ymax) try {
    if (!h) return Zera(contagem);
    TDXF& dxf = *Objeto(h);
    // An empty name would mean the whole section: no block has it.
    const std::string bloco = nomeBloco && *nomeBloco ? nomeBloco : std::string(1, '\0');
    Analisa(dxf, bloco, xmin, xmax, ymin, ymax, nullptr, nullptr);
    Escreve(contagem, dxf.Contagem());
} catch (...) {
    Zera(contagem);
}

void Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                  TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                  TipoPontoDXF* pontos) try {
    if (h) Objeto(h)->CopiaEntidadesPara(polilinhas, arcos, linhas, circulos, textos, vertices, pontos);
} catch (...) {
}

void Limpa(QuarnelDXF h)
{
    if (h) Objeto(h)->LimpaEntidades();
}

int32_t ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes, float* cota) try {
    float valor = 0;
    const bool achou = h && Objeto(h)->ChecaCota(x, y, raioMetros, direcoes, true, valor);
    Escreve(cota, valor);
    return achou ? -1 : 0;
} catch (...) {
    Escreve(cota, 0.0f);
    return 0;
}

uint8_t ChecaCotaD2(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes, float* cota) try {
    float valor = 0;
    const bool achou = h && Objeto(h)->ChecaCota(x, y, raioMetros, direcoes, false, valor);
    Escreve(cota, valor);
    return achou ? 1 : 0;
} catch (...) {
    Escreve(cota, 0.0f);
    return 0;
}

int32_t Estado_Leitura(QuarnelDXF h) { return h ? Objeto(h)->Estado() : LeituraNaoDXF; }

int32_t Mensagem_Leitura(QuarnelDXF h, char* texto, int32_t tamanho)
{
    const std::string vazio;
    const std::string& m = h ? Objeto(h)->MensagemErro() : vazio;
    if (texto && tamanho > 0) {
        const size_t n = std::min(m.size(), static_cast<size_t>(tamanho - 1));
        std::memcpy(texto, m.data(), n);
        texto[n] = '\0';
    }
    return static_cast<int32_t>(m.size());
}

int32_t Entidades_Ignoradas(QuarnelDXF h) { return h ? Objeto(h)->Ignoradas() : 0; }

void Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx) { DefineProcessaMensagens(processa, ctx); }

float soma(float a, float b) { return a + b; }

const char* le_string(const char* texto) { return texto ? texto : ""; }

void transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela) try {
    FormaEquacoesNormais(matriz, n, m, cancela);
} catch (...) {
}

int32_t LUDCMP1(double* matriz, int32_t n, int32_t /*naoUsado*/, int32_t tamanho, int16_t* indx) try {
    // Order and leading dimension travel as 16-bit values in 32-bit slots.
    return FatoraLU(matriz, static_cast<int16_t>(n), static_cast<int16_t>(tamanho), indx) ? -1 : 0;
} catch (...) {
    return 0;
}

} // extern "C"

QuarnelDXF CriaDXFNaMemoria(std::string conteudo)
{
    return new TDXF(OrigemBytes{{}, std::make_shared<const std::string>(std::move(conteudo))});
}
