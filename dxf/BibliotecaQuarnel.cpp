/*
 * Loads a shared library lazily with dlopen and resolves each exported function by name with dlsym
 * on first use, caching the pointer in funcoes_ by index. Each wrapper asks Funcao for its
 * function; when that fails it returns a fallback such as -1 or -2, zero, a zeroed structure or an
 * empty string. Only the first load or lookup failure shows a message. Quarnel() returns the
 * object set by InstalaQuarnel, or otherwise a static instance built on first call from the
 * program's folder.
 */
#include "dxf/BibliotecaQuarnel.h"
#include "base/Mensagens.h"

#include "platform/Dialogos.h"
#include "platform/Pastas.h"

#include <dlfcn.h>

namespace {

// Indexed by Indice: the names must stay in the same order as the index constants, or a wrapper
// would call a different export.
constexpr const char* kNomes[BibliotecaQuarnel::kTotal] = {
    "cria", "Destroi", "Identifica2", "Conta_Layers", "Le_Layers2", "CopiaLayers", "PosicionaLayers",
    "Conta_Blocks", "CopiaBlocks", "Le_DXF2", "Le_DXF3", "Le_DXF4", "Le_DXFBlock", "Le_Entidades", "Limpa",
    "ChecaCotaD3", "ChecaCotaD2", "Estado_Leitura", "Mensagem_Leitura", "Entidades_Ignoradas",
    "Define_Processa_Mensagens", "soma", "le_string", "transposta", "LUDCMP1", "Letra_Coord", "GetColorsCount",
    "Define_Bits_Tela",
};

// Set by InstalaQuarnel. When it is non-null it replaces the static library object in Quarnel, and
// null restores that object.
InterfaceQuarnel* g_instalada = nullptr;

// Fallback for a missing read function: every count is zeroed while NumLayers keeps the value it
// had.
void ZeraContagem(TipoContagemDXF* c)
{
    if (!c) return;
    const int32_t layers = c->NumLayers;
    *c = TipoContagemDXF{};
    c->NumLayers = layers;
}

} // namespace

BibliotecaQuarnel::BibliotecaQuarnel() : BibliotecaQuarnel(PastaDoPrograma() + "/libquarnel32.so") {}

BibliotecaQuarnel::BibliotecaQuarnel(std::string caminho) : caminho_(std::move(caminho)) {}

BibliotecaQuarnel::~BibliotecaQuarnel()
{
    if (biblioteca_) dlclose(biblioteca_);
}

// avisou_ allows one message per object, whichever failure comes first.
void BibliotecaQuarnel::AvisaFalha(const std::string& erro)
{
    if (avisou_) return;
    avisou_ = true;
    Mostra(Msg::BibliotecaNaoCarregada, {erro});
}

bool BibliotecaQuarnel::Carregada()
{
    // tentouAbrir_ allows a single dlopen attempt here, so after a failure every later call
    // returns false at once.
    if (!tentouAbrir_) {
        tentouAbrir_ = true;
        // RTLD_NOW resolves all of the library's symbols at load, so unresolved dependencies fail
        // here rather than at a later call; RTLD_LOCAL keeps its symbols out of the global
        // namespace.
        biblioteca_ = dlopen(caminho_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca_) {
            const char* erro = dlerror();
            AvisaFalha(erro ? erro : caminho_);
        }
    }
    return biblioteca_ != nullptr;
}

void* BibliotecaQuarnel::Simbolo(Indice indice)
{
    // A cached pointer skips the load check and dlsym on every later call.
    if (funcoes_[indice]) return funcoes_[indice];
    if (!Carregada()) return nullptr;
    // Clears any pending error so that the dlerror below reports only this lookup.
    dlerror();
    void* f = dlsym(biblioteca_, kNomes[indice]);
    if (!f) {
        const char* erro = dlerror();
        AvisaFalha(erro ? erro : kNomes[indice]);
        return nullptr;
    }
    // Only successes are cached, so a missing symbol is looked up again on every call, though
    // avisou_ keeps those calls silent.
    funcoes_[indice] = f;
    return f;
}

QuarnelDXF BibliotecaQuarnel::cria(const std::string& nomeArquivo)
{
    auto f = Funcao<decltype(&::cria)>(kCria);
    return f ? f(nomeArquivo.c_str()) : nullptr;
}

void BibliotecaQuarnel::Destroi(QuarnelDXF h)
{
    if (auto f = Funcao<decltype(&::Destroi)>(kDestroi)) f(h);
}

