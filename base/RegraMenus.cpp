#include "base/RegraMenus.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/ModosVista.h"

namespace {

using N = Menu;

// The menus of the document and of the view: off while a command holds them.
void Arquivo(const TipoEstadoJanela& e, bool livre, TipoMenusLigados& m)
{
    const bool planta = e.Vista == VistaJanela::Planta;
    const bool planilha = e.Vista == VistaJanela::Planilha;
    const bool desenho = e.Topografia || e.Ruas || e.PontosCotados;
    m.Liga(N::mnarq, livre);
    m.Liga(N::mnarqle, livre);
    // A network read from its own file, or one changed since: "Salva" has something to write.
    m.Liga(N::mnarqSalva, livre && e.Salvavel);
    for (const Menu menu : {N::mnarqdxf, N::mnarqDXFruas, N::mnarqdxfpto}) m.Liga(menu, livre);
    // The plan's flows are exported only with the results of the network in place.
    m.Liga(N::mnarqSalvaDXF, livre && planta && e.Resultados);
    m.Liga(N::mnarqSalvaXLS, planilha);
    // The plan prints when it holds reaches, a picture or a drawing.
    const bool plantaImprimivel = planta && (e.NumBacias >= 1 || e.Imagem || desenho);
    m.Liga(N::mnarqImpimir, livre && (plantaImprimivel || planilha || e.Vista == VistaJanela::Calculo));
    m.Liga(N::mnarqVisualizar, planilha);
}

void Visualizar(const TipoEstadoJanela& e, bool livre, TipoMenusLigados& m)
{
    // The zoom commands act on the plan, and not over a zoom window or pan under way.
    const bool zoom = livre && e.Vista != VistaJanela::Planilha && !e.JanelaZoom && !e.Pan;
    m.Liga(N::mnzoom, zoom);
    for (const Menu menu : {N::mnzoomsem, N::mnzoomaj, N::mnzoomredraw}) m.Liga(menu, zoom);
    // A new network's picture takes its reference points at the zoom it was fitted to.
    m.Liga(N::mnzoomjan, zoom && !(e.MarcandoPontos && !e.SoImagem));
    // Pan moves a plan larger than its viewport, whatever the zoom.
    m.Liga(N::mnzoompan, zoom && e.PlantaMaiorQueJanela);
}

void Acionar(const TipoEstadoJanela& e, bool livre, TipoMenusLigados& m)
{
    const bool planta = e.Vista == VistaJanela::Planta;
    const bool planilha = e.Vista == VistaJanela::Planilha;
    m.Liga(N::mnacionar, livre);
    m.Liga(N::mntracado, planilha);
    m.Liga(N::mnplan, livre && planta && e.NumNos >= 1);
    m.Liga(N::mndimen, livre && ((planta && e.NumNos >= 1) || planilha));
    m.Liga(N::mnopObs, e.Resultados && e.Observacoes);
    m.Liga(N::mnoposnap, e.PontosCotados);
    m.Liga(N::mnopnearest, e.PontosCotados);
    m.Liga(N::mnopinterp, e.Topografia);
    m.Liga(N::mnacrecalc, e.Topografia || e.PontosCotados);
}

void Trechos(const TipoEstadoJanela& e, TipoMenusLigados& m)
{
    // The marks are the plan's; the offset, an outline and a node drag hold
    // the reaches until they end (a river ends first when a reach command runs).
    const bool livres = !e.DeslocaTrecho && !e.TrechosBloqueados;
    const bool marcas = e.Vista == VistaJanela::Planta && livres;
    m.Liga(N::mntre, livres);
    m.Liga(N::mnTreErase, marcas && e.Marcados > 0);
    m.Liga(N::mnTreMark, marcas && e.Marcados > 0);
    // The offset waits for plan clicks, which a picture's picking under way takes.
    m.Liga(N::mnTreOffset, marcas && e.Marcados == 1 && !e.MarcandoPontos);
    m.Liga(N::mnTreDivide, marcas && e.Marcados == 1);
    m.Liga(N::mntreselectodos, e.Resultados);
    m.Liga(N::mnTreProfile, false);
}

} // namespace

