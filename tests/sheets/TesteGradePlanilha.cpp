// The sheet grid widget over the filled sheets, the workbook and HTML export
// read back by independent readers, and the printed sheet as a PDF.

#include "tests/sheets/RedePlanilhas.h"

#include "base/GlobaisRede.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/gui/EscreveXlsx.h"
#include "sheets/gui/GradePlanilha.h"
#include "sheets/gui/ModeloPlanilha.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "sheets/gui/PintorPlanilha.h"
#include "sheets/gui/frmListaOps.h"
#include "base/GlobaisApp.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "mainwindow/gui/frmPreview.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"
#include "platform/DialogosSobrepostos.h"
#include "sheets/ComumPlanilhas.h"
#include "model/BancoSeries.h"
#include "platform/Win1252.h"
#include "sheets/LinhasNos.h"
#include "simulation/OrdemCalculo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QHeaderView>
#include <QWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace {

// What the independent reader makes of an exported file.
QJsonObject LeDeVolta(const std::string& caminho)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DROX_PASTA_TESTE_PLANILHAS "/le_planilha.py"),
                                         QString::fromStdString(caminho), QString::fromStdString(SeparadorDecimal)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Every cell of the sheet, header row first, against what was read back.
void ComparaCelulas(const QJsonObject& lido)
{
    const QJsonArray linhas = lido.value(QStringLiteral("celulas")).toArray();
    ASSERT_EQ(linhas.size(), PlanTrechoNo.Linhas() + 1);
    for (int l = 0; l <= PlanTrechoNo.Linhas(); ++l) {
        const QJsonArray celulas = linhas[l].toArray();
        ASSERT_EQ(celulas.size(), PlanTrechoNo.Colunas()) << "linha " << l;
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c)
            EXPECT_EQ(celulas[c - 1].toString().toStdString(), PlanTrechoNo.Texto(c, l)) << "linha " << l << " coluna " << c;
    }
}

// The cell editor the grid opened.
QWidget* Editor(GradePlanilha& grade)
{
    QLineEdit* e = grade.viewport()->findChild<QLineEdit*>();
    if (!e) ADD_FAILURE() << "nenhum editor aberto";
    return e ? e : static_cast<QWidget*>(&grade);
}

class GradeComJanela : public TestePlanilhas {
protected:
    void SetUp() override
    {
        TestePlanilhas::SetUp();
        janelaQt.resize(1000, 600);
        grade = new GradePlanilha(&janelaQt);
        auto* l = new QVBoxLayout(&janelaQt);
        l->addWidget(grade);
        janelaQt.show();
    }
    void Mostra(int aba)
    {
        Monta(aba);
        grade->Recarrega();
    }
    QWidget janelaQt;
    GradePlanilha* grade = nullptr;
    PastaTemporaria pasta;
};

} // namespace

