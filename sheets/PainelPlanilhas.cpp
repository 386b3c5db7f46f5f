#include "sheets/PainelPlanilhas.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/RegraMenus.h"
#include "base/TransicoesMenus.h"
#include "base/VistaJanela.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/LinhasNos.h"
#include "sheets/Planilha.h"
#include "sheets/PlanilhaBaciasCaracteristicas.h"
#include "sheets/PlanilhaNosCaracteristicas.h"
#include "sheets/PlanilhaNosReservatorios.h"
#include "sheets/PlanilhaPrecipitacao.h"
#include "sheets/PlanilhaResultados.h"
#include "sheets/PlanilhaRioPrincipal.h"
#include "sheets/VisaoPlanilhas.h"

#include <optional>
#include <utility>

namespace {

constexpr int AbaResultados = 5;

// Runs the validator of the sheet on show; false for a sheet without one.
bool ValidaPelaPlanilha(int linha, int coluna)
{
    if (ComandoPlanta == "BC") ValidaPlanBaciasCaracteristicas(linha, coluna);
    else if (ComandoPlanta == "BR") ValidaPlanBaciasRioPrincipal(linha, coluna);
    else if (ComandoPlanta == "BP") ValidaPlanBaciasPrecipitacao(linha, coluna);
    else if (ComandoPlanta == "NC") ValidaPlanNosCaracteristicas(linha, coluna);
    else if (ComandoPlanta == "NR") ValidaPlanNosReservatorios(linha, coluna);
    else return false;
    return true;
}

// The record an edit of a row can change: its reach on the basin sheets,
// its node on the node sheets. Taken before the validator runs, it tells
// afterwards whether the edit changed the network.
class RegistroDaLinha {
public:
    explicit RegistroDaLinha(int linha)
    {
        if (ComandoPlanta == "BC" || ComandoPlanta == "BR" || ComandoPlanta == "BP") {
            const int16_t b = linha >= 1 && linha <= LinhasTrechos.Tamanho() ? LinhasTrechos[linha] : int16_t{0};
            if (b >= 1 && b <= NumBacias) bacia_.emplace(b, Bacias[b]);
        } else if (ComandoPlanta == "NC" || ComandoPlanta == "NR") {
            const int16_t n = NoDaLinha(linha);
            if (n >= 1 && n <= NumNos) no_.emplace(n, Nos[n]);
        }
    }
    bool Mudou() const
    {
        return (bacia_ && !(Bacias[bacia_->first] == bacia_->second)) || (no_ && !(Nos[no_->first] == no_->second));
    }

private:
    std::optional<std::pair<int16_t, TipoBacia>> bacia_;
    std::optional<std::pair<int16_t, TipoNo>> no_;
};

// A value the run reads was changed: the results are another network's now,
// and neither the export nor the results tab may offer them.
void MarcaRedeAlterada()
{
    // The state first: discarding the results brings the menus up to date
    // with it, "Salva" included.
    RedeAlterada = -1;
    DesabilitaAbaResultados();
    DescartaResultados();
}

// Where the text being confirmed came from, for the validators to read it
// by (TextoColado), for as long as it goes through them.
class OrigemDoTexto {
public:
    explicit OrigemDoTexto(OrigemTexto origem) : anterior_(TextoColado) { TextoColado = origem == OrigemTexto::Colado; }
    ~OrigemDoTexto() { TextoColado = anterior_; }
    OrigemDoTexto(const OrigemDoTexto&) = delete;
    OrigemDoTexto& operator=(const OrigemDoTexto&) = delete;

private:
    bool anterior_;
};

// The sheet's own hourglass, put back on every way out.
class CursorDeEspera {
public:
    CursorDeEspera() { VisaoDasPlanilhas().CursorEspera(true); }
    ~CursorDeEspera() { VisaoDasPlanilhas().CursorEspera(false); }
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;
};

} // namespace

void AcionaPlanilhas() { MostraVista(VistaJanela::Planilha); }

