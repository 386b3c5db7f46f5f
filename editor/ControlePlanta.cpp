#include "editor/ControlePlanta.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "editor/AlteracaoRede.h"
#include "editor/ApagaTrechos.h"
#include "editor/ContornoBacia.h"
#include "editor/CotasDoNo.h"
#include "editor/CriacaoRede.h"
#include "editor/DeslocaTrecho.h"
#include "editor/MarcasTrechos.h"
#include "editor/PontoCotadoDoNo.h"
#include "editor/Sobreposicao.h"
#include "editor/TextosStatus.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ZoomPlanta.h"
#include "model/Rios.h"
#include "model/TestesPlanta.h"
#include "platform/Win1252.h"

#include <cmath>
#include <exception>
#include <new>
#include <optional>

namespace {

constexpr const char* RecusaEmCalculo = "Impossível editar fora do modo de edição.";

bool SemComando() { return SemBrancos(ComandoPlanta).empty(); }
bool NoValido(int16_t no) { return no >= 1 && no <= NumNos; }

void Painel(int painel, const std::string& texto) { Janela().DefineTextoStatus(painel, texto); }

// The editing lock: the menus it holds and the mode toolbar follow it. An
// outline or a node drag holds the reach commands too.
void BloqueioDeEdicao(bool bloqueia, bool prendeTrechos = false)
{
    EdicaoBloqueada = bloqueia;
    TrechosBloqueados = bloqueia && prendeTrechos;
    AtualizaMenus();
}

// Classes the river's end node by the reaches that touch it: a river end
// when none leaves it, else as the river builder would (start, passage,
// junction, four reaches).
void ClassificaNoFinal(int16_t no)
{
    if (!NoValido(no)) return;
    int contagem = 0;
    bool sai = false;
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoBacia& t = Bacias[i];
        if (t.NoInicial == no || t.NoFinal == no) ++contagem;
        if (t.NoInicial == no) sai = true;
    }
    TipoNo& n = Nos[no];
    n.NumTrechosNo = static_cast<int16_t>(contagem);
    if (!sai)
        n.ClasseNo = 3;
    else
        n.ClasseNo = contagem <= 1 ? 1 : contagem == 2 ? 2 : contagem == 3 ? 4 : 6;
    RegistraAlteracaoRede();
}

// The network's changed flag and results as they stood when the river being
// drawn started: a river that ends before it has a reach of its own leaves
// the network as it was, and them with it.
struct TipoAntesDoRio {
    int16_t RedeAlterada = 0;
    int16_t Resultados = 0;
    int NumBacias = 0;
};
std::optional<TipoAntesDoRio> antesDoRio;

void GuardaAntesDoRio() { antesDoRio = TipoAntesDoRio{RedeAlterada, ResultadosCarregados, NumBacias}; }

// The river being drawn ends where it stands (right button or Esc).
void TerminaRio()
{
    PonteiroDaPlanta = PonteiroPlanta::Seta;
    ElasticoAtivo = 0;
    NumLinhasElastico = 0;
    Painel(4, "");
    Painel(8, "Dist: ");  // no line is left to measure, wherever the pointer is now
    ClassificaNoFinal(UltimoNoDoRio);
    UltimoNoDoRio = 0;
    CriacaoAceita = 0;
    BloqueioDeEdicao(false);
    const bool umNo = RioEmTracado >= 1 && RioEmTracado <= NumRios && RiosDaRede[RioEmTracado].NumNosRio == 1;
    const bool semTrecho = umNo || ContinuandoRio;
    if (semTrecho) LimpaNosSemTrechos();
    if (semTrecho && antesDoRio && NumBacias == antesDoRio->NumBacias) {
        RedeAlterada = antesDoRio->RedeAlterada;
        ResultadosCarregados = antesDoRio->Resultados;
        AtualizaMenus();
    }
    antesDoRio.reset();
    ContinuandoRio = 0;
    // The last rubber line is gone from the state: the plan shows it gone,
    // whichever command ended the river.
    Janela().AtualizaPlanta();
}

// A river or an outline ended on a node or vertex: pointer and lock back,
// and no line is left to measure.
void TerminaDesenho()
{
    PonteiroDaPlanta = PonteiroPlanta::Seta;
    Painel(8, "Dist: ");
    BloqueioDeEdicao(false);
}

