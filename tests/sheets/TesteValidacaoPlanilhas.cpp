// Typed values through the commit path of each input sheet: accepted and
// refused texts, the messages, what the records keep and the cells show.

#include "tests/sheets/RedePlanilhas.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/LinhasNos.h"
#include "sheets/PlanilhaBaciasCaracteristicas.h"
#include "sheets/ColagemPlanilha.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// An empty message marks a case where no box may appear.
constexpr const char* SemMensagem = "";

// One typed value on a basin sheet: the tab, column, separator in force, typed text, expected cell
// and message, and the TipoBacia member the column stores with its expected value.
struct CasoBacia {
    int aba;
    int coluna;
    const char* separador;
    const char* digitado;
    const char* celula;      // the cell afterwards
    const char* mensagem;    // the box shown, "" for none
    float TipoBacia::*campo; // the field the column stores
    float esperado;          // the field afterwards
};

// A macro rather than a constant, so it joins adjacent string literals, as in "\"abc\" "
// NaoNumero, after the quoted typed text.
#define NaoNumero "não é um número. Digite-o sem separador de milhares, com vírgula ou ponto decimal: \"12,5\" ou \"12.5\"."
const char* const AreaNegativa = "A área da bacia hidrográfica não pode ser negativa.";
const char* const AimpRecusa =
    "A área total impermeável não pode ser menor do que a área diretamente conectada e nem maior do que 100%.";
const char* const AdirRecusa = "A área diretamente conectada não pode ser negativa e nem maior do que a área impermeável.";

const CasoBacia CasosBacia[] = {
    {0, 4, ".", "-1", "4.000", AreaNegativa, &TipoBacia::AreaCalculo, 4000000},
    {0, 4, ",", "2,5", "2,500", SemMensagem, &TipoBacia::AreaCalculo, 2500000},
    {0, 4, ",", "2.5", "2,500", SemMensagem, &TipoBacia::AreaCalculo, 2500000},
    {0, 4, ".", "abc", "4.000", "\"abc\" " NaoNumero, &TipoBacia::AreaCalculo, 4000000},
    {0, 4, ".", "", "4.000", SemMensagem, &TipoBacia::AreaCalculo, 4000000},
    {0, 4, ".", "1,000.5", "4.000", "\"1,000.5\" " NaoNumero, &TipoBacia::AreaCalculo, 4000000},
    {0, 4, ",", " 1.234,5 ", "4,000", "\"1.234,5\" " NaoNumero, &TipoBacia::AreaCalculo, 4000000},
    {0, 6, ".", "100", "100.00", SemMensagem, &TipoBacia::Aimp, 100},
    {0, 6, ".", "19.99", "30.00", AimpRecusa, &TipoBacia::Aimp, 30},
    {0, 6, ".", "100.5", "30.00", AimpRecusa, &TipoBacia::Aimp, 30},
    {0, 7, ".", "35", "20.00", AdirRecusa, &TipoBacia::Adir, 20},
    {0, 7, ".", "-1", "20.00", AdirRecusa, &TipoBacia::Adir, 20},
    {0, 7, ".", "0", "0.00", SemMensagem, &TipoBacia::Adir, 0},
    {0, 9, ".", "-0.001", "1.250", "O tempo de concentraçao não pode ser negativo.", &TipoBacia::Tc, 1.25f},
    {0, 9, ".", "0", "0.000", SemMensagem, &TipoBacia::Tc, 0},
    {1, 4, ",", "1,5", "1,500", SemMensagem, &TipoBacia::ComprimentoCalculo, 1500},
    {1, 4, ".", "-1", "2.000", "O comprimento do curso d`água principal não pode ser negativo.",
     &TipoBacia::ComprimentoCalculo, 2000},
    {1, 6, ".", "-0.01", "1.50", "A velocidade no curso d`água principal não pode ser negativa.", &TipoBacia::Velocidade,
     1.5f},
    {1, 11, ".", "0.5", "0.50", SemMensagem, &TipoBacia::XMuskingum, 0.5f},
    {1, 11, ".", "0.51", "0.25", "O coeficiente de amortecimento X não pode ser negativo e nem maior do que 0,5.",
     &TipoBacia::XMuskingum, 0.25f},
    {1, 12, ".", "100", "100.00", SemMensagem, &TipoBacia::PorcentagemChuva, 100},
    {1, 12, ".", "100.5", "100.00", "A porcentagem da chuva na bacia deve ser um valor entre 0% e 100%.",
     &TipoBacia::PorcentagemChuva, 100},
    {1, 12, ".", "muito", "100.00", "\"muito\" " NaoNumero, &TipoBacia::PorcentagemChuva, 100},
    {2, 7, ".", "0", "0.000", SemMensagem, &TipoBacia::DuracaoChuva, 0},
    {2, 7, ".", "-0.5", "2.000", "A duração da precipitação não pode ser negativa.", &TipoBacia::DuracaoChuva, 2},
};

} // namespace

