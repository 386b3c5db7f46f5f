#include "app/Documento.h"

#include "app/ArquivosRecentes.h"
#include "base/AreaDeTrabalho.h"
#include "base/Caminhos.h"
#include "base/DadosGerais.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/ImagemDoDocumento.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "base/VistaJanela.h"
#include "dxf/PontosCotados.h"
#include "dxf/ReabreArquivosDXF.h"
#include "editor/GlobaisEditor.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "model/ArquivoResultados.h"
#include "model/DocumentoLido.h"
#include "app/GuardaComandos.h"
#include "base/Mensagens.h"
#include "model/TabelasRede.h"
#include "sheets/GlobaisPlanilhas.h"
#include "simulation/OrdemCalculo.h"

#include <cstdio>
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
    return PastaDoCaminho(arquivo);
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

// What says which document is open, made apart with it; it changes with the
// document in the step that cannot fail, before anything that can.
struct TipoIdentidade {
    std::string Arquivo;          // ArquivoRede: empty unless a network read from its own file
    std::string Proposto;         // ArquivoRedeProposto
    std::string Pasta;            // the data folder; empty: kept
    std::string Tipo = "PRJ";     // TipoDocumento
    bool Resultados = false;      // ResultadosCarregados
    bool Importada = false;       // RedeImportada: saved only through the save dialog
};

void PoeIdentidade(TipoIdentidade& id, const std::string& titulo) noexcept
{
    ArquivoRede.swap(id.Arquivo);
    ArquivoRedeProposto.swap(id.Proposto);
    if (!id.Pasta.empty()) DiretorioDados.swap(id.Pasta);
    TipoDocumento.swap(id.Tipo);
    ResultadosCarregados = id.Resultados ? -1 : 0;
    RedeIncerta = false;
    RedeImportada = id.Importada;
    RedeAlterada = 0;
    // The drawings loaded, the marks and the highlighted labels were the old document's.
    MarcandoPontos = 0;
    NumPontosMarcados = 0;
    ImagemDoDocumento.reset();
    TemDXFTopografia = 0;
    TemDXFPontosCotados = 0;
    TemDXFRuas = 0;
    NumTrechosMarcados = 0;
    EsqueceRealce();
    try {
        EsquecePontoCotadoMarcado();
        Janela().DefineTitulo(titulo);
    } catch (...) {
        // A window short of memory now: DocumentoEmLugar gives the caption again first thing.
    }
}

// The database was put in place but did not open: the network is saved only
// under a name the user confirms, and the failure is told.
void ConfereBanco(const TipoDocumentoLido& documento)
{
    if (!documento.BancoFechado) return;
    MarcaRedeIncerta();
    ComunicaBancoFechado(documento);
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
    if (importada) ExistemObservacoes = 0;
    AbaAtual = 0;
    janela.RolaPlantaAoInicio();
    janela.AjustaPlantaAImagem(0);
    RecalculaPosicoesPlanta();
    // A picture chosen in place of a missing one changes the network: its
    // path is saved only if the save question is asked. A network left
    // uncertain on the way stays so.
    RedeAlterada = d.ImagemEscolhida || RedeIncerta ? -1 : 0;
    // The old text file keeps no layer choice: the user picks the layers of each drawing.
    ReabreArquivosDXF(!importada);
    suspenso.Encerra();
    if (!janela.TimerAtivo(TimerJanela::DrawTimer)) janela.IniciaTimer(TimerJanela::DrawTimer);
    DevolvePainel4();
    MostraPeriodoRetorno();
}

void RedeNovaEmLugar(int16_t mantemImagem)
{
    JanelaPrincipal& janela = Janela();
    PontoCotadoMarcado = -1;
    ModoCotaAutomatica = 0;
    // No elevation mode: the panels stand out again (they are switched on
    // and off with their entries).
    for (int i = 1; i <= 3; ++i) janela.LevantaPainelStatus(i);
    // In front before the fit, which sizes the picture under its scroll bars.
    MostraVista(VistaJanela::Planta);
    NumRiosMarcados = 0;
    janela.LimpaDistancia();
    if (mantemImagem != -1) janela.AjustaPlantaAImagem(0);
    AbaAtual = 0;
    // The stores keep their drawings, hidden, until a load or a network names them.
    OcultaDXFTopografia = OcultaDXFRuas = OcultaDXFPontosCotados = -1;
    // The panel shows the general data it stands for: the new network's.
    MostraPeriodoRetorno();
}

// The empty network, built apart: empty tables, no DXF references (the
// stores keep their drawings and names), the work area `area` and, with -1,
// the picture of the present one. No results.
TipoDocumentoLido DocumentoVazio(int16_t mantemImagem, const TipoAreaTrabalho& area, const TamanhoDesenho& desenho)
{
    TipoConteudoRede conteudo;
    conteudo.DadosGerais = DadosGeraisPadrao();
    if (mantemImagem == -1) conteudo.ImagemFundo = ArquivoImagemFundo;
    conteudo.AreaTrabalho = area;
    conteudo.TracadoGeorreferenciado = OpcoesTracado.TracadoGeorreferenciado;
    TipoDocumentoLido d;
    d.Desenho = desenho;
    d.Rede = PreparaTabelasRede(std::move(conteudo));
    if (mantemImagem == -1) d.Rede.ImagemProjeto = ImagemFundoProjeto;
    d.Rede.NomesDXF = {DXFTopografia.NomeArquivo, DXFRuas.NomeArquivo, DXFPontosCotados.NomeArquivo};
    return d;
}