TEST_F(GradeComJanela, ModeloMostraAPlanilhaComColunasCongeladas)
{
    Mostra(0);
    ModeloPlanilha& m = *grade->Modelo();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 13);
    EXPECT_EQ(m.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Área\n(km²)"));
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
    QTableView* congelada = grade->VistaCongelada();
    EXPECT_TRUE(congelada->isVisible());
    EXPECT_FALSE(congelada->isColumnHidden(2));
    EXPECT_TRUE(congelada->isColumnHidden(3));
    Mostra(3);
    EXPECT_TRUE(congelada->isColumnHidden(1));
    Mostra(1);
    EXPECT_EQ(m.data(m.index(LinhaDoTrecho(1) - 1, 9), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_TRUE(m.flags(m.index(LinhaDoTrecho(1) - 1, 9)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(m.setData(m.index(LinhaDoTrecho(1) - 1, 9), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(Bacias[1].Amortece, 0);
}

// The sheet refilled with another number of rows: the model offers the
// view only the rows it was told of, and after the view is told exactly the
// sheet's rows, each one edited where it shows.
TEST_F(GradeComJanela, LinhasDaGradeSoMudamComOAviso)
{
    Mostra(0);
    ModeloPlanilha& m = *grade->Modelo();
    ASSERT_EQ(m.rowCount(), 3);
    int avisos = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++avisos; });
    // The node sheet filled while the grid is not told (as between a fill's
    // first step and its end): the view and the model still agree.
    Monta(3);
    ASSERT_EQ(PlanTrechoNo.Linhas(), 6);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 13);
    EXPECT_EQ(grade->verticalHeader()->count(), m.rowCount());
    EXPECT_FALSE(m.index(2, 7).data().isValid());  // past the node sheet's 5 columns
    grade->Recarrega();
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(m.rowCount(), 6);
    EXPECT_EQ(m.columnCount(), 5);
    EXPECT_EQ(grade->verticalHeader()->count(), 6);
    // A key in the last row shown edits that row's node.
    const int16_t no = NoDaLinha(6);
    grade->setFocus();
    grade->AtivaCelula(4, 6);
    QTest::keyClicks(grade, QStringLiteral("7"));
    QTest::keyClick(Editor(*grade), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(Nos[no].CotaTerreno, 7);
    EXPECT_EQ(m.index(5, 3).data().toString().toStdString(), "7.000");
}

// Qt's warnings while the object lives.
class AvisosDoQt {
public:
    AvisosDoQt() { anterior_ = qInstallMessageHandler(&AvisosDoQt::Guarda); }
    ~AvisosDoQt() { qInstallMessageHandler(anterior_); }
    static inline std::vector<std::string> avisos;

private:
    static void Guarda(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
    {
        if (tipo == QtWarningMsg) avisos.push_back(texto.toStdString());
    }
    QtMessageHandler anterior_ = nullptr;
};

// A typed value is stored, then shown as the column formats it; the commit
// by Enter leaves Qt nothing to warn about (the frozen view has a delegate
// of its own).
TEST_F(GradeComJanela, DigitarSubstituiOTextoEConfirmaPelaPlanilha)
{
    Mostra(0);
    const int linha = LinhaDoTrecho(1);
    AvisosDoQt::avisos.clear();
    AvisosDoQt avisos;
    grade->setFocus();
    grade->AtivaCelula(4, linha);
    QTest::keyClick(grade, Qt::Key_7);
    QTest::keyClick(Editor(*grade), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 7000000);
    EXPECT_EQ(PlanTrechoNo.Texto(4, linha), "7.000");
    EXPECT_EQ(grade->Modelo()->index(linha - 1, 3).data().toString().toStdString(), "7.000");
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(AvisosDoQt::avisos.empty()) << AvisosDoQt::avisos.front();
}

// A cell opened by a double click and left as it was, by Enter, Tab or a
// click on another cell, keeps its value whole (the cell shows it rounded),
// the network unchanged and the results loaded.
TEST_F(GradeComJanela, CelulaAbertaEDeixadaComoEstavaNaoMudaNada)
{
    struct Caso {
        int aba;
        int16_t trecho;
        int coluna;
        float TipoBacia::*campo;
        float valor;
        const char* mostrado;
    };
    const Caso casos[] = {
        {0, 1, 4, &TipoBacia::AreaCalculo, 1234567.9f, "1.235"},
        {0, 2, 4, &TipoBacia::AreaCalculo, 400, "0.000"},
        {1, 1, 6, &TipoBacia::Velocidade, 1.234f, "1.23"},
    };
    enum class Saida { Enter, Tab, Clique };
    for (const Caso& c : casos) {
        for (const Saida saida : {Saida::Enter, Saida::Tab, Saida::Clique}) {
            SCOPED_TRACE(std::to_string(c.aba) + "/" + std::to_string(c.coluna) + " saída " +
                         std::to_string(static_cast<int>(saida)));
            CriaRedePlanilhas();
            Bacias[c.trecho].*c.campo = c.valor;
            Mostra(c.aba);
            ResultadosCarregados = -1;
            RedeAlterada = 0;
            visao.abas[5] = true;
            const int linha = LinhaDoTrecho(c.trecho);
            ASSERT_EQ(Celula(c.coluna, linha), c.mostrado);
            const QModelIndex i = grade->Modelo()->index(linha - 1, c.coluna - 1);
            grade->setFocus();
            // A double click: the press and release of the first click, then the second.
            const QPoint ponto = grade->visualRect(i).center();
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            QWidget* editor = Editor(*grade);
            ASSERT_NE(editor, grade);
            if (saida == Saida::Enter) QTest::keyClick(editor, Qt::Key_Return);
            if (saida == Saida::Tab) QTest::keyClick(editor, Qt::Key_Tab);
            if (saida == Saida::Clique)
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                                  grade->visualRect(grade->Modelo()->index(linha - 1, c.coluna)).center());
            QApplication::processEvents();
            EXPECT_EQ(grade->indexWidget(i), nullptr);
            EXPECT_EQ(Bacias[c.trecho].*c.campo, c.valor);
            EXPECT_EQ(Celula(c.coluna, linha), c.mostrado);
            EXPECT_EQ(RedeAlterada, 0);
            EXPECT_EQ(ResultadosCarregados, -1);
            EXPECT_TRUE(visao.abas[5]);
        }
    }
}

// "1.234,5" typed into "Área" is put back with one message that names the
// forms taken.
TEST_F(GradeComJanela, NumeroRecusadoDigitadoDizPorqueUmaVez)
{
    SeparadorDecimal = ",";
    Mostra(0);
    const int linha = LinhaDoTrecho(1);
    grade->setFocus();
    grade->AtivaCelula(4, linha);
    QTest::keyClick(grade, Qt::Key_1);
    QTest::keyClicks(Editor(*grade), QStringLiteral(".234,5"));
    QTest::keyClick(Editor(*grade), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"\"1.234,5\" não é um número. Digite-o sem separador de milhares, "
                                                    "com vírgula ou ponto decimal: \"12,5\" ou \"12.5\"."});
    EXPECT_EQ(PlanTrechoNo.Texto(4, linha), "4,000");
    EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 4000000);
    EXPECT_EQ(RedeAlterada, 0);
}

TEST_F(GradeComJanela, TeclaDecimalDoTecladoNumericoDaOSimboloDoLocale)
{
    SeparadorDecimal = ",";
    Mostra(0);
    const int linha = LinhaDoTrecho(1);
    grade->AtivaCelula(4, linha);
    QTest::keyClick(grade, Qt::Key_2);
    QTest::keyClick(Editor(*grade), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(Editor(*grade), Qt::Key_5);
    auto* caixa = qobject_cast<QLineEdit*>(Editor(*grade));
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->text().toStdString(), "2,5");
    QTest::keyClick(caixa, Qt::Key_Return);
    QApplication::processEvents();
    // Stored, the value shows as the column formats it.
    EXPECT_EQ(PlanTrechoNo.Texto(4, linha), "2,500");
    EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 2500000);
}

// A paste into the open cell of a number column is read as a paste into the
// sheet is: "5.000" under pt_BR's symbols is 5000 km², never five; a name
// column keeps the text as pasted.
TEST_F(GradeComJanela, ColagemNaCelulaAbertaLeOMilharDoLocale)
{
    SeparadorDecimal = ",";
    SeparadorMilhar = ".";
    Mostra(0);
    const int linha = LinhaDoTrecho(1);
    QApplication::clipboard()->setText(QStringLiteral("5.000"));
    struct Caso {
        int coluna;
        const char* editado;
    };
    for (const Caso c : {Caso{1, "5.000"}, Caso{4, "5000"}}) {
        SCOPED_TRACE(c.coluna);
        grade->AtivaCelula(c.coluna, linha);
        QTest::keyClick(grade, Qt::Key_1);
        auto* caixa = qobject_cast<QLineEdit*>(Editor(*grade));
        ASSERT_NE(caixa, nullptr);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caixa->text().toStdString(), c.editado);
        if (c.coluna == 1) {
            QTest::keyClick(caixa, Qt::Key_Escape);
            // The closed editor goes before the next one is looked for.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        QTest::keyClick(caixa, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 5000e6f);
    }
}

TEST_F(GradeComJanela, ShiftTabNaPrimeiraCelulaBipa)
{
    Mostra(0);
    grade->AtivaCelula(1, 1);
    QTest::keyClick(grade, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
    grade->AtivaCelula(13, 3);
    QTest::keyClick(grade, Qt::Key_Tab);
    EXPECT_EQ(grade->currentIndex().row(), 2);
    EXPECT_EQ(grade->currentIndex().column(), 12);
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
}

TEST_F(GradeComJanela, ColarDoisPorDoisDaAreaDeTransferencia)
{
    Mostra(1);
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n"));
    grade->SelecionaBloco({6, 1, 6, 1});
    QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[1]].Velocidade, 1);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[2]].Velocidade, 3);
    // Delete leaves the block on the clipboard.
    const std::string antes = TextoDoBloco({1, 1, 2, 1});
    grade->SelecionaBloco({1, 1, 2, 1});
    QTest::keyClick(grade, Qt::Key_Delete);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), antes);
    // A basin keeps its name (refused once, blank); the locked node name is kept.
    EXPECT_EQ(PlanTrechoNo.Texto(1, 1) + "\t" + PlanTrechoNo.Texto(2, 1) + "\r\n", antes);
    EXPECT_EQ(Mensagens().size(), 1u);
}