// The spot height a node placed at world point (norte, leste), cm, would
// take: the search the pointer's move runs there, in elevation modes 1 and 2
// with a spot-height drawing loaded; none otherwise.
void BuscaPontoCotado(int32_t norte, int32_t leste)
{
    PontoCotadoEncontrado = (ModoCotaAutomatica == 1 || ModoCotaAutomatica == 2) && TemDXFPontosCotados
        ? MarcaPontoCotadoProximo(norte, leste, 0.0f, false)
        : -1;
}

// The same at picture point (x, y); a point the transforms cannot take
// finds nothing.
void BuscaPontoCotadoNoPonto(float x, float y)
{
    int32_t norte = 0, leste = 0;
    try {
        norte = ConverteTelaParaY(y / FatorZoom);
        leste = ConverteTelaParaX(x / FatorZoom);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        PontoCotadoEncontrado = -1;
        return;
    }
    BuscaPontoCotado(norte, leste);
}

void RealcaRio(int16_t rio)
{
    RioRealcado = rio;
    const auto& cadeia = RiosDaRede[rio].IndicesNosRio;
    for (std::size_t j = 0; j + 1 < cadeia.size(); ++j) {
        if (!NoValido(cadeia[j]) || !NoValido(cadeia[j + 1])) continue;
        const TipoNo& a = Nos[cadeia[j]];
        const TipoNo& b = Nos[cadeia[j + 1]];
        AcrescentaMarca({FormaSobreposicao::Linha, a.XPlanta * FatorZoom, a.YPlanta * FatorZoom,
                         b.XPlanta * FatorZoom, b.YPlanta * FatorZoom, CorBasica(13), OpcoesTracado.LarguraTraco});
    }
}

void TiraRealceRio()
{
    if (RioRealcado == 0) return;
    RioRealcado = 0;
    // The highlight is the only line mark; circles stay until the next redraw.
    std::vector<ItemSobreposicao> circulos;
    for (const ItemSobreposicao& m : Marcas())
        if (m.forma == FormaSobreposicao::Circulo) circulos.push_back(m);
    LimpaMarcas();
    for (const ItemSobreposicao& m : circulos) AcrescentaMarca(m);
    Painel(4, "");
}

RespostaMouse CliqueRios(int16_t botao, int16_t shift, float x, float y)
{
    const float z = FatorZoom;
    if (botao == 2 && SemComando() && ElasticoAtivo) {
        const int16_t n = ProcuraNoNoPonto(x, y, z);
        if (n && Nos[n].ClasseNo > 4) return {};
        TerminaRio();
        return {};
    }
    NoClicado = ProcuraNoNoPonto(x, y, z);
    if (ElasticoAtivo && NoClicado &&
        (Nos[NoClicado].ClasseNo > 4 || (Nos[NoClicado].ClasseNo == 3 && Nos[NoClicado].NumTrechosNo == 4)))
        return {};
    NoDoClique = NoClicado;
    TrechoClicado = ProcuraBaciaNoPonto(x, y, z);
    if (botao == 2) {
        if (shift == 2 && TrechoClicado) {
            const int16_t rio = RioDoTrecho(TrechoClicado);
            if (rio == 0) return {};
            Painel(4, "Rio " + SemBrancosFinais(RiosDaRede[rio].NomeRio.str()));
            RealcaRio(rio);
            return {};
        }
        if ((TrechoClicado || NoClicado) && !ElasticoAtivo) {
            if (EmCalculo) {
                Painel(4, RecusaEmCalculo);
                return {};
            }
            return {TrechoClicado ? Seguimento::DialogoBacia : Seguimento::DialogoNo, x, y};
        }
    }
    if (EmCalculo) {
        Painel(4, RecusaEmCalculo);
        return {};
    }
    // The click searches where it lands, as a move there would: a mode turned
    // on from the keyboard, or a plan zoomed or scrolled under a still
    // pointer, leaves the last move's search stale.
    BuscaPontoCotadoNoPonto(x, y);
    const float xPressao = x, yPressao = y;
    // The click lands where the node would: on the spot height the rule gives it.
    if (const EscolhaPontoCotado escolha = PontoCotadoDoNo(); escolha.posiciona) {
        x = z * ConverteXParaTela(escolha.ponto->e);
        y = z * ConverteYParaTela(escolha.ponto->n);
    }
    NoClicado = ProcuraNoNoPonto(x, y, z);
    if (shift == 0) {
        if (ElasticoAtivo && SemComando() && TrechoClicado) {
            NoDoClique = 0;
            return {};
        }
        if (NoClicado && !ElasticoAtivo) {
            IniciaArrasteDoNo(NoClicado);
            PressaoArrasteX = xPressao;
            PressaoArrasteY = yPressao;
        } else {
            if (NumTrechosMarcados) return {};
            if (!ElasticoAtivo && botao != 2) return {};
            const int16_t antes = NoClicado ? Nos[NoClicado].ClasseNo : int16_t{0};
            if (!ElasticoAtivo) GuardaAntesDoRio();
            CriacaoAceita = CriaNo(x, y, NoClicado) ? -1 : 0;
            if (CriacaoAceita) ContinuandoRio = 0;
            if (NoClicado && CriacaoAceita && (Nos[NoClicado].NumTrechosNo >= 3 || antes == 1)) {
                ElasticoAtivo = 0;
                NumLinhasElastico = 0;
                TerminaDesenho();
                return {};
            }
        }
    } else if (shift == 1) {
        if (ElasticoAtivo) {
            NoDoClique = 0;
            return {};
        }
        if (TrechoClicado) {
            MarcaRio(TrechoClicado);
            return {};
        }
        if (NoClicado && NumTrechosMarcados == 0) {
            if (Nos[NoClicado].ClasseNo == 3 && Nos[NoClicado].NumTrechosNo != 4) {
                GuardaAntesDoRio();
                ContinuaRio(x, y, NoClicado);
            }
            if (ElasticoAtivo) PonteiroDaPlanta = PonteiroPlanta::Cruz;
        }
    } else if (shift == 2 && TrechoClicado) {
        MarcaTrecho(TrechoClicado);
        return {};
    }
    if (PonteiroDaPlanta == PonteiroPlanta::Cruz && ElasticoAtivo) BloqueioDeEdicao(true, NoEmArraste != 0);
    return {};
}

