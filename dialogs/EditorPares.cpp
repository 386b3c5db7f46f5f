/*
 * Opens a point table of a series database and moves its rows between the database and the
 * editor's sheet, names box and chart. Abre reuses the program's open database when the path names
 * the same file; otherwise it opens a connection of its own that the editor keeps. PreparaTabela
 * then checks the table, adds the default row if it is missing, puts TabelaPontos.Nome into table
 * form, fills the names list and loads the row through CarregaRegistroNoEditor. The names-box and
 * chart methods share the globals DadosAlterados, NomeAlterado, NomeNovo and TabelaPontos, so each
 * command reads and sets those flags. limitesDosDados_ decides whether each axis follows the data
 * or keeps a typed scale; it is set when a row loads and can only be cleared by ConfirmaEscala.
 */
#include "dialogs/EditorPares.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "dialogs/CopiaRegistro.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/NomesTabelaPontos.h"
#include "dialogs/TextosNumericos.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace {

// Equal strings match at once. Otherwise filesystem::equivalent decides, and any error it reports,
// such as a path that does not exist, counts as a different file instead of throwing.
bool MesmoArquivo(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    std::error_code erro;
    return std::filesystem::equivalent(a, b, erro) && !erro;
}

} // namespace

std::unique_ptr<EditorPares> EditorPares::Abre(const std::string& caminho, std::string_view tabela,
                                               TextosEditorPares textos, AreaTransferencia& area)
{
    // The change flags are globals, and they start cleared on every opening before any row is
    // loaded.
    DadosAlterados = 0;
    NomeAlterado = 0;
    NomeNovo = 0;
    std::unique_ptr<ConexaoSeries> propria;
    ConexaoSeries* banco = nullptr;
    // When the open connection is reused, propria stays empty, so the editor only ever releases a
    // connection it opened itself.
    if (BancoSeriesAberto && MesmoArquivo(BancoSeriesAberto->Caminho(), caminho)) {
        banco = BancoSeriesAberto.get();
    } else {
        std::string erro;
        propria = ConexaoSeries::Abre(caminho, erro);
        if (!propria) {
            Bipe();
            Mostra(Msg::BancoParesNaoAbre, {ComoFrase(erro), caminho});
            return nullptr;
        }
        banco = propria.get();
    }
    // The constructor is private, which std::make_unique cannot reach, so new is used here.
    std::unique_ptr<EditorPares> editor(
        new EditorPares(std::move(propria), *banco, caminho, std::string(tabela), std::move(textos), area));
    // PreparaTabela may rewrite TabelaPontos.Nome to the default, a normalized name or the answer
    // to the create question, so the incoming name is kept here to be put back if it fails.
    const std::string nomeRecebido = TabelaPontos.Nome;
    std::string erro;
    if (!editor->PreparaTabela(erro)) {
        editor->MostraErroTabela(erro);
        TabelaPontos.Nome = nomeRecebido;
        return nullptr;
    }
    return editor;
}

EditorPares::EditorPares(std::unique_ptr<ConexaoSeries> propria, ConexaoSeries& banco, std::string caminho,
                         std::string tabela, TextosEditorPares textos, AreaTransferencia& area)
    : conexaoPropria_(std::move(propria)), registros_(banco, std::move(tabela)), caminho_(std::move(caminho)),
      textos_(std::move(textos)), area_(area)
{
}

EditorPares::~EditorPares() = default;

bool EditorPares::PreparaTabela(std::string& erro)
{
    if (!registros_.Banco().ExisteTabela(registros_.Tabela())) {
        erro = "Tabela " + registros_.Tabela() + " não encontrada. ";
        return false;
    }
    // The default row stands for "no table"; whatever removed it, it comes back.
    if (!registros_.Existe(NomeSeriePadrao) && !registros_.AcrescentaPadrao(erro)) return false;
    // A blank name selects the default row. Any other name except the default is put into table
    // form by NomeDeTabela.
    if (SemBrancos(TabelaPontos.Nome).empty()) TabelaPontos.Nome = NomeSeriePadrao;
    else if (TabelaPontos.Nome != NomeSeriePadrao) TabelaPontos.Nome = NomeDeTabela(TabelaPontos.Nome);
    // Rows with an empty name are deleted while the list is built. The default row is kept in the
    // table but left out of the list.
    for (const std::string& nome : registros_.Nomes()) {
        if (nome.empty()) {
            if (!registros_.Apaga(nome, erro)) return false;
        } else if (nome != NomeSeriePadrao) {
            listaNomes_.push_back(nome);
        }
    }
    // A name with no row goes to the create question. After that question, the row it settles on
    // must exist, or the opening fails.
    if (!registros_.Procura(TabelaPontos.Nome) && !CriaOuEsqueceNome(erro)) return false;
    return CarregaRegistroNoEditor(erro);
}

