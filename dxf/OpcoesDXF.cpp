/*
 * Moves the DXF options between the settings and a TipoPainelDXF that the panel's widgets show and
 * hand back. CarregaPainelDXF fills the panel and copies export options 1 to 6 and the scale into
 * OpcoesExportaDXFIniciais, and CancelaPainelDXF restores from that copy, so it relies on
 * CarregaPainelDXF having run when the panel opened. ConfirmaPainelDXF writes the panel back only
 * when LeEscalaDXF accepts the scale box. The legend and colour clicks change their settings at
 * once, which is why cancelling leaves them.
 */
#include "dxf/OpcoesDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/PontosCotados.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"

namespace {

// Kind of drawing of tabs 0 to 2.
constexpr int16_t TipoDaAba[3] = {DXFTipoTopografia, DXFTipoRuas, DXFTipoPontosCotados};

// Any non-zero setting shows as a ticked box, so a stored -1 and a stored 1 both give 1.
int16_t ValorCaixa(int16_t opcao) { return opcao != 0 ? 1 : 0; }

// The setting behind swatch `indice`; none for 3 and out of range.
int32_t* CorDoIndice(int indice)
{
    switch (indice) {
    case 0: return &CorPrincipalTopografia;
    case 1: return &CorSecundariaTopografia;
    case 2: return &CorPrincipalRuas;
    case 4: return &CorPontosCotados;
    case 5: return &CorPontosCotadosTexto;
    default: return nullptr;
    }
}

void CarregaExportacao(TipoPainelDXF& p)
{
    // Boxes 2, 3 and 6 export a loaded drawing, so they show unticked while their drawing is
    // absent, whatever the stored option.
    const bool topo = p.DesenhoCarregado[AbaTopografiaDXF];
    const bool ruas = p.DesenhoCarregado[AbaRuasDXF];
    const bool ptos = p.DesenhoCarregado[AbaPontosCotadosDXF];
    p.Exporta[1] = ValorCaixa(OpcoesExportaDXF[1]);
    p.Exporta[2] = ruas ? ValorCaixa(OpcoesExportaDXF[2]) : int16_t{0};
    p.Exporta[3] = topo ? ValorCaixa(OpcoesExportaDXF[3]) : int16_t{0};
    p.Exporta[4] = ValorCaixa(OpcoesExportaDXF[4]);
    p.Exporta[5] = ValorCaixa(OpcoesExportaDXF[5]);
    p.Exporta[6] = ptos ? ValorCaixa(OpcoesExportaDXF[6]) : int16_t{0};
    p.Exporta[7] = ValorCaixa(OpcoesExportaDXF[7]);
    p.Escala = TextoEscalaDXF(EscalaExportaDXF);
}

void CarregaExibicao(TipoPainelDXF& p)
{
    p.Legenda = IntervaloLegendas > 0;
    // A stored interval outside 1..3 selects no option.
    p.IntervaloLegenda = IntervaloLegendas >= 1 && IntervaloLegendas <= 3 ? IntervaloLegendas : int16_t{0};
    // Hidden wins over fast: a hidden topography shows 2 even when fast drawing is stored.
    p.OpTopo = ExibeDXFTopografia == 0 ? 2 : DesenhoRapidoTopografia != 0 ? 1 : 0;
    p.OpRuas = ExibeDXFRuas != 0 ? 0 : 1;
    p.OpPtos = ExibeDXFPontosCotados != 0 ? 0 : 1;
    p.TextoTopografia = TextosDXFTopografia != 0;
    p.TextoRuas = TextosDXFRuas != 0;
    p.TextoPontos = TextosDXFPontosCotados != 0;
    for (int i = 0; i < 6; ++i)
        if (const int32_t* cor = CorDoIndice(i)) p.Cores[static_cast<std::size_t>(i)] = *cor;
}

} // namespace

TipoPainelDXF CarregaPainelDXF()
{
    for (int i = 1; i <= 6; ++i) OpcoesExportaDXFIniciais.Opcoes[i] = OpcoesExportaDXF[i];
    OpcoesExportaDXFIniciais.Escala = EscalaExportaDXF;

    TipoPainelDXF p;
    p.DesenhoCarregado = {TemDXFTopografia != 0, TemDXFRuas != 0, TemDXFPontosCotados != 0};
    CarregaExportacao(p);
    CarregaExibicao(p);
    p.Aba = AbaExportaDXF;
    // Walking down from the last drawing tab, the last assignment wins, so the lowest loaded tab
    // is chosen: with streets and spot heights loaded, tab 1.
    for (int aba = AbaPontosCotadosDXF; aba >= AbaTopografiaDXF; --aba)
        if (p.DesenhoCarregado[static_cast<std::size_t>(aba)]) p.Aba = aba;
    return p;
}