// A click on a check box makes that cell current and selects it, as a click
// on any cell does, so the next paste lands in the box clicked: on the
// rainfall sheet, a "0" pasted after ticking R1's "Equação IDF?" unticks it
// and leaves R1's name as it was.
TEST_F(GradeComJanela, CliqueNaCaixaTornaACelulaAtual)
{
    Mostra(2);
    const int linha = LinhaDoTrecho(1);
    ASSERT_EQ(Bacias[1].FonteChuva, 0);
    grade->setFocus();
    grade->AtivaCelula(1, linha);
    const QModelIndex caixa = grade->Modelo()->index(linha - 1, 3);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(caixa).center());
    EXPECT_EQ(Bacias[1].FonteChuva, 1);
    EXPECT_EQ(grade->currentIndex(), caixa);
    const TipoBloco selecao = grade->Selecao();
    EXPECT_EQ(selecao.coluna1, 4);
    EXPECT_EQ(selecao.linha1, linha);
    EXPECT_EQ(selecao.coluna2, 4);
    EXPECT_EQ(selecao.linha2, linha);
    QApplication::clipboard()->setText(QStringLiteral("0"));
    QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Bacias[1].FonteChuva, 0);
    EXPECT_EQ(Bacias[1].IdBacia.str(), TextoCampo("R1", LarguraId));
    EXPECT_TRUE(Mensagens().empty());
    // A second click, on the same box, toggles it again: one toggle a click.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(caixa).center());
    EXPECT_EQ(Bacias[1].FonteChuva, 1);
}

namespace {

// Over the scripted layer: what the grid shows in every cell at the moment a
// box is shown, as the view paints it.
class GradeNoMomentoDaCaixa final : public DialogosSobrepostos {
public:
    explicit GradeNoMomentoDaCaixa(GradePlanilha& grade) : grade_(grade) {}
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        Guarda();
        return DialogosSobrepostos::MensagemCatalogo(id, texto, botoes, icone, titulo);
    }
    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int botaoPadrao) override
    {
        Guarda();
        return DialogosSobrepostos::Mensagem(texto, botoes, icone, titulo, botaoPadrao);
    }
    std::vector<std::vector<std::string>> mostrado;  // [row][column], 0-based

