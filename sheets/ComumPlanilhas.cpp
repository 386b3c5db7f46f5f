/*
 * Provides the shared steps the sheet builders use. PreparaPlanilha sizes the grid and writes the
 * header row; rows are then written in basin order through EscreveLinhasDosTrechos;
 * ConcluiPlanilha then centres the cells, sets the widths and shows the grid. Cell edits are read
 * back through LeNumeroConfirmado. A refused value is reported with its message and the cell's old
 * text is written back through RestauraCelula.
 */
#include "sheets/ComumPlanilhas.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/Formatacao.h"
#include "base/JanelaPrincipal.h"
#include "base/ResultadosBacias.h"
#include "base/TextosRede.h"
#include "model/BancoSeries.h"
#include "model/TabelasRede.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"
#include "simulation/EstadosIDF.h"
#include "simulation/OrdemCalculo.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/VisaoPlanilhas.h"

#include <QString>

#include <algorithm>

// Lists basins in calculation order, skipping entries that are out of range or repeated, then
// appends every unlisted basin by index. For example, with n = 4 and the order 3, 1, 3, the result
// is 3, 1, 2, 4, which is NumBacias entries.
std::vector<int16_t> TrechosEmOrdem()
{
    const int n = NumBacias;
    std::vector<int16_t> trechos;
    trechos.reserve(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<uint8_t> listado(static_cast<std::size_t>(n) + 1, 0);
    const int entradas = std::min(n, OrdemCalculo.Tamanho());
    for (int k = 1; k <= entradas; ++k) {
        const int16_t b = OrdemCalculo[k];
        if (b < 1 || b > n || listado[static_cast<std::size_t>(b)]) continue;
        listado[static_cast<std::size_t>(b)] = 1;
        trechos.push_back(b);
    }
    for (int b = 1; b <= n; ++b)
        if (!listado[static_cast<std::size_t>(b)]) trechos.push_back(static_cast<int16_t>(b));
    return trechos;
}

void PreparaOrdemCalculo()
{
    // Runs only while no results are loaded. The results table is sized to the basin count before
    // the order is defined.
    if (ResultadosCarregados != 0) return;
    RedimensionaResultadosBacias(NumBacias);
    DefineOrdemCalculo();
}

void LimpaPlanilha()
{
    Janela().MostraGradePlanilha(false);
    PlanTrechoNo.Limpa();
}

void PreparaPlanilha(const std::vector<DefinicaoColuna>& colunas, int linhas, int congeladas)
{
    PlanTrechoNo.Redimensiona(static_cast<int>(colunas.size()), linhas);
    PlanTrechoNo.ColunasCongeladas = congeladas;
    for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c) {
        const DefinicaoColuna& d = colunas[static_cast<std::size_t>(c - 1)];
        PlanTrechoNo.Coluna(c).LarguraBase = d.largura;
        PlanTrechoNo.Coluna(c).Nomes = d.nomes;
        std::string cabecalho = d.cabecalho;
        // The search resumes after the inserted text, so a QuebraLinha containing '\n' is not
        // scanned again. With an empty QuebraLinha, only the first newline is removed.
        for (std::size_t p = cabecalho.find('\n'); p != std::string::npos; p = cabecalho.find('\n', p + QuebraLinha.size())) {
            cabecalho.replace(p, 1, QuebraLinha);
            if (QuebraLinha.empty()) break;
        }
        EscreveCelula(PlanTrechoNo, c, 0, std::move(cabecalho));
    }
}

// The cells are centred and the column widths set before the grid is shown.
void ConcluiPlanilha(const char* codigo)
{
    PlanTrechoNo.CentraTudo();
    PlanTrechoNo.Codigo = codigo;
    VisaoPlanilhas& visao = VisaoDasPlanilhas();
    AjustaLargurasColunas(PlanTrechoNo, visao.LarguraTelaTwips(), visao.LarguraGradeTwips());
    ComandoPlanta = codigo;
    visao.PlanilhaPreenchida();
    Janela().MostraGradePlanilha(true);
}

std::optional<double> LeNumeroCelula(std::string_view texto)
{
    return LeNumeroEstrito(texto, SeparadorDecimal);
}

std::optional<double> LeNumeroConfirmado(std::string_view texto)
{
    // Pasted text also accepts thousands separators; typed text is read strictly.
    if (TextoColado) return LeNumeroAgrupado(texto, SeparadorDecimal, SeparadorMilhar);
    return LeNumeroCelula(texto);
}

std::string FormataCelula(double valor, std::string_view mascara)
{
    return SemBrancosFinais(FormataComPreenchimento(valor, mascara));
}

std::string NomeNoAparado(int16_t no)
{
    // Checked against both the count and the table size; any index outside either gives an empty
    // string.
    if (no < 1 || no > NumNos || no > Nos.Tamanho()) return {};
    return SemBrancos(Nos[no].NomeNo.str());
}

std::string IdBaciaAparado(int16_t bacia)
{
    if (bacia < 1 || bacia > NumBacias || bacia > Bacias.Tamanho()) return {};
    return SemBrancos(Bacias[bacia].IdBacia.str());
}

