/*
 * Builds and checks the "BP" sheet. MontaPlanBaciasPrecipitacao lays out the seven columns, locks
 * the node columns, turns column 4 into check boxes and writes one row per reach through
 * EscreveLinha. ValidaPlanBaciasPrecipitacao loads the reach of the edited row into BaciaAtual and
 * sends the column to its validator, and each validator ends by applying BaciaAtual back. The rain
 * source decides which of columns 5 to 7 are white and which are cyan.
 */
#include "sheets/PlanilhaPrecipitacao.h"

#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "platform/Conversoes.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"

namespace {

// Column numbers below are 1-based positions in this list: the fourth entry is column 4, the
// "Equação IDF?" box.
const std::vector<DefinicaoColuna> Colunas = {
    {"Nome da bacia", 720, true}, {"Nó Inicial", 720, true}, {"Nó Final", 720, true}, {"Equação IDF?", 1770},
    {"Nome da precipitação", 1710, true}, {"Nome da Equação IDF", 1710, true}, {"Duração IDF\n(h)", 1710},
};

constexpr int ColunaIDF = 4;
constexpr int ColunaPrecip = 5;
constexpr int ColunaArquivo = 6;
constexpr int ColunaDuracao = 7;

void Tinge(int linha, int coluna, bool usada)
{
    PlanTrechoNo.Celula(coluna, linha).Fundo = usada ? CorBranca : CorCianoClaro;
}

// Tints the cells that the rain source does not use; any other source tints nothing.
void TingePelaFonte(int linha, int16_t fonte)
{
    // Source 0 is the named table, so column 5 is white and columns 6 and 7 are cyan; source 1 is
    // the reverse.
    if (fonte == 0) {
        Tinge(linha, ColunaPrecip, true);
        Tinge(linha, ColunaArquivo, false);
        Tinge(linha, ColunaDuracao, false);
    } else if (fonte == 1) {
        Tinge(linha, ColunaPrecip, false);
        Tinge(linha, ColunaArquivo, true);
        Tinge(linha, ColunaDuracao, true);
    }
}

void EscreveLinha(int k, int16_t b)
{
    const TipoBacia& r = Bacias[b];
    EscreveCelula(PlanTrechoNo, 1, k, SemBrancos(r.IdBacia.str()));
    EscreveCelula(PlanTrechoNo, 2, k, NomeNoAparado(r.NoInicial));
    EscreveCelula(PlanTrechoNo, 3, k, NomeNoAparado(r.NoFinal));
    // Any nonzero source shows as a ticked box, but only 0 and 1 change the tints.
    EscreveCelula(PlanTrechoNo, ColunaIDF, k, r.FonteChuva != 0 ? "1" : "0");
    EscreveCelula(PlanTrechoNo, ColunaPrecip, k, SemBrancos(r.TabPrecip));
    EscreveCelula(PlanTrechoNo, ColunaArquivo, k, SemBrancos(r.NomeArquivoIDF));
    EscreveCelula(PlanTrechoNo, ColunaDuracao, k, FormataCelula(r.DuracaoChuva, "0.000"));
    TingePelaFonte(k, r.FonteChuva);
}

void ValidaFonte(int linha)
{
    TipoBacia& r = BaciaAtual;
    const std::string antigo = r.FonteChuva != 0 ? "1" : "0";
    // When no number is read, the reach is left as it was.
    const std::optional<float> v = NumeroDigitado(ColunaIDF, linha, antigo);
    if (!v) return;
    // A value that does not fit an int16 is refused, and the cell shows the old "0" or "1" again.
    const std::optional<int16_t> fonte = ArredondaInt16(*v);
    if (!fonte) {
        RestauraCelula(ColunaIDF, linha, antigo);
        return;
    }
    r.FonteChuva = *fonte;
    TingePelaFonte(linha, r.FonteChuva);
    // The cell of the source now in use is stored as it stands, trimmed and fitted to the field
    // width. It is not looked up as ValidaTabela and ValidaArquivoIDF do.
    if (r.FonteChuva == 0)
        r.TabPrecip = TextoCampo(SemBrancos(PlanTrechoNo.Texto(ColunaPrecip, linha)), LarguraNomeTabela);
    else if (r.FonteChuva == 1)
        r.NomeArquivoIDF = TextoCampo(SemBrancos(PlanTrechoNo.Texto(ColunaArquivo, linha)), LarguraArquivoIDF);
    AplicaBaciaAtual(OrigemEdicao::Planilha);
}

void ValidaTabela(int linha)
{
    TipoBacia& r = BaciaAtual;
    const std::string texto = SemBrancos(PlanTrechoNo.Texto(ColunaPrecip, linha));
    // An empty cell clears the name to a field of blanks.
    if (texto.empty()) {
        r.TabPrecip = std::string(LarguraNomeTabela, ' ');
    } else if (const auto nome = ProcuraNomeSerie("Precip", texto)) {
        r.TabPrecip = TextoCampo(*nome, LarguraNomeTabela);
    }
    EscreveCelulaCentrada(PlanTrechoNo, ColunaPrecip, linha, SemBrancos(r.TabPrecip));
    AplicaBaciaAtual(OrigemEdicao::Planilha);
}

// An IDF file of the folder by its full name, case ignored; a name longer
// than the field names no file and is refused like an unknown one.
void ValidaArquivoIDF(int linha)
{
    TipoBacia& r = BaciaAtual;
    const std::string texto = SemBrancos(PlanTrechoNo.Texto(ColunaArquivo, linha));
    if (texto.empty()) {
        r.NomeArquivoIDF = std::string(LarguraArquivoIDF, ' ');
    } else {
        const std::string chave = ChaveNome(texto);
        for (const std::string& arquivo : ArquivosIDFDaPasta()) {
            if (ChaveNome(arquivo) != chave) continue;
            // The typed spelling is stored, not the folder's spelling of the file.
            r.NomeArquivoIDF = TextoCampo(texto, LarguraArquivoIDF);
            break;
        }
    }
    // Text that matched no file is replaced here by the name already stored.
    EscreveCelulaCentrada(PlanTrechoNo, ColunaArquivo, linha, SemBrancos(r.NomeArquivoIDF));
    AplicaBaciaAtual(OrigemEdicao::Planilha);
}

} // namespace