private:
    void Guarda()
    {
        const auto* delegado = static_cast<const QStyledItemDelegate*>(grade_.itemDelegate());
        mostrado.clear();
        const ModeloPlanilha& m = *grade_.Modelo();
        for (int l = 0; l < m.rowCount(); ++l) {
            mostrado.emplace_back();
            for (int c = 0; c < m.columnCount(); ++c)
                mostrado.back().push_back(
                    delegado->displayText(m.index(l, c).data(), grade_.locale()).toStdString());
        }
    }
    GradePlanilha& grade_;
};

} // namespace

// A block pasted under the Brazilian locale, with points and one value that
// is no number: while the box of the refused values is up, every cell shows
// what the sheet holds, numbers with the decimal comma.
TEST_F(GradeComJanela, ColagemComRecusaMostraAsCelulasComVirgula)
{
    LocaleDoProcesso pt("pt_BR.UTF-8");
    SeparadorDecimal = ",";
    Mostra(0);
    GradeNoMomentoDaCaixa caixa(*grade);
    QApplication::clipboard()->setText(QStringLiteral("8.00\t8.00\nabc\t8.00\n8.00\t2.5\n"));
    grade->setFocus();
    grade->SelecionaBloco({6, 1, 6, 1});
    QTest::keyClick(grade, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].rfind("Valores recusados: ", 0), 0u) << Mensagens()[0];
    ASSERT_EQ(caixa.mostrado.size(), static_cast<std::size_t>(PlanTrechoNo.Linhas()));
    int virgulas = 0;
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l) {
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c) {
            const std::string& texto = caixa.mostrado[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c - 1)];
            if (PlanTrechoNo.Celula(c, l).Caixa) continue;
            EXPECT_EQ(texto, PlanTrechoNo.Texto(c, l)) << l << "/" << c;
            EXPECT_EQ(texto.find('.'), std::string::npos) << l << "/" << c << " " << texto;
            virgulas += texto.find(',') != std::string::npos;
        }
    }
    EXPECT_GT(virgulas, 0);
    // The pasted numbers are stored and shown in the sheet's format.
    for (int l : {1, 2, 3}) {
        const TipoBacia& b = Bacias[LinhasTrechos[l]];
        EXPECT_EQ(Celula(6, l), FormataCelula(b.Aimp, "0.00")) << l;
        EXPECT_EQ(Celula(7, l), FormataCelula(b.Adir, "0.00")) << l;
    }
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[3]].Adir, 2.5f);
}

TEST_F(GradeComJanela, XlsxLidoDeVoltaCelulaPorCelula)
{
    SeparadorDecimal = ",";
    for (int aba : {0, 4}) {
        Mostra(aba);
        const std::string caminho = (pasta.Caminho() / ("aba" + std::to_string(aba) + ".xlsx")).string();
        ASSERT_TRUE(EscreveXlsx(PlanTrechoNo, NomeDaAbaExcel("Bacias: características"), caminho));
        const QJsonObject lido = LeDeVolta(caminho);
        EXPECT_EQ(lido.value(QStringLiteral("aba")).toString(), QStringLiteral("Bacias_ características"));
        EXPECT_EQ(lido.value(QStringLiteral("congelada")).toString(), aba == 0 ? QStringLiteral("D2") : QStringLiteral("B2"));
        ComparaCelulas(lido);
    }
}

TEST_F(GradeComJanela, ExportacaoHtmlPeloComandoComSubstituicaoEFalha)
{
    Bacias[1].IdBacia = TextoCampo("<a&b>", LarguraId);
    Mostra(0);
    const std::string pedido = (pasta.Caminho() / "saida.HTML.xls").string();
    const std::string arquivo = (pasta.Caminho() / "saida.html").string();
    dialogos.roteiro.Responde(ArquivoEscolhido{pedido, 2});
    ExportaPlanilha();
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    EXPECT_EQ(Mensagens().back(), "Concluída.");
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Exportação para HTML");
    ComparaCelulas(LeDeVolta(arquivo));
    // Declining the overwrite question leaves the file untouched.
    const auto tamanho = std::filesystem::file_size(arquivo);
    Bacias[2].IdBacia = TextoCampo("XYZ", LarguraId);
    Mostra(0);
    dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 2});
    dialogos.roteiro.Responde(Resposta::Nao);
    const auto registros = dialogos.roteiro.Registros().size();
    ExportaPlanilha();
    EXPECT_EQ(dialogos.roteiro.Registros().size(), registros + 2);
    EXPECT_EQ(Mensagens().back(), "Deseja substituir o " + arquivo + " existente?");
    EXPECT_EQ(std::filesystem::file_size(arquivo), tamanho);
    // A disk that fills up while the file is written: "Não concluída." and the old file intact.
    {
        LimiteTamanhoArquivo limite(200);
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 2});
        dialogos.roteiro.Responde(Resposta::Sim);
        ExportaPlanilha();
        dialogos.roteiro.Responde(ArquivoEscolhido{(pasta.Caminho() / "novo").string(), 1});
        ExportaPlanilha();
    }
    // A folder that is no folder.
    GravaArquivoInteiro((pasta.Caminho() / "arquivo").string(), "x");
    dialogos.roteiro.Responde(ArquivoEscolhido{(pasta.Caminho() / "arquivo" / "saida").string(), 2});
    ExportaPlanilha();
    const auto msgs = Mensagens();
    EXPECT_EQ(msgs[msgs.size() - 3], "Não concluída.");
    EXPECT_EQ(msgs[msgs.size() - 2], "Não concluída.");
    std::vector<std::string> titulos;
    for (const RegistroDialogo& r : dialogos.roteiro.Registros())
        if (r.tipo == "Mensagem") titulos.push_back(r.titulo);
    EXPECT_EQ(titulos[titulos.size() - 2], "Exportação para MS Excel");
    EXPECT_EQ(msgs.back(), "Não concluída.");
    EXPECT_EQ(std::filesystem::file_size(arquivo), tamanho);
    EXPECT_FALSE(std::filesystem::exists(pasta.Caminho() / "novo.xlsx"));
}