bool EditorPares::CriaOuEsqueceNome(std::string& erro)
{
    Bipe();
    const Resposta r = Mostra(Msg::RegistroNaoExiste, {SemBrancos(TabelaPontos.Nome)});
    // Yes writes an empty series under the name, with trailing blanks cut and without replacing,
    // and sets both automatic-scale flags to -1. No falls back to the default row.
    if (r == Resposta::Sim) {
        TipoSerieBanco nova;
        nova.Nome = SemBrancosNoFim(TabelaPontos.Nome);
        if (!registros_.Grava(nova, false, erro)) return false;
        TabelaPontos.EscalaAutoX = -1;
        TabelaPontos.EscalaAutoY = -1;
    } else {
        TabelaPontos.Nome = NomeSeriePadrao;
    }
    if (registros_.Procura(TabelaPontos.Nome)) return true;
    erro = "Registro não encontrado. ";
    return false;
}

void EditorPares::MostraErroTabela(const std::string& erro) const
{
    Bipe();
    Mostra(Msg::BancoNaoAbre, {ComoFrase(erro), caminho_});
}

bool EditorPares::CarregaRegistroNoEditor(std::string& erro)
{
    TipoSerieBanco serie;
    // Any reading other than Encontrada fails. Only NaoEncontrada gets its own text; other
    // failures keep whatever LeAtual put in erro.
    const LeituraSerie leitura = registros_.LeAtual(serie, erro);
    if (leitura == LeituraSerie::NaoEncontrada) erro = "Registro não encontrado. ";
    if (leitura != LeituraSerie::Encontrada) return false;
    PoeSerieNoEditor(serie, planilha_, SeparadorDecimal);
    textoNomes_ = NomeMostrado(serie.Nome);
    // Remove is offered for every row but the default one.
    removerHabilitado_ = serie.Nome != NomeSeriePadrao;
    // The row's limits are shown as they were stored; whether they are its
    // data's extents or a scale typed and saved decides what later changes do.
    limitesDosDados_ = {};
    // Because limitesDosDados_ was cleared just before, this first chart pass keeps the stored
    // limits instead of replacing them with the sheet's extents.
    AtualizaPontosGrafico(1, TabelaPontos.NumPontos, TabelaPontos.NumPontos);
    // A negative count checks no values, and a count above the array length is cut to it. For
    // example, 50 over an array of 40 checks 40 values against the stored limits.
    const std::size_t n = static_cast<std::size_t>(std::max<int16_t>(serie.NumPontos, 0));
    limitesDosDados_.X = SaoOsExtremos(std::span(serie.X).first(std::min(n, serie.X.size())), serie.Xmin, serie.Xmax);
    limitesDosDados_.Y = SaoOsExtremos(std::span(serie.Y).first(std::min(n, serie.Y.size())), serie.Ymin, serie.Ymax);
    return true;
}

PedidoFoco EditorPares::TomaPedidoFoco()
{
    // The request is cleared on reading, so each focus move is made once.
    const PedidoFoco f = foco_;
    foco_ = PedidoFoco::Nenhum;
    return f;
}

// ---- Names box ----

bool EditorPares::TeclaNaCaixaNomes(int16_t tecla)
{
    // The key is filtered first; DelNaCaixaNomes then marks the name changed whether the key was
    // kept or dropped.
    const bool mantida = FiltraTeclaNome(tecla) != 0;
    DelNaCaixaNomes();
    return mantida;
}

void EditorPares::DelNaCaixaNomes()
{
    // -1 is the set value. OK saves when either flag is set, so a renamed table is saved even with
    // no data edited.
    DadosAlterados = -1;
    NomeAlterado = -1;
    removerHabilitado_ = false;
}

