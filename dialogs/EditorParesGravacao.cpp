// The point-table editor's save, its closing by OK, Cancela or the close
// box, and the removal of a table.

#include "dialogs/EditorPares.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "base/TextosRede.h"
#include "base/TransicoesMenus.h"
#include "dialogs/CopiaRegistro.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/NomesTabelaPontos.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

#include <algorithm>

namespace {

void MostraBancoEmUso(const std::string& erro)
{
    Mostra(Msg::BancoEmUso, {erro});
}

} // namespace

bool EditorPares::GravaSerie(const TipoSerieBanco& serie, bool substitui)
{
    std::string erro;
    if (!registros_.Grava(serie, substitui, erro)) {
        MostraBancoEmUso(erro);
        return false;
    }
    GuardaSerieGravada(serie);
    // The run reads the tables from the database: results made with the
    // former points no longer belong to the network.
    DescartaResultados();
    return true;
}

bool EditorPares::SalvaTabelaPontos(std::string& nome, bool nomeNovo)
{
    // Every cell is read before any question or write, so that a bad cell
    // never leaves a row half-written.
    std::string erro;
    std::optional<TipoSerieBanco> serie = SerieDaPlanilha(planilha_, TabelaPontos, nome, SeparadorDecimal, erro);
    if (!serie) {
        MostraBancoEmUso(erro);
        return false;
    }
    const std::optional<std::string> lembrado = nomeNovo ? std::nullopt : registros_.Atual();
    const auto desiste = [&] {
        if (lembrado) registros_.VaiPara(lembrado);
        return false;
    };
    const auto grava = [&](const std::string& novoNome, bool substitui) {
        serie->Nome = SemBrancosNoFim(novoNome);
        if (!GravaSerie(*serie, substitui)) return desiste();
        nome = novoNome;
        return true;
    };
    if (!registros_.Procura(nome)) return grava(SemBrancos(nome), false);
    Bipe();
    const Resposta r = Mostra(Msg::ItemModificado, {SemBrancos(nome)});
    if (r == Resposta::Sim) return grava(nome, true);
    if (r != Resposta::Nao) return desiste();
    for (;;) {
        const std::string novo =
            NormalizaNome(Dialogo().EntradaTexto("Novo nome:", TituloEditorPares, SemBrancos(nome)).value_or(std::string()));
        if (novo.empty()) return desiste();
        if (!registros_.Procura(novo)) return grava(novo, false);
        Bipe();
        const Resposta r2 =
            Mostra(Msg::ItemJaExisteGrava, {novo});
        if (r2 == Resposta::Sim) return grava(novo, true);
        if (r2 != Resposta::Nao) return desiste();
    }
}

bool EditorPares::ValidaNomeEPlanilha()
{
    textoNomes_ = NormalizaNome(textoNomes_);
    Msg problema = Msg::Nenhuma;
    if (textoNomes_.empty()) problema = Msg::EspecificacaoNula;
    else if (planilha_.UltimaLinhaComDados() == 0) problema = Msg::PlanilhaVazia;
    if (problema != Msg::Nenhuma) {
        Bipe();
        Mostra(problema);
        foco_ = PedidoFoco::CaixaNomes;
        return false;
    }
    TabelaPontos.Nome = NomeDeTabela(textoNomes_);
    TabelaPontos.NumPontos = static_cast<int16_t>(planilha_.UltimaLinhaComDados());
    return true;
}

bool EditorPares::Ok()
{
    if (!ValidaNomeEPlanilha()) return false;
    if (DadosAlterados || NomeAlterado) {
        std::string nome = TabelaPontos.Nome;
        if (!SalvaTabelaPontos(nome, NomeNovo != 0)) return false;
        TabelaPontos.Nome = NomeDeTabela(nome);
    }
    Fecha();
    return true;
}

void EditorPares::Cancela()
{
    TabelaPontos.Nome = NomeDeTabela("");
    Fecha();
}

void EditorPares::Fecha()
{
    NomeAlterado = 0;
    DadosAlterados = 0;
    listaNomes_.clear();
}

bool EditorPares::FechaPelaMoldura()
{
    // Closing by the frame would drop the edits: offer to keep them.
    if (DadosAlterados || NomeAlterado) {
        if (Mostra(Msg::SalvaAlteracoes) == Resposta::Sim)
            return Ok();
    }
    Cancela();
    return true;
}

void EditorPares::Remove()
{
    if (ChaveNome(textoNomes_) == "DEFAULT") {
        Bipe();
        Mostra(Msg::ItemDefaultNaoRemovido);
        return;
    }
    Bipe();
    if (Mostra(Msg::ConfirmaRemocaoItem, {textoNomes_}) != Resposta::Sim)
        return;
    const auto listado = std::find_if(listaNomes_.begin(), listaNomes_.end(),
                                      [&](const std::string& n) { return MesmoNomeTabela(n, textoNomes_); });
    if (listado != listaNomes_.end()) listaNomes_.erase(listado);
    // The table shown goes, by its name; never the default row.
    std::string erro;
    if (!registros_.Apaga(textoNomes_, erro)) {
        MostraBancoEmUso(erro);
        return;
    }
    DescartaResultados();
    if (registros_.VaiParaPrimeiro() && CarregaRegistroNoEditor(erro)) return;
    CarregaPadraoApesarDeTudo();
}

void EditorPares::CarregaPadraoApesarDeTudo()
{
    // Not even the first row could be shown: the default row is made anew
    // when missing, and the editor shows it empty whatever happens.
    std::string erro;
    if (!registros_.Existe(NomeSeriePadrao)) registros_.AcrescentaPadrao(erro);
    registros_.Procura(NomeSeriePadrao);
    if (CarregaRegistroNoEditor(erro)) return;
    TipoSerieBanco vazia;
    vazia.Nome = NomeSeriePadrao;
    PoeSerieNoEditor(vazia, planilha_, SeparadorDecimal);
    textoNomes_.clear();
    removerHabilitado_ = false;
    AtualizaPontosGrafico(1, TabelaPontos.NumPontos, TabelaPontos.NumPontos);
}