TEST_F(GradeComJanela, PlanilhaImpressaEmPdfPaisagem)
{
    CriaNos(121);
    for (int16_t i = 1; i <= 120; ++i) CriaTrecho(i, static_cast<int16_t>(i + 1));
    Mostra(0);
    const std::string caminho = (pasta.Caminho() / "planilha.pdf").string();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(caminho));
    impressora.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(ConfiguraImpressaoPlanilha(impressora, PlanTrechoNo));
    PintorPlanilha pintor(PlanTrechoNo, "Drox 2002 - teste.prj");
    const int paginas = pintor.Paginas(impressora);
    EXPECT_GT(paginas, 3);
    ASSERT_TRUE(pintor.Pinta(impressora));
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(caminho)});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto paginasPdf = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(paginasPdf.hasMatch()) << info.toStdString();
    EXPECT_EQ(paginasPdf.captured(1).toInt(), paginas);
    const auto tamanho = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(tamanho.hasMatch());
    EXPECT_GT(tamanho.captured(1).toDouble(), tamanho.captured(2).toDouble());
}

TEST_F(GradeComJanela, ExportacaoSoDaPlanilhaNaTela)
{
    Mostra(0);
    // The plan on show again (a results file read, the layout state): the
    // grid still holds the sheet, but nothing is exported.
    LimpaComandoPlanta();
    ExportaPlanilha();
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
}

TEST_F(GradeComJanela, XlsxGuardaNumerosComoNumeros)
{
    SeparadorDecimal = ",";
    Nos[1].NomeNo = TextoCampo("12", LarguraNomeNo);  // a name, though it reads as a number
    Mostra(0);
    const std::string caminho = (pasta.Caminho() / "numeros.xlsx").string();
    ASSERT_TRUE(EscreveXlsx(PlanTrechoNo, "BC", caminho));
    const QJsonObject lido = LeDeVolta(caminho);
    ComparaCelulas(lido);
    const QJsonArray tipos = lido.value(QStringLiteral("tipos")).toArray();
    const QJsonArray formatos = lido.value(QStringLiteral("formatos")).toArray();
    const auto tipo = [&](int c, int l) { return tipos[l].toArray()[c - 1].toString().toStdString(); };
    const auto formato = [&](int c, int l) { return formatos[l].toArray()[c - 1].toString().toStdString(); };
    const int l = LinhaDoTrecho(1);
    struct Caso { int coluna; const char* tipo; const char* formato; };
    const Caso casos[] = {{1, "s", "General"}, {2, "s", "General"}, {4, "n", "0.000"}, {6, "n", "0.00"},
                          {8, "n", "0"}, {13, "n", "0.000"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(tipo(c.coluna, l), c.tipo) << c.coluna;
        EXPECT_EQ(formato(c.coluna, l), c.formato) << c.coluna;
    }
    EXPECT_EQ(PlanTrechoNo.Texto(2, l), "12");
    // Headers and the "-----" of an estimate that cannot be made stay texts.
    int tracos = 0;
    for (int linha = 0; linha <= PlanTrechoNo.Linhas(); ++linha)
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c)
            if (linha == 0 || PlanTrechoNo.Texto(c, linha) == "-----") {
                EXPECT_EQ(tipo(c, linha), "s") << c << "/" << linha;
                tracos += linha > 0;
            }
    EXPECT_GT(tracos, 0);
}

// A mean CN the results do not hold (a results file was read) is written
// as the sheet shows it, "-----", a text and no number; a run's is a number.
TEST_F(GradeComJanela, XlsxDeResultadosSemCNConhecido)
{
    SeparadorDecimal = ",";
    RedimensionaResultadosBacias(NumBacias);
    DefineOrdemCalculo();
    for (int b = 1; b <= NumBacias; ++b) ResultadosBacias[b].CNEquivalente = std::numeric_limits<float>::quiet_NaN();
    ResultadosBacias[3].CNEquivalente = 81.25f;
    ResultadosCarregados = -1;
    Mostra(5);
    const std::string caminho = (pasta.Caminho() / "resultados.xlsx").string();
    ASSERT_TRUE(EscreveXlsx(PlanTrechoNo, "Resultados", caminho));
    const QJsonObject lido = LeDeVolta(caminho);
    ComparaCelulas(lido);
    const QJsonArray tipos = lido.value(QStringLiteral("tipos")).toArray();
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l) {
        const bool rodada = PlanTrechoNo.Texto(1, l) == "R3";
        EXPECT_EQ(PlanTrechoNo.Texto(10, l), rodada ? "81,25" : "-----") << l;
        EXPECT_EQ(tipos[l].toArray()[9].toString().toStdString(), rodada ? "n" : "s") << l;
    }
}

