// The point-table editor window and its chart layer, driven offscreen with
// scripted answers.

#include "dialogs/gui/FormDados.h"
#include "dialogs/gui/FormEscalaEtxy.h"
#include "dialogs/gui/PainelGrafico.h"
#include "tests/dialogs/SerieLimovol.h"
#include "tests/dialogs/RotulosNaCena.h"
#include "dialogs/gui/PlanilhaParesVisao.h"
#include "tests/dialogs/EditorDeTeste.h"
#include "tests/support/LocaleDoProcesso.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>

#include <QScrollBar>

#include <cmath>
#include <functional>
#include <limits>

namespace {

class FormDadosTeste : public EditorParesTeste {
protected:
    void SetUp() override
    {
        EditorParesTeste::SetUp();
        Serie("RESERV1", {700, 701, 702}, {0, 4e5f, 9e5f});
        Serie("OUTRA", {1, 2}, {3, 4});
    }
    std::unique_ptr<FormDados> Janela(const std::string& nome)
    {
        if (!Abre(nome)) return nullptr;
        auto j = std::make_unique<FormDados>(*editor);
        j->show();
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j.get()));
        return j;
    }
    static QString Celula(FormDados& j, int linha, int coluna)
    {
        return j.Tabdados()->model()->index(linha - 1, coluna - 1).data().toString();
    }
};