void BibliotecaQuarnel::Identifica2(TipoIdentificacaoDXF* identificacao, QuarnelDXF h)
{
    if (auto f = Funcao<decltype(&::Identifica2)>(kIdentifica2)) return f(identificacao, h);
    // Without the function, the structure is zeroed and Versao is set to -1.
    if (!identificacao) return;
    *identificacao = TipoIdentificacaoDXF{};
    identificacao->Versao = -1;
}

int32_t BibliotecaQuarnel::Conta_Layers(QuarnelDXF h)
{
    auto f = Funcao<decltype(&::Conta_Layers)>(kContaLayers);
    // A missing function reports -1 layers.
    return f ? f(h) : -1;
}

int32_t BibliotecaQuarnel::Le_Layers2(QuarnelDXF h, void** layers)
{
    auto f = Funcao<decltype(&::Le_Layers2)>(kLeLayers2);
    return f ? f(h, layers) : -1;
}

void BibliotecaQuarnel::CopiaLayers(QuarnelDXF h, TipoLayerDXF* layers)
{
    if (auto f = Funcao<decltype(&::CopiaLayers)>(kCopiaLayers)) f(h, layers);
}

void BibliotecaQuarnel::PosicionaLayers(QuarnelDXF h, const TipoLayerDXF* layers)
{
    if (auto f = Funcao<decltype(&::PosicionaLayers)>(kPosicionaLayers)) f(h, layers);
}

int32_t BibliotecaQuarnel::Conta_Blocks(QuarnelDXF h)
{
    auto f = Funcao<decltype(&::Conta_Blocks)>(kContaBlocks);
    return f ? f(h) : -1;
}

void BibliotecaQuarnel::CopiaBlocks(QuarnelDXF h, TipoBlocoDXF* blocos)
{
    if (auto f = Funcao<decltype(&::CopiaBlocks)>(kCopiaBlocks)) f(h, blocos);
}

void BibliotecaQuarnel::Le_DXF2(TipoContagemDXF* contagem, QuarnelDXF h, const QuarnelProgresso* progresso,
                                int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin,
                                float* zmax)
{
    if (auto f = Funcao<decltype(&::Le_DXF2)>(kLeDXF2)) return f(contagem, h, progresso, xmin, xmax, ymin, ymax, zmin, zmax);
    ZeraContagem(contagem);
}

void BibliotecaQuarnel::Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso, int32_t* xmin,
                                int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax)
{
    if (auto f = Funcao<decltype(&::Le_DXF3)>(kLeDXF3)) return f(contagem, h, progresso, xmin, xmax, ymin, ymax, zmin, zmax);
    ZeraContagem(contagem);
}

void BibliotecaQuarnel::Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers,
                                float* progresso, int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax,
                                float* zmin, float* zmax)
{
    if (auto f = Funcao<decltype(&::Le_DXF4)>(kLeDXF4))
        return f(contagem, h, layers, progresso, xmin, xmax, ymin, ymax, zmin, zmax);
    ZeraContagem(contagem);
}

void BibliotecaQuarnel::Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const std::string& nomeBloco,
                                    int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax)
{
    if (auto f = Funcao<decltype(&::Le_DXFBlock)>(kLeDXFBlock))
        return f(contagem, h, nomeBloco.c_str(), xmin, xmax, ymin, ymax);
    ZeraContagem(contagem);
}

void BibliotecaQuarnel::Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos,
                                     TipoLinhaDXF* linhas, TipoCirculoDXF* circulos, TipoTextoDXF* textos,
                                     TipoVerticeDXF* vertices, TipoPontoDXF* pontos)
{
    if (auto f = Funcao<decltype(&::Le_Entidades)>(kLeEntidades))
        f(h, polilinhas, arcos, linhas, circulos, textos, vertices, pontos);
}

void BibliotecaQuarnel::Limpa(QuarnelDXF h)
{
    if (auto f = Funcao<decltype(&::Limpa)>(kLimpa)) f(h);
}

int32_t BibliotecaQuarnel::ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                       float* cota)
{
    if (auto f = Funcao<decltype(&::ChecaCotaD3)>(kChecaCotaD3)) return f(h, x, y, raioMetros, direcoes, cota);
    if (cota) *cota = 0;
    return 0;
}

uint8_t BibliotecaQuarnel::ChecaCotaD2(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes,
                                       float* cota)
{
    if (auto f = Funcao<decltype(&::ChecaCotaD2)>(kChecaCotaD2)) return f(h, x, y, raioMetros, direcoes, cota);
    if (cota) *cota = 0;
    return 0;
}

