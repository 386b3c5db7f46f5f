#include "model/ImportaRedeTexto.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/GlobaisDXF.h"
#include "editor/ApagaTrechos.h"
#include "base/GlobaisPlanta.h"
#include "model/BancoImportado.h"
#include "model/CompletaRedeTextoAntiga.h"
#include "model/ConteudoDaRede.h"
#include "model/GanchosArquivos.h"
#include "model/ItensTextoAntigo.h"
#include "model/LeArquivoRede.h"
#include "model/LeRedeTextoAntiga.h"
#include "base/DadosGerais.h"
#include "base/GlobaisCalculo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The general data's defaults, leaving the program's general data as they are.
TipoDadosGerais DadosGeraisPadrao()
{
    const TipoDadosGerais atuais = DadosGerais;
    const int16_t observacoes = ExistemObservacoes;
    DefineDadosGeraisPadrao();
    const TipoDadosGerais padrao = DadosGerais;
    DadosGerais = atuais;
    ExistemObservacoes = observacoes;
    return padrao;
}

// The new database takes the working one's place; false (the working one
// open again, unchanged) when it cannot.
bool TrocaBancoSeries(const std::string& novo)
{
    const std::string caminho = CaminhoDoBancoSeries();
    ExecutaControleBancoSeries(3);
    const bool trocado = std::rename(novo.c_str(), caminho.c_str()) == 0;
    const int erro = errno;
    ExecutaControleBancoSeries(4);
    if (!trocado) {
        std::remove(novo.c_str());
        MostraErroLeituraRede(erro, std::strerror(erro));
    }
    return trocado;
}

void HabilitaMenusAposImportacao()
{
    HabilitaMenu("mnarqSalva", false);
    HabilitaMenu("mnzoom", true);
    HabilitaMenu("mnzoomjan", true);
    HabilitaMenu("mntracado", false);
    for (const char* menu : {"mnplan", "mndimen", "mnarqdxf", "mnarqDXFruas", "mnarqdxfpto", "mnarqImpimir"})
        HabilitaMenu(menu, true);
}

// Puts the imported network in place; nothing here can fail.
void ConfirmaImportacao(TipoRedeImportada&& importada, const TamanhoDesenho& desenho, const std::string& caminho)
{
    RedesenhoSuspenso = -1;
    Janela().DefineTextoStatus(4, "Aguarde...");
    TemDXFTopografia = 0;
    TemDXFRuas = 0;
    TemDXFPontosCotados = 0;
    ExistemObservacoes = 0;
    AplicaRede(std::move(importada.Rede));
    VistaPlanta.LarguraDesenho = desenho.largura;
    VistaPlanta.AlturaDesenho = desenho.altura;
    // Drops the nodes no reach touches and builds the rivers.
    ApagaTrechos(false);
    ArquivoRede = caminho;
    HabilitaMenusAposImportacao();
    if (GanchosArquivos.AtualizaJanelaAposLeitura) GanchosArquivos.AtualizaJanelaAposLeitura(true);
    HabilitaMenu("mnarqSalva", false);
    RecalculaPosicoesPlanta();
    // The old file keeps no layer choice: the user picks the layers of each drawing.
    if (GanchosArquivos.ReabreArquivosDXF) GanchosArquivos.ReabreArquivosDXF(false);
    // The old file is left as it is: leaving without edits asks nothing, so an
    // answer of Yes never writes the binary format over the user's text file.
    RedeAlterada = 0;
    RedesenhoSuspenso = 0;
    if (!Janela().TimerAtivo(TimerJanela::DrawTimer)) Janela().IniciaTimer(TimerJanela::DrawTimer);
    Janela().DefineTextoStatus(4, "");
    Janela().DefineTextoStatus(9, "TR = " + std::to_string(DadosGerais.PeriodoRetorno) + " anos");
}

} // namespace

bool ImportaRedeTexto(const std::string& caminho)
{
    TipoRedeTextoAntiga lida;
    if (const auto erro = LeArquivoTextoAntigo(caminho, lida)) {
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return false;
    }
    TipoRedeImportada importada = CompletaRedeTextoAntiga(lida, DadosGeraisPadrao(), AreaTrabalho,
                                                          VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    const TamanhoDesenho desenho =
        importada.Desenho.value_or(TamanhoDesenho{VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho});
    if (!PosicoesCabem(importada.Rede, desenho)) {
        MostraErroLeituraRede(ErroEstouro, "Coordenadas fora da área de trabalho.");
        return false;
    }
    const std::string novoBanco = CaminhoDoBancoSeries() + ".importado";
    if (const auto erro = GravaBancoImportado(novoBanco, importada.Series, importada.Rede.DadosGerais.IntervaloCalculo)) {
        std::remove(novoBanco.c_str());
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return false;
    }
    if (!TrocaBancoSeries(novoBanco)) return false;
    ConfirmaImportacao(std::move(importada), desenho, caminho);
    return true;
}

void InstalaGanchoImportaRedeTexto() { GanchosArquivos.ImportaRedeTexto = ImportaRedeTexto; }
