// The library's exports. Each one guards itself: a null handle or argument
// takes the export's failure value, and no exception crosses the boundary.

#include "quarnel32/Quarnel32.h"

#include "quarnel32/Matriz.h"
#include "quarnel32/Mensagens.h"
#include "quarnel32/TDXF.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// The handle is the TDXF pointer returned by cria or CriaDXFNaMemoria; it is cast without any
// check.
TDXF* Objeto(QuarnelDXF h) { return static_cast<TDXF*>(h); }

// Failure value of the parses: the seven counts 0, the eighth Long left alone.
void Zera(TipoContagemDXF* c)
{
    if (!c) return;
    // NumLayers is saved and restored because TipoContagemDXF{} would zero it along with the seven
    // counts.
    const int32_t layers = c->NumLayers;
    *c = TipoContagemDXF{};
    c->NumLayers = layers;
}

// A parse ended by an exception: zero counts and a read error, never an empty drawing read well.
void FalhaLeitura(QuarnelDXF h, TipoContagemDXF* c) noexcept
{
    Zera(c);
    if (!h) return;
    // Must be called from inside a catch block: the bare throw rethrows the exception being
    // handled, so bad_alloc can be told apart from any other failure.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        Objeto(h)->RegistraFalha("memória insuficiente para ler o desenho");
    } catch (...) {
        Objeto(h)->RegistraFalha("a leitura foi interrompida");
    }
}

template <typename T>
void Escreve(T* destino, T valor)
{
    // A null output pointer means the caller does not want that value.
    if (destino) *destino = valor;
}

// Parse of a whole file or a block; writes the extents the parse gathered.
std::array<int32_t, 7> Analisa(TDXF& dxf, const std::string& bloco, int32_t* xmin, int32_t* xmax, int32_t* ymin,
                               int32_t* ymax, float* zmin, float* zmax)
{
    ExtensaoDXF e;
    bool escrita = false;
    const auto contagens = dxf.LeDXF(bloco, e, escrita);
    // The extents are written only when the parse reports it gathered some; otherwise the caller's
    // variables keep their values.
    if (escrita) {
        Escreve(xmin, e.xmin);
        Escreve(xmax, e.xmax);
        Escreve(ymin, e.ymin);
        Escreve(ymax, e.ymax);
        Escreve(zmin, e.zmin);
        Escreve(zmax, e.zmax);
    }
    // The order is polylines, arcs, lines, circles, texts, vertices, points, as Le_DXF2 unpacks
    // it.
    return contagens;
}

} // namespace

extern "C" {

// A null name becomes an empty one. Any exception from allocation or construction gives a null
// handle.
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
    // A null handle still fills the record: size 0, version -1, not binary, and an empty 50-byte
    // description.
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

// Returns -1 for a null handle or on any exception.
int32_t Le_Layers2(QuarnelDXF h, void** layers) try {
    return h ? Objeto(h)->LeLayers(layers) : -1;
} catch (...) {
    return -1;
}

// The null layer array asks only for the count.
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
    // The counts come back through Analisa rather than from the object, so the eighth field is
    // kept.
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
    FalhaLeitura(h, contagem);
}

void Le_DXF3(TipoContagemDXF* contagem, QuarnelDXF h, float* progresso, int32_t* xmin, int32_t* xmax,
             int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) try {
    if (!h) return Zera(contagem);
    TDXF& dxf = *Objeto(h);
    dxf.DefineProgresso(progresso);
    dxf.DefineBarra(nullptr);
    Analisa(dxf, {}, xmin, xmax, ymin, ymax, zmin, zmax);
    // Unlike Le_DXF2, this copies the object's whole count record, including the eighth field.
    Escreve(contagem, dxf.Contagem());
} catch (...) {
    FalhaLeitura(h, contagem);
}

void Le_DXF4(TipoContagemDXF* contagem, QuarnelDXF h, const TipoLayerDXF* layers, float* progresso,
             int32_t* xmin, int32_t* xmax, int32_t* ymin, int32_t* ymax, float* zmin, float* zmax) try {
    if (!h) return Zera(contagem);
    // The layers are positioned before the parse. Le_DXF3 then catches its own exceptions, so this
    // catch only sees those from PosicionaLayersDe.
    Objeto(h)->PosicionaLayersDe(layers);
    Le_DXF3(contagem, h, progresso, xmin, xmax, ymin, ymax, zmin, zmax);
} catch (...) {
    FalhaLeitura(h, contagem);
}