TEST_F(TestePlanilhas, ValoresDigitadosNasPlanilhasDeBacias)
{
    for (const CasoBacia& c : CasosBacia) {
        SCOPED_TRACE(std::string("aba ") + std::to_string(c.aba) + " coluna " + std::to_string(c.coluna) + " \"" +
                     c.digitado + "\" com " + c.separador);
        // Each case starts from a fresh network with results loaded and the network unchanged, so
        // one commit's effects can be read.
        CriaRedePlanilhas();
        SeparadorDecimal = c.separador;
        ResultadosCarregados = -1;
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
        Monta(c.aba);
        const int linha = LinhaDoTrecho(1);
        // Kept to tell a commit that alters the stored value from one that repeats it.
        const float antes = Bacias[1].*c.campo;
        // The commit goes through for every case, refused or not; refusal shows only in the cell,
        // the record and the message.
        ASSERT_TRUE(ConfirmaTextoDaCelula(c.coluna, linha, c.digitado));
        EXPECT_EQ(Celula(c.coluna, linha), c.celula);
        EXPECT_FLOAT_EQ(Bacias[1].*c.campo, c.esperado);
        const auto msgs = Mensagens();
        if (*c.mensagem) {
            ASSERT_EQ(msgs.size(), 1u);
            EXPECT_EQ(msgs[0], c.mensagem);
            // A refusal shows one box with a fixed title and the information icon.
            EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
            EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Informacao);
        } else {
            EXPECT_TRUE(msgs.empty());
        }
        // A value stored in place of another drops the results and marks the
        // network changed; a refused one, put back, and the value already
        // stored (100 % typed over 100 %) leave both as they were.
        const bool mudou = !*c.mensagem && LeNumeroCelula(c.digitado) && Bacias[1].*c.campo != antes;
        EXPECT_EQ(ResultadosCarregados, mudou ? 0 : -1);
        EXPECT_EQ(RedeAlterada, mudou ? -1 : 0);
        if (mudou) {
            // Stale results also close the RT tab.
            EXPECT_FALSE(visao.abas[5]);
        }
    }
}

// A number the stored unit cannot hold (km² kept as m², km as m, m as cm)
// or no single holds is refused as the basin and node dialogs refuse it,
// under the Brazilian locale; the largest that fits is stored.
TEST_F(TestePlanilhas, ValorQueEstouraAUnidadeEhRecusado)
{
    // Runs under the Brazilian process locale, as the basin and node dialogs do.
    LocaleDoProcesso locale("pt_BR.UTF-8");
    const char* const Estouro = "Estouro. Verifique erros de digitação e valores fora dos limites.";
    struct Caso {
        int aba;
        int coluna;
        const char* digitado;
        bool aceito;
        double (*campo)();  // the stored field, double so that infinity shows
    };
    // Capture-free lambdas convert to the plain function pointer each case holds.
    const auto area = [] { return double{Bacias[1].AreaCalculo}; };
    const auto comprimento = [] { return double{Bacias[1].ComprimentoCalculo}; };
    const auto velocidade = [] { return double{Bacias[1].Velocidade}; };
    const auto coordenada = [] { return static_cast<double>(Nos[NoDaLinha(1)].CoordN); };
    const auto cota = [] { return double{Nos[NoDaLinha(1)].CotaTerreno}; };
    // km² times 10^6 must fit a float (about 3.4e38): "3e32" gives 3e38 and is kept, "3,5e32"
    // gives 3.5e38 and is refused. km times 1000: "3e35" kept, "1e36" refused. "21474837" m times
    // 100 passes the 2147483647 an int32 holds.
    const Caso casos[] = {
        {0, 4, "1e33", false, area},       {0, 4, "3,5e32", false, area}, {0, 4, "1e39", false, area},
        {0, 4, "3e32", true, area},        {1, 4, "1e36", false, comprimento}, {1, 4, "3e35", true, comprimento},
        {1, 6, "1e39", false, velocidade}, {3, 2, "21474837", false, coordenada}, {3, 4, "-1e39", false, cota},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.aba) + "/" + std::to_string(c.coluna) + " " + c.digitado);
        CriaRedePlanilhas();
        SeparadorDecimal = ",";
        ResultadosCarregados = -1;
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
        Monta(c.aba);
        const int linha = c.aba < 3 ? LinhaDoTrecho(1) : 1;
        const std::string antes = Celula(c.coluna, linha);
        const double valor = c.campo();
        ASSERT_TRUE(ConfirmaTextoDaCelula(c.coluna, linha, c.digitado));
        // The stored field stays finite in every case.
        EXPECT_TRUE(std::isfinite(c.campo()));
        if (c.aceito) {
            EXPECT_GT(c.campo(), 1e38);
            EXPECT_TRUE(Mensagens().empty());
            continue;
        }
        // A refused value leaves field, cell, changed flag and loaded results as they were, with
        // one critical box.
        EXPECT_EQ(c.campo(), valor);
        EXPECT_EQ(Celula(c.coluna, linha), antes);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{Estouro});
        EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
        EXPECT_EQ(RedeAlterada, 0);
        EXPECT_EQ(ResultadosCarregados, -1);
    }
}

