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
#include "base/TransformacoesPlanta.h"
#include "base/TransicoesMenus.h"
#include "dxf/ReabreArquivosDXF.h"
#include "editor/GlobaisEditor.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"
#include "model/ArquivoResultados.h"
#include "model/DocumentoLido.h"
#include "app/GuardaComandos.h"
#include "base/Mensagens.h"
#include "model/TabelasRede.h"
#include "sheets/GlobaisPlanilhas.h"
#include "simulation/OrdemCalculo.h"

#include <optional>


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

// The picture a document read names, searched for, asked about and decoded
// apart from the one under the plan.
struct TipoImagemPreparada {
    std::string Caminho;  // empty: the document has no picture
    TamanhoImagem Tamanho;
};

std::string PastaDoArquivo(const std::string& arquivo)
{
    const auto barra = arquivo.rfind('/');
    return barra == std::string::npos ? std::string() : arquivo.substr(0, barra);
}

TipoImagemPreparada PreparaImagem(const std::string& nome, const std::string& pastaDados, const std::string& arquivo,
                                  bool& escolhida)
{
    TipoImagemPreparada imagem;
    imagem.Caminho = ProcuraImagemDeFundo(nome, pastaDados, PastaDoArquivo(arquivo), escolhida);
    if (imagem.Caminho.empty()) return imagem;
    std::string erro;
    if (!ImagemFundo().Prepara(imagem.Caminho, erro)) {
        imagem.Caminho.clear();
        Mostra(Msg::ErroLeituraImagem, {erro});
        return imagem;
    }
    imagem.Tamanho = ImagemFundo().TamanhoPreparada();
    return imagem;
}

// A picture decoded for a document that never came in place is dropped.
class DescartaImagemPreparada {
public:
    ~DescartaImagemPreparada() { if (ativo_) ImagemFundo().DescartaPreparada(); }
    void Adotada() { ativo_ = false; }
private:
    bool ativo_ = true;
};

// The picture of the document now in place goes under the plan; without one
// the plan has none and the picture takes the drawing's size. Cannot fail.
void PoeImagem(const TipoImagemPreparada& imagem) noexcept
{
    VistaPlanta.ImagemEsticada = 0;
    if (imagem.Caminho.empty()) {
        ImagemFundo().Esvazia();
        ImagemDoTamanhoDoDesenho();
        return;
    }
    ImagemFundo().AdotaPreparada();
    VistaPlanta.LarguraImagemBase = imagem.Tamanho.Largura * TwipsPorPixel;
    VistaPlanta.AlturaImagemBase = imagem.Tamanho.Altura * TwipsPorPixel;
    VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraImagemBase;
    VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaImagemBase;
    VistaPlanta.LarguraDesenho = static_cast<float>(VistaPlanta.LarguraImagemBase);
    VistaPlanta.AlturaDesenho = static_cast<float>(VistaPlanta.AlturaImagemBase);
}

// The name "Salva" proposes for a results file's network.
std::string NomeProposto(const std::string& caminhoRede)
{
    const auto barra = caminhoRede.rfind('\\');
    return barra == std::string::npos ? caminhoRede : caminhoRede.substr(barra + 1);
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
    HabilitaMenusAposLeitura(d.Entrada == EntradaDocumento::Rede && !importada, importada);
    // A results file's caption names the network the results came from.
    janela.DefineTitulo(TituloDoDocumento(d.Entrada == EntradaDocumento::Rede ? d.Caminho : d.Rede.CaminhoRede));
    // A picture chosen in place of a missing one changes the network: its
    // path is saved only if the save question is asked.
    const int16_t imagemTrocada = d.ImagemEscolhida ? -1 : 0;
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
    // First what "Salva" needs to never write this network over another's file.
    ArquivoRede.clear();
    ArquivoRedeProposto.clear();
    RedeIncerta = false;
    RedeImportada = false;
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

bool TrocaDocumentoPeloArquivo(const std::string& caminho, bool resultados, const std::string& pastaDados)
{
    TipoDocumentoNovo novo;
    novo.Caminho = caminho;
    std::optional<TipoDocumentoLido> lido;
    DescartaImagemPreparada descarta;
    TipoImagemPreparada imagem;
    std::string arquivo, proposto, pasta = pastaDados;
    try {
        auto preparado = resultados ? PreparaArquivoResultados(caminho) : PreparaArquivoRede(caminho);
        if (!preparado) return false;
        lido.emplace(std::move(*preparado));
        const bool completa = lido->Resultados && lido->Resultados->Status >= 0;
        novo.Entrada = !resultados ? EntradaDocumento::Rede
                       : completa  ? EntradaDocumento::Resultados
                                   : EntradaDocumento::ResultadosSoRede;
        novo.RefazOrdem = lido->Resultados && lido->Resultados->RefazOrdem;
        imagem = PreparaImagem(lido->Rede.Conteudo.ImagemFundo, pastaDados.empty() ? DiretorioDados : pastaDados,
                               caminho, novo.ImagemEscolhida);
        lido->Rede.Conteudo.ImagemFundo = imagem.Caminho;
        lido->Rede.ImagemProjeto = imagem.Caminho;
        // Only a network read from its own file names it: a results file's
        // network is saved through save-as, never over the file it came from.
        if (!resultados) arquivo = caminho;
        else proposto = NomeProposto(lido->CaminhoRede);
        if (!TrocaBancoDoDocumento(*lido)) return false;
    } catch (const std::exception& e) {
        ComunicaLeituraInterrompida(caminho, &e);
        return false;
    } catch (...) {
        ComunicaLeituraInterrompida(caminho, nullptr);
        return false;
    }
    // From here on nothing can fail: the document is put in place whole.
    DocumentoPodeMudar();
    novo.Rede = PoeDocumentoLido(std::move(*lido));
    VistaPlanta.LarguraDesenho = novo.Rede.Desenho.largura;
    VistaPlanta.AlturaDesenho = novo.Rede.Desenho.altura;
    PoeImagem(imagem);
    descarta.Adotada();
    ArquivoRede.swap(arquivo);
    ArquivoRedeProposto.swap(proposto);
    if (!pasta.empty()) DiretorioDados.swap(pasta);
    RedeIncerta = false;
    RedeImportada = novo.Rede.Importada;
    RedeAlterada = 0;
    // What follows works on the document in place.
    ConcluiDocumentoPosto(novo.Rede);
    DocumentoEmLugar(novo);
    return true;
}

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
    // The plan is on show, whichever view the command came from.
    AplicaMenusVistaPlanta();
    ModoTrabalho = ModoRios;
    janela.MostraModo(ModoTrabalho);
    if (d.Entrada != EntradaDocumento::RedeNova) SolicitaRedesenho(2);
}