bool EditorPares::EscolheNaLista(const std::string& nome)
{
    if (DadosAlterados) {
        // Picking another table would drop the edits: offer to keep them.
        const Resposta r = Mostra(Msg::SalvaAlteracoesOuCancela);
        if (r == Resposta::Cancela) return false;
        if (r == Resposta::Sim) {
            // A failed check or save refuses the pick and leaves the current row in place.
            if (!ValidaNomeEPlanilha()) return false;
            std::string salvo = TabelaPontos.Nome;
            // With NomeNovo set, the name has no loaded row, so a refused save does not move back
            // to a former row.
            if (!SalvaTabelaPontos(salvo, NomeNovo != 0)) return false;
            TabelaPontos.Nome = NomeDeTabela(salvo);
            bool listado = false;
            // Names are compared by MesmoNomeTabela, so a saved name that is already listed in
            // another form is not added twice.
            for (const std::string& n : listaNomes_) listado = listado || MesmoNomeTabela(n, salvo);
            if (!listado) listaNomes_.push_back(SemBrancosNoFim(salvo));
        }
    }
    // Both change flags clear whether the answer was Yes or No.
    DadosAlterados = 0;
    NomeAlterado = 0;
    const std::string anteriorNaCaixa = textoNomes_;
    // The box text and the current row are kept so that a failed load can restore both.
    const std::optional<std::string> anterior = registros_.Atual();
    TabelaPontos.Nome = NomeDeTabela(nome);
    textoNomes_ = nome;
    // A name with no row leaves the sheet as it is, and the pick still counts as accepted.
    if (!registros_.Procura(nome)) return true;
    std::string erro;
    if (CarregaRegistroNoEditor(erro)) return true;
    MostraErroTabela(erro);
    registros_.VaiPara(anterior);
    textoNomes_ = anteriorNaCaixa;
    return false;
}

void EditorPares::SaiDaCaixaNomes()
{
    // With data edited but the name untouched, leaving the box changes nothing.
    if (DadosAlterados && !NomeAlterado) return;
    // A text that MesmoNomeTabela finds equal to the shown name is not a rename.
    if (MesmoNomeTabela(textoNomes_, NomeMostrado(TabelaPontos.Nome))) return;
    TabelaPontos.Nome = NomeDeTabela(textoNomes_);
    // An unknown name becomes a new table: NomeNovo is set, Remove is disabled, and the sheet is
    // kept to be saved under that name.
    if (!registros_.Procura(textoNomes_)) {
        NomeNovo = -1;
        removerHabilitado_ = false;
    } else if (Mostra(Msg::ItemJaExisteCarrega, {SemBrancos(textoNomes_)}) == Resposta::Sim) {
        NomeNovo = 0;
        std::string erro;
        if (!CarregaRegistroNoEditor(erro)) MostraErroTabela(erro);
    }
    // Every path that gets past the early returns clears the data flag; NomeAlterado is left as it
    // was.
    DadosAlterados = 0;
}

// ---- Chart ----

void EditorPares::AtualizaPontosGrafico(int primeira, int ultima, int contagem)
{
    // With one point or none, the chart is hidden, and pontos_ and the axes are left as they were.
    if (contagem <= 1) {
        graficoVisivel_ = false;
        return;
    }
    graficoVisivel_ = true;
    // pontos_ takes the count's size, but only rows primeira..ultima, clamped to 1..contagem, are
    // reread. For example, (5, 5, 10) rereads row 5 of ten.
    pontos_.resize(static_cast<std::size_t>(contagem));
    for (int r = std::max(primeira, 1); r <= std::min(ultima, contagem); ++r) {
        float valores[2] = {};
        for (int c = 1; c <= 2; ++c) {
            // An empty cell is written into the sheet as "0" and plotted as 0, so every plotted
            // row ends up with both cells.
            if (planilha_.TemDado(r, c)) valores[c - 1] = ValorNoGrafico(planilha_, r, c, SeparadorDecimal);
            else planilha_.DefineTexto(r, c, "0");
        }
        pontos_[static_cast<std::size_t>(r - 1)] = {valores[0], valores[1]};
    }
    AjustaEixosGrafico();
}