// The vertex the outline closes on, with the vertex's class before the click.
bool FechaNoVertice(float x, float y, int16_t vertice)
{
    const int16_t b = VerticesArea[vertice].ClasseNo;
    VerticeClicado = vertice;
    CriacaoAceita = CriaVerticeArea(x, y, vertice) ? -1 : 0;
    if (CriacaoAceita && (VerticesArea[vertice].NumTrechosNo >= 3 || b == 1)) {
        AreaAberta = 0;
        NumLinhasElasticoArea = 0;
        TerminaDesenho();
        return true;
    }
    return false;
}

RespostaMouse CliqueBacias(int16_t botao, int16_t shift, float x, float y)
{
    if (botao == 2 && SemComando() && AreaAberta && PoligonoAtual >= 1 && PoligonoAtual <= NumPoligonosArea) {
        const TipoRio& p = PoligonosArea[PoligonoAtual];
        if (p.NumNosRio == 1) return {};
        if (BaciaDaArea < 1 || BaciaDaArea > NumBacias) {
            // The chosen basin was forgotten while the outline was open: nothing closes.
            Mostra(Msg::SemTrechoMarcado);
            return {};
        }
        if (!p.IndicesNosRio.empty()) {
            const int16_t primeiro = p.IndicesNosRio.front();
            if (primeiro >= 1 && primeiro <= NumVerticesArea &&
                FechaNoVertice(VerticesArea[primeiro].XPlanta * FatorZoom, VerticesArea[primeiro].YPlanta * FatorZoom,
                               primeiro))
                return {};
        }
    }
    if (shift == 0 && NumTrechosMarcados == 0) {
        Mostra(Msg::SemTrechoMarcado);
        return {};
    }
    if (BaciaDaArea > 0 && BaciaDaArea <= NumBacias)
        Painel(4, "Marcando área para o rio " + Bacias[BaciaDaArea].IdBacia.str());
    VerticeClicado = ProcuraVerticeArea(x, y);
    if (VerticeClicado && AreaAberta &&
        (VerticesArea[VerticeClicado].ClasseNo == 3 || VerticesArea[VerticeClicado].ClasseNo > 4))
        return {};
    NoDoClique = VerticeClicado;
    if (shift == 0) {
        if (!(VerticeClicado && !AreaAberta)) {
            if (botao != 2 && !AreaAberta) return {};
            if (VerticeClicado) {
                // Only the first vertex of the open outline is taken: it closes it.
                if (VerticesArea[VerticeClicado].ClasseNo == 1) FechaNoVertice(x, y, VerticeClicado);
                return {};
            }
            CriacaoAceita = CriaVerticeArea(x, y, 0) ? -1 : 0;
        }
    } else if (shift == 2) {
        if (BaciaDaArea > 0) return {};
        BaciaDaArea = ProcuraBaciaNoPonto(x, y, FatorZoom);
        if (BaciaDaArea) {
            TipoBacia& b = Bacias[BaciaDaArea];
            const int16_t p = b.PoligonoBacia;
            if (p != 0) {
                if (p >= 1 && p <= NumPoligonosArea) PoligonosArea[p].RioAtivo = 0;
                b.PoligonoBacia = 0;
                b.AreaPoligono = 0;
                RegistraAlteracaoRede();
                SolicitaRedesenho(2);
            }
            MarcaTrecho(BaciaDaArea);
            return {};
        }
    }
    if (PonteiroDaPlanta == PonteiroPlanta::Cruz && AreaAberta) BloqueioDeEdicao(true, true);
    return {};
}