TipoMenusLigados MenusDoEstado(const TipoEstadoJanela& e)
{
    TipoMenusLigados m;
    // A river, an outline or a node drag holds the menus until it ends, and so does the offset.
    const bool livre = !e.EdicaoBloqueada && !e.DeslocaTrecho;
    Arquivo(e, livre, m);
    m.Liga(N::mnop, livre);
    m.Liga(N::mnoptr, livre && e.Vista != VistaJanela::Planilha);
    m.Liga(N::mnopgravares, true);
    m.Liga(N::mnopprefix, e.GravaArquivo);
    m.Liga(N::mnopLocprox, e.Vista == VistaJanela::Planilha && e.LocalizarProxima);
    Visualizar(e, livre, m);
    Acionar(e, livre, m);
    Trechos(e, m);
    m.Liga(N::mnHelp, livre);
    // The mode toolbar would take the plan from under any command that waits for its clicks.
    m.BarraModos = livre && !e.MarcandoPontos && !e.JanelaZoom && !e.Pan;
    // Pan's two clicks place the plan: the bars, which show where it is, are
    // held until it ends. Under every other command they move the plan.
    m.BarrasRolagem = !e.Pan;
    // A panel runs its entry and the logo "Créditos": each looks as its entry
    // is, its menu included.
    for (std::size_t i = 0; i < m.PaineisCota.size(); ++i)
        m.PaineisCota[i] = m[N::mnacionar] && m[EntradasPaineisCota[i]];
    m.Logo = m[N::mnHelp];
    return m;
}

TipoEstadoJanela EstadoDaJanela()
{
    TipoEstadoJanela e;
    e.Vista = VistaEmExibicao();
    e.EdicaoBloqueada = EdicaoBloqueada;
    e.TrechosBloqueados = TrechosBloqueados;
    e.DeslocaTrecho = ModoDeslocaTrecho != 0;
    e.MarcandoPontos = MarcandoPontos != 0;
    e.SoImagem = SoImagemDeFundo != 0;
    e.JanelaZoom = VistaPlanta.ModoJanelaZoom != 0;
    e.Pan = VistaPlanta.ModoPan != 0;
    e.PlantaMaiorQueJanela = PlantaMaiorQueJanela();
    e.NumNos = NumNos;
    e.NumBacias = NumBacias;
    e.Imagem = !ArquivoImagemFundo.empty();
    e.Topografia = TemDXFTopografia != 0;
    e.Ruas = TemDXFRuas != 0;
    e.PontosCotados = TemDXFPontosCotados != 0;
    e.Resultados = ResultadosCarregados != 0;
    e.Observacoes = ExistemObservacoes != 0;
    e.Marcados = NumTrechosMarcados;
    e.Salvavel = RedeAlterada != 0 || (TipoDocumento == "PRJ" && !ArquivoRede.empty() && !RedeImportada);
    e.GravaArquivo = GravaArquivoResultados;
    e.LocalizarProxima = LocalizarProximaPossivel;
    return e;
}

void AtualizaMenus()
{
    const TipoMenusLigados m = MenusDoEstado(EstadoDaJanela());
    // Parents first: a parent's key also switches entries that have rules of their own.
    for (std::size_t i = 0; i < NumMenus; ++i) HabilitaMenu(static_cast<Menu>(i), m.Ligado[i]);
    JanelaPrincipal& janela = Janela();
    janela.HabilitaControleMenu(ControleBarraModos, m.BarraModos);
    janela.HabilitaControleMenu(ControleBarraRolagemH, m.BarrasRolagem);
    janela.HabilitaControleMenu(ControleBarraRolagemV, m.BarrasRolagem);
    for (std::size_t i = 0; i < m.PaineisCota.size(); ++i)
        janela.HabilitaPainelStatus(static_cast<int>(i) + 1, m.PaineisCota[i]);
    janela.HabilitaControleMenu(ControleLogo, m.Logo);
}