void EditorPares::AjustaEixosGrafico()
{
    // The axes are measured over every row up to the last one with data, not only the rows just
    // refreshed.
    const int n = planilha_.UltimaLinhaComDados();
    std::vector<float> x, y;
    x.reserve(static_cast<std::size_t>(n));
    y.reserve(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        x.push_back(ValorNoGrafico(planilha_, r, 1, SeparadorDecimal));
        y.push_back(ValorNoGrafico(planilha_, r, 2, SeparadorDecimal));
    }
    // Only an axis whose limits are the data's extents and whose automatic flag is 0 gets its
    // limits moved to the new extents, so edits keep the points inside the chart.
    if (limitesDosDados_.X && !TabelaPontos.EscalaAutoX) TomaExtremos(x, TabelaPontos.Xmin, TabelaPontos.Xmax);
    if (limitesDosDados_.Y && !TabelaPontos.EscalaAutoY) TomaExtremos(y, TabelaPontos.Ymin, TabelaPontos.Ymax);
    semLimites_.X = SemLimites(TabelaPontos.EscalaAutoX, TabelaPontos.Xmin, TabelaPontos.Xmax, x);
    semLimites_.Y = SemLimites(TabelaPontos.EscalaAutoY, TabelaPontos.Ymin, TabelaPontos.Ymax, y);
    eixos_ = ::AjustaEixosGrafico(TabelaPontos, x, y);
}

void EditorPares::AjustaVisibilidadeGrafico()
{
    const int n = TabelaPontos.NumPontos;
    if (n > 1 && !graficoVisivel_) AtualizaPontosGrafico(1, n, n);
    else if (n <= 1) graficoVisivel_ = false;
}

ConteudoGrafico EditorPares::Grafico() const
{
    // Only a scale the user gave keeps its lines; limits that follow the data
    // get lines on round values between them.
    const bool fixoX = !TabelaPontos.EscalaAutoX && !limitesDosDados_.X && !semLimites_.X;
    const bool fixoY = !TabelaPontos.EscalaAutoY && !limitesDosDados_.Y && !semLimites_.Y;
    ConteudoGrafico g;
    g.X = {eixos_.X.Minimo, eixos_.X.Maximo, eixos_.X.Passo, textos_.TituloX, fixoX};
    g.Y = {eixos_.Y.Minimo, eixos_.Y.Maximo, eixos_.Y.Passo, textos_.TituloY, fixoY};
    SerieEspec s;
    s.Tipo = TipoSerieEspec::LinhaComPontos;
    s.Cor = 0x00FF0000;  // blue
    for (const auto& [x, y] : pontos_) s.Pontos.emplace_back(x, y);
    g.Series.push_back(std::move(s));
    return g;
}

TextosEscala EditorPares::PreencheDialogoEscala() const { return ::PreencheDialogoEscala(TabelaPontos, SeparadorDecimal); }

bool EditorPares::ConfirmaEscala(const TextosEscala& textos)
{
    // The boxes as shown are read before the typed texts are applied, so axes typed into can be
    // told from untouched ones.
    const TextosEscala mostrados = PreencheDialogoEscala();
    // A text that does not convert stops here with the message, and the flags below keep their
    // values.
    if (const auto falha = AplicaEscalaDigitada(textos, TabelaPontos, SeparadorDecimal)) {
        Mostra(Msg::EscalaInvalida, {*falha});
        return false;
    }
    // An axis the user typed into, or ticked or cleared the automatic box of,
    // is a typed scale from now on: its limits and divisions stand, even limits
    // that equal the data's extents. An axis left as shown follows the data still.
    const EixosDigitados digitados = EixosDigitadosNaEscala(textos, mostrados);
    // An axis goes on following the data only if it already did, was not typed into and is not
    // automatic. Once cleared, the flag stays clear until a row is loaded.
    limitesDosDados_.X = limitesDosDados_.X && !digitados.X && !TabelaPontos.EscalaAutoX;
    limitesDosDados_.Y = limitesDosDados_.Y && !digitados.Y && !TabelaPontos.EscalaAutoY;
    // Setting this tells AposDialogoEscala to recompute the axes, and the new scale counts as an
    // unsaved change.
    EscalaTabelaConfirmada = -1;
    DadosAlterados = -1;
    return true;
}

// Because the flag is cleared, AposDialogoEscala leaves the axes alone.
void EditorPares::CancelaEscala() { EscalaTabelaConfirmada = 0; }

void EditorPares::AposDialogoEscala()
{
    if (EscalaTabelaConfirmada) AjustaEixosGrafico();
}
