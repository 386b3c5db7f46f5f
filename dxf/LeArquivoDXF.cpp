#include "dxf/LeArquivoDXF.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "dxf/BibliotecaQuarnel.h"
#include "dxf/PontosCotados.h"
#include "dxf/TextosDXF.h"
#include "platform/Dialogos.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

class EscolhaSilenciosa : public EscolhaLayersDXF {
public:
    bool Escolhe(PedidoLayers&) override { return true; }
};

EscolhaLayersDXF* g_escolha = nullptr;

const char* TituloDoTipo(int16_t tipo)
{
    switch (tipo) {
    case DXFTipoRuas: return "DXF Complementos - Seleção de Layers ";
    case DXFTipoTopografia: return "DXF Topografia - Seleção de Layers ";
    default: return "DXF Pontos Cotados - Seleção de Layers ";
    }
}

void AvisaErroDXF(const std::string& caminho)
{
    Mostra(Msg::ArquivoDXFComErro, {caminho});
}

// The library's turn to the window while it parses: timers and painting run
// (the progress bar, a pending redraw of the stores as they were), user input
// waits. At most one turn every 30 ms so that small entities do not pay for it.
void ProcessaMensagens(void* contexto) { static_cast<AndamentoDXF*>(contexto)->Turno(); }

// The library's turns to the window go through `andamento` while this lives.
class TurnosDaBiblioteca {
public:
    explicit TurnosDaBiblioteca(AndamentoDXF& andamento)
    {
        Quarnel().Define_Processa_Mensagens(&ProcessaMensagens, &andamento);
    }
    ~TurnosDaBiblioteca() { Quarnel().Define_Processa_Mensagens(nullptr, nullptr); }
    TurnosDaBiblioteca(const TurnosDaBiblioteca&) = delete;
    TurnosDaBiblioteca& operator=(const TurnosDaBiblioteca&) = delete;
};

// Marks the load as running for its whole length, however it ends.
class LeituraEmAndamento {
public:
    LeituraEmAndamento() { LeituraDXFEmAndamento = true; }
    ~LeituraEmAndamento() { LeituraDXFEmAndamento = false; }
};

// Frees a handle no store holds any more.
void DescartaLeitor(QuarnelDXF h)
{
    if (!h) return;
    if (h == DXFRuas.Leitor || h == DXFTopografia.Leitor || h == DXFPontosCotados.Leitor) return;
    Quarnel().Destroi(h);
}

bool EscolheLayers(int16_t tipo, const std::string& caminho, bool automatico)
{
    if (automatico) {
        RestauraSelecaoLayers();
        return true;
    }
    PedidoLayers pedido = MontaPedidoLayers(tipo, caminho);
    if (!EscolhaLayers().Escolhe(pedido)) return false;
    for (std::size_t i = 0; i < DXFLido.Layers.size(); ++i)
        DXFLido.Layers[i].Excluido = i < pedido.marcados.size() && pedido.marcados[i] ? 0 : -1;
    NivelRedesenho = 2;
    return true;
}

int32_t SomaEntidades(const TipoContagemDXF& c)
{
    return c.NumPolilinhas + c.NumArcos + c.NumLinhas + c.NumCirculos + c.NumTextos + c.NumVertices + c.NumPontos;
}

template <class T>
void Dimensiona(std::vector<T>& v, int32_t n)
{
    v.assign(static_cast<std::size_t>(std::max(n, int32_t{0})) + 1, T{});
}

// The store becomes the staging record with its entities copied out of the library.
void SubstituiArquivo(TipoArquivoDXF& arquivo)
{
    AmpulhetaNaTela ampulheta;
    InterfaceQuarnel& q = Quarnel();
    const QuarnelDXF anterior = arquivo.Leitor;
    arquivo = DXFLido;
    // What the plan kept of the previous drawing goes with it.
    arquivo.CaixasPolilinhas.clear();
    const TipoContagemDXF& c = arquivo.Contagem;
    Dimensiona(arquivo.Polilinhas, c.NumPolilinhas);
    Dimensiona(arquivo.Arcos, c.NumArcos);
    Dimensiona(arquivo.Linhas, c.NumLinhas);
    Dimensiona(arquivo.Circulos, c.NumCirculos);
    Dimensiona(arquivo.Textos, c.NumTextos);
    Dimensiona(arquivo.Vertices, c.NumVertices);
    Dimensiona(arquivo.Pontos, c.NumPontos);
    q.Le_Entidades(arquivo.Leitor, arquivo.Polilinhas.data(), arquivo.Arcos.data(), arquivo.Linhas.data(),
                   arquivo.Circulos.data(), arquivo.Textos.data(), arquivo.Vertices.data(), arquivo.Pontos.data());
    q.Limpa(arquivo.Leitor);
    if (anterior != arquivo.Leitor) DescartaLeitor(anterior);
}