// Types into the sheet: the first key opens the cell's editor, the rest go
// to it, and Enter ends the edit.
QLineEdit* EditorAberto(PlanilhaParesVisao* p)
{
    for (QLineEdit* e : p->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

void Digita(PlanilhaParesVisao* p, const QString& texto)
{
    for (const QChar c : texto) {
        QLineEdit* editor = EditorAberto(p);
        QTest::keyClick(editor ? static_cast<QWidget*>(editor) : p, c.toLatin1());
    }
    if (QLineEdit* editor = EditorAberto(p)) QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Every cell of the sheet as the editor holds it.
std::vector<std::string> CelulasDaTabela(const EditorPares& e)
{
    std::vector<std::string> c;
    for (int l = 1; l <= e.Planilha().MaximoLinhas(); ++l)
        for (int k = 1; k <= PlanilhaPares::Colunas; ++k) c.push_back(e.Planilha().Texto(l, k));
    return c;
}

// The rows the view lays out, and the row drawn at the top and at the
// bottom of its viewport.
int LinhasDaVisao(PlanilhaParesVisao* p) { return p->verticalHeader()->count(); }

// A pairs file of `n` lines "k;10k" (the list separator must be ";").
std::string ArquivoDePares(const PastaTemporaria& pasta, const std::string& nome, int n)
{
    std::string texto;
    for (int k = 1; k <= n; ++k) texto += std::to_string(k) + ";" + std::to_string(10 * k) + "\r\n";
    const std::string caminho = pasta.Arquivo(nome);
    GravaArquivoInteiro(caminho, texto);
    return caminho;
}

QLineSeries* Serie1(PainelGrafico* g) { return qobject_cast<QLineSeries*>(g->chart()->series().value(0)); }

} // namespace

TEST_F(FormDadosTeste, MostraATabelaEOGrafico)
{
    auto j = Janela("reserv1");
    ASSERT_TRUE(j);
    EXPECT_EQ("Editor de Pares de Dados", j->windowTitle().toStdString());
    EXPECT_EQ("Cota x Volume", j->findChild<QGroupBox*>()->title().toStdString());
    EXPECT_EQ("Cota x Volume", j->Labtit()->text().toStdString());
    EXPECT_EQ("Cota (m)", j->Tabdados()->model()->headerData(0, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ("Volume (m³)", j->Tabdados()->model()->headerData(1, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ("RESERV1", j->ListNome()->currentText().toStdString());
    EXPECT_EQ(2, j->ListNome()->count());
    EXPECT_TRUE(j->Butapaga()->isEnabled());
    EXPECT_EQ("701", Celula(*j, 2, 1).toStdString());
    EXPECT_EQ("400000", Celula(*j, 2, 2).toStdString());
    EXPECT_TRUE(j->Grafdados()->isVisible());
    EXPECT_TRUE(j->Menu("mnescala")->isEnabled());
    EXPECT_FALSE(j->Menu("mnepaste")->isEnabled());
    EXPECT_FALSE(j->Menu("mnelimpa")->isEnabled());
    ASSERT_TRUE(Serie1(j->Grafdados()));
    EXPECT_EQ(3, Serie1(j->Grafdados())->count());
    // Whole rows of the sheet, and never below the minimum size.
    for (const QSize s : {QSize(300, 200), QSize(700, 455), QSize(901, 613)}) {
        j->resize(s);
        QApplication::processEvents();
        EXPECT_GE(j->width(), 444);
        EXPECT_EQ(0, j->Tabdados()->height() % 16) << j->Tabdados()->height();
    }
}

TEST_F(FormDadosTeste, CaixaDeNomesFiltraAsTeclas)
{
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    QLineEdit* caixa = j->ListNome()->lineEdit();
    j->ListNome()->setFocus();
    caixa->clear();
    dialogos.roteiro.bipes = 0;
    QTest::keyClicks(j->ListNome(), QStringLiteral("ab c.d_-9"));
    EXPECT_EQ("abcd_-9", caixa->text().toStdString());
    EXPECT_EQ(2, Bipes());
    EXPECT_EQ(-1, NomeAlterado);
    EXPECT_FALSE(j->Butapaga()->isEnabled());
    EXPECT_EQ("abcd_-9", editor->TextoNomes());

    // Typing an existing name and leaving the box asks whether to load it;
    // it is not taken as a pick from the list.
    caixa->clear();
    QTest::keyClicks(j->ListNome(), QStringLiteral("outra"));
    EXPECT_TRUE(j->ListNome()->hasFocus());
    EXPECT_EQ("outra", editor->TextoNomes());
    dialogos.roteiro.Responde(Resposta::Sim);
    j->Tabdados()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"Item outra já existe. Carrega?"}, Mensagens());
    EXPECT_EQ("3", Celula(*j, 1, 2).toStdString());
    EXPECT_TRUE(j->Butapaga()->isEnabled());
}

TEST_F(FormDadosTeste, EscolhaNaListaCarregaATabela)
{
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    QComboBox* caixa = j->ListNome();
    caixa->showPopup();
    QAbstractItemView* lista = caixa->view();
    lista->setCurrentIndex(caixa->model()->index(caixa->findText(QStringLiteral("OUTRA")), 0));
    QTest::keyClick(lista->viewport(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ("OUTRA", caixa->currentText().toStdString());
    EXPECT_EQ("3", Celula(*j, 1, 2).toStdString());
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(FormDadosTeste, DigitarNaPlanilhaECopiar)
{
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    PlanilhaParesVisao* p = j->Tabdados();
    p->setFocus();
    p->setCurrentIndex(p->model()->index(3, 0));
    dialogos.roteiro.bipes = 0;
    Digita(p, QStringLiteral("7x03"));
    EXPECT_EQ(1, Bipes());
    EXPECT_EQ("703", Celula(*j, 4, 1).toStdString());
    // Column 2 still empty: the chart keeps its three points.
    EXPECT_EQ(3, Serie1(j->Grafdados())->count());
    p->setCurrentIndex(p->model()->index(3, 1));
    Digita(p, QStringLiteral("1,5e6"));
    EXPECT_EQ("1.5e6", Celula(*j, 4, 2).toStdString());
    EXPECT_EQ(4, Serie1(j->Grafdados())->count());
    EXPECT_EQ(-1, DadosAlterados);

    // Ctrl+C over a block puts it on the clipboard; "Col&a" is then enabled.
    p->setFocus();
    p->setCurrentIndex(p->model()->index(0, 0));
    p->selectionModel()->select(QItemSelection(p->model()->index(0, 0), p->model()->index(1, 1)),
                                QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(p, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ("700\t0\r\n701\t400000\r\n", area.texto);
    EXPECT_TRUE(j->Menu("mnepaste")->isEnabled());
    EXPECT_TRUE(p->selectionModel()->selection().isEmpty());
    // Shift+Ins at a cell pastes there.
    p->setCurrentIndex(p->model()->index(5, 0));
    QTest::keyClick(p, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ("701", Celula(*j, 7, 1).toStdString());
    EXPECT_EQ(7, TabelaPontos.NumPontos);
}

// Under pt_BR, a number pasted into the open cell with Ctrl+V is kept as the
// locale reads it, as a paste into the sheet is ("5.000" is five thousand);
// a text the locale's reading refuses is dropped with a beep.
TEST_F(FormDadosTeste, ColagemNaCelulaAbertaLidaComoOLocaleLe)
{
    // The symbols the program takes from pt_BR at start-up, for this test.
    struct SimbolosBrasil {
        SimbolosBrasil()
        {
            SeparadorDecimal = ",";
            SeparadorMilhar = ".";
        }
        ~SimbolosBrasil()
        {
            SeparadorDecimal = ".";
            SeparadorMilhar = ",";
        }
    };
    LocaleDoProcesso locale("pt_BR.UTF-8");
    ASSERT_TRUE(locale.Definido());
    const SimbolosBrasil simbolos;
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    PlanilhaParesVisao* p = j->Tabdados();
    p->setFocus();
    p->setCurrentIndex(p->model()->index(2, 1));
    p->edit(p->currentIndex());
    QLineEdit* editor = EditorAberto(p);
    ASSERT_TRUE(editor);
    editor->selectAll();
    dialogos.roteiro.bipes = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("5.000e3"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text().toStdString(), "900000");
    EXPECT_EQ(Bipes(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.250.000,5\n"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Celula(*j, 3, 2).toStdString(), "1250000,5");
    EXPECT_EQ(Serie1(j->Grafdados())->at(2).y(), 1250000.5);
}

TEST_F(FormDadosTeste, ParesDigitadosComTabEEnterSeguemPorLinha)
{
    auto j = Janela("OUTRA");
    ASSERT_TRUE(j);
    PlanilhaParesVisao* p = j->Tabdados();
    p->setFocus();
    p->setCurrentIndex(p->model()->index(2, 0));
    for (const char* par : {"56", "78"}) {
        QTest::keyClick(p, par[0]);
        ASSERT_TRUE(EditorAberto(p));
        QTest::keyClick(EditorAberto(p), Qt::Key_Tab);
        ASSERT_TRUE(EditorAberto(p));
        QTest::keyClick(EditorAberto(p), par[1]);
        QTest::keyClick(EditorAberto(p), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ("5", Celula(*j, 3, 1).toStdString());
    EXPECT_EQ("6", Celula(*j, 3, 2).toStdString());
    EXPECT_EQ("7", Celula(*j, 4, 1).toStdString());
    EXPECT_EQ("8", Celula(*j, 4, 2).toStdString());
    EXPECT_EQ(p->currentIndex(), p->model()->index(4, 0));
    EXPECT_EQ(4, TabelaPontos.NumPontos);

    // Shift+Tab on the first cell beeps and stays there.
    p->setCurrentIndex(p->model()->index(0, 0));
    dialogos.roteiro.bipes = 0;
    QTest::keyClick(p, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(1, Bipes());
    EXPECT_EQ(p->currentIndex(), p->model()->index(0, 0));
}

TEST_F(FormDadosTeste, FecharPelaMoldura)
{
    struct Caso {
        const char* nome;
        Resposta resposta;
        const char* nomeNaCaixa;
        bool fecha;
        float y1;  // row 1, column 2 in the database afterwards
    };
    const Caso casos[] = {
        {"salva", Resposta::Sim, "RESERV1", true, 55},
        {"descarta", Resposta::Nao, "RESERV1", true, 0},
        {"salvar recusado", Resposta::Sim, "", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        auto j = Janela("RESERV1");
        ASSERT_TRUE(j);
        auto* modelo = j->Tabdados()->model();
        modelo->setData(modelo->index(0, 1), QStringLiteral("55"));
        editor->DefineTextoNomes(c.nomeNaCaixa);
        dialogos.roteiro.Responde(c.resposta);
        dialogos.roteiro.Responde(Resposta::Sim);  // write over RESERV1
        j->close();
        QApplication::processEvents();
        EXPECT_EQ(!c.fecha, j->isVisible());
        ASSERT_FALSE(Mensagens().empty());
        EXPECT_EQ("Deseja salvar as alterações ?", Mensagens().front());
        EXPECT_EQ(c.y1, Le("RESERV1").Y[0]);
    }
}

// The longest axis title of the point tables, "Descarga (m³/s)", shows
// whole in its column, wrapped at its blank.
TEST_F(FormDadosTeste, TitulosDasColunasInteiros)
{
    editor.reset();
    TabelaPontos.Nome = NomeDeTabela("OUTRA");
    editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaVol",
                               {"Cota x Descarga", "Cota (m)", "Descarga (m³/s)", "Cota x Descarga"}, area);
    ASSERT_TRUE(editor);
    FormDados j(*editor);
    j.show();
    QApplication::processEvents();
    QHeaderView* cabecalho = j.Tabdados()->horizontalHeader();
    const QFontMetrics fm(cabecalho->font());
    for (int c = 0; c < 2; ++c) {
        const QString titulo = j.Tabdados()->model()->headerData(c, Qt::Horizontal).toString();
        const QRect lugar(0, 0, cabecalho->sectionSize(c) - 4, 1000);
        const QRect ocupado = fm.boundingRect(lugar, Qt::AlignCenter | Qt::TextWordWrap, titulo);
        EXPECT_LE(ocupado.width(), lugar.width()) << titulo.toStdString();
        EXPECT_LE(ocupado.height(), cabecalho->height()) << titulo.toStdString();
    }
    EXPECT_NE(0, cabecalho->defaultAlignment().toInt() & Qt::TextWordWrap);
}

TEST_F(FormDadosTeste, EscCancela)
{
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    QTest::keyClick(j.get(), Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ("        ", TabelaPontos.Nome);
    EXPECT_TRUE(Mensagens().empty());
    // Opened and left: nothing for "Novo" or "Fim" to ask about.
    EXPECT_EQ(0, RedeAlterada);
}

TEST_F(FormDadosTeste, DialogoDeEscala)
{
    auto j = Janela("RESERV1");
    ASSERT_TRUE(j);
    FormEscalaEtxy* e = j->Escala();
    TabelaPontos.EscalaAutoX = -1;
    e->PreencheDialogoEscala();
    EXPECT_TRUE(e->Checkx()->isChecked());
    e->Eixoxesc(0)->setText(QStringLiteral("700"));
    EXPECT_FALSE(e->Checkx()->isChecked());
    e->show();
    e->close();
    EXPECT_TRUE(e->isVisible());  // no control box: only its buttons close it
    e->Eixoyesc(1)->setText(QStringLiteral("muito"));
    e->Okbut(0)->click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ("Erro: Tipos incompatíveis", Mensagens().back());
    e->Eixoyesc(1)->setText(QStringLiteral("1000000"));
    e->Eixoxesc(1)->setText(QStringLiteral("703"));
    e->Eixoxesc(2)->setText(QStringLiteral("3"));
    e->Okbut(0)->click();
    EXPECT_FALSE(e->isVisible());
    editor->AposDialogoEscala();
    QValueAxis* x = j->Grafdados()->EixoX();
    j->resize(j->width() + 1, j->height());  // the window shows the editor's state again
    QApplication::processEvents();
    EXPECT_EQ(700, x->min());
    EXPECT_EQ(703, x->max());
    EXPECT_EQ(4, x->tickCount());
}

// A scale typed with the data's own extents keeps its divisions, also in a
// chart too small for all their labels: the lines stand, unlabelled.
TEST_F(FormDadosTeste, EscalaDigitadaMostraTodasAsDivisoes)
{
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", SerieLimovol(), erro)) << erro;
    auto j = Janela("LIMOVOL");
    ASSERT_TRUE(j);
    FormEscalaEtxy* e = j->Escala();
    e->PreencheDialogoEscala();
    e->Eixoxesc(0)->setText(QStringLiteral("782"));
    e->Eixoxesc(1)->setText(QStringLiteral("789"));
    e->Eixoxesc(2)->setText(QStringLiteral("3"));
    e->Okbut(0)->click();
    ASSERT_FALSE(e->isVisible());
    editor->AposDialogoEscala();
    j->resize(j->width() + 1, j->height());
    QApplication::processEvents();
    const PainelGrafico& g = *j->Grafdados();
    const std::vector<double> linhas = g.LinhasDeGrade(true);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_DOUBLE_EQ(linhas.front(), 782);
    EXPECT_NEAR(linhas[1], 784.3333, 1e-3);
    EXPECT_NEAR(linhas[2], 786.6667, 1e-3);
    EXPECT_DOUBLE_EQ(linhas.back(), 789);
    // Every label stands on one of the typed lines.
    for (const RotuloEixo& r : g.Rotulos(true))
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), r.Valor), linhas.end()) << r.Texto;
}

TEST_F(FormDadosTeste, GraficoComEixosHostisNaoTrava)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double minimo, maximo, passo;
    };
    const Caso casos[] = {{0, 10, 0}, {0, 10, -1}, {0, 10, 1e-4}, {0, 30000, 1}, {5, 3, 1}, {nan, 1, 1}, {0, 1e30, 1e-30},
                         {-1e308, 1e308, 1e307}};
    PainelGrafico g;
    g.resize(300, 200);
    g.show();
    for (const Caso& c : casos) {
        ConteudoGrafico espec;
        espec.X = {c.minimo, c.maximo, c.passo, "x"};
        espec.Y = {c.minimo, c.maximo, c.passo, "<b>y</b>"};
        espec.Series.push_back({"s", TipoSerieEspec::LinhaComPontos, 0xFF0000, {{0, 0}, {1, 1}}});
        g.Mostra(espec);
        QApplication::processEvents();
        EXPECT_LE(g.EixoX()->tickCount(), MaximoMarcasEixo);
        EXPECT_LT(g.EixoY()->min(), g.EixoY()->max());
    }
    EXPECT_EQ("&lt;b&gt;y&lt;/b&gt;", g.EixoY()->titleText().toStdString());
}

// Grid values shown whole side by side: as many grid lines as their labels
// leave room for, evenly, each on one of the lines typed; the Y title whole.
// Labels of twelve digits or more move the plot's edges once chosen (the Y
// labels' width, the room kept for the last X label), so the chart lays
// itself out again until its labels fit the plot as laid out.
TEST_F(FormDadosTeste, RotulosDosEixosInteiros)
{
    const auto cotas = [](double minimo, double maximo) {
        return EixoEspec{minimo, maximo, (maximo - minimo) / 10, "Cota (m)", true};
    };
    const EixoEspec descarga{0, 30, 3, "Descarga (m³/s)", true};
    const EixoEspec volumes{0, 999999999999, 99999999999.9, "Volume (m³)", true};
    struct Caso {
        EixoEspec x, y;
        int largura;  // of the chart, px
    } casos[] = {
        {cotas(700, 703.25), descarga, 300},
        {cotas(0, 32767.5), descarga, 300},
        {cotas(0, 10), descarga, 300},
        {cotas(0.001, 0.002), descarga, 300},
        {cotas(0, 3.4e38), volumes, 300},
        {{123456789012, 123456789112, 10, "Cota (m)", false}, volumes, 420},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x.Minimo) + " a " + std::to_string(c.x.Maximo) + " por " +
                     std::to_string(c.y.Maximo) + " em " + std::to_string(c.largura));
        PainelGrafico g;
        g.resize(c.largura, 200);
        g.show();
        ConteudoGrafico espec;
        espec.X = c.x;
        espec.Y = c.y;
        espec.Series.push_back({"s", TipoSerieEspec::LinhaComPontos, 0xFF0000, {{c.x.Minimo, 0}, {c.x.Maximo, 30}}});
        g.Mostra(espec);
        QApplication::processEvents();
        for (const bool horizontal : {true, false}) ConfereRotulosIgualmenteEspacados(g, horizontal);
        const std::vector<RotuloNaCena> x = RotulosNaCena(g, true), y = RotulosNaCena(g, false);
        for (std::size_t k = 1; k < x.size(); ++k) EXPECT_LE(x[k - 1].Lugar.right(), x[k].Lugar.left()) << x[k].Texto;
        for (std::size_t k = 1; k < y.size(); ++k) EXPECT_LE(y[k].Lugar.bottom(), y[k - 1].Lugar.top()) << y[k].Texto;
        EXPECT_LE(QFontMetricsF(g.EixoY()->titleFont()).horizontalAdvance(g.EixoY()->titleText()),
                  g.chart()->plotArea().height());
        ConfereRotulosDentroDaVista(g);
    }
}

// The values of an axis's labelled lines.
std::vector<double> ValoresRotulados(const PainelGrafico& g, bool horizontal)
{
    std::vector<double> v;
    for (const RotuloEixo& r : g.Rotulos(horizontal)) v.push_back(r.Valor);
    return v;
}

// The axes of the editor's, the node dialog's and the basin dialog's charts,
// drawn at every size from a small dialog's to a large window's: each shows
// every label its chart chose, on every k-th line from the first. A label
// stands in a box taller than its font, on a whole pixel, and the chart hides
// a Y label whose box overlaps the one below: the labels are chosen on that.
// An axis that follows the data has no lines but its labelled ones.
TEST_F(FormDadosTeste, RotulosIgualmenteEspacadosEmQualquerTamanho)
{
    SeparadorDecimal = ",";
    const EixoEspec chuva{-1, 30, 3.1, "Precipitação (mm)", false};  // a storm up to 29.7 mm, automatic
    const EixoEspec volumes{0, 360000, 30000, "Volume (m³)", true};  // typed 0 / 360000 / 12
    const EixoEspec tempo{0, 3, 0.3, "Tempo (h)", false};
    const EixoEspec vazao{20.9792, 26.224, (26.224 - 20.9792) / 5, "Vazão (m³/s)", true};
    struct Caso {
        const char* nome;
        EixoEspec x, y;
    } casos[] = {{"chuva e volumes", volumes, chuva}, {"volumes e chuva", chuva, volumes}, {"vazão", tempo, vazao}};
    for (const Caso& c : casos) {
        ConteudoGrafico espec;
        espec.X = c.x;
        espec.Y = c.y;
        espec.Series.push_back(
            {"s", TipoSerieEspec::LinhaComPontos, 0xFF0000, {{c.x.Minimo, c.y.Minimo}, {c.x.Maximo, c.y.Maximo}}});
        PainelGrafico g;
        g.resize(200, 160);
        g.show();
        g.Mostra(espec);
        for (int i = 0; i < 240; ++i) {
            SCOPED_TRACE(std::string(c.nome) + " em " + std::to_string(200 + 3 * i) + " x " + std::to_string(160 + i));
            g.resize(200 + 3 * i, 160 + i);
            QApplication::processEvents();
            for (const bool horizontal : {true, false}) {
                ConfereRotulosIgualmenteEspacados(g, horizontal);
                if (!(horizontal ? c.x : c.y).Fixo) {
                    EXPECT_EQ(g.LinhasDeGrade(horizontal), ValoresRotulados(g, horizontal));
                }
            }
            if (testing::Test::HasFailure()) return;
        }
    }
}

// The editor's chart of a storm of ten pairs imported up to 29.7 mm (its Y
// axis follows the data: 13 round lines every 2.5 mm where there is room)
// and of LIMOVOL with its Y scale typed 0 / 360000 in 12 divisions, in the
// window at every height: the labels stand evenly on the lines, from the
// first, and a Y axis that follows the data draws no line without a label.
TEST_F(FormDadosTeste, RotulosDoEditorIgualmenteEspacados)
{
    SeparadorLista = ";";
    SeparadorDecimal = ",";
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", SerieLimovol(), erro)) << erro;
    const std::string chuva = pasta.Arquivo("chuva.txt");
    GravaArquivoInteiro(chuva, "0;0\r\n0,25;2,1\r\n0,5;5,3\r\n0,75;9,8\r\n1;14,6\r\n1,25;19,2\r\n1,5;23\r\n"
                               "1,75;26,1\r\n2;28,4\r\n2,25;29,7\r\n");
    struct Caso {
        const char* tabela;
        std::function<void(FormDados&)> prepara;
        bool yFixo;
    };
    const Caso casos[] = {
        {"CHUVA",
         [&](FormDados& j) {
             dialogos.roteiro.Responde(ArquivoEscolhido{chuva, 1});
             j.ButIO(0)->click();
         },
         false},
        {"LIMOVOL",
         [&](FormDados& j) {
             FormEscalaEtxy* e = j.Escala();
             e->PreencheDialogoEscala();
             e->Eixoyesc(0)->setText(QStringLiteral("0"));
             e->Eixoyesc(1)->setText(QStringLiteral("360000"));
             e->Eixoyesc(2)->setText(QStringLiteral("12"));
             e->Okbut(0)->click();
             editor->AposDialogoEscala();
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        auto j = Janela(c.tabela);
        ASSERT_TRUE(j);
        c.prepara(*j);
        const int largura = j->width();
        int comLinhasDeFora = 0;  // sizes where the labels leave out some of the finest lines
        // From the opening height up; each size shows the editor's state afresh.
        for (int altura = j->height() + 1; altura <= 900; altura += 4) {
            SCOPED_TRACE(altura);
            j->resize(largura, altura);
            QApplication::processEvents();
            const PainelGrafico& g = *j->Grafdados();
            if (c.yFixo) {
                EXPECT_EQ(13u, g.LinhasDeGrade(false).size());
            }
            for (const bool horizontal : {true, false}) ConfereRotulosIgualmenteEspacados(g, horizontal);
            if (!c.yFixo) {
                EXPECT_EQ(g.LinhasDeGrade(false), ValoresRotulados(g, false));
                for (const RotuloEixo& r : g.Rotulos(false)) EXPECT_EQ(std::fmod(r.Valor, 2.5), 0.0) << r.Texto;
            }
            comLinhasDeFora += g.Rotulos(false).size() < 13;
            if (testing::Test::HasFailure()) return;
        }
        EXPECT_GT(comLinhasDeFora, 0);
    }
}

// The editor's chart of a stage-volume curve stored with its extents: the
// last stage's label whole at the right edge, the largest volume's at the
// top, whatever the window's size.
TEST_F(FormDadosTeste, RotulosDoGraficoInteirosNasBordas)
{
    const TipoSerieBanco s = SerieLimovol();
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
    SeparadorDecimal = ",";
    auto j = Janela("LIMOVOL");
    ASSERT_TRUE(j);
    struct Caso {
        QSize tamanho;
        const char* ultimo;  // the last X label, when it is the last stage's
    };
    for (const Caso& c : {Caso{j->size(), nullptr}, Caso{QSize(900, 600), "789,0"}, Caso{QSize(1400, 500), "789,0"}}) {
        SCOPED_TRACE(std::to_string(c.tamanho.width()) + " x " + std::to_string(c.tamanho.height()));
        j->resize(c.tamanho);
        QApplication::processEvents();
        const PainelGrafico& g = *j->Grafdados();
        const std::vector<RotuloNaCena> x = RotulosNaCena(g, true);
        ASSERT_GE(x.size(), 2u);
        if (c.ultimo) {
            EXPECT_EQ(x.back().Texto, c.ultimo);
        }
        EXPECT_EQ(RotulosNaCena(g, false).back().Texto, "350000");
        ConfereRotulosDentroDaVista(g);
    }
}

TEST_F(FormDadosTeste, EntradaMostraEFechaOEditor)
{
    // A database that cannot be opened: the message, and no window.
    TabelaPontos.Nome = NomeDeTabela("RESERV1");
    EditaTabelaPontos(pasta.Arquivo("nada.mdb"), "CotaVol", "Nome", "Cota x Volume", "Cota (m)", "Volume (m³)",
                      "Cota x Volume");
    ASSERT_EQ(1u, Mensagens().size());
    EXPECT_EQ("RESERV1 ", TabelaPontos.Nome);

    // The editor modal on the open database; OK returns the name shown.
    bool vista = false;
    QTimer::singleShot(0, [&] {
        auto* janela = qobject_cast<FormDados*>(QApplication::activeModalWidget());
        vista = janela != nullptr;
        if (janela) janela->Cmdokcancel(0)->click();
    });
    EditaTabelaPontos(CaminhoBancoSeries(), "CotaVol", "Nome", "Cota x Volume", "Cota (m)", "Volume (m³)",
                      "Cota x Volume");
    EXPECT_TRUE(vista);
    EXPECT_EQ("RESERV1 ", TabelaPontos.Nome);
}

// After every change of the table's size (the maximum row count, an import,
// reading a record) the grid lays out exactly the table's rows, the cells
// in sight show the table's texts, and the last row can be reached and typed
// into.
TEST_F(FormDadosTeste, GradeAcompanhaOTamanhoDaTabela)
{
    struct Caso {
        const char* nome;
        std::function<void(FormDados&)> muda;
        int linhas;                        // the table's rows afterwards
        std::vector<std::array<const char*, 3>> celulas;  // row, x, y
    };
    const Caso casos[] = {
        {"nº máx. dados = 10",
         [this](FormDados& j) {
             dialogos.roteiro.Responde(std::string("10"));
             j.Menu("mnomaxdados")->trigger();
         },
         10, {{"1", "700", "0"}, {"3", "702", "900000"}, {"10", "", ""}}},
        {"importação de 4 pares",
         [this](FormDados& j) {
             dialogos.roteiro.Responde(ArquivoEscolhido{ArquivoDePares(pasta, "quatro.txt", 4), 1});
             j.ButIO(0)->click();
         },
         128, {{"1", "1", "10"}, {"4", "4", "40"}, {"5", "", ""}, {"128", "", ""}}},
        {"importação de 2.000 pares",
         [this](FormDados& j) {
             dialogos.roteiro.Responde(ArquivoEscolhido{ArquivoDePares(pasta, "muitos.txt", 2000), 1});
             j.ButIO(0)->click();
         },
         2048, {{"1", "1", "10"}, {"1000", "1000", "10000"}, {"2000", "2000", "20000"}, {"2048", "", ""}}},
        {"leitura de um registro de 1.500 pares",
         [](FormDados& j) {
             QComboBox* caixa = j.ListNome();
             caixa->showPopup();
             caixa->view()->setCurrentIndex(caixa->model()->index(caixa->findText(QStringLiteral("GRANDE")), 0));
             QTest::keyClick(caixa->view()->viewport(), Qt::Key_Return);
         },
         1500, {{"1", "0", "0"}, {"1500", "1499", "2998"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        SeparadorLista = ";";
        std::vector<float> x(1500), y(1500);
        for (int i = 0; i < 1500; ++i) {
            x[static_cast<std::size_t>(i)] = static_cast<float>(i);
            y[static_cast<std::size_t>(i)] = static_cast<float>(2 * i);
        }
        Serie("GRANDE", x, y);
        auto j = Janela("RESERV1");
        ASSERT_TRUE(j);
        PlanilhaParesVisao* p = j->Tabdados();
        ASSERT_EQ(1000, LinhasDaVisao(p));
        // The user is far down the sheet when its size changes.
        p->setFocus();
        p->setCurrentIndex(p->model()->index(899, 0));
        p->scrollTo(p->currentIndex());
        QApplication::processEvents();

        c.muda(*j);
        QApplication::processEvents();
        ASSERT_EQ(c.linhas, editor->Planilha().MaximoLinhas());
        EXPECT_EQ(c.linhas, p->model()->rowCount());
        EXPECT_EQ(c.linhas, LinhasDaVisao(p));
        // The current cell is a cell of the table, in sight.
        ASSERT_TRUE(p->currentIndex().isValid());
        EXPECT_LT(p->currentIndex().row(), c.linhas);
        EXPECT_TRUE(p->viewport()->rect().intersects(p->visualRect(p->currentIndex())));
        // Every row in sight is a row of the table and shows its texts.
        const int topo = p->rowAt(0);
        const int fundo = p->rowAt(p->viewport()->height() - 1);
        ASSERT_GE(topo, 0);
        for (int r = topo; r <= (fundo < 0 ? c.linhas - 1 : fundo); ++r) {
            for (int k = 0; k < 2; ++k) {
                const QModelIndex i = p->indexAt(p->visualRect(p->model()->index(r, k)).center());
                ASSERT_TRUE(i.isValid()) << r;
                EXPECT_EQ(r, i.row());
                EXPECT_EQ(editor->Planilha().Texto(r + 1, k + 1), i.data().toString().toStdString()) << r;
            }
        }
        // Rows asked for by number: brought into sight, they show the new values.
        for (const auto& [linha, xv, yv] : c.celulas) {
            const int r = std::stoi(linha) - 1;
            p->scrollTo(p->model()->index(r, 0));
            QApplication::processEvents();
            const QModelIndex ix = p->indexAt(p->visualRect(p->model()->index(r, 0)).center());
            const QModelIndex iy = p->indexAt(p->visualRect(p->model()->index(r, 1)).center());
            ASSERT_TRUE(ix.isValid()) << linha;
            EXPECT_EQ(r, ix.row());
            EXPECT_EQ(xv, ix.data().toString().toStdString()) << linha;
            EXPECT_EQ(yv, iy.data().toString().toStdString()) << linha;
        }
        // Below the last row there is nothing to reach.
        p->scrollToBottom();
        QApplication::processEvents();
        EXPECT_EQ(c.linhas - 1, p->rowAt(p->viewport()->height() - 1) < 0 ? c.linhas - 1
                                                                              : p->rowAt(p->viewport()->height() - 1));
        EXPECT_FALSE(p->model()->index(c.linhas, 0).isValid());
        // The last row takes what is typed into it.
        p->setCurrentIndex(p->model()->index(c.linhas - 1, 1));
        Digita(p, QStringLiteral("5"));
        EXPECT_EQ("5", editor->Planilha().Texto(c.linhas, 2));
    }
}

// The view's current cell past the end of the table (the table shrank
// behind the view's back) or no current cell at all: no key and no menu
// entry writes into any cell; the table stays byte-equal.
TEST_F(FormDadosTeste, TeclaForaDaTabelaNaoEscreveNada)
{
    struct Acao {
        const char* nome;
        std::function<void(FormDados&, PlanilhaParesVisao*)> faz;
    };
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m) {
        return [k, m](FormDados&, PlanilhaParesVisao* p) { QTest::keyClick(p, k, m); };
    };
    const auto menu = [](const char* nome) {
        return [nome](FormDados& j, PlanilhaParesVisao*) {
            j.Menu(nome)->setEnabled(true);
            j.Menu(nome)->trigger();
        };
    };
    const Acao acoes[] = {
        {"790 digitado", [](FormDados&, PlanilhaParesVisao* p) { Digita(p, QStringLiteral("790")); }},
        {"Del", tecla(Qt::Key_Delete, Qt::NoModifier)},
        {"Shift+Del", tecla(Qt::Key_Delete, Qt::ShiftModifier)},
        {"Ctrl+X", tecla(Qt::Key_X, Qt::ControlModifier)},
        {"Shift+Ins", tecla(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+V", tecla(Qt::Key_V, Qt::ControlModifier)},
        {"Cor&ta", menu("mnecut")},
        {"Col&a", menu("mnepaste")},
        {"&Insere linha", menu("mneinsere")},
        {"&Deleta linha", menu("mnedeleta")},
    };
    enum class Onde { AlemDoFim, SemCelulaAtual };
    for (const Onde onde : {Onde::AlemDoFim, Onde::SemCelulaAtual}) {
        for (const Acao& a : acoes) {
            SCOPED_TRACE(std::string(a.nome) + (onde == Onde::AlemDoFim ? " na linha 15 de 10" : " sem célula atual"));
            TearDown();
            SetUp();
            auto j = Janela("RESERV1");
            ASSERT_TRUE(j);
            PlanilhaParesVisao* p = j->Tabdados();
            area.texto = "5\t6\r\n7\t8\r\n";
            p->setFocus();
            if (onde == Onde::AlemDoFim) {
                // The table shrinks to 10 rows and the window is not told.
                dialogos.roteiro.Responde(std::string("10"));
                editor->MaximoDados();
                ASSERT_EQ(10, editor->Planilha().MaximoLinhas());
                const QRect linha15 = p->visualRect(p->model()->index(14, 0));
                if (linha15.isValid()) QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, linha15.center());
                else p->setCurrentIndex(p->model()->index(14, 0));
                ASSERT_EQ(14, p->currentIndex().row());
            } else {
                p->selectionModel()->clearCurrentIndex();
                p->clearSelection();
            }
            const std::vector<std::string> antes = CelulasDaTabela(*editor);
            a.faz(*j, p);
            QApplication::processEvents();
            EXPECT_EQ(antes, CelulasDaTabela(*editor));
        }
    }
}

// Pairs imported through the window's button: the chart's axes take the
// imported points in, unless the user typed a scale in the scale dialog.
TEST_F(FormDadosTeste, ImportacaoPoeOsPontosNoGrafico)
{
    for (const bool digita : {false, true}) {
        SCOPED_TRACE(digita ? "escala digitada" : "escala dos dados");
        TearDown();
        SetUp();
        SeparadorLista = ";";
        TipoSerieBanco s;  // as the network's reservoirs are stored: limits at the data's extents
        s.Nome = "LIMOVOL";
        s.NumPontos = 4;
        s.X = {782, 783, 785, 789};
        s.Y = {0, 1e5f, 4e5f, 9.5e5f};
        s.Xmin = 782;
        s.Xmax = 789;
        s.Ymax = 9.5e5f;
        ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
        auto j = Janela("LIMOVOL");
        ASSERT_TRUE(j);
        QValueAxis* x = j->Grafdados()->EixoX();
        QValueAxis* y = j->Grafdados()->EixoY();
        EXPECT_EQ(782, x->min());
        EXPECT_EQ(789, x->max());
        if (digita) {
            FormEscalaEtxy* e = j->Escala();
            e->PreencheDialogoEscala();
            e->Eixoxesc(0)->setText(QStringLiteral("780"));
            e->Eixoxesc(1)->setText(QStringLiteral("790"));
            e->Okbut(0)->click();
            editor->AposDialogoEscala();
        }
        dialogos.roteiro.Responde(ArquivoEscolhido{ArquivoDePares(pasta, "quatro.txt", 4), 1});
        j->ButIO(0)->click();
        QApplication::processEvents();
        ASSERT_EQ(4, Serie1(j->Grafdados())->count());
        if (digita) {
            EXPECT_EQ(780, x->min());
            EXPECT_EQ(790, x->max());
            // The Y boxes were left as they were: that axis still follows the data.
            EXPECT_EQ(10, y->min());
            EXPECT_EQ(40, y->max());
            continue;
        }
        for (const QPointF& p : Serie1(j->Grafdados())->points()) {
            EXPECT_LE(x->min(), p.x());
            EXPECT_GE(x->max(), p.x());
            EXPECT_LE(y->min(), p.y());
            EXPECT_GE(y->max(), p.y());
        }
        EXPECT_EQ(1, x->min());
        EXPECT_EQ(4, x->max());
        EXPECT_EQ(10, y->min());
        EXPECT_EQ(40, y->max());
    }
}

// A long import shown at once, in windows of many sizes: the chart's labels,
// measured with the font the chart draws them in, never run together. Side
// by side, two numbers closer than a digit's width read as one; stacked,
// they must not overlap. Each line the chart chose carries its label. The
// table held small values before, so the import widens the Y labels and
// narrows the plot the X labels must share.
TEST_F(FormDadosTeste, RotulosNaoSeJuntamAposImportacaoLonga)
{
    SeparadorLista = ";";
    SeparadorDecimal = ",";
    std::string pares;
    for (int k = 0; k < 10000; ++k) pares += std::to_string(k) + ";" + std::to_string(2 * k) + "\r\n";
    const std::string arquivo = pasta.Arquivo("dezmil.txt");
    GravaArquivoInteiro(arquivo, pares);
    for (const QSize tamanho : {QSize(), QSize(480, 400), QSize(560, 420), QSize(650, 480), QSize(800, 600),
                                QSize(1024, 700), QSize(1400, 900)}) {
        SCOPED_TRACE(std::to_string(tamanho.width()) + " x " + std::to_string(tamanho.height()));
        auto j = Janela("OUTRA");
        ASSERT_TRUE(j);
        if (tamanho.isValid()) j->resize(tamanho);
        QApplication::processEvents();
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        j->ButIO(0)->click();
        QApplication::processEvents();
        ASSERT_EQ(10000, TabelaPontos.NumPontos);
        const PainelGrafico& g = *j->Grafdados();
        const double digito = QFontMetricsF(g.EixoX()->labelsFont()).horizontalAdvance(QStringLiteral("0"));
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(horizontal ? "X" : "Y");
            const std::vector<RotuloNaCena> vistos = RotulosNaCena(g, horizontal);
            std::string lidos;
            for (const RotuloNaCena& r : vistos) lidos += " " + r.Texto;
            ASSERT_EQ(vistos.size(), g.Rotulos(horizontal).size()) << lidos;
            for (std::size_t i = 1; i < vistos.size(); ++i) {
                const QRectF antes = TextoDoRotulo(g, vistos[i - 1]), agora = TextoDoRotulo(g, vistos[i]);
                if (horizontal) {
                    EXPECT_GE(agora.left() - antes.right(), digito) << lidos;
                } else {
                    EXPECT_GE(antes.top(), agora.bottom()) << lidos;
                }
            }
        }
        ConfereRotulosDentroDaVista(g);
    }
}