void MostraErro(const std::exception& erro)
{
    PonteiroDaTela = PonteiroPlanta::Seta;
    Mostra(Msg::ErroNaPlanta, {erro.what()});
}

// One rubber line from a known point: a river after its first node, the
// drag of a node of one reach, an outline after its first vertex.
bool EstadoDeUmaLinha()
{
    if (ModoTrabalho == ModoRios) return ElasticoAtivo && NumLinhasElastico == 1 && (NoEmArraste || UltimoNoDoRio);
    return AreaAberta && NumLinhasElasticoArea == 1 && UltimoVerticeArea;
}

// The reference point for the distance panel, 0 when none.
const TipoNo* ReferenciaDistancia()
{
    if (!EstadoDeUmaLinha()) return nullptr;
    if (ModoTrabalho == ModoRios) {
        if (NoValido(UltimoNoDoRio) && !NoEmArraste) return &Nos[UltimoNoDoRio];
        if (NoValido(NoEmArraste)) {
            const int16_t t = Nos[NoEmArraste].TrechosNo[1];
            if (t < 1 || t > NumBacias) return nullptr;
            const int16_t outro = Bacias[t].NoInicial == NoEmArraste ? Bacias[t].NoFinal : Bacias[t].NoInicial;
            return NoValido(outro) ? &Nos[outro] : nullptr;
        }
        return nullptr;
    }
    if (UltimoVerticeArea >= 1 && UltimoVerticeArea <= NumVerticesArea) return &VerticesArea[UltimoVerticeArea];
    return nullptr;
}

} // namespace

PonteiroPlanta PonteiroAtual()
{
    if (PonteiroDaTela != PonteiroPlanta::Seta) return PonteiroDaTela;
    // The background image takes its reference points under the cross-hair.
    if (MarcandoPontos) return PonteiroPlanta::Cruz;
    return PonteiroDaPlanta;
}

RespostaMouse TrataMouseDownPlanta(int16_t botao, int16_t shift, float x, float y)
{
    try {
        // A command that waits for the plan's clicks takes each of them, of
        // either button and in either layer; a node being dragged (or any
        // gesture holding the plan) takes no other click until its release.
        if (NoEmArraste || BotaoQueSeguraAPlanta()) return {};
        BotaoDoGesto = botao;
        if (ModoDeslocaTrecho) {
            ComandoDeslocaTrecho(x, y);
            return {};
        }
        if (MarcandoPontos) return {Seguimento::GeorreferenciaImagem, x, y};
        if (ModoTrabalho == ModoRios) return CliqueRios(botao, shift, x, y);
        if (ModoTrabalho == ModoBacias) return CliqueBacias(botao, shift, x, y);
    } catch (const std::bad_alloc&) {
        throw;  // not the plan's fault: the command guard tells it
    } catch (const std::exception& erro) {
        MostraErro(erro);
    }
    return {};
}