TEST_F(GradeComJanela, XlsxCriadoSegundoAUmask)
{
    Mostra(0);
    for (const mode_t mascara : {mode_t{022}, mode_t{027}}) {
        const std::string caminho = (pasta.Caminho() / ("umask" + std::to_string(mascara) + ".xlsx")).string();
        const mode_t antiga = ::umask(mascara);
        const bool escrito = EscreveXlsx(PlanTrechoNo, "BC", caminho);
        ::umask(antiga);
        ASSERT_TRUE(escrito);
        struct stat st {};
        ASSERT_EQ(::stat(caminho.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mascara) << std::oct << mascara;
    }
}

TEST_F(GradeComJanela, UltimaColunaAcompanhaALarguraDaGrade)
{
    // Filled for a grid of another width, as on the panel's first showing.
    Mostra(0);
    for (const int largura : {1400, 900}) {
        janelaQt.resize(largura, 600);
        QApplication::processEvents();
        int soma = 0;
        for (int c = 0; c < PlanTrechoNo.Colunas(); ++c) soma += grade->columnWidth(c);
        EXPECT_NEAR(soma, grade->viewport()->width(), PlanTrechoNo.Colunas()) << largura;
    }
}

TEST_F(GradeComJanela, NomesLongosLegiveisQuandoHaLugar)
{
    const QString longo = QStringLiteral("Confluência do Ribeirão Grande");
    Nos[1].NomeNo = TextoCampo(longo.toStdString(), LarguraNomeNo);
    Mostra(0);
    const QFontMetrics metricas(grade->font());
    for (const int largura : {1400, 700}) {
        janelaQt.resize(largura, 600);
        QApplication::processEvents();
        // Room to spare: the start node's column takes the name whole and
        // the columns still fill the view; none: the columns keep their widths.
        if (largura == 1400) {
            int soma = 0;
            for (int c = 0; c < PlanTrechoNo.Colunas(); ++c) soma += grade->columnWidth(c);
            EXPECT_NEAR(soma, grade->viewport()->width(), PlanTrechoNo.Colunas());
            EXPECT_GT(grade->columnWidth(1), metricas.horizontalAdvance(longo));
        } else {
            EXPECT_LT(grade->columnWidth(1), metricas.horizontalAdvance(longo));
        }
        // Cut short or not, the name shows whole in its tip.
        const QModelIndex inicio = grade->Modelo()->index(LinhaDoTrecho(1) - 1, 1);
        EXPECT_EQ(grade->Modelo()->data(inicio, Qt::ToolTipRole).toString(), longo);
    }
}

TEST_F(GradeComJanela, ListaDeOpcoesFechaAoPerderOFoco)
{
    frmListaOps lista("Tipo do nó", {"Passagem", "Res In Line"}, 675, &janelaQt);
    lista.show();
    lista.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QWidget outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    EXPECT_FALSE(lista.isVisible());
    EXPECT_FALSE(lista.Escolha());
}

namespace {

// The pick list on show, if any.
frmListaOps* ListaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lista = qobject_cast<frmListaOps*>(w); lista && lista->isVisible()) return lista;
    return nullptr;
}

// The sheets with the three kinds of pick list behind them: IDF files, names
// of a series table and node kinds.
class ListasComNomes : public GradeComJanela {
protected:
    void SetUp() override
    {
        GradeComJanela::SetUp();
        std::string erro;
        BancoSeriesAberto = ConexaoSeries::Cria((pasta.Caminho() / "DroxBco.mdb").string(), erro);
        ASSERT_TRUE(BancoSeriesAberto) << erro;
        ASSERT_TRUE(BancoSeriesAberto->CriaTabela("Precip", erro)) << erro;
        for (const char* nome : {"CH1", "CHUVA2", "RS100"}) {
            TipoSerieBanco serie;
            serie.Nome = nome;
            ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", serie, erro)) << erro;
        }
        DiretorioIDF = (pasta.Caminho() / "idf").string() + "/";
        std::filesystem::create_directories(DiretorioIDF);
        for (const char* nome : {"pr_curitiba.idf", "rs_exemplo_p1cv.idf", "sp_capital.idf"})
            GravaArquivoInteiro(DiretorioIDF + nome, "");
    }
};

} // namespace