// The parse with the progress shown; false on a read error.
bool LeEntidades()
{
    InterfaceQuarnel& q = Quarnel();
    AmpulhetaNaTela ampulheta;
    AndamentoDXF andamento;
    TurnosDaBiblioteca turnos(andamento);
    q.Le_DXF3(&DXFLido.Contagem, DXFLido.Leitor, &FracaoLeituraDXF, &DXFLido.Xmin, &DXFLido.Xmax, &DXFLido.Ymin,
              &DXFLido.Ymax, &DXFLido.Zmin, &DXFLido.Zmax);
    return q.Estado_Leitura(DXFLido.Leitor) != -2;
}

// Reader, identification, layer count and the layers copied into DXFLido.
// The count reads up to the layer table, or the whole file when it has none,
// so the hourglass and the progress show from the start, before the first
// byte is read. The count: -1 not a DXF, 0 nothing to read, else the layers.
int32_t LeLayersDoArquivo(const std::string& caminho)
{
    InterfaceQuarnel& q = Quarnel();
    AmpulhetaNaTela ampulheta;
    AndamentoDXF andamento;
    TurnosDaBiblioteca turnos(andamento);
    DXFLido.Leitor = q.cria(caminho);
    // Without the library nothing can be read; it has said why.
    if (!DXFLido.Leitor) return 0;
    q.Identifica2(&DXFLido.Identificacao, DXFLido.Leitor);
    const int32_t numLayers = q.Conta_Layers(DXFLido.Leitor);
    if (numLayers <= 0) return numLayers;
    // The library keeps this array's address until the parse: it is not resized before.
    DXFLido.Layers.assign(static_cast<std::size_t>(numLayers), TipoLayerDXF{});
    q.CopiaLayers(DXFLido.Leitor, DXFLido.Layers.data());
    return numLayers;
}

int16_t LeConfirmado(int16_t tipo, const std::string& caminho)
{
    if (!LeEntidades()) {
        // A damaged file found during the parse: nothing of it replaces the drawing.
        SelecaoLayersConfirmada = 0;
        AvisaErroDXF(caminho);
        DescartaLeitor(DXFLido.Leitor);
        DXFLido.Leitor = nullptr;
        return 0;
    }
    const int16_t lido = SomaEntidades(DXFLido.Contagem) >= 1 ? -1 : 0;
    SubstituiArquivo(ArquivoDXFDoTipo(tipo));
    if (tipo == DXFTipoPontosCotados) EsquecePontoCotadoMarcado();
    if (const int32_t ignoradas = Quarnel().Entidades_Ignoradas(DXFLido.Leitor); ignoradas > 0)
        Mostra(Msg::EntidadesDXFIgnoradas, {std::to_string(ignoradas)});
    return lido;
}

} // namespace

AndamentoDXF::AndamentoDXF()
{
    FracaoLeituraDXF = 0;
    Janela().IniciaTimer(TimerJanela::Timer1);
    // A first turn at once: the progress bar and the pointer show before the
    // step's first long stretch, not 30 ms into it.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    relogio_.start();
}

AndamentoDXF::~AndamentoDXF() { Janela().ParaTimer(TimerJanela::Timer1); }

void AndamentoDXF::Avanca(float fracao)
{
    FracaoLeituraDXF = fracao;
    Turno();
}