RespostaMouse TrataMouseMovePlanta(int16_t, int16_t, float x, float y, const AreaVisivel& visivel)
{
    const bool rios = ModoTrabalho == ModoRios;
    if (!rios && ModoTrabalho != ModoBacias) return {};
    try {
        const bool desenhando = rios ? ElasticoAtivo != 0 : AreaAberta != 0;
        const bool fora = x < visivel.xMin || x > visivel.xMax || y < visivel.yMin || y > visivel.yMax;
        if (fora && desenhando) {
            PonteiroDaTela = PonteiroPlanta::Proibido;
            return {};
        }
        PonteiroDaTela = PonteiroPlanta::Seta;
        // A node's drag begins once the pointer has strayed past a click's
        // tremor from the press; until then the lines stay on the node.
        if (rios && NoEmArraste && !ArrasteIniciado &&
            (std::fabs(x - PressaoArrasteX) > FolgaDoClique || std::fabs(y - PressaoArrasteY) > FolgaDoClique))
            ArrasteIniciado = -1;
        const bool segue = !rios || !NoEmArraste || ArrasteIniciado;
        if (desenhando && segue && SemComando()) {
            if (rios) {
                ElasticoXAtual = x;
                ElasticoYAtual = y;
            } else {
                ElasticoAreaXAtual = x;
                ElasticoAreaYAtual = y;
            }
        }
        RespostaMouse resposta;
        if (MarcandoPontos || !SemComando()) return resposta;
        const int32_t n = ConverteTelaParaY(y / FatorZoom);
        const int32_t e = ConverteTelaParaX(x / FatorZoom);
        Painel(5, "N: " + FormataAgrupado(n / 100.0));
        Painel(6, "E: " + FormataAgrupado(e / 100.0));
        if (const TipoNo* ref = ReferenciaDistancia()) {
            const double dn = static_cast<double>(ref->CoordN) - n;
            const double de = static_cast<double>(ref->CoordE) - e;
            Painel(8, "Dist: " + FormataAgrupado(static_cast<float>(std::sqrt(dn * dn + de * de) / 100.0), false));
        } else {
            Painel(8, "Dist: ");
        }
        // The one line's distance is what the user reads then; no label turns red.
        if (!EstadoDeUmaLinha() && !VistaPlanta.ModoPan && !VistaPlanta.ModoJanelaZoom) {
            RealcaElementoSobCursor(x, y);
            resposta = {Seguimento::RealcaSobCursor, x, y};
        }
        // What the search finds here is what a click or a drop here takes; a
        // miss keeps the highlight on the plan but gives a node nothing.
        if (rios) BuscaPontoCotado(n, e);
        return resposta;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // A move beyond the transforms' range shows nothing; the next one will.
        return {};
    }
}

void IniciaArrasteDoNo(int16_t no)
{
    if (!NoValido(no)) return;
    ElasticoX.clear();
    ElasticoY.clear();
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoBacia& t = Bacias[i];
        if (t.NoInicial != no && t.NoFinal != no) continue;
        const int16_t outro = t.NoInicial == no ? t.NoFinal : t.NoInicial;
        ElasticoX.push_back(NoValido(outro) ? Nos[outro].XPlanta : 0);
        ElasticoY.push_back(NoValido(outro) ? Nos[outro].YPlanta : 0);
    }
    NumLinhasElastico = static_cast<int16_t>(ElasticoX.size());
    CobreNoArrastado(no);
    Janela().AtualizaPlanta();
    ElasticoXAtual = FatorZoom * Nos[no].XPlanta;
    ElasticoYAtual = FatorZoom * Nos[no].YPlanta;
    ElasticoAtivo = -1;
    NoEmArraste = no;
    // Pressed on the node itself until the caller says where.
    PressaoArrasteX = ElasticoXAtual;
    PressaoArrasteY = ElasticoYAtual;
    ArrasteIniciado = 0;
    // The drag holds the plan, as a river does, from the press to the release.
    BloqueioDeEdicao(true, true);
}