// A name typed into a pick-list cell, from the key that opens the list, then
// Enter: the item that begins with what was typed is written; with none,
// nothing is written and the list stays open.
TEST_F(ListasComNomes, NomeDigitadoNaListaEscolheOItemQueComecaComEle)
{
    struct Caso {
        int aba;
        int coluna;
        const char* digitado;  // "\b" is Backspace
        const char* escrito;   // the cell afterwards; nullptr: nothing written, the list open
    };
    const Caso casos[] = {
        {2, 6, "pr_curitiba.idf", "pr_curitiba.idf"},
        {2, 6, "PR_CU", "pr_curitiba.idf"},
        {2, 6, "r", "rs_exemplo_p1cv.idf"},
        {2, 6, "sx\b", "sp_capital.idf"},
        {2, 6, "pr_curitiba.idf2", nullptr},
        {2, 6, "curitiba", nullptr},
        {2, 5, "chuva2", "CHUVA2"},
        {2, 5, "ch", "CH1"},
        {2, 5, "chuva3", nullptr},
        {4, 2, "res off", "Res Off Line"},
        {4, 2, "p", "Passagem"},
        {4, 2, "Res X", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.aba) + "/" + std::to_string(c.coluna) + " \"" + c.digitado + "\"");
        CriaRedePlanilhas();
        Bacias[1].TabPrecip = TextoCampo("RS100", LarguraNomeTabela);
        Mostra(c.aba);
        // R1's row; on the node sheet the in-line reservoir N2's first row.
        int linha = LinhaDoTrecho(1);
        if (c.aba == 4)
            for (int l = PlanTrechoNo.Linhas(); l >= 1; --l)
                if (NoDaLinha(l) == 2) linha = l;
        const std::string antes = Celula(c.coluna, linha);
        RedeAlterada = 0;
        bool abertaDepois = false;
        QTimer::singleShot(0, [&] {
            frmListaOps* lista = ListaAberta();
            ASSERT_NE(lista, nullptr);
            for (const char* p = c.digitado + 1; *p; ++p) {
                if (*p == '\b') QTest::keyClick(lista->ListaOps(), Qt::Key_Backspace);
                else QTest::keyClick(lista->ListaOps(), *p);
            }
            QTest::keyClick(lista->ListaOps(), Qt::Key_Return);
            abertaDepois = lista->isVisible();
            if (abertaDepois) lista->reject();
        });
        grade->setFocus();
        grade->AtivaCelula(c.coluna, linha);
        QTest::keyClick(grade, c.digitado[0]);
        QApplication::processEvents();
        EXPECT_EQ(abertaDepois, c.escrito == nullptr);
        EXPECT_EQ(Celula(c.coluna, linha), c.escrito ? c.escrito : antes);
        EXPECT_EQ(RedeAlterada, c.escrito ? -1 : 0);
        // The record holds what the cell shows.
        if (c.aba == 2) {
            const std::string& campo = c.coluna == 6 ? Bacias[1].NomeArquivoIDF : Bacias[1].TabPrecip;
            EXPECT_EQ(SemBrancos(campo), Celula(c.coluna, linha));
        } else {
            EXPECT_EQ(Nos[2].TipoDoNo, c.escrito ? (c.escrito[0] == 'P' ? NoPassagem : NoReservatorioOffLine)
                                                 : NoReservatorioInLine);
        }
    }
}