// A paste of texts that are no numbers says why once, naming the forms
// taken; the cells left empty (as Delete leaves them) keep their numbers
// without a word.
TEST_F(TestePlanilhas, ColagemDeTextosQueNaoSaoNumerosDizPorqueUmaVez)
{
    LocaleDoProcesso locale("pt_BR.UTF-8");
    // Comma decimals with "." thousands make "1.234.5" malformed and "2,5" 2.5 km².
    SeparadorDecimal = ",";
    SeparadorMilhar = ".";
    Monta(0);
    std::vector<float> antes;
    for (int l = 1; l <= 3; ++l) antes.push_back(Bacias[LinhasTrechos[l]].AreaCalculo);
    // Pastes three lines down column 4 from row 1; the first and third are refused, the second
    // stored.
    EXPECT_TRUE(ColaNaPlanilha({4, 1, 4, 1}, "1.234.5\r\n2,5\r\nabc\r\n"));
    SeparadorMilhar = ",";
    // One box counts the refusals and quotes only the first, with its row and column header.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Valores recusados: 2.\nO primeiro, na linha 1, coluna \"Área (km²)\":"
                                                    "\n\n\"1.234.5\" " NaoNumero});
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[1]].AreaCalculo, antes[0]);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[2]].AreaCalculo, 2500000);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[3]].AreaCalculo, antes[2]);
    dialogos.roteiro.Limpa();
    // Clearing columns 4 to 9 of rows 1 to 3 leaves the stored numbers and shows no box.
    ApagaBloco({4, 1, 9, 3});
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[2]].AreaCalculo, 2500000);
}

TEST_F(TestePlanilhas, CNArredondadoAoParMaisProximo)
{
    struct Caso { const char* digitado; bool aceito; int16_t cn; };
    // CN rounds half to even before the range check. 99.4 and 98.5 give 99 and 98; 99.5 gives 100
    // and is refused. -0.5 gives 0 and is kept; -0.6 gives -1 and is refused. A refusal leaves 75.
    const Caso casos[] = {{"99.4", true, 99}, {"99.5", false, 75}, {"98.5", true, 98}, {"-0.4", true, 0},
                          {"-0.5", true, 0}, {"-0.6", false, 75}};
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        dialogos.roteiro.Limpa();
        Monta(0);
        ConfirmaTextoDaCelula(8, LinhaDoTrecho(1), c.digitado);
        EXPECT_EQ(Bacias[1].CN, c.cn) << c.digitado;
        EXPECT_EQ(Mensagens().size(), c.aceito ? 0u : 1u) << c.digitado;
    }
}

TEST_F(TestePlanilhas, AreaAlteradaRecalculaTcDeAreaEDooge)
{
    Monta(0);
    const int linha = LinhaDoTrecho(1);
    // Marks the Kirpich cell so the test sees whether the area commit rewrites it.
    PlanTrechoNo.Celula(11, linha).Texto = "marca";
    ConfirmaTextoDaCelula(4, linha, "2.5");
    // At 2.5 km² the area estimate becomes 0.791 and Dooge 1.307, the two estimates that read the
    // area.
    EXPECT_EQ(Celula(10, linha), "0.791");
    EXPECT_EQ(Celula(13, linha), "1.307");
    EXPECT_EQ(Celula(11, linha), "marca");  // Kirpich does not depend on the area
}