bool ConfirmaPainelDXF(const TipoPainelDXF& p)
{
    // A refused scale stores nothing: the user corrects it in the open panel.
    const std::optional<int32_t> escala = LeEscalaDXF(p.Escala);
    if (!escala) {
        Mostra(Msg::EscalaDXFInvalida);
        return false;
    }
    for (int i = 1; i <= 7; ++i) OpcoesExportaDXF[i] = p.Exporta[i];
    EscalaExportaDXF = *escala;
    ExibeDXFTopografia = FlagParaInt16(p.OpTopo != 2);
    DesenhoRapidoTopografia = FlagParaInt16(p.OpTopo == 1);
    ExibeDXFRuas = FlagParaInt16(p.OpRuas == 0);
    ExibeDXFPontosCotados = FlagParaInt16(p.OpPtos == 0);
    TextosDXFTopografia = p.TextoTopografia ? 1 : 0;
    TextosDXFRuas = p.TextoRuas ? 1 : 0;
    TextosDXFPontosCotados = p.TextoPontos ? 1 : 0;
    SolicitaRedesenho(2);
    return true;
}

void RestauraOpcoesExportaDXF()
{
    for (int i = 1; i <= 6; ++i) OpcoesExportaDXF[i] = OpcoesExportaDXFIniciais.Opcoes[i];
    EscalaExportaDXF = OpcoesExportaDXFIniciais.Escala;
}

void CancelaPainelDXF()
{
    RestauraOpcoesExportaDXF();
    ExportacaoDXFCancelada = -1;
}

void ClicaLegendaDXF(TipoPainelDXF& p, bool marcada)
{
    p.Legenda = marcada;
    // Switching off clears the setting but leaves the panel's option as it was;
    // OpcoesLegendaHabilitadas disables it instead.
    if (!marcada) {
        IntervaloLegendas = 0;
        return;
    }
    // A legend switched on again keeps a stored interval of 1 to 3; only an out-of-range one
    // starts at 1, every 10 m.
    if (IntervaloLegendas < 1 || IntervaloLegendas > 3) IntervaloLegendas = 1;
    p.IntervaloLegenda = IntervaloLegendas;
}

void ClicaIntervaloLegendaDXF(TipoPainelDXF& p, int16_t intervalo)
{
    // An option outside 1..3 changes neither the setting nor the panel.
    if (intervalo < 1 || intervalo > 3) return;
    IntervaloLegendas = intervalo;
    p.IntervaloLegenda = intervalo;
}

bool EscolheCorPainelDXF(TipoPainelDXF& p, int indice)
{
    int32_t* cor = CorDoIndice(indice);
    // Swatch 3 and unknown indices return false before the chooser opens.
    if (!cor) return false;
    const std::optional<uint32_t> escolhida = Dialogo().EscolheCor(p.CorInicialEscolha);
    if (!escolhida) return false;
    p.CorInicialEscolha = *escolhida;
    p.Cores[static_cast<std::size_t>(indice)] = static_cast<int32_t>(*escolhida);
    *cor = static_cast<int32_t>(*escolhida);
    return true;
}

void ReleDesenhoDXFDaAba(int aba)
{
    // No second read starts while one is running, and a tab whose drawing is not loaded has no
    // file to read again.
    if (aba < AbaTopografiaDXF || aba > AbaPontosCotadosDXF || LeituraDXFEmAndamento) return;
    const int16_t tipo = TipoDaAba[aba];
    if (!TemDXFDoTipo(tipo)) return;
    const std::string caminho = ArquivoDXFDoTipo(tipo).NomeArquivo;  // a copy: the read replaces the store
    JanelaPrincipal& janela = Janela();
    janela.MostraProgressoNoStatus(true);
    // Taken before the read replaces the store, so the comparison after it sees the old layer
    // reference.
    const ReferenciaDXFGravada antes = ReferenciaDXFDoTipo(tipo);
    LeArquivoDXF(tipo, caminho, false);
    MarcaRedeSeReferenciaDXFMudou(tipo, antes);
    janela.MostraProgressoNoStatus(false);
    // New spot heights take their elevations from their texts, as after the
    // open command; the search index of the old points would be stale.
    if (tipo == DXFTipoPontosCotados && SelecaoLayersConfirmada) AtribuiCotasPontosCotados();
}

std::optional<int32_t> LeEscalaDXF(const std::string& texto)
{
    // Blanks inside the number are dropped too: " 1 000 " reads as 1000.
    std::string semBrancos;
    for (const char c : texto)
        if (c != ' ' && c != '\t') semBrancos += c;
    const std::optional<double> valor = LeNumeroEstrito(semBrancos, SeparadorDecimal);
    if (!valor) return std::nullopt;
    // A value that rounds below 1, such as 0.4, is refused, as is one past 1,000,000 or one
    // ArredondaInt32 cannot give.
    const std::optional<int32_t> escala = ArredondaInt32(*valor);
    if (!escala || *escala < EscalaMinimaDXF || *escala > EscalaMaximaDXF) return std::nullopt;
    return escala;
}

std::string TextoEscalaDXF(int32_t escala)
{
    // A negative scale gets no blank, its sign taking that place: -5 gives "-5".
    return (escala >= 0 ? " " : "") + std::to_string(escala);
}