void MostraPlanilhas()
{
    EmCalculo = 0;
    CursorDeEspera espera;
    Janela().SaiDoTracado();
    VisaoPlanilhas& visao = VisaoDasPlanilhas();
    for (int aba = 0; aba <= AbaResultados; ++aba) {
        bool ligada = NumNos > 0;
        if (aba <= 2) ligada = NumBacias > 0;
        if (aba == AbaResultados) ligada = NumBacias > 0 && ResultadosCarregados != 0;
        visao.HabilitaAba(aba, ligada);
    }
    if (AbaAtual == AbaResultados && ResultadosCarregados == 0) AbaAtual = 0;
    Janela().MostraPainelPlanilhas(true);
    if (visao.AbaMostrada() == AbaAtual) MontaPlanDaAba(AbaAtual);
    else visao.MostraAba(AbaAtual);
}

void MontaPlanDaAba(int aba)
{
    if (aba < 0 || aba > AbaResultados) return;
    CursorDeEspera espera;
    Janela().DefineTextoStatus(4, {});
    Janela().EscondeListaOpcoes();
    AbaAtual = static_cast<int16_t>(aba);
    LinhaLocalizada = 1;
    ColunaLocalizada = 1;
    // A find goes on only in the sheet it was made in.
    LocalizarProximaPossivel = false;
    // A sheet with nothing to list (no reach yet) shows an empty grid, not
    // the one last filled, which may be another network's.
    LimpaPlanilha();
    switch (aba) {
    case 0: MontaPlanBaciasCaracteristicas(); break;
    case 1: MontaPlanBaciasRioPrincipal(); break;
    case 2: MontaPlanBaciasPrecipitacao(); break;
    case 3: MontaPlanNosCaracteristicas(); break;
    case 4: MontaPlanNosReservatorios(); break;
    default: MontaPlanResultados(); break;
    }
    AtualizaMenus();
}

void DesabilitaAbaResultados()
{
    VisaoDasPlanilhas().HabilitaAba(AbaResultados, false);
}

void TrataAlteracaoDaCelula(int linha, int coluna)
{
    CelulaRecusada = false;
    const RegistroDaLinha antes(linha);
    ValidaPelaPlanilha(linha, coluna);
    // A refused value was put back, and a value that stores what was there
    // (a name no table has, the number already stored) changes nothing: the
    // network and its results are as they were.
    if (!CelulaRecusada && antes.Mudou()) MarcaRedeAlterada();
    VisaoDasPlanilhas().CelulasAlteradas();
}

void TrataCliqueNaCaixa(int linha, int coluna)
{
    const bool caixaComValidador = (ComandoPlanta == "BR" && coluna == 10) || (ComandoPlanta == "BP" && coluna == 4);
    if (!caixaComValidador) return;
    const RegistroDaLinha antes(linha);
    ValidaPelaPlanilha(linha, coluna);
    // A ticked box changes the network as much as a typed value does.
    if (antes.Mudou()) MarcaRedeAlterada();
    VisaoDasPlanilhas().CelulasAlteradas();
}

bool ConfirmaTextoDaCelula(int coluna, int linha, const std::string& texto, OrigemTexto origem)
{
    if (!PlanTrechoNo.Contem(coluna, linha)) return false;
    TipoCelula& celula = PlanTrechoNo.Celula(coluna, linha);
    if (celula.Travada || celula.Caixa) return false;
    CelulaRecusada = false;
    // The text the cell shows, given back (pasted over itself, picked again,
    // an empty cell deleted): the stored value stays whole, though the cell
    // shows it rounded.
    if (texto == celula.Texto) return true;
    const std::string antigo = celula.Texto;
    celula.Texto = texto;
    const OrigemDoTexto origemDoTexto(origem);
    try {
        TrataAlteracaoDaCelula(linha, coluna);
    } catch (const ErroTransformacao& e) {
        // Thrown before anything was stored: the network stays as it was.
        PlanTrechoNo.Celula(coluna, linha).Texto = antigo;
        CelulaRecusada = true;
        VisaoDasPlanilhas().CelulasAlteradas();
        Mostra(Msg::ConversaoInvalida, {e.what()});
    }
    return true;
}

bool ConfirmaCaixaDaCelula(int coluna, int linha, bool marcada)
{
    if (!PlanTrechoNo.Contem(coluna, linha)) return false;
    TipoCelula& celula = PlanTrechoNo.Celula(coluna, linha);
    if (celula.Travada || !celula.Caixa) return false;
    const std::string texto(1, marcada ? '1' : '0');
    if (texto == celula.Texto) return true;
    celula.Texto = texto;
    TrataCliqueNaCaixa(linha, coluna);
    return true;
}