TEST_F(TestePlanilhas, NomesDeBacia)
{
    struct Caso { int aba; const char* digitado; const char* mensagem; const char* id; const char* celula; };
    // Names are kept six wide, space padded. " r2 " clashes with R2 whatever the case. Retyping R1
    // on its own row is accepted. A seventh character is cut from the record but stays in the
    // cell. BC keeps a leading space, BP trims it, and the cell shows " novo" on both.
    const Caso casos[] = {
        {0, " r2 ", "A bacia r2 já existe.\nNão será alterada!", "R1    ", "R1"},
        {0, "R1", "", "R1    ", "R1"},
        {0, "ABCDEFG", "", "ABCDEF", "ABCDEFG"},
        {0, " novo", "", " novo ", " novo"},
        {2, " novo", "", "novo  ", " novo"},
        {1, "r3", "A bacia r3 já existe.\nNão será alterada!", "R1    ", "R1"},
    };
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        dialogos.roteiro.Limpa();
        Monta(c.aba);
        ConfirmaTextoDaCelula(1, LinhaDoTrecho(1), c.digitado);
        EXPECT_EQ(Bacias[1].IdBacia.str(), c.id) << c.digitado;
        EXPECT_EQ(Celula(1, LinhaDoTrecho(1)), c.celula) << c.digitado;
        const auto msgs = Mensagens();
        if (*c.mensagem) {
            ASSERT_EQ(msgs.size(), 1u);
            EXPECT_EQ(msgs[0], c.mensagem);
            EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Exclamacao);
        } else {
            EXPECT_TRUE(msgs.empty()) << c.digitado;
        }
    }
}

TEST_F(TestePlanilhas, SetimoCaractereNaoFazIdRepetido)
{
    // Reach 2 already holds the six-character name the cut leaves.
    Bacias[2].IdBacia = TextoCampo("ABCDEF", LarguraId);
    Monta(0);
    ConfirmaTextoDaCelula(1, LinhaDoTrecho(1), "ABCDEFG");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "A bacia ABCDEF já existe.\nNão será alterada!");
    EXPECT_EQ(Bacias[1].IdBacia.str(), "R1    ");
}

// A number beyond 16 bits reaching a check-box column (damping, IDF) is
// refused: the old text comes back, the record and the changed flag stay.
TEST_F(TestePlanilhas, CaixaComValorAlemDe16BitsVoltaAoAntigo)
{
    struct Caso { int aba; int coluna; int16_t TipoBacia::*campo; };
    // 70000 exceeds int16_t. The text is written straight into the cell and the change handler
    // called, bypassing the box commit.
    for (const Caso c : {Caso{1, 10, &TipoBacia::Amortece}, Caso{2, 4, &TipoBacia::FonteChuva}}) {
        SCOPED_TRACE(c.aba);
        CriaRedePlanilhas();
        Monta(c.aba);
        const int linha = LinhaDoTrecho(1);
        const std::string antes = Celula(c.coluna, linha);
        const int16_t valor = Bacias[1].*c.campo;
        ResultadosCarregados = -1;
        RedeAlterada = 0;
        PlanTrechoNo.Celula(c.coluna, linha).Texto = "70000";
        TrataAlteracaoDaCelula(linha, c.coluna);
        EXPECT_EQ(Celula(c.coluna, linha), antes);
        EXPECT_EQ(Bacias[1].*c.campo, valor);
        EXPECT_EQ(RedeAlterada, 0);
        EXPECT_EQ(ResultadosCarregados, -1);
    }
}

// A node's typed elevation and level show, once stored, as their columns
// format them, in every row of the node.
TEST_F(TestePlanilhas, NumeroDoNoMostradoComoAColunaFormata)
{
    SeparadorDecimal = ",";
    struct Caso { int aba; int coluna; const char* digitado; const char* celula; };
    // The elevation "847" shows "847,000", and the level typed with a point, "0.3", shows "0,300"
    // under the comma separator.
    for (const Caso c : {Caso{3, 4, "847", "847,000"}, Caso{4, 3, "0.3", "0,300"}}) {
        SCOPED_TRACE(c.aba);
        CriaRedePlanilhas();
        Monta(c.aba);
        // NoDaLinha gives the node of a sheet row; every row of that node is checked.
        const int16_t no = NoDaLinha(1);
        ASSERT_TRUE(ConfirmaTextoDaCelula(c.coluna, 1, c.digitado));
        for (int linha = 1; linha <= PlanTrechoNo.Linhas(); ++linha)
            if (NoDaLinha(linha) == no) EXPECT_EQ(Celula(c.coluna, linha), c.celula) << linha;
    }
}

