#include "app/Documento.h"

#include "app/ArquivosRecentes.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/Redesenho.h"
#include "base/TransicoesMenus.h"
#include "dxf/ReabreArquivosDXF.h"
#include "editor/GlobaisEditor.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"
#include "model/TabelasRede.h"
#include "sheets/GlobaisPlanilhas.h"
#include "simulation/OrdemCalculo.h"


namespace {

// Redraws stay off while the document is put in place, and come back however it ends.
class RedesenhoSuspensoGuarda {
public:
    RedesenhoSuspensoGuarda() : anterior_(RedesenhoSuspenso) { RedesenhoSuspenso = -1; }
    ~RedesenhoSuspensoGuarda() { RedesenhoSuspenso = anterior_; }
    void Encerra() { anterior_ = 0; }
private:
    int16_t anterior_;
};

// The picture the network names, searched for and loaded; the drawing then
// takes the picture's size. Without one (none named, none found, unreadable)
// the plan has no picture and the drawing keeps the size the file gave.
void ImagemDaRedeLida(const std::string& arquivo)
{
    std::string nome = ArquivoImagemFundo;
    const auto barra = arquivo.rfind('/');
    const std::string pasta = barra == std::string::npos ? std::string() : arquivo.substr(0, barra);
    if (!nome.empty() && CarregaImagemDeFundo(nome, pasta)) {
        AdotaImagemDeFundo(nome);
        VistaPlanta.LarguraDesenho = static_cast<float>(VistaPlanta.LarguraImagemBase);
        VistaPlanta.AlturaDesenho = static_cast<float>(VistaPlanta.AlturaImagemBase);
        return;
    }
    ArquivoImagemFundo.clear();
    ImagemFundoProjeto.clear();
    ImagemFundo().Esvazia();
    ImagemDoTamanhoDoDesenho();
}

void HabilitaMenusAposLeitura(bool autonomo, bool importada)
{
    for (const Menu menu : {Menu::mnTreErase, Menu::mnTreMark, Menu::mnTreOffset, Menu::mnTreDivide})
        HabilitaMenu(menu, false);
    if (importada) HabilitaMenu(Menu::mnTreProfile, false);
    HabilitaMenu(Menu::mnarqSalva, autonomo);
    HabilitaMenu(Menu::mnzoom, true);
    HabilitaMenu(Menu::mnzoomjan, true);
    HabilitaMenu(Menu::mntracado, false);
    for (const Menu menu : {Menu::mnplan, Menu::mndimen, Menu::mnarqdxf, Menu::mnarqDXFruas, Menu::mnarqdxfpto,
                            Menu::mnarqImpimir})
        HabilitaMenu(menu, true);
}

void MostraPeriodoRetorno()
{
    Janela().DefineTextoStatus(9, "TR = " + std::to_string(DadosGerais.PeriodoRetorno) + " anos");
}

// A network in place from a file: the plan follows the work area read, and
// the drawings the file names come back.
void RedeLidaEmLugar(const TipoDocumentoNovo& d)
{
    RedesenhoSuspensoGuarda suspenso;
    JanelaPrincipal& janela = Janela();
    const bool importada = d.Rede.Importada;
    MarcandoPontos = 0;
    TemDXFTopografia = 0;
    TemDXFPontosCotados = 0;
    TemDXFRuas = 0;
    if (importada) ExistemObservacoes = 0;
    NumTrechosMarcados = 0;
    // Only a network read from its own file names it: a results file's
    // network is saved through save-as, never over the file it came from.
    ArquivoRede = d.Entrada == EntradaDocumento::Rede ? d.Caminho : std::string();
    VistaPlanta.LarguraDesenho = d.Rede.Desenho.largura;
    VistaPlanta.AlturaDesenho = d.Rede.Desenho.altura;
    HabilitaMenusAposLeitura(d.Entrada == EntradaDocumento::Rede && !importada, importada);
    // A results file's caption names the network the results came from.
    janela.DefineTitulo(TituloDoDocumento(d.Entrada == EntradaDocumento::Rede ? d.Caminho : d.Rede.CaminhoRede));
    RedeAlterada = 0;
    ImagemDaRedeLida(d.Caminho);
    // A picture chosen in place of a missing one changes the network: its
    // path is saved only if the save question is asked.
    const int16_t imagemTrocada = RedeAlterada;
    AbaAtual = 0;
    janela.RolaPlantaAoInicio();
    janela.AjustaPlantaAImagem(0);
    RecalculaPosicoesPlanta();
    RedeAlterada = imagemTrocada;
    // The old text file keeps no layer choice: the user picks the layers of each drawing.
    ReabreArquivosDXF(!importada);
    suspenso.Encerra();
    if (!janela.TimerAtivo(TimerJanela::DrawTimer)) janela.IniciaTimer(TimerJanela::DrawTimer);
    janela.DefineTextoStatus(4, "");
    MostraPeriodoRetorno();
}

void RedeNovaEmLugar(int16_t mantemImagem)
{
    JanelaPrincipal& janela = Janela();
    RedeAlterada = 0;
    PontoCotadoMarcado = -1;
    LimpaComandoPlanta();
    ModoCotaAutomatica = 0;
    ArquivoRede.clear();
    if (mantemImagem != -1) {
        ArquivoImagemFundo.clear();
        ImagemFundoProjeto.clear();
    }
    janela.DefineTitulo(TituloJanelaRede);
    AplicaMenusNovaRede();
    for (int i = 1; i <= 3; ++i) {
        janela.HabilitaPainelStatus(i, false);
        janela.LevantaPainelStatus(i);
    }
    if (mantemImagem != -1) {
        ImagemFundo().Esvazia();
        ImagemDoTamanhoDoDesenho();
    }
    janela.MostraPainelPlanilhas(false);
    janela.MostraPlanta();
    NumRiosMarcados = 0;
    ZeraRede();
    janela.LimpaDistancia();
    if (mantemImagem != -1) janela.AjustaPlantaAImagem(0);
    AbaAtual = 0;
    EsqueceDesenhosDXF();
    // The stores keep their drawings, hidden, until a load or a network names them.
    OcultaDXFTopografia = OcultaDXFRuas = OcultaDXFPontosCotados = -1;
    NumPoligonosArea = 0;
    LimpaComandoPlanta();
    // The panel shows the general data it stands for: the new network's.
    MostraPeriodoRetorno();
}

} // namespace