// Keys typed faster than the list takes the keyboard: the window system
// addresses them to the window below until the list's window has the focus.
// All of them go out back to back, with no turn of the event loop between
// them, posted to the grid before the opening key or handed to the grid's
// window once the list shows; every one reaches the search and Enter stores
// the item it found.
TEST_F(ListasComNomes, TeclasSeguidasChegamTodasABusca)
{
    const QString resto = QStringLiteral("huva2");
    enum class Via { PostadasAGrade, PeloSistemaDeJanelas };
    for (const Via via : {Via::PostadasAGrade, Via::PeloSistemaDeJanelas}) {
        SCOPED_TRACE(static_cast<int>(via));
        CriaRedePlanilhas();
        Mostra(2);
        const int linha = LinhaDoTrecho(1);
        ASSERT_EQ(Celula(5, linha), "CH1");
        RedeAlterada = 0;
        grade->setFocus();
        grade->AtivaCelula(5, linha);
        if (via == Via::PostadasAGrade) {
            for (const QChar c : resto)
                QCoreApplication::postEvent(grade, new QKeyEvent(QEvent::KeyPress, QChar(c).toUpper().unicode(),
                                                                  Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(grade, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                              QStringLiteral("\r")));
        } else {
            QTimer::singleShot(0, [&] {
                QWindow* abaixo = janelaQt.windowHandle();
                ASSERT_NE(abaixo, nullptr);
                ASSERT_NE(ListaAberta(), nullptr);
                for (const QChar c : resto) {
                    const int tecla = QChar(c).toUpper().unicode();
                    qt_handleKeyEvent(abaixo, QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
                    qt_handleKeyEvent(abaixo, QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
                }
                qt_handleKeyEvent(abaixo, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            });
        }
        // After every key: a list still open lost some of them.
        QString digitado;
        bool abertaDepois = false;
        QTimer::singleShot(0, [&] {
            while (frmListaOps* lista = ListaAberta()) {
                abertaDepois = true;
                digitado = lista->Digitado();
                lista->reject();
            }
        });
        QTest::keyClick(grade, Qt::Key_C, Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_FALSE(abertaDepois) << digitado.toStdString();
        EXPECT_EQ(Celula(5, linha), "CHUVA2");
        EXPECT_EQ(SemBrancos(Bacias[1].TabPrecip), "CHUVA2");
        EXPECT_EQ(RedeAlterada, -1);
    }
}

// What the grid's code does while a list is open (the user's input is held
// off; a timer or a step of the program may still move the selection or fill
// the sheet anew): the pick goes to the cell that opened the list, and to no
// cell once the sheet was filled anew, the list closed by it.
TEST_F(ListasComNomes, EscolhaVaiACelulaQueAbriuALista)
{
    struct Caso {
        const char* nome;
        std::function<void(int outra)> durante;
        bool escrito;  // the opening row gets the pick
    };
    const Caso casos[] = {
        {"nada muda", [](int) {}, true},
        {"outra célula ativa", [this](int outra) { grade->AtivaCelula(5, outra); }, true},
        {"outra seleção", [this](int outra) { grade->SelecionaBloco({1, outra, 6, outra}); }, true},
        {"planilha refeita", [this](int) { grade->Recarrega(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CriaRedePlanilhas();
        Mostra(2);
        const int linha = LinhaDoTrecho(1);
        const int outra = LinhaDoTrecho(2);
        ASSERT_EQ(Celula(5, linha), "CH1");
        const std::string daOutra = Celula(5, outra);
        bool abertaDepois = false;
        QTimer::singleShot(0, [&] {
            frmListaOps* lista = ListaAberta();
            ASSERT_NE(lista, nullptr);
            c.durante(outra);
            if (ListaAberta()) QTest::keyClick(lista->ListaOps(), Qt::Key_Return);
            abertaDepois = ListaAberta() != nullptr;
            if (abertaDepois) lista->reject();
        });
        grade->setFocus();
        grade->AtivaCelula(5, linha);
        QTest::keyClick(grade, Qt::Key_R);
        QApplication::processEvents();
        EXPECT_FALSE(abertaDepois);
        EXPECT_EQ(Celula(5, linha), c.escrito ? "RS100" : "CH1");
        EXPECT_EQ(SemBrancos(Bacias[1].TabPrecip), c.escrito ? "RS100" : "CH1");
        EXPECT_EQ(Celula(5, outra), daOutra);
    }
}

TEST_F(GradeComJanela, NomesDosNosCabemNaPaginaImpressa)
{
    Nos[1].NomeNo = TextoCampo("Confluência do Ribeirão Grande", LarguraNomeNo);
    Nos[2].NomeNo = TextoCampo("Ponte da Estrada Velha", LarguraNomeNo);
    Mostra(0);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString((pasta.Caminho() / "nomes.pdf").string()));
    impressora.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(ConfiguraImpressaoPlanilha(impressora, PlanTrechoNo));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(8);
    const QFontMetricsF metricas(QFont(fonte, &impressora));
    const double pagina = impressora.pageLayout().paintRectPixels(impressora.resolution()).width();
    const std::vector<double> larguras = LargurasImpressas(PlanTrechoNo, metricas, pagina);
    ASSERT_EQ(larguras.size(), static_cast<std::size_t>(PlanTrechoNo.Colunas()));
    double soma = 0;
    for (double l : larguras) soma += l;
    EXPECT_NEAR(soma, pagina, 1.0);
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l)
        for (int c : {1, 2, 3})
            EXPECT_LE(metricas.horizontalAdvance(QString::fromStdString(PlanTrechoNo.Texto(c, l))),
                      larguras[static_cast<std::size_t>(c - 1)] - 4)
                << PlanTrechoNo.Texto(c, l);
}

TEST_F(GradeComJanela, PreviewDaPlanilhaNaJanelaDePaginas)
{
    CriaNos(121);
    for (int16_t i = 1; i <= 120; ++i) CriaTrecho(i, static_cast<int16_t>(i + 1));
    Mostra(0);
    ComandoPlanta = "BC";
    int paginas = 0;
    QString legenda, depois;
    QTimer::singleShot(0, [&] {
        QWidget* aberta = QApplication::activeModalWidget();
        auto* preview = qobject_cast<frmPreview*>(aberta);
        if (!preview && aberta) aberta->close();
        ASSERT_NE(preview, nullptr);
        paginas = preview->NumPaginas();
        legenda = preview->windowTitle();
        QTest::keyClick(preview->PlanPreview(), Qt::Key_PageDown);
        depois = preview->windowTitle();
        preview->CmdFecha()->click();
    });
    VisualizaImpressaoPlanilha();
    EXPECT_GT(paginas, 1);
    EXPECT_EQ(legenda, QString::fromUtf8("Drox - Software para simulação hidrológica de bacias complexas - Página 1 de ")
                           + QString::number(paginas));
    EXPECT_EQ(depois, QStringLiteral("Página 2 de ") + QString::number(paginas));
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(GradeComJanela, ConfiguracaoRecusadaAvisaNoPreviewENaImpressao)
{
    // A sheet without columns: the printer set-up refuses it.
    PlanTrechoNo.Limpa();
    ComandoPlanta = "BC";
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            abriu = true;
            w->close();
        }
    });
    dialogos.roteiro.Responde(Resposta::Ok);
    VisualizaImpressaoPlanilha();
    QApplication::processEvents();
    EXPECT_FALSE(abriu);
    const std::vector<std::string> aviso = {
        "Erro na visualização da impressão.\r\nVerifique se a impressora está instalada corretamente."};
    EXPECT_EQ(Mensagens(), aviso);
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Aviso");

    // The Print command reports the refusal and prints the sheet all the same.
    dialogos.roteiro.Limpa();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString((pasta.Caminho() / "recusada.pdf").string()));
    dialogos.roteiro.Responde(EscolhaImpressao{"", 1});
    dialogos.roteiro.Responde(Resposta::Ok);
    const auto planilha = PintorDaPlanilha();
    EXPECT_EQ(BotImprime(impressora, janelaQt, planilha.get(), 0), 1);
    EXPECT_EQ(Mensagens(), aviso);
    EXPECT_TRUE(std::filesystem::exists(pasta.Caminho() / "recusada.pdf"));
    ComandoPlanta = "  ";
}