int32_t BibliotecaQuarnel::Estado_Leitura(QuarnelDXF h)
{
    auto f = Funcao<decltype(&::Estado_Leitura)>(kEstadoLeitura);
    // A missing function reports state -2.
    return f ? f(h) : -2;
}

std::string BibliotecaQuarnel::Mensagem_Leitura(QuarnelDXF h)
{
    auto f = Funcao<decltype(&::Mensagem_Leitura)>(kMensagemLeitura);
    if (!f) return {};
    // The first call, with no buffer, asks for the length. For n = 5 a 6-character string takes
    // the text and its terminator, and the last character is then cut off, leaving 5.
    const int32_t n = f(h, nullptr, 0);
    std::string texto(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    f(h, texto.data(), static_cast<int32_t>(texto.size()));
    texto.resize(texto.size() - 1);
    return texto;
}

int32_t BibliotecaQuarnel::Entidades_Ignoradas(QuarnelDXF h)
{
    auto f = Funcao<decltype(&::Entidades_Ignoradas)>(kEntidadesIgnoradas);
    // A missing function reports that no entities were ignored.
    return f ? f(h) : 0;
}

void BibliotecaQuarnel::Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx)
{
    if (auto f = Funcao<decltype(&::Define_Processa_Mensagens)>(kDefineProcessaMensagens)) f(processa, ctx);
}

float BibliotecaQuarnel::soma(float a, float b)
{
    auto f = Funcao<decltype(&::soma)>(kSoma);
    return f ? f(a, b) : 0.0f;
}

std::string BibliotecaQuarnel::le_string(const std::string& texto)
{
    auto f = Funcao<decltype(&::le_string)>(kLeString);
    return f ? std::string(f(texto.c_str())) : std::string();
}

void BibliotecaQuarnel::transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela)
{
    if (auto f = Funcao<decltype(&::transposta)>(kTransposta)) f(matriz, n, m, cancela);
}

int32_t BibliotecaQuarnel::LUDCMP1(double* matriz, int32_t n, int32_t tamanho, int16_t* indx)
{
    auto f = Funcao<decltype(&::LUDCMP1)>(kLUDCMP1);
    // The export takes one more argument than this wrapper exposes, and 0 is always passed there.
    return f ? f(matriz, n, 0, tamanho, indx) : 0;
}

void BibliotecaQuarnel::Letra_Coord(TipoLetraVetorial* letra, int32_t codigo)
{
    if (auto f = Funcao<decltype(&::Letra_Coord)>(kLetraCoord)) return f(letra, codigo);
    if (letra) *letra = TipoLetraVetorial{};
}

bool BibliotecaQuarnel::CarregadaEmSilencio()
{
    // A failed try here leaves the warning to the first real use.
    if (!biblioteca_ && !tentouAbrir_) {
        biblioteca_ = dlopen(caminho_.c_str(), RTLD_NOW | RTLD_LOCAL);
        // Only success is recorded, so after a silent failure tentouAbrir_ stays false and
        // Carregada still makes its own attempt and shows the warning.
        tentouAbrir_ = biblioteca_ != nullptr;
    }
    return biblioteca_ != nullptr;
}

void BibliotecaQuarnel::Define_Bits_Tela(int32_t bitsPorPixel)
{
    // Returns before any lookup when the library is absent, so this call never shows the load
    // warning.
    if (!CarregadaEmSilencio()) return;
    if (auto f = Funcao<decltype(&::Define_Bits_Tela)>(kDefineBitsTela)) f(bitsPorPixel);
}

int32_t BibliotecaQuarnel::GetColorsCount()
{
    // Asked once at start-up: a missing library answers the common true-colour count without a word.
    if (!CarregadaEmSilencio()) return 16777216;
    auto f = Funcao<decltype(&::GetColorsCount)>(kGetColorsCount);
    // 16777216 is 2^24, the count for 24-bit colour, and it is also used when only this symbol is
    // missing.
    return f ? f() : 16777216;
}

InterfaceQuarnel& Quarnel()
{
    if (g_instalada) return *g_instalada;
    // The function-local static is built on first use, and its destructor calls dlclose at program
    // exit.
    static BibliotecaQuarnel arquivo;
    return arquivo;
}

// The caller keeps ownership and must keep the object alive while it is installed; nothing here
// deletes it.
void InstalaQuarnel(InterfaceQuarnel* biblioteca) { g_instalada = biblioteca; }

int32_t CoresDaTela(int32_t bitsPorPixel)
{
    // Both calls go to whichever implementation Quarnel returns at that moment, and the bit depth
    // is passed before the count is asked.
    Quarnel().Define_Bits_Tela(bitsPorPixel);
    return Quarnel().GetColorsCount();
}