std::string TituloDoDocumento(const std::string& arquivo)
{
    return arquivo.empty() ? std::string(TituloJanelaRede) : std::string(TituloJanelaRede) + " - " + arquivo;
}

void DocumentoEmLugar(const TipoDocumentoNovo& d)
{
    JanelaPrincipal& janela = Janela();
    // The highlighted labels were the old tables' elements.
    EsqueceRealce();
    if (d.Entrada == EntradaDocumento::RedeNova) {
        RedeNovaEmLugar(d.MantemImagem);
    } else {
        RedeLidaEmLugar(d);
        IncluiArquivoRecente(d.Caminho);
        janela.MostraPainelPlanilhas(false);
    }
    TipoDocumento = d.Entrada == EntradaDocumento::Resultados || d.Entrada == EntradaDocumento::ResultadosSoRede
                        ? "RES" : "PRJ";
    if (d.Entrada == EntradaDocumento::ResultadosSoRede || d.RefazOrdem) DefineOrdemCalculo();
    if (d.Entrada == EntradaDocumento::Resultados) {
        AplicaMenusResultadosLidos(ExistemObservacoes != 0);
        ResultadosCarregados = -1;
    } else {
        ResultadosCarregados = 0;
    }
    ModoTrabalho = ModoRios;
    janela.MostraModo(ModoTrabalho);
    if (d.Entrada != EntradaDocumento::RedeNova) SolicitaRedesenho(2);
}