namespace {

// Whether the node was released where it was pressed: the drag never began
// (the pointer stayed within a click's tremor), or the rubber lines came back
// to end where it started.
bool NoParado(int16_t no)
{
    if (!ArrasteIniciado) return true;
    return ElasticoXAtual == FatorZoom * Nos[no].XPlanta && ElasticoYAtual == FatorZoom * Nos[no].YPlanta;
}

// The reaches of `no` with their midpoints, label points and lengths worked
// out for the node at its new place `novo`.
std::vector<std::pair<int16_t, TipoBacia>> TrechosQueSeguem(int16_t no, const TipoNo& novo)
{
    std::vector<std::pair<int16_t, TipoBacia>> trechos;
    for (int s = 1; s <= 4; ++s) {
        const int16_t t = novo.TrechosNo[s];
        if (t < 1 || t > NumBacias) continue;
        TipoBacia b = Bacias[t];
        const TipoNo& ini = b.NoInicial == no ? novo : Nos[b.NoInicial];
        const TipoNo& fim = b.NoFinal == no ? novo : Nos[b.NoFinal];
        b.MeioE = static_cast<int32_t>((static_cast<int64_t>(fim.CoordE) + ini.CoordE) / 2);
        b.MeioN = static_cast<int32_t>((static_cast<int64_t>(fim.CoordN) + ini.CoordN) / 2);
        b.XRotulo = ConverteXParaTela(b.MeioE);
        b.YRotulo = ConverteYParaTela(b.MeioN);
        b.ComprimentoPlanta = ComprimentoEntreNos(ini, fim);
        if (OpcoesTracado.TracadoGeorreferenciado) b.ComprimentoCalculo = b.ComprimentoPlanta;
        trechos.emplace_back(t, std::move(b));
    }
    return trechos;
}

// The node lands where the rubber lines were last drawn (in elevation mode 1
// on the spot height the last move found there); its reaches follow, and it
// takes its elevation by the mode in force. A node released where it was
// pressed keeps its stored position, which a round trip through the
// transforms could move by rounding, but takes its elevation (and in mode 1
// its spot height) all the same. The network changes only when the node
// does. Values are worked out before the tables change.
void SoltaNo(int16_t no, bool parado)
{
    const TipoNo& antes = Nos[no];
    TipoNo novo = antes;
    const EscolhaPontoCotado escolha = PontoCotadoDoNo();
    if (escolha.posiciona) {
        novo.XPlanta = ConverteXParaTela(escolha.ponto->e);
        novo.YPlanta = ConverteYParaTela(escolha.ponto->n);
    } else if (!parado) {
        novo.XPlanta = ElasticoXAtual / FatorZoom;
        novo.YPlanta = ElasticoYAtual / FatorZoom;
    }
    const bool moveu = novo.XPlanta != antes.XPlanta || novo.YPlanta != antes.YPlanta;
    std::vector<std::pair<int16_t, TipoBacia>> trechos;
    if (moveu) {
        novo.CoordE = ConverteTelaParaX(novo.XPlanta);
        novo.CoordN = ConverteTelaParaY(novo.YPlanta);
        trechos = TrechosQueSeguem(no, novo);
    }
    DaCotaAutomaticaAoNo(novo, escolha);
    if (novo == antes) return;
    Nos[no] = std::move(novo);
    for (auto& [t, b] : trechos) Bacias[t] = std::move(b);
    ExistemObservacoes = 0;
    RegistraAlteracaoRede();
}

// The drag ends whatever happened to the drop.
void EncerraArraste()
{
    NoEmArraste = 0;
    NoClicado = 0;
    ElasticoAtivo = 0;
    NumLinhasElastico = 0;
    ArrasteIniciado = 0;
    Painel(8, "Dist: ");  // no line is left to measure
    SolicitaRedesenho(2);
    PonteiroDaPlanta = PonteiroPlanta::Seta;
    // No river is under way while a node is dragged: the lock ends with the drag.
    BloqueioDeEdicao(false);
}

} // namespace

RespostaMouse TrataMouseUpPlanta(int16_t botao, int16_t, float, float)
{
    RespostaMouse resposta;
    // Only the button that started the gesture ends it.
    if (const int16_t preso = BotaoQueSeguraAPlanta(); preso != 0 && botao != preso) return resposta;
    try {
        if (ModoTrabalho == ModoRios) {
            TiraRealceRio();
            if (ElasticoAtivo && SemComando()) PonteiroDaPlanta = PonteiroPlanta::Cruz;
            if (NoValido(NoEmArraste)) {
                const int16_t no = NoEmArraste;
                const bool parado = NoParado(no);
                EncerraArraste();
                SoltaNo(no, parado);
            } else if (NoEmArraste) {
                EncerraArraste();
            }
        } else if (ModoTrabalho == ModoBacias) {
            if (AreaAberta && SemComando()) PonteiroDaPlanta = PonteiroPlanta::Cruz;
        }
        if (!VistaPlanta.ModoPan) PonteiroDaTela = PonteiroPlanta::Seta;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& erro) {
        MostraErro(erro);
    }
    return resposta;
}