void Le_DXFBlock(TipoContagemDXF* contagem, QuarnelDXF h, const char* nomeBloco, int32_t* xmin, int32_t* xmax,
                 int32_t* ymin, int32_t* ymax) try {
    if (!h) return Zera(contagem);
    TDXF& dxf = *Objeto(h);
    // An empty name would mean the whole section: no block has it.
    const std::string bloco = nomeBloco && *nomeBloco ? nomeBloco : std::string(1, '\0');
    // No elevation range is asked for a block, so zmin and zmax are skipped.
    Analisa(dxf, bloco, xmin, xmax, ymin, ymax, nullptr, nullptr);
    Escreve(contagem, dxf.Contagem());
} catch (...) {
    FalhaLeitura(h, contagem);
}

void Le_Entidades(QuarnelDXF h, TipoPolilinhaDXF* polilinhas, TipoArcoDXF* arcos, TipoLinhaDXF* linhas,
                  TipoCirculoDXF* circulos, TipoTextoDXF* textos, TipoVerticeDXF* vertices,
                  TipoPontoDXF* pontos) try {
    if (h) Objeto(h)->CopiaEntidadesPara(polilinhas, arcos, linhas, circulos, textos, vertices, pontos);
} catch (...) {
}

void Limpa(QuarnelDXF h)
{
    // There is no try here, unlike the other exports.
    if (h) Objeto(h)->LimpaEntidades();
}