void MontaPlanBaciasPrecipitacao()
{
    // With no reaches the sheet is not rebuilt, so whatever it showed stays.
    if (NumBacias < 1) return;
    // LinhasTrechos maps a sheet row to its reach. It must be sized before the rows are written
    // and before any edit is validated.
    LinhasTrechos.Redimensiona(NumBacias);
    LimpaPlanilha();
    PreparaPlanilha(Colunas, NumBacias, 3);
    // Only the node columns are locked; the name in column 1 stays editable.
    for (int c : {2, 3}) PlanTrechoNo.TravaColuna(c, CorAmareloClaro);
    PlanTrechoNo.ColunaDeCaixas(ColunaIDF, CorPrata);
    PreparaOrdemCalculo();
    EscreveLinhasDosTrechos(EscreveLinha, true);
    ConcluiPlanilha("BP");
}

void ValidaPlanBaciasPrecipitacao(int linha, int coluna)
{
    // A row outside the map, or a reach that fails to load, is ignored. This lets every validator
    // rely on BaciaAtual being the reach of that row.
    if (linha < 1 || linha > LinhasTrechos.Tamanho() || !CarregaBaciaAtual(LinhasTrechos[linha])) return;
    TipoBacia& r = BaciaAtual;
    switch (coluna) {
    case 1:
        ValidaNomeDaBacia(linha, true);
        break;
    case ColunaIDF:
        ValidaFonte(linha);
        break;
    case ColunaPrecip:
        ValidaTabela(linha);
        break;
    case ColunaArquivo:
        ValidaArquivoIDF(linha);
        break;
    case ColunaDuracao:
        // Zero is accepted and a negative duration is refused with its message. The first lambda
        // gives the old text that the cell shows again.
        ValidaNumeroDaBacia(linha, ColunaDuracao, [&] { return FormataCelula(r.DuracaoChuva, "0.000"); }, Msg::DuracaoChuvaNegativa,
                            [](float v) { return v >= 0; }, [&](float v) { r.DuracaoChuva = v; });
        break;
    default:
        break;
    }
}