TEST_F(TestePlanilhas, CaixaAmorteceGovernaCoeficienteX)
{
    Monta(1);
    const int linha = LinhaDoTrecho(1);
    // Unchecking damping zeroes X, shows it as 0.00, locks its cell and tints it light yellow.
    ASSERT_TRUE(ConfirmaCaixaDaCelula(10, linha, false));
    EXPECT_EQ(Bacias[1].Amortece, 0);
    EXPECT_EQ(Bacias[1].XMuskingum, 0);
    EXPECT_EQ(Celula(11, linha), "0.00");
    EXPECT_TRUE(PlanTrechoNo.Celula(11, linha).Travada);
    EXPECT_EQ(PlanTrechoNo.Celula(11, linha).Fundo, CorAmareloClaro);
    // A click changes the network: the save question and stale results follow.
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_FALSE(visao.abas[5]);
    // Checking again unlocks and whitens X but leaves it at 0.
    ASSERT_TRUE(ConfirmaCaixaDaCelula(10, linha, true));
    EXPECT_EQ(Bacias[1].Amortece, 1);
    EXPECT_FALSE(PlanTrechoNo.Celula(11, linha).Travada);
    EXPECT_EQ(PlanTrechoNo.Celula(11, linha).Fundo, CorBranca);
    EXPECT_EQ(Bacias[1].XMuskingum, 0);
    // The box is no text cell.
    EXPECT_FALSE(ConfirmaTextoDaCelula(10, linha, "1"));
}

TEST_F(TestePlanilhas, ComprimentoTravadoNoTracadoGeorreferenciado)
{
    // In the georeferenced layout column 4 is locked and a typed length is refused.
    OpcoesTracado.TracadoGeorreferenciado = -1;
    Monta(1);
    EXPECT_TRUE(PlanTrechoNo.Celula(4, 1).Travada);
    EXPECT_FALSE(ConfirmaTextoDaCelula(4, LinhaDoTrecho(1), "7"));
    // An edit that reaches the validator anyway changes nothing.
    PlanTrechoNo.Celula(4, LinhaDoTrecho(1)).Texto = "7";
    // Calling the handler directly stands for an edit that gets past the lock.
    TrataAlteracaoDaCelula(LinhaDoTrecho(1), 4);
    EXPECT_EQ(Bacias[1].ComprimentoCalculo, 2000);
}