// An empty series database staged beside the working one; false (after its
// message) when it cannot be made.
bool PreparaBancoVazio(TipoDocumentoLido& d)
{
    d.CaminhoBancoNovo = CaminhoBancoSeries() + ".novo";
    std::remove(d.CaminhoBancoNovo.c_str());
    std::string erro;
    if (ConexaoSeries::Cria(d.CaminhoBancoNovo, erro)) return true;
    Mostra(Msg::BancoNaoAbre, {ComoFrase(erro), d.CaminhoBancoNovo});
    return false;
}

} // namespace

bool TrocaDocumentoPeloArquivo(const std::string& caminho, bool resultados, const std::string& pastaDados)
{
    TipoDocumentoNovo novo;
    std::optional<TipoDocumentoLido> lido;
    DescartaImagemPreparada descarta;
    TipoImagemPreparada imagem;
    TipoIdentidade id;
    try {
        novo.Caminho = caminho;
        auto preparado = resultados ? PreparaArquivoResultados(caminho) : PreparaArquivoRede(caminho);
        if (!preparado) return false;
        lido.emplace(std::move(*preparado));
        const bool completa = resultados && lido->Resultados.Status >= 0;
        novo.Entrada = !resultados ? EntradaDocumento::Rede
                       : completa  ? EntradaDocumento::Resultados
                                   : EntradaDocumento::ResultadosSoRede;
        novo.RefazOrdem = lido->Resultados.RefazOrdem;
        imagem = PreparaImagem(lido->Rede.Conteudo.ImagemFundo, pastaDados.empty() ? DiretorioDados : pastaDados,
                               caminho, novo.ImagemEscolhida);
        lido->Rede.Conteudo.ImagemFundo = imagem.Caminho;
        lido->Rede.ImagemProjeto = imagem.Caminho;
        // Only a network read from its own file names it: a results file's
        // network is saved through save-as, never over the file it came from.
        if (!resultados) id.Arquivo = caminho;
        else id.Proposto = NomeProposto(lido->CaminhoRede);
        id.Pasta = pastaDados;
        id.Tipo = resultados ? "RES" : "PRJ";
        id.Resultados = completa;
        // A results file's caption names the network the results came from.
        novo.Titulo = TituloDoDocumento(resultados ? lido->CaminhoRede : caminho);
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
    // The step a file holds was worked out on the drawing of the screen it
    // was saved on: the grid takes the spacing it names on this drawing.
    AreaTrabalho.PassoGrid =
        CalculaPassoGrid(VistaPlanta.LarguraDesenho, AreaTrabalho.EspacamentoGrid, AreaTrabalho.ComprimentoE);
    descarta.Adotada();
    id.Importada = novo.Rede.Importada;
    PoeIdentidade(id, novo.Titulo);
    // What follows works on the document in place.
    ConfereBanco(*lido);
    ConcluiDocumentoPosto(novo.Rede);
    DocumentoEmLugar(novo);
    return true;
}

bool TrocaPorRedeNova(int16_t mantemImagem, bool esvaziaBanco, bool ajustaArea)
{
    TipoDocumentoNovo nova;
    nova.MantemImagem = mantemImagem;
    std::optional<TipoDocumentoLido> vazio;
    TipoIdentidade id;
    TamanhoDesenho desenho{VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho};
    try {
        const TipoAreaTrabalho area = ajustaArea ? AreaDeTrabalhoAjustada(AreaTrabalho, desenho) : AreaTrabalho;
        vazio.emplace(DocumentoVazio(mantemImagem, area, desenho));
        nova.Titulo = TituloJanelaRede;
        if (esvaziaBanco && !(PreparaBancoVazio(*vazio) && TrocaBancoDoDocumento(*vazio))) return false;
    } catch (const std::exception& e) {
        ComunicaLeituraInterrompida(NomeComandoNovo, &e);
        return false;
    } catch (...) {
        ComunicaLeituraInterrompida(NomeComandoNovo, nullptr);
        return false;
    }
    // From here on nothing can fail: the empty network is put in place whole.
    DocumentoPodeMudar();
    nova.Rede = PoeDocumentoLido(std::move(*vazio));
    DefineDadosGeraisPadrao();
    VistaPlanta.LarguraDesenho = desenho.largura;
    VistaPlanta.AlturaDesenho = desenho.altura;
    if (mantemImagem != -1) PoeImagem({});
    PoeIdentidade(id, nova.Titulo);
    ConfereBanco(*vazio);
    DocumentoEmLugar(nova);
    return true;
}

std::string TituloDoDocumento(const std::string& arquivo)
{
    return arquivo.empty() ? std::string(TituloJanelaRede) : std::string(TituloJanelaRede) + " - " + arquivo;
}

void DocumentoEmLugar(const TipoDocumentoNovo& d)
{
    JanelaPrincipal& janela = Janela();
    // Given with the document already; again here, should the window have failed to take it then.
    janela.DefineTitulo(d.Titulo);
    if (d.Entrada == EntradaDocumento::RedeNova) {
        RedeNovaEmLugar(d.MantemImagem);
    } else {
        RedeLidaEmLugar(d);
        IncluiArquivoRecente(d.Caminho);
    }
    if (d.Entrada == EntradaDocumento::ResultadosSoRede || d.RefazOrdem) DefineOrdemCalculo();
    // The plan is on show, whichever view the command came from, its export
    // only with results of the document in place.
    MostraVista(VistaJanela::Planta);
    ModoTrabalho = ModoRios;
    janela.MostraModo(ModoTrabalho);
    if (d.Entrada != EntradaDocumento::RedeNova) SolicitaRedesenho(2);
    // The fits above may have changed the zoom the view's entries follow.
    AtualizaMenus();
}