// True when the basin's end node has class 3, 4 or 6; a basin or node out of range gives false.
bool FechaGrupo(int16_t bacia)
{
    if (bacia < 1 || bacia > NumBacias) return false;
    const int16_t no = Bacias[bacia].NoFinal;
    if (no < 1 || no > NumNos) return false;
    const int16_t classe = Nos[no].ClasseNo;
    return classe == 3 || classe == 4 || classe == 6;
}

void EscreveLinhasDosTrechos(void (*escreve)(int linha, int16_t bacia), bool guardaLinhas)
{
    const std::vector<int16_t> trechos = TrechosEmOrdem();
    for (int k = 1; k <= NumBacias; ++k) {
        const int16_t b = trechos[static_cast<std::size_t>(k - 1)];
        // LinhasTrechos maps row k to its basin, so later edits can find the basin behind a row.
        if (guardaLinhas) LinhasTrechos[k] = b;
        escreve(k, b);
        // The last row never gets the border.
        if (k < NumBacias && FechaGrupo(b)) PlanTrechoNo.DefineBordaInferior(k, true);
    }
}

bool IdBaciaLivre(std::string_view nome, int16_t bacia)
{
    // The name is free when nothing has it, or when the basin under edit already has it.
    const int16_t achada = ProcuraElementoPorNome(nome, 1);
    return achada == 0 || achada == bacia;
}

std::vector<std::string> NomesDaTabelaSeries(std::string_view tabela)
{
    std::vector<std::string> nomes;
    if (!BancoSeriesAberto) return nomes;
    for (std::string& nome : BancoSeriesAberto->NomesDasSeries(tabela))
        if (!SemBrancosFinais(nome).empty() && nome != NomeSeriePadrao) nomes.push_back(std::move(nome));
    return nomes;
}

std::optional<std::string> ProcuraNomeSerie(std::string_view tabela, std::string_view texto)
{
    const std::string chave = ChaveNome(texto);
    for (const std::string& nome : NomesDaTabelaSeries(tabela))
        if (ChaveNome(nome) == chave) return SemBrancos(texto);
    return std::nullopt;
}

std::vector<std::string> ArquivosIDFDaPasta()
{
    std::vector<std::string> nomes;
    const auto lista = ListaArquivosIDF(DiretorioIDF, "*.idf");
    if (!lista) return nomes;
    for (const std::string& nome : *lista)
        if (QString::fromStdString(nome).size() <= LarguraArquivoIDF) nomes.push_back(nome);
    return nomes;
}

std::optional<float> NumeroDigitado(int coluna, int linha, const std::string& antigo, double fator)
{
    const std::string texto = PlanTrechoNo.Texto(coluna, linha);
    const std::optional<double> numero = LeNumeroConfirmado(texto);
    // The typed value must fit as well as the stored one: a value the unit
    // takes out of range would be stored as infinity.
    const std::optional<float> single = numero && ParaSingle(*numero) ? ParaSingle(*numero * fator) : std::nullopt;
    // A number that parsed but went out of range, before or after applying fator, reaches the
    // overflow message below.
    if (single) return single;
    AvisaNumeroRecusado(texto, numero);
    RestauraCelula(coluna, linha, antigo);
    return std::nullopt;
}

void AvisaNumeroRecusado(const std::string& texto, const std::optional<double>& numero)
{
    // No message for a blank cell, though it is still restored.
    if (numero) Mostra(Msg::ConversaoInvalida, {"Estouro"});
    else if (!SemBrancos(texto).empty()) Mostra(Msg::NumeroNaoReconhecido, {SemBrancos(texto)});
}

void RestauraCelula(int coluna, int linha, const std::string& antigo)
{
    CelulaRecusada = true;
    EscreveCelulaCentrada(PlanTrechoNo, coluna, linha, antigo);
}

void ValidaNomeDaBacia(int linha, bool aparado)
{
    const std::string digitado = PlanTrechoNo.Texto(1, linha);
    // With aparado, blanks are trimmed before the name is fitted to LarguraId.
    const std::string nome = TextoCampo(aparado ? SemBrancos(digitado) : digitado, LarguraId);
    // A basin without a name could not be told apart, nor found by name.
    if (SemBrancos(nome).empty()) {
        Mostra(Msg::NomeBaciaEmBranco);
        RestauraCelula(1, linha, SemBrancos(BaciaAtual.IdBacia.str()));
        return;
    }
    if (!IdBaciaLivre(nome, IndiceBaciaAtual)) {
        Mostra(Msg::BaciaJaExiste, {SemBrancos(nome)});
        RestauraCelula(1, linha, SemBrancos(BaciaAtual.IdBacia.str()));
        return;
    }
    // Assigned only after both checks pass; any refusal writes back the basin's current name,
    // trimmed.
    BaciaAtual.IdBacia = nome;
    AplicaBaciaAtual(OrigemEdicao::Planilha);
}