void AndamentoDXF::Turno()
{
    if (relogio_.elapsed() < 30) return;
    relogio_.restart();
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void InstalaEscolhaLayersDXF(EscolhaLayersDXF* escolha) { g_escolha = escolha; }

EscolhaLayersDXF& EscolhaLayers()
{
    static EscolhaSilenciosa silenciosa;
    return g_escolha ? *g_escolha : silenciosa;
}

namespace {

// The two records are the same in the 114 bytes the network file holds of them.
bool MesmoLayerNoArquivo(const TipoLayerDXF& a, const TipoLayerDXF& b)
{
    return std::memcmp(a.Nome, b.Nome, sizeof a.Nome) == 0 && a.Congelado == b.Congelado &&
           a.Desligado == b.Desligado && a.Travado == b.Travado && a.Excluido == b.Excluido && a.Cor == b.Cor &&
           std::memcmp(a.TipoLinha, b.TipoLinha, sizeof a.TipoLinha) == 0;
}

} // namespace

ReferenciaDXFGravada ReferenciaDXFDoTipo(int16_t tipo)
{
    return {CaminhoDXFDoTipo(tipo), ArquivoDXFDoTipo(tipo).Layers};
}

void MarcaRedeSeReferenciaDXFMudou(int16_t tipo, const ReferenciaDXFGravada& antes)
{
    const std::vector<TipoLayerDXF>& layers = ArquivoDXFDoTipo(tipo).Layers;
    const bool mesma = CaminhoDXFDoTipo(tipo) == antes.Caminho &&
                       std::equal(layers.begin(), layers.end(), antes.Layers.begin(), antes.Layers.end(),
                                  MesmoLayerNoArquivo);
    if (!mesma) RedeAlterada = -1;
}

void RestauraSelecaoLayers()
{
    const std::vector<TipoLayerDXF> lista = ArquivoDXFDoTipo(DestinoDXFLido).Layers;
    for (TipoLayerDXF& b : DXFLido.Layers) {
        b.Excluido = -1;
        const std::string nome = ShortStringParaTexto(b.Nome);
        for (const TipoLayerDXF& c : lista)
            if (ShortStringParaTexto(c.Nome) == nome) b.Excluido = c.Excluido;
    }
}

PedidoLayers MontaPedidoLayers(int16_t tipo, const std::string& caminho)
{
    const TipoArquivoDXF& arquivo = ArquivoDXFDoTipo(tipo);
    const std::size_t n = DXFLido.Layers.size();
    PedidoLayers p;
    p.titulo = TituloDoTipo(tipo);
    p.arquivo = AbreviaCaminho(caminho, 45);
    if (QString::fromStdString(caminho).size() >= 46) p.dica = caminho;
    p.versao = "Versão: " + ShortStringParaTexto(DXFLido.Identificacao.Descricao);
    p.tipo = std::string("Tipo: ") + (DXFLido.Identificacao.Binario != 0 ? "binário" : "ASCII");
    p.marcados.assign(n, arquivo.Layers.empty());
    p.marcasReset.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        p.nomes.push_back(ShortStringParaTexto(DXFLido.Layers[i].Nome));
        if (i < arquivo.Layers.size()) {
            p.marcados[i] = arquivo.Layers[i].Excluido == 0;
            p.marcasReset[i] = arquivo.Layers[i].Excluido == 0 ? 1 : 0;
        }
    }
    return p;
}

int16_t LeArquivoDXF(int16_t tipo, const std::string& caminho, bool automatico)
{
    if (LeituraDXFEmAndamento || !ExisteArquivo(caminho)) {
        if (!LeituraDXFEmAndamento) SelecaoLayersConfirmada = 0;
        return 0;
    }
    LeituraEmAndamento emAndamento;
    DestinoDXFLido = tipo;
    DXFLido.NomeArquivo = caminho;
    DXFLido.Leitor = nullptr;
    SelecaoLayersConfirmada = 0;
    if (LeLayersDoArquivo(caminho) <= 0) {
        if (!DXFLido.Leitor) return 0;
        AvisaErroDXF(caminho);
        DescartaLeitor(DXFLido.Leitor);
        DXFLido.Leitor = nullptr;
        DXFLido.Layers.clear();
        return 0;
    }
    int16_t resultado = 0;
    if (EscolheLayers(tipo, caminho, automatico)) {
        SelecaoLayersConfirmada = -1;
        resultado = LeConfirmado(tipo, caminho);
    } else {
        DescartaLeitor(DXFLido.Leitor);
        DXFLido.Leitor = nullptr;
    }
    if (!Janela().TimerAtivo(TimerJanela::DrawTimer)) Janela().IniciaTimer(TimerJanela::DrawTimer);
    return resultado;
}