int32_t ChecaCotaD3(QuarnelDXF h, int32_t x, int32_t y, float raioMetros, int32_t direcoes, float* cota) try {
    float valor = 0;
    // The last argument to ChecaCota is the only difference from ChecaCotaD2.
    const bool achou = h && Objeto(h)->ChecaCota(x, y, raioMetros, direcoes, true, valor);
    // The elevation is written even when nothing is found: 0 for a null handle, otherwise whatever
    // ChecaCota left in valor.
    Escreve(cota, valor);
    // -1 means found; ChecaCotaD2 reports the same thing as 1.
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

// A null handle reads as LeituraNaoDXF.
int32_t Estado_Leitura(QuarnelDXF h) { return h ? Objeto(h)->Estado() : LeituraNaoDXF; }

int32_t Mensagem_Leitura(QuarnelDXF h, char* texto, int32_t tamanho)
{
    const std::string vazio;
    const std::string& m = h ? Objeto(h)->MensagemErro() : vazio;
    if (texto && tamanho > 0) {
        // At most tamanho - 1 bytes are copied, then a NUL is added. The full length is returned
        // so truncation can be seen. For example, a 40-byte message with tamanho 16 copies 15
        // bytes and returns 40.
        const size_t n = std::min(m.size(), static_cast<size_t>(tamanho - 1));
        std::memcpy(texto, m.data(), n);
        texto[n] = '\0';
    }
    return static_cast<int32_t>(m.size());
}

int32_t Entidades_Ignoradas(QuarnelDXF h) { return h ? Objeto(h)->Ignoradas() : 0; }

void Define_Processa_Mensagens(void (*processa)(void* ctx), void* ctx) { DefineProcessaMensagens(processa, ctx); }

float soma(float a, float b) { return a + b; }

// Returns the caller's own pointer, or a literal empty string for null.
const char* le_string(const char* texto) { return texto ? texto : ""; }

void transposta(double* matriz, int32_t n, int32_t m, const int16_t* cancela) try {
    // Any exception leaves the matrix as it was, because FormaEquacoesNormais writes it back only
    // after all its work.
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

// This is C++ only, outside the extern "C" block: the content is moved into a shared buffer with
// no file name. Unlike cria, it lets exceptions reach the caller.
QuarnelDXF CriaDXFNaMemoria(std::string conteudo)
{
    return new TDXF(OrigemBytes{{}, std::make_shared<const std::string>(std::move(conteudo))});
}

// ---------------------------------------------------------------------------
// Plane geometry, drawing and the stroke font, terrain grid, flood mapping and
// flood export.

#include "quarnel32/CampoTerreno.h"
#include "quarnel32/DesenhoDXF.h"
#include "quarnel32/ExportaInundacao.h"
#include "quarnel32/FonteVetorial.h"
#include "quarnel32/InundacaoRede.h"
#include "quarnel32/RotinasMath.h"

#include <atomic>

namespace {

TCampo* Campo(QuarnelCampo h) { return static_cast<TCampo*>(h); }
TRede* Rede(QuarnelRede h) { return static_cast<TRede*>(h); }

// Written by Define_Separador_Lista and read by ExportaInundacaoTXT; being atomic, the setter and
// an export on another thread do not race.
std::atomic<char> g_separadorLista{','};

} // namespace

extern "C" {

float Distancia_Cm(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The distance is narrowed to float for the caller.
    return static_cast<float>(Geometria::Distancia_Cm(x1, y1, x2, y2));
}

float Distancia_PontoReta(float* peX, float* peY, double m, float lx, float ly, float px, float py)
{
    const Geometria::PePerpendicular p = Geometria::Distancia_PontoReta(m, lx, ly, px, py);
    // The foot of the perpendicular is written only where the caller gives a place for it.
    Escreve(peX, static_cast<float>(p.x));
    Escreve(peY, static_cast<float>(p.y));
    return static_cast<float>(p.distancia);
}

void Intersecao_Retas(float* x, float* y, double m1, float x1, float y1, double m2, float x2, float y2)
{
    // When no intersection point comes back, x and y keep their values.
    if (const auto p = Geometria::Intersecao_Retas(m1, x1, y1, m2, x2, y2)) {
        Escreve(x, static_cast<float>(p->first));
        Escreve(y, static_cast<float>(p->second));
    }
}

int32_t Sinal(float valor) { return Geometria::Sinal(valor); }
double Inclinacao(float dx, float dy) { return Geometria::Inclinacao(dx, dy); }
double Angulo_Inclinacao(double m, float dx, float dy) { return Geometria::Angulo_Inclinacao(m, dx, dy); }
int32_t Quadrante(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return Geometria::Quadrante(x1, y1, x2, y2); }
float Menor_Valor(float a, float b) { return Geometria::Menor_Valor(a, b); }
float Maior_Valor(float a, float b) { return Geometria::Maior_Valor(a, b); }

void Desenha2(QuarnelDXF h, const QuarnelCanvas* canvas, int32_t xmin, int32_t xmax, int32_t ymin,
              int32_t ymax) try {
    if (h && canvas) Objeto(h)->Desenha(*canvas, xmin, xmax, ymin, ymax);
} catch (...) {
}

void Escreve2(QuarnelDXF /*h*/, const QuarnelCanvas* canvas, const uint8_t* texto, int32_t x, int32_t y,
              double altura, double angulo, double fatorLargura) try {
    // The text is length-prefixed: the first byte is the character count and the characters
    // follow, so {3, 'A', 'B', 'C'} draws "ABC". The handle is not used.
    if (canvas && texto) EscreveVetorial(*canvas, texto + 1, texto[0], x, y, altura, angulo, fatorLargura);
} catch (...) {
}

void Letra_Coord(TipoLetraVetorial* letra, int32_t codigo) { Escreve(letra, LetraVetorial(codigo)); }

int32_t GetColorsCount(void) { return ContaCoresTela(); }

void Define_Bits_Tela(int32_t bitsPorPixel) { DefineBitsTela(bitsPorPixel); }

QuarnelCampo cria_campo(void) try {
    return new TCampo;
} catch (...) {
    return nullptr;
}

void destroi_campo(QuarnelCampo campo)
{
    std::unique_ptr<TCampo> dono(Campo(campo));
}

void Atribui_Campo(QuarnelCampo campo, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float zmin, float zmax,
                   float celulaX, float celulaY, const float* cotas) try {
    if (campo) Campo(campo)->Atribui(xmin, xmax, ymin, ymax, zmin, zmax, celulaX, celulaY, cotas);
} catch (...) {
}

void CalculaGrid2(TipoDescricaoCampo* descricao, const QuarnelDXF* dxf1, const QuarnelDXF* dxf2, QuarnelCampo campo,
                  float* progresso, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float celulaX,
                  float celulaY) try {
    // A null field gets a zeroed description.
    if (!campo) {
        Escreve(descricao, TipoDescricaoCampo{});
        return;
    }
    // dxf1 and dxf2 point to handles; a null pointer, or a null handle behind one, means no
    // object.
    const TDXF* primeiro = dxf1 ? static_cast<const TDXF*>(*dxf1) : nullptr;
    const TDXF* segundo = dxf2 ? static_cast<const TDXF*>(*dxf2) : nullptr;
    Campo(campo)->Calcula(primeiro, segundo, progresso, xmin, xmax, ymin, ymax, celulaX, celulaY);
    Escreve(descricao, Campo(campo)->descricao);
} catch (...) {
    // Out of memory for the data points: no grid.
    if (campo) {
        // The field is left with no cells, and the description that goes with that is still
        // reported.
        Campo(campo)->SemCelulas();
        Escreve(descricao, Campo(campo)->descricao);
    }
}

void Le_Campo(QuarnelCampo campo, float* cotas)
{
    if (campo) Campo(campo)->LeCampo(cotas);
}

void Limpa_Campo(QuarnelCampo campo)
{
    // Frees the elevation values of the field only.
    if (campo) Campo(campo)->cotas.Libera();
}

int32_t cor_campo(QuarnelCampo campo, float valor) { return campo ? Campo(campo)->Cor(valor) : 0; }

// The field handle is not used; the cell comes from the coordinate, range and cell size alone.
int32_t CoordtoCel2(QuarnelCampo /*campo*/, int32_t coordenada, int32_t minimo, int32_t maximo, float celula)
{
    return CelulaDaCoordenada(coordenada, minimo, maximo, celula);
}

int64_t CelToCoord2(QuarnelCampo /*campo*/, double celula, double minimoMetros, float tamanho)
{
    // 0 stands in when CentroCelula gives no coordinate.
    return CentroCelula(celula, minimoMetros, tamanho).value_or(0);
}

void Cancela_Campo(QuarnelCampo campo)
{
    // Only sets the flag; the calculation decides when to read it.
    if (campo) Campo(campo)->cancelar = true;
}

QuarnelRede cria_rede(void) try {
    return new TRede;
} catch (...) {
    return nullptr;
}

void destroi_rede(QuarnelRede rede)
{
    std::unique_ptr<TRede> dono(Rede(rede));
}

void Atribui_Rede(QuarnelRede rede, int32_t numCadeias, const float* niveisMaximos, const float* niveisIniciais,
                  const int32_t* x, const int32_t* y, const int32_t* nosPorCadeia)
{
    // The whole network is replaced by one built from the caller's arrays.
    if (rede) *Rede(rede) = TRede{numCadeias, niveisMaximos, niveisIniciais, x, y, nosPorCadeia};
}

void CalculaInundacao(QuarnelCampo campo, float* progresso, const QuarnelRede* rede) try {
    // rede points to a handle, like dxf1 in CalculaGrid2.
    if (campo) CalculaInundacaoCampo(*Campo(campo), rede ? Rede(*rede) : nullptr, progresso);
} catch (...) {
    // A failed calculation leaves no partial flood results.
    if (campo) Campo(campo)->LimpaInundacao();
}

void Le_Inundacao(QuarnelCampo campo, float* niveisMaximos, float* niveisIniciais, int32_t* codigosMaximos,
                  int32_t* codigosIniciais, float* areaMaxima, float* areaInicial)
{
    if (!campo) return;
    TCampo& c = *Campo(campo);
    LeInundacaoCampo(c, niveisMaximos, niveisIniciais, codigosMaximos, codigosIniciais);
    // Each area to its own output, in the order of the arrays.
    Escreve(areaMaxima, c.areaMaxima);
    Escreve(areaInicial, c.areaInicial);
}

void Atribui_Inundacao(QuarnelCampo campo, float* niveisMaximos, float* niveisIniciais, int32_t* codigosMaximos,
                       int32_t* codigosIniciais)
{
    if (!campo) return;
    TCampo& c = *Campo(campo);
    // The field keeps the caller's arrays by pointer, not a copy, and the exports below need at
    // least one of the code arrays set.
    c.nivelMaximoChamador = niveisMaximos;
    c.nivelInicialChamador = niveisIniciais;
    c.codigoMaximoChamador = codigosMaximos;
    c.codigoInicialChamador = codigosIniciais;
}

void Limpa_Inundacao(QuarnelCampo campo)
{
    if (campo) Campo(campo)->LimpaInundacao();
}

int32_t ExportaInundacao(QuarnelCampo campo, const char* nomeArquivo) try {
    // -1 means written. A null field, a missing or empty name, no code arrays, or a failed write
    // all give 0.
    if (!campo || !nomeArquivo || !*nomeArquivo) return 0;
    const TCampo& c = *Campo(campo);
    if (!c.codigoInicialChamador && !c.codigoMaximoChamador) return 0;
    return GravaInundacaoDXF(c, nomeArquivo) ? -1 : 0;
} catch (...) {
    return 0;
}

int32_t ExportaInundacaoTXT(QuarnelCampo campo, const char* nomeArquivo) try {
    if (!campo || !nomeArquivo || !*nomeArquivo) return 0;
    const TCampo& c = *Campo(campo);
    if (!c.codigoInicialChamador && !c.codigoMaximoChamador) return 0;
    // The separator is read at the moment of the call.
    return GravaInundacaoTXT(c, nomeArquivo, g_separadorLista) ? -1 : 0;
} catch (...) {
    return 0;
}

void Define_Separador_Lista(char separador) { g_separadorLista = separador; }

} // extern "C"