// Builds, in a temporary folder the fixture owns, a series database with two precipitation tables
// and the default one, and an IDF folder with three empty files.
class PrecipitacaoComBanco : public TestePlanilhas {
protected:
    void SetUp() override
    {
        TestePlanilhas::SetUp();
        std::string erro;
        BancoSeriesAberto = ConexaoSeries::Cria((pasta.Caminho() / "DroxBco.mdb").string(), erro);
        ASSERT_TRUE(BancoSeriesAberto) << erro;
        ASSERT_TRUE(BancoSeriesAberto->CriaTabela("Precip", erro)) << erro;
        for (const char* nome : {"CH1", "ch2"}) {
            TipoSerieBanco s;
            s.Nome = nome;
            ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", s, erro)) << erro;
        }
        TipoSerieBanco padrao;
        padrao.Nome = NomeSeriePadrao;
        ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", padrao, erro)) << erro;
        // Ends in "/" because file names are appended to it directly.
        DiretorioIDF = (pasta.Caminho() / "idf").string() + "/";
        QDir().mkpath(QString::fromStdString(DiretorioIDF));
        for (const char* nome : {"SP_SaoPaulo.idf", "rj_rio.IDF", "nome_de_arquivo_longo_demais.idf"}) {
            QFile f(QString::fromStdString(DiretorioIDF + nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    PastaTemporaria pasta;
};

TEST_F(PrecipitacaoComBanco, NomesDeTabelaEDeArquivoIDF)
{
    struct Caso { int coluna; const char* digitado; const char* guardado; };
    // Tables are kept eight wide, IDF names twenty. A known table is stored trimmed, as typed; an
    // unknown one keeps CH1; empty stores blanks. An IDF name matching a file regardless of case
    // is stored as typed. A name without its extension, or one longer than twenty characters,
    // stores blanks.
    const Caso casos[] = {
        {5, "ch1", "ch1     "},
        {5, " CH2 ", "CH2     "},
        {5, "XX", "CH1     "},
        {5, "", "        "},
        {6, "sp_saopaulo.idf", "sp_saopaulo.idf     "},
        {6, "RJ_RIO.idf", "RJ_RIO.idf          "},
        {6, "sp_saopaulo", "                    "},
        {6, "nome_de_arquivo_longo_demais.idf", "                    "},
    };
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        Monta(2);
        const int linha = LinhaDoTrecho(1);
        ConfirmaTextoDaCelula(c.coluna, linha, c.digitado);
        const std::string& campo = c.coluna == 5 ? Bacias[1].TabPrecip : Bacias[1].NomeArquivoIDF;
        EXPECT_EQ(campo, c.guardado) << c.digitado;
        // The cell shows the stored name without its padding.
        EXPECT_EQ(Celula(c.coluna, linha), SemBrancos(c.guardado)) << c.digitado;
    }
    // No case, refused or not, shows a box.
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(PrecipitacaoComBanco, CaixaIDFTrocaAFonteEAsCoresDaLinha)
{
    Monta(2);
    const int linha = LinhaDoTrecho(1);
    // The IDF name is placed in the cell before the box is ticked, and the tick stores it.
    PlanTrechoNo.Celula(6, linha).Texto = "SP_SaoPaulo.idf";
    // Ticking IDF shades the table column and whitens the IDF name and duration columns, on this
    // row only.
    ConfirmaCaixaDaCelula(4, linha, true);
    EXPECT_EQ(Bacias[1].FonteChuva, 1);
    EXPECT_EQ(Bacias[1].NomeArquivoIDF, "SP_SaoPaulo.idf     ");
    EXPECT_EQ(PlanTrechoNo.Celula(5, linha).Fundo, CorCianoClaro);
    EXPECT_EQ(PlanTrechoNo.Celula(6, linha).Fundo, CorBranca);
    EXPECT_EQ(PlanTrechoNo.Celula(7, linha).Fundo, CorBranca);
    const int outra = LinhaDoTrecho(2);
    EXPECT_EQ(PlanTrechoNo.Celula(6, outra).Fundo, CorCianoClaro);
    // Unticking whitens the table column and shades the duration column again.
    ConfirmaCaixaDaCelula(4, linha, false);
    EXPECT_EQ(Bacias[1].FonteChuva, 0);
    EXPECT_EQ(PlanTrechoNo.Celula(5, linha).Fundo, CorBranca);
    EXPECT_EQ(PlanTrechoNo.Celula(7, linha).Fundo, CorCianoClaro);
}

TEST_F(TestePlanilhas, NoEmTresLinhasRecebeOValorEmTodas)
{
    Monta(3);
    std::vector<int> linhasN2;
    // N2 is shared by three reaches, so it has three rows.
    for (int i = 1; i <= 6; ++i)
        if (LinhasNos[i] == 2) linhasN2.push_back(i);
    ASSERT_EQ(linhasN2.size(), 3u);
    ConfirmaTextoDaCelula(1, linhasN2[0], "  Junção  ");
    EXPECT_EQ(SemBrancos(Nos[2].NomeNo.str()), "Junção");
    // Stored, the name shows as the column shows names, in the edited row too.
    EXPECT_EQ(Celula(1, linhasN2[0]), "Junção");
    EXPECT_EQ(Celula(1, linhasN2[1]), "Junção");
    EXPECT_EQ(Celula(1, linhasN2[2]), "Junção");
}

TEST_F(TestePlanilhas, CoordenadasECotasDosNos)
{
    struct Caso { int coluna; const char* digitado; int32_t n; int32_t e; float cota; int16_t confirmada; const char* outra; };
    // Coordinates are typed in metres and kept in hundredths, half to even: "1.125" gives 112
    // (1.120), "0.375" gives 38 (0.380). Refused texts leave 0. Elevation 100.0004 is stored but
    // leaves CotaConfirmada at 0; 100.001 sets it to -1.
    const Caso casos[] = {
        {2, "1.125", 112, 0, 100, 0, "1.120"},
        {2, "0.375", 38, 0, 100, 0, "0.380"},
        {2, "abc", 0, 0, 100, 0, "0.000"},
        {2, "99999999999", 0, 0, 100, 0, "0.000"},
        {3, "500", 0, 50000, 100, 0, "500.000"},
        {4, "100.0004", 0, 0, 100.0004f, 0, "100.000"},
        {4, "100.001", 0, 0, 100.001f, -1, "100.001"},
        {4, "x", 0, 0, 100, 0, "100.000"},
    };
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        // Cleared so each case shows whether the edit confirms the elevation.
        Nos[2].CotaConfirmada = 0;
        Monta(3);
        std::vector<int> linhasN2;
        for (int i = 1; i <= 6; ++i)
            if (LinhasNos[i] == 2) linhasN2.push_back(i);
        ConfirmaTextoDaCelula(c.coluna, linhasN2[0], c.digitado);
        EXPECT_EQ(Nos[2].CoordN, c.n) << c.digitado;
        EXPECT_EQ(Nos[2].CoordE, c.e) << c.digitado;
        EXPECT_FLOAT_EQ(Nos[2].CotaTerreno, c.cota) << c.digitado;
        EXPECT_EQ(Nos[2].CotaConfirmada, c.confirmada) << c.digitado;
        EXPECT_EQ(Celula(c.coluna, linhasN2[1]), c.outra) << c.digitado;
        // The edited row also shows the formatted value, not the typed text.
        EXPECT_EQ(Celula(c.coluna, linhasN2[0]), c.outra) << c.digitado;
    }
}

TEST_F(TestePlanilhas, NoMovidoRefazComprimentosDosTrechos)
{
    OpcoesTracado.TracadoGeorreferenciado = -1;
    Monta(3);
    int linhaN3 = 0;
    for (int i = 1; i <= 6; ++i)
        if (LinhasNos[i] == 3) linhaN3 = i;
    ConfirmaTextoDaCelula(3, linhaN3, "400");  // N2 at (0, 0), N3 400 m east
    // The reach to N3 takes the new distance as plan and calculation length; its midpoint E is (0
    // + 40000) / 2 = 20000 hundredths.
    EXPECT_FLOAT_EQ(Bacias[3].ComprimentoPlanta, 400);
    EXPECT_FLOAT_EQ(Bacias[3].ComprimentoCalculo, 400);
    EXPECT_EQ(Bacias[3].MeioE, 20000);
}

// A node cell moves only the reaches of that node, and only for a typed
// coordinate: a name, an elevation, a table name or a reservoir cell leaves
// every reach as it was; in the schematic layout the calculation length stays.
TEST_F(TestePlanilhas, CelulaDoNoMexeSoNosTrechosDoNoMovido)
{
    struct Caso {
        int aba, coluna;
        int16_t no;
        const char* texto;
        int16_t georreferenciado;
        int16_t movido;  // the reach that must follow the node; 0 none
        float comprimento;
        int32_t meioE, meioN;
    };
    // Only coordinate edits move a reach. In the last case N1 moves to N 0 and keeps E 10000 m, so
    // reach 1 becomes 10000 m with midpoint E 1000000 / 2 = 500000. In the schematic layout (0)
    // the calculation length stays.
    const Caso casos[] = {
        {3, 1, 2, "Junção", -1, 0, 0, 0, 0},
        {3, 4, 2, "101", -1, 0, 0, 0, 0},
        {3, 5, 2, "", -1, 0, 0, 0, 0},
        {4, 3, 2, "5", -1, 0, 0, 0, 0},
        {3, 3, 3, "400", -1, 3, 400, 20000, 0},
        {3, 3, 3, "400", 0, 3, 400, 20000, 0},
        {3, 2, 1, "0", -1, 1, 10000, 500000, 0},
    };
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        OpcoesTracado.TracadoGeorreferenciado = c.georreferenciado;
        Monta(c.aba);
        // Stored geometry that no computation gives, so any rewrite shows.
        for (int b = 1; b <= NumBacias; ++b) {
            TipoBacia& t = Bacias[b];
            t.ComprimentoPlanta = 1000.0f + b;
            t.ComprimentoCalculo = 2000.0f + b;
            t.XRotulo = -10.0f - b;
            t.YRotulo = -20.0f - b;
            t.MeioE = -30 - b;
            t.MeioN = -40 - b;
        }
        int linha = 0;
        // Scanning from the last row down leaves linha at the node's first row.
        for (int i = LinhasNos.Tamanho(); i >= 1; --i)
            if (LinhasNos[i] == c.no) linha = i;
        ASSERT_GT(linha, 0);
        ConfirmaTextoDaCelula(c.coluna, linha, c.texto);
        for (int b = 1; b <= NumBacias; ++b) {
            const TipoBacia& t = Bacias[b];
            const std::string caso = std::string(c.texto) + ", trecho " + std::to_string(b);
            if (b != c.movido) {
                EXPECT_EQ(t.ComprimentoPlanta, 1000.0f + b) << caso;
                EXPECT_EQ(t.ComprimentoCalculo, 2000.0f + b) << caso;
                EXPECT_EQ(t.XRotulo, -10.0f - b) << caso;
                EXPECT_EQ(t.YRotulo, -20.0f - b) << caso;
                EXPECT_EQ(t.MeioE, -30 - b) << caso;
                EXPECT_EQ(t.MeioN, -40 - b) << caso;
                continue;
            }
            EXPECT_FLOAT_EQ(t.ComprimentoPlanta, c.comprimento) << caso;
            // The calculation length follows the plan only in the georeferenced layout.
            EXPECT_FLOAT_EQ(t.ComprimentoCalculo, c.georreferenciado ? c.comprimento : 2000.0f + b) << caso;
            EXPECT_EQ(t.MeioE, c.meioE) << caso;
            EXPECT_EQ(t.MeioN, c.meioN) << caso;
            // The label moves to the midpoint of the two nodes' plan positions.
            EXPECT_EQ(t.XRotulo, (Nos[t.NoInicial].XPlanta + Nos[t.NoFinal].XPlanta) / 2) << caso;
            EXPECT_EQ(t.YRotulo, (Nos[t.NoInicial].YPlanta + Nos[t.NoFinal].YPlanta) / 2) << caso;
        }
    }
}

TEST_F(TestePlanilhas, TiposENiveisDosReservatorios)
{
    Monta(4);
    std::vector<int> linhasN2, outras;
    // Splits N2's rows from the rest and records the others' column 6 shading, so any stray
    // re-shading shows.
    for (int i = 1; i <= 6; ++i) (LinhasNos[i] == 2 ? linhasN2 : outras).push_back(i);
    std::vector<uint32_t> sombras;
    for (const int l : outras) sombras.push_back(PlanTrechoNo.Celula(6, l).Fundo);
    // The type text matches regardless of case and outer spaces and shows in its stored form.
    ConfirmaTextoDaCelula(2, linhasN2[0], "  res off line ");
    EXPECT_EQ(Nos[2].TipoDoNo, NoReservatorioOffLine);
    // Every row of the node is re-shaded, and no other.
    for (int l : linhasN2) {
        EXPECT_EQ(Celula(2, l), "Res Off Line");
        EXPECT_EQ(PlanTrechoNo.Celula(3, l).Fundo, CorCianoClaro);
        EXPECT_EQ(PlanTrechoNo.Celula(6, l).Fundo, CorBranca);
    }
    for (std::size_t k = 0; k < outras.size(); ++k) EXPECT_EQ(PlanTrechoNo.Celula(6, outras[k]).Fundo, sombras[k]);
    // An unknown type is refused with no box, and the cell shows the type again.
    ConfirmaTextoDaCelula(2, linhasN2[1], "xyz");
    EXPECT_EQ(Nos[2].TipoDoNo, NoReservatorioOffLine);
    EXPECT_EQ(Celula(2, linhasN2[1]), "Res Off Line");
    ConfirmaTextoDaCelula(3, linhasN2[0], "-1");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "O nível d'água inicial no reservatório não pode ser negativo.");
    EXPECT_EQ(Celula(3, linhasN2[0]), "0.000");
    // A level of 0 is accepted and adds no box.
    ConfirmaTextoDaCelula(6, linhasN2[0], "0");
    EXPECT_EQ(Mensagens().size(), 1u);
    // The off-line level appears in every row of N2.
    ConfirmaTextoDaCelula(6, linhasN2[0], "2.5");
    EXPECT_FLOAT_EQ(Nos[2].NivelInicialOffLine, 2.5f);
    EXPECT_EQ(Celula(6, linhasN2[2]), "2.500");
}

TEST_F(TestePlanilhas, PlanilhaDeResultadosNaoAceitaEdicao)
{
    // Results are loaded so RT is built. Typing on it is refused, with both flags left alone.
    RedimensionaResultadosBacias(NumBacias);
    DefineOrdemCalculo();
    ResultadosCarregados = -1;
    Monta(5);
    EXPECT_FALSE(ConfirmaTextoDaCelula(4, 1, "9"));
    EXPECT_EQ(ResultadosCarregados, -1);
    EXPECT_EQ(RedeAlterada, 0);
}
