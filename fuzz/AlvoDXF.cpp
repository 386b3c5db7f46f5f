// Fuzz target: a DXF drawing. From memory, read through the library's exports
// in the program's order, the caller's arrays sized from the counts returned
// as the program sizes them; then a block, a parse of the chosen layers, a
// parse with a progress callback, and elevation queries on the kept arrays.
// Then from a file, opened as the program opens it as each kind of drawing
// (layer choice, parse, the store replaced, spot heights assigned), through
// the library file beside this program, and a node's elevation asked of them.

#include "base/GlobaisDXF.h"
#include "dxf/CotasTerreno.h"
#include "dxf/EscolhaLayersDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "fuzz/AmbienteFuzz.h"
#include "quarnel32/Quarnel32.h"
#include "quarnel32/TDXF.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

size_t Tamanho(int32_t n) { return static_cast<size_t>(std::max(n, 0)) + 1; }

struct Entidades {
    explicit Entidades(const TipoContagemDXF& c)
        : p(Tamanho(c.NumPolilinhas)), a(Tamanho(c.NumArcos)), l(Tamanho(c.NumLinhas)), ci(Tamanho(c.NumCirculos)),
          t(Tamanho(c.NumTextos)), v(Tamanho(c.NumVertices)), pt(Tamanho(c.NumPontos))
    {
    }
    std::vector<TipoPolilinhaDXF> p;
    std::vector<TipoArcoDXF> a;
    std::vector<TipoLinhaDXF> l;
    std::vector<TipoCirculoDXF> ci;
    std::vector<TipoTextoDXF> t;
    std::vector<TipoVerticeDXF> v;
    std::vector<TipoPontoDXF> pt;
};

void Consulta(QuarnelDXF h, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    float cota = 0;
    const int64_t xm = (int64_t{xmin} + xmax) / 2, ym = (int64_t{ymin} + ymax) / 2;
    ChecaCotaD3(h, static_cast<int32_t>(xm), static_cast<int32_t>(ym), 100, 8, &cota);
    ChecaCotaD3(h, xmin, ymax, 1e6f, 3, &cota);
    ChecaCotaD2(h, static_cast<int32_t>(xm), static_cast<int32_t>(ym), 100, 4, &cota);
}

// The user's ticks in the layer dialog, drawn from the input's last byte.
class EscolhaDaEntrada : public EscolhaLayersDXF {
public:
    uint8_t semente = 0;
    bool Escolhe(PedidoLayers& pedido) override
    {
        for (size_t i = 0; i < pedido.marcados.size(); ++i)
            pedido.marcados[i] = ((semente >> (i % 8)) & 1) == 0;
        return true;
    }
};

// The drawing opened as each kind, as File > "Lê DXF..." does.
void AbreComoOPrograma(const uint8_t* dados, size_t tamanho)
{
    static EscolhaDaEntrada escolha;
    static const bool instalada = (InstalaEscolhaLayersDXF(&escolha), true);
    (void)instalada;
    escolha.semente = tamanho > 0 ? dados[tamanho - 1] : 0;
    const std::string caminho = GravaEntradaFuzz("desenho.dxf", dados, tamanho);
    for (int16_t tipo : {DXFTipoTopografia, DXFTipoRuas, DXFTipoPontosCotados}) {
        LeArquivoDXF(tipo, caminho, false);
        const TipoArquivoDXF& lido = ArquivoDXFDoTipo(tipo);
        float cota = 0;
        CotaDoTerreno((int64_t{lido.Xmin} + lido.Xmax) / 2.0, (int64_t{lido.Ymin} + lido.Ymax) / 2.0, cota);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    AbreComoOPrograma(dados, tamanho);
    Define_Processa_Mensagens([](void*) {}, nullptr);
    QuarnelDXF h = CriaDXFNaMemoria(std::string(reinterpret_cast<const char*>(dados), tamanho));
    TipoIdentificacaoDXF id{};
    Identifica2(&id, h);

    const int32_t numLayers = Conta_Layers(h);
    std::vector<TipoLayerDXF> layers(Tamanho(numLayers));
    CopiaLayers(h, layers.data());
    if (numLayers > 1) layers[1].Excluido = -1;  // the user's choice, read by every later parse

    const int32_t numBlocos = Conta_Blocks(h);
    std::vector<TipoBlocoDXF> blocos(Tamanho(numBlocos));
    CopiaBlocks(h, blocos.data());

    TipoContagemDXF c{};
    float progresso = 0, zmin = 0, zmax = 0;
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Le_DXF3(&c, h, &progresso, &xmin, &xmax, &ymin, &ymax, &zmin, &zmax);
    Entidades e(c);
    Le_Entidades(h, e.p.data(), e.a.data(), e.l.data(), e.ci.data(), e.t.data(), e.v.data(), e.pt.data());
    Consulta(h, xmin, xmax, ymin, ymax);
    Limpa(h);
    Consulta(h, xmin, xmax, ymin, ymax);

    if (numBlocos > 0) {
        const std::string nome(reinterpret_cast<const char*>(blocos[numBlocos - 1].Nome + 1),
                               std::min<size_t>(blocos[numBlocos - 1].Nome[0], 50));
        TipoContagemDXF b{};
        Le_DXFBlock(&b, h, nome.c_str(), &xmin, &xmax, &ymin, &ymax);
    }

    // The layers the user ticked, given with the parse.
    for (size_t i = 0; i + 1 < layers.size(); ++i) layers[i].Excluido = (dados[i % tamanho] & 1) ? -1 : 0;
    TipoContagemDXF c4{};
    Le_DXF4(&c4, h, layers.data(), &progresso, &xmin, &xmax, &ymin, &ymax, &zmin, &zmax);

    // A second parse forgets the caller's arrays; the progress goes to a callback.
    QuarnelProgresso barra{nullptr, [](void*, int32_t) {}};
    TipoContagemDXF c2{};
    Le_DXF2(&c2, h, &barra, &xmin, &xmax, &ymin, &ymax, &zmin, &zmax);
    Entidades e2(c2);
    Le_Entidades(h, e2.p.data(), e2.a.data(), e2.l.data(), e2.ci.data(), e2.t.data(), e2.v.data(), e2.pt.data());
    Consulta(h, xmin, xmax, ymin, ymax);
    Destroi(h);
    return 0;
}