int16_t BotaoQueSeguraAPlanta()
{
    // The highlight is the rivers layer's: its release takes it away there alone.
    const bool realce = RioRealcado && ModoTrabalho == ModoRios;
    const bool janelaZoom = VistaPlanta.ModoJanelaZoom && VistaPlanta.CantosJanelaZoom[0] >= 0;
    return NoEmArraste || realce || janelaZoom ? BotaoDoGesto : int16_t{0};
}

std::optional<RespostaMouse> PressaoNaPlanta(int16_t botao, int16_t shift, float x, float y)
{
    if (BotaoQueSeguraAPlanta()) return std::nullopt;
    BotaoDoGesto = botao;
    if (MouseDownVista(botao, shift, x, y)) return std::nullopt;
    return TrataMouseDownPlanta(botao, shift, x, y);
}

std::optional<RespostaMouse> SolturaNaPlanta(int16_t botao, int16_t shift, float x, float y)
{
    const int16_t preso = BotaoQueSeguraAPlanta();
    if (preso != 0 && botao != preso) return std::nullopt;
    // The zoom window's rectangle starts at a press on the plan: a release
    // with no such press (the press went to a toolbar, a dialog) zooms nowhere.
    if (VistaPlanta.ModoJanelaZoom && preso == 0) return std::nullopt;
    if (MouseUpVista()) return std::nullopt;
    return TrataMouseUpPlanta(botao, shift, x, y);
}

void TrataEscPlanta()
{
    // A node drag ends as the close request ends it: the node stays where it
    // was pressed, and the button's later release finds no drag to drop.
    if (NoEmArraste) {
        EncerraArraste();
        Janela().AtualizaPlanta();
        return;
    }
    TerminaRioEmTracado();
}

void TerminaRioEmTracado()
{
    if (ModoTrabalho == ModoRios && ElasticoAtivo && !NoEmArraste) {
        try {
            TerminaRio();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& erro) {
            MostraErro(erro);
        }
    }
}

void EncerraComandoDoEditor()
{
    // The node goes back where it was pressed: the drop never came.
    if (NoEmArraste) EncerraArraste();
    TerminaRioEmTracado();
    if (AreaAberta) {
        DesfazContornoAberto();
        AreaAberta = 0;
        NumLinhasElasticoArea = 0;
        TerminaDesenho();
        SolicitaRedesenho(2);
    }
    AbandonaDeslocaTrecho();
    if (RioRealcado) TiraRealceRio();
    Janela().AtualizaPlanta();
}

void EncerraGestoAposFalha() noexcept
{
    // After a failure the network is not known to be as it was.
    antesDoRio.reset();
    EncerraDeslocaTrechoAposFalha();
    try {
        if (ModoTrabalho == ModoRios && ElasticoAtivo && !NoEmArraste) TerminaRio();
    } catch (...) {
        // The tables it would classify are the ones that failed: the flags below end it.
    }
    try {
        // An outline cut short leaves no open outline in the tables for a save to write.
        DesfazContornoAberto();
    } catch (...) {
        // Its counts are back; the menus follow at the end below.
    }
    ElasticoAtivo = AreaAberta = NoEmArraste = RioEmTracado = UltimoNoDoRio = ContinuandoRio = BotaoDoGesto = 0;
    CriacaoAceita = NoDoClique = UltimoVerticeArea = ModoDeslocaTrecho = 0;
    NumLinhasElastico = NumLinhasElasticoArea = NumPontosDesloca = 0;
    ElasticoX.clear();
    ElasticoY.clear();
    ArrasteIniciado = 0;
    PonteiroDaPlanta = PonteiroDaTela = PonteiroPlanta::Seta;
    try {
        Painel(4, "");
        Painel(8, "Dist: ");
        if (EdicaoBloqueada || TrechosBloqueados) BloqueioDeEdicao(false);
        Janela().AtualizaPlanta();
    } catch (...) {
        EdicaoBloqueada = false;
        TrechosBloqueados = false;
    }
}
