// The program started as a whole, offscreen, with private settings hives and
// the scripted dialog layer: start-up, the main window's menus and buttons,
// the document commands, the splash, the about box and leaving the program.

#include "app/ComandosDocumento.h"
#include "app/InicializaGlobais.h"
#include "base/GlobaisApp.h"
#include "app/gui/Inicializacao.h"
#include "base/Menus.h"
#include "app/gui/MontaJanelaPrincipal.h"
#include "base/Redesenho.h"
#include "base/RegraMenus.h"
#include "base/TransicoesMenus.h"
#include "app/gui/frmAbout.h"
#include "app/gui/iniform.h"
#include "base/GlobaisPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/MenusPrincipais.h"
#include "mainwindow/gui/frmPreview.h"
#include "mainwindow/gui/frpr.h"
#include "base/PrefixoResultados.h"
#include "model/ArquivoResultados.h"
#include "base/GlobaisRede.h"
#include "model/ControleBancoSeries.h"
#include "app/ArquivosRecentes.h"
#include "platform/Pastas.h"
#include "editor/ControlePlanta.h"
#include "editor/GlobaisEditor.h"
#include "editor/Sobreposicao.h"
#include "model/TabelasRede.h"
#include "sheets/Planilha.h"
#include "platform/Registro.h"
#include "platform/Win1252.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "tests/support/ComandosGravados.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/ImagemFundo.h"
#include "mainwindow/OpcoesTracado.h"
#include "base/AreaDeTrabalho.h"
#include "base/ResultadosBacias.h"
#include "tests/mainwindow/RedeExemplo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/HiveMaquinaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/UsuarioBarraRolagem.h"
#include "tests/support/LocaleDoProcesso.h"
#include "platform/gui/DialogosQt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QFile>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace {

// HabilitaMenu by a name written in the test (the program passes typed ids).
void PorNome(std::string nome, bool ligado) { HabilitaMenu(nome, ligado); }

class Programa_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
        GravaHiveMaquina(pasta.ComBarra());
        RedeAlterada = 0;
        EmCalculo = 0;
        ResultadosCarregados = 0;
        ArquivoRede.clear();
        ArquivosRecentes = {};
        DiretorioDados.clear();
        AreaTrabalho = {};
        VistaPlanta = {};
        FatorZoom = 1;
    }
    void TearDown() override
    {
        programa.reset();
        BancoSeriesAberto.reset();
        ElasticoAtivo = 0;
    }
    // One series in the open database, to see whether it is emptied.
    static void PoeSerie()
    {
        std::string erro;
        ASSERT_TRUE(BancoSeriesAberto);
        ASSERT_TRUE(BancoSeriesAberto->CriaTabela("Precip", erro)) << erro;
        ASSERT_TRUE(GravaSerieNoBanco(0, "Precip", "S1", 1, {1.0f}, {1.0f}, 0, 0, erro)) << erro;
    }
    static bool TemSerie() { return BancoSeriesAberto && !BancoSeriesAberto->NomesDasSeries("Precip").empty(); }
    static void GravaHiveMaquina(const std::string& dados)
    {
        ASSERT_TRUE(GravaHiveMaquinaDeTeste(dados));
    }
    int Inicia(QStringList argumentos = {})
    {
        programa = std::make_unique<Programa>();
        programa->EsperaSplash = 0;
        argumentos.prepend(QStringLiteral("drox2002"));
        return programa->Inicia(argumentos);
    }
    frpr& Janela() { return *programa->Janela(); }
    bool Habilitado(const char* nome) { return Janela().Acao(QString::fromUtf8(nome))->isEnabled(); }
    bool UsuarioGravado() const { return std::filesystem::exists(CaminhoHive(RaizRegistro::Usuario)); }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    std::unique_ptr<Programa> programa;
};

TEST_F(Programa_, IniciaSemArquivoNoEstadoDeTracado)
{
    ASSERT_EQ(Inicia(), 0);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_FALSE(programa->Splash()->isVisible());
    EXPECT_TRUE(Janela().isVisible());
    EXPECT_EQ(Janela().windowTitle(), QStringLiteral("Drox - Software para simulação hidrológica de bacias complexas"));
    EXPECT_EQ(TipoDocumento, "PRJ");
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
    EXPECT_EQ(CaminhoBancoSeries(), pasta.Arquivo("DroxBco.mdb"));  // the empty series database
    EXPECT_TRUE(BancoSeriesAberto);
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("DroxBco.mdb")));
    // A new network in the layout state: nothing to save, print or calculate.
    for (const char* nome : {"mnarqnovo", "mnarqle", "mnarqdxf", "mnzoomredraw", "mnoptr"})
        EXPECT_TRUE(Habilitado(nome)) << nome;
    for (const char* nome : {"mnarqSalva", "mnarqSalvaDXF", "mnarqImpimir", "mntracado", "mnplan", "mndimen",
                             "mnarq_ImportMapvel",
                             "mnTreErase", "mnzoompan", "mnopLocprox"})
        EXPECT_FALSE(Habilitado(nome)) << nome;
    // Every button goes with its entry.
    const std::pair<int, const char*> pares[] = {{1, "mnarqnovo"}, {2, "mnarqle"}, {3, "mnarqSalva"},
                                                 {6, "mnarqSalvaDXF"}, {9, "mnarqImpimir"}, {14, "mnzoomredraw"},
                                                 {15, "mnzoompan"}, {17, "mntracado"}, {19, "mndimen"}};
    for (const auto& [botao, nome] : pares) EXPECT_EQ(Janela().BotaoHabilitado(botao), Habilitado(nome)) << nome;
    // The plan is shown with its grid, 600 x 400 m over the largest viewport.
    EXPECT_TRUE(Janela().PlantaVisivel());
    EXPECT_GT(VistaPlanta.LarguraDesenho, 0);
    EXPECT_NEAR(VistaPlanta.LarguraDesenho * 400 / 600, VistaPlanta.AlturaDesenho, 15);
    EXPECT_TRUE(VistaPlanta.LarguraDesenho == VistaPlanta.LarguraMaxJanela
                || VistaPlanta.AlturaDesenho == VistaPlanta.AlturaMaxJanela);
    EXPECT_EQ(FatorZoom, 1.0f);
}

TEST_F(Programa_, DialogosDoQtFalamPortugues)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_EQ(Inicia(), 0);
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save
                            | QDialogButtonBox::Open | QDialogButtonBox::Yes | QDialogButtonBox::No);
    const std::pair<QDialogButtonBox::StandardButton, const char*> textos[] = {
        {QDialogButtonBox::Cancel, "Cancelar"}, {QDialogButtonBox::Save, "Salvar"},
        {QDialogButtonBox::Open, "Abrir"},      {QDialogButtonBox::Yes, "&Sim"},
        {QDialogButtonBox::No, "&Não"},         {QDialogButtonBox::Ok, "OK"},
    };
    for (const auto& [botao, texto] : textos) EXPECT_EQ(botoes.button(botao)->text().toStdString(), texto);
    // The file, colour and print dialogs' own words, Qt's file and our own
    // words where Qt's leaves English.
    struct Texto { const char* contexto; const char* original; const char* desambiguacao; const char* portugues; };
    const Texto palavras[] = {
        {"QFileDialog", "Look in:", nullptr, "Procurar em:"},
        {"QAbstractFileIconProvider", "Folder", "All other platforms", "Pasta"},
        {"QAbstractFileIconProvider", "Drive", nullptr, "Unidade"},
        {"QFileSystemModel", "Size", nullptr, "Tamanho"},
        {"QColorDialog", "&Basic colors", nullptr, "Cores &básicas"},
        {"QColorDialog", "&Sat:", nullptr, "&Saturação:"},
        {"QPrintDialog", "Print", nullptr, "Imprimir"},
    };
    for (const Texto& t : palavras)
        EXPECT_EQ(QCoreApplication::translate(t.contexto, t.original, t.desambiguacao).toStdString(), t.portugues)
            << t.contexto << " " << t.original;
    QLocale::setDefault(antes);
}

// Qt's file dialog under pt_BR: a folder's type in Portuguese, and a size
// such as "150,0 MiB" in a column wide enough to be read whole.
TEST_F(Programa_, DialogoDeArquivosDaEspacoAsColunas)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_EQ(Inicia(), 0);
    std::filesystem::create_directory(pasta.Caminho() / "sub");
    std::filesystem::resize_file(
        [&] { GravaArquivoInteiro(pasta.Arquivo("grande.dxf"), ""); return pasta.Caminho() / "grande.dxf"; }(),
        150 * 1024 * 1024);
    QFileDialog dialogo(nullptr, QStringLiteral("Lê"), QString::fromStdString(pasta.ComBarra()));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    DaEspacoAsColunas(dialogo);
    dialogo.show();
    QTreeView* arvore = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(arvore);
    const auto linha = [&](const char* nome, int coluna) {
        const QAbstractItemModel* m = arvore->model();
        for (int i = 0; i < m->rowCount(arvore->rootIndex()); ++i) {
            const QModelIndex n = m->index(i, 0, arvore->rootIndex());
            if (n.data().toString() == QString::fromUtf8(nome)) return m->index(i, coluna, arvore->rootIndex());
        }
        return QModelIndex();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return linha("grande.dxf", 1).isValid() && linha("sub", 2).isValid(); }, 10000));
    EXPECT_EQ(linha("sub", 2).data().toString().toStdString(), "Pasta");
    const QString tamanho = linha("grande.dxf", 1).data().toString();
    EXPECT_TRUE(tamanho.startsWith(QStringLiteral("150"))) << tamanho.toStdString();
    const QFontMetrics fm(arvore->font());
    for (int coluna = 1; coluna <= 3; ++coluna) {
        const QString texto = linha("grande.dxf", coluna).data().toString();
        EXPECT_GT(arvore->header()->sectionSize(coluna), fm.horizontalAdvance(texto) + 8)
            << coluna << " " << texto.toStdString();
    }
    // The dialog widened so that every column is on show, as far as the screen allows.
    const int tela = dialogo.screen()->availableGeometry().width();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return arvore->header()->length() <= arvore->viewport()->width() || dialogo.width() >= tela; }, 5000))
        << arvore->header()->length() << " " << arvore->viewport()->width() << " " << tela;
    QLocale::setDefault(antes);
}

// Qt's application object set the C library's locale from LANG; start-up
// puts its numbers back to "C" and leaves the rest as the user has it.
TEST_F(Programa_, InicioPoeOsNumerosDoCDeVoltaNoC)
{
    LocaleDoProcesso ptbr("pt_BR.UTF-8");
    ASSERT_TRUE(ptbr.Definido());
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_EQ(Inicia(), 0);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_MONETARY, nullptr), "pt_BR.UTF-8");
}

TEST_F(Programa_, JanelaMontadaParaOPrograma)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    for (const char* nome : {"mnarq_merge", "mnarqbankitc", "mnBanco", "mnResumPylse"})
        EXPECT_FALSE(j.Acao(QString::fromUtf8(nome))->isVisible()) << nome;
    QAction* dg = j.Acao(QStringLiteral("mnParamPylse"));
    EXPECT_TRUE(dg->isVisible());
    EXPECT_EQ(dg->text(), QStringLiteral("Definições Gerais"));
    EXPECT_EQ(dg->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(j.Acao(QStringLiteral("mnarqDXFruas"))->text(), QStringLiteral("Lê DXF de co&mplementos"));
    EXPECT_EQ(j.Acao(QStringLiteral("mnhelpInternet"))->text(), QStringLiteral("Drox 2002 na &Internet"));
    EXPECT_EQ(j.Acao(QStringLiteral("mnCred"))->text(), QStringLiteral("C&réditos"));
    EXPECT_EQ(j.Acao(QStringLiteral("mnzoomout"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(j.Acao(QStringLiteral("mnarqSalva"))->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(j.Acao(QStringLiteral("mnopgravares"))->isChecked());
    // 26 places of the main toolbar show; button 5 never does.
    int visiveis = 0;
    for (int i = 1; i <= 27; ++i) visiveis += j.Botao(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(visiveis, 26);
    EXPECT_FALSE(j.Botao(5)->isVisible());
    for (int i : {1, 2, 3, 6, 7, 9, 10, 12, 13, 14, 15, 17, 18, 19, 21, 22, 23, 24, 26, 27})
        EXPECT_FALSE(j.Botao(i)->icon().isNull()) << i;
    EXPECT_EQ(j.Botao(1)->toolTip(), QStringLiteral("Arquivo Novo"));
    EXPECT_EQ(j.Botao(10)->toolTip(), QStringLiteral("Visualizar Impressão de Planilhas"));
    // The mode toolbar stands left of the main one, two grouped buttons and "Definições Gerais".
    EXPECT_TRUE(j.BarraModo()->isVisible());
    EXPECT_LT(j.BarraModo()->x(), j.BarraPrincipal()->x());
    EXPECT_EQ(j.BotaoModo(1)->data().toString(), QStringLiteral("ID_RIOS"));
    EXPECT_EQ(j.BotaoModo(2)->toolTip(), QStringLiteral("Bacia Hidrográfica"));
    EXPECT_EQ(j.BotaoModo(4)->data().toString(), QStringLiteral("ID_DG"));
    j.BotaoModo(1)->trigger();
    j.BotaoModo(2)->trigger();
    EXPECT_FALSE(j.BotaoModo(1)->isChecked());
    EXPECT_TRUE(j.BotaoModo(2)->isChecked());
    EXPECT_EQ(ModoTrabalho, ModoBacias);
    // The status bar's nine panels.
    const char* textos[] = {"C+C", "PRX", "INT", "", "E: ", "N: ", "Z:", "Dist: - ", "TR = 100 anos"};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(j.Painel(i)->text(), QString::fromUtf8(textos[i - 1])) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(j.Painel(i)->isEnabled()) << i;
}

// Every button of the mode toolbar is on show, none behind the overflow
// arrow: in the window as it opens and in a narrow one.
TEST_F(Programa_, BarraDeModosMostraTodosOsBotoes)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QToolBar* barra = j.BarraModo();
    for (const int largura : {j.width(), 500}) {
        SCOPED_TRACE(largura);
        j.resize(largura, j.height());
        QApplication::processEvents();
        for (const int i : {1, 2, 4}) {
            const QWidget* botao = barra->widgetForAction(j.BotaoModo(i));
            ASSERT_NE(botao, nullptr) << i;
            EXPECT_TRUE(botao->isVisible()) << i;
            EXPECT_TRUE(barra->rect().contains(botao->geometry())) << i;
        }
        const auto* seta = barra->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!seta || !seta->isVisible());
    }
}

TEST_F(Programa_, MenuEBotaoAndamJuntos)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    PorNome("MnArQsAlVaXlS", true);
    EXPECT_TRUE(Habilitado("mnarqSalvaXLS"));
    EXPECT_TRUE(j.BotaoHabilitado(7));
    PorNome("mnarq", false);
    EXPECT_FALSE(j.Acao(QStringLiteral("mnarq"))->isEnabled());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(j.BotaoHabilitado(i)) << i;
    // No shortcut or button reaches an entry whose menu the state switches
    // off (a river being drawn), even one left on by mistake.
    ComandosGravados comandos;
    EdicaoBloqueada = true;
    AtualizaMenus();
    j.Acao(QStringLiteral("mnarqnovo"))->setEnabled(true);
    j.Acao(QStringLiteral("mnarqnovo"))->trigger();
    j.Botao(1)->trigger();
    EXPECT_EQ(comandos.Vezes(Comando::mnarqnovo), 0);
    EdicaoBloqueada = false;
    AtualizaMenus();
    j.Botao(1)->trigger();  // the toolbar button runs its entry's command
    EXPECT_EQ(comandos.Vezes(Comando::mnarqnovo), 1);
    // A redraw request: one timer, one pass, the grid on the plan.
    SolicitaRedesenho(2);
    SolicitaRedesenho(2);
    EXPECT_TRUE(j.DrawTimer().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !j.DrawTimer().isActive(); }, 3000));
    const QPointF p = j.Planta()->PixelDoPonto(AreaTrabalho.PassoGrid * FatorZoom, 30);
    EXPECT_EQ(j.Planta()->Imagem().pixelColor(p.toPoint()), QColor(192, 192, 192));
    EXPECT_EQ(j.Planta()->Imagem().pixelColor(p.toPoint() + QPoint(3, 0)), QColor(Qt::white));
}

TEST_F(Programa_, EscELogoEPaineis)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    // Esc with the zoom window and pan both on ends only the zoom window; the
    // view's entries come back when no mode holds them.
    VistaPlanta.ModoJanelaZoom = -1;
    VistaPlanta.ModoPan = -1;
    AtualizaMenus();
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
    EXPECT_EQ(VistaPlanta.ModoPan, -1);
    EXPECT_FALSE(Habilitado("mnzoomjan"));
    j.Painel(4)->setText(QStringLiteral("PAN: ..."));
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(VistaPlanta.ModoPan, 0);
    EXPECT_TRUE(Habilitado("mnzoomjan"));
    EXPECT_EQ(j.Painel(4)->text(), QString());
    // A river being drawn ends, without a click on the plan; not while a sheet is shown.
    std::vector<int> cliques;
    j.Planta()->AoPressionar = [&](int botao, int, float, float) { cliques.push_back(botao); };
    ComandoPlanta = "BC";
    ElasticoAtivo = -1;
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(ElasticoAtivo, -1);
    ComandoPlanta = "  ";
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_TRUE(cliques.empty());
    // The logo opens the about box; a disabled elevation panel does nothing.
    ComandosGravados comandos;
    QTest::mouseClick(j.Logo(), Qt::LeftButton);
    QTest::mouseClick(j.Painel(2), Qt::LeftButton);
    EXPECT_EQ(comandos.Vezes(Comando::mnCred), 1);
    EXPECT_EQ(comandos.Vezes(Comando::mnopnearest), 0);
    // With spot heights loaded the panel runs its entry's command; not while
    // a river holds the menus, when it and the logo are drawn off with their entries.
    TemDXFPontosCotados = -1;
    EdicaoBloqueada = true;
    AtualizaMenus();
    EXPECT_FALSE(j.Painel(2)->isEnabled());
    EXPECT_FALSE(j.Logo()->isEnabled());
    QTest::mouseClick(j.Painel(2), Qt::LeftButton);
    QTest::mouseClick(j.Logo(), Qt::LeftButton);
    EXPECT_EQ(comandos.Vezes(Comando::mnopnearest), 0);
    EXPECT_EQ(comandos.Vezes(Comando::mnCred), 1);
    EdicaoBloqueada = false;
    AtualizaMenus();
    EXPECT_TRUE(j.Painel(2)->isEnabled());
    EXPECT_TRUE(j.Logo()->isEnabled());
    QTest::mouseClick(j.Painel(2), Qt::LeftButton);
    EXPECT_EQ(comandos.Vezes(Comando::mnopnearest), 1);
    TemDXFPontosCotados = 0;
}

TEST_F(Programa_, RolagemEProgresso)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    // A picture twice the base size: zoom 2, both bars, the bars move it.
    VistaPlanta.LarguraImagemFundo = 2.0 * VistaPlanta.LarguraImagemBase;
    VistaPlanta.AlturaImagemFundo = 2.0 * VistaPlanta.AlturaImagemBase;
    AjustaPlantaAImagem(0);
    EXPECT_EQ(FatorZoom, 2.0f);
    EXPECT_TRUE(j.BarraH()->isVisible());
    EXPECT_TRUE(j.BarraV()->isVisible());
    const double larguraJanela = j.Planta()->width() * 15.0;
    j.BarraH()->setValue(50);
    EXPECT_DOUBLE_EQ(j.Planta()->EsquerdaPicBase(), -(j.Planta()->LarguraPicBase() - larguraJanela) / 2);
    EXPECT_TRUE(j.DrawTimer().isActive());
    // The DXF progress bar over panel 4, capped at 100.
    FracaoLeituraDXF = 1.7f;
    j.ShowProgressInStatusBar(true);
    j.Timer1().start();
    const auto* barra = j.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->value(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barra->value() == 100; }, 2000));
    j.Timer1().stop();
    j.ShowProgressInStatusBar(false);
    j.ShowProgressInStatusBar(false);
    EXPECT_TRUE(j.Painel(4)->isVisible());
    FracaoLeituraDXF = 0.0f;
}

// A picture of 200 x 160 pixels, 1 m each, over a work area of 200 m x
// 160 m; pixel (x, y) holds red x and green y. Unticked in the drawing
// options, the plan zoomed in, ticked again: the picture comes back at the
// plan's size, so under two places of the plan it shows the map point whose
// coordinates the plan gives there, as it does when it stayed on.
TEST_F(Programa_, ImagemReligadaVoltaNoTamanhoDaPlanta)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    QImage gradiente(200, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) gradiente.setPixel(x, y, qRgb(x, y, 0));
    const std::string png = pasta.Arquivo("mapa.png");
    ASSERT_TRUE(gradiente.save(QString::fromStdString(png)));
    for (const bool desligadaNoZoom : {false, true}) {
        SCOPED_TRACE(desligadaNoZoom ? "desligada durante o zoom" : "sempre ligada");
        std::string erro;
        ASSERT_TRUE(ImagemFundo().Carrega(png, erro)) << erro;
        AdotaImagemDeFundo(png);
        VistaPlanta.LarguraDesenho = 3000;
        VistaPlanta.AlturaDesenho = 2400;
        AreaTrabalho = {};
        AreaTrabalho.ComprimentoE = 200;
        AreaTrabalho.ComprimentoN = 160;
        AjustaPlantaAImagem(0);
        ASSERT_EQ(FatorZoom, 1.0f);
        TipoEstadoTracado e = CarregaEstadoTracado();
        e.CamadaImagemFundo = !desligadaNoZoom;
        ASSERT_TRUE(AplicaEstadoTracado(e));
        j.Acao(QStringLiteral("mnzoomin"))->trigger();
        ASSERT_EQ(FatorZoom, 1.25f);
        e.CamadaImagemFundo = true;
        ASSERT_TRUE(AplicaEstadoTracado(e));
        VisorPlanta* v = j.Planta();
        v->Limpa();
        for (const QPointF ponto : {QPointF(600, 450), QPointF(2700, 2100)}) {
            const QPoint p = v->PixelDoPonto(ponto.x(), ponto.y()).toPoint();
            ASSERT_TRUE(v->Imagem().rect().contains(p)) << p.x() << " " << p.y();
            const QRgb cor = v->Imagem().pixel(p);
            // The map point the picture shows there, m, and the one the plan gives.
            const double leste = qRed(cor) + 0.5, norte = 160 - (qGreen(cor) + 0.5);
            EXPECT_NEAR(ConverteTelaParaX(ponto.x() / FatorZoom) / 100.0, leste, 1.0) << ponto.x();
            EXPECT_NEAR(ConverteTelaParaY(ponto.y() / FatorZoom) / 100.0, norte, 1.0) << ponto.y();
        }
        ComandoSemZoom();
    }
    ArquivoImagemFundo.clear();
    ImagemFundoProjeto.clear();
    ImagemFundo().Esvazia();
}

TEST_F(Programa_, ResultadosGravaEPrefixo)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    QAction* grava = j.Acao(QStringLiteral("mnopgravares"));
    grava->trigger();
    EXPECT_FALSE(grava->isChecked());
    EXPECT_FALSE(Habilitado("mnopprefix"));
    grava->trigger();
    EXPECT_TRUE(grava->isChecked());
    EXPECT_TRUE(Habilitado("mnopprefix"));
    // Upper-cased into the 200-character field; the caption shows it trimmed.
    dialogos.roteiro.Responde(std::string("sim ção "));
    j.Acao(QStringLiteral("mnopprefix"))->trigger();
    EXPECT_EQ(dialogos.roteiro.Registros().back().texto, "Digite prefixo para arquivo de resultado:\n(até 200 caracteres)");
    EXPECT_EQ(PrefixoResultados, AlinhaPrefixo("SIM ÇÃO "));
    EXPECT_EQ(j.Acao(QStringLiteral("mnopprefix"))->text(), QStringLiteral("Prefixo p/ o arquivo: SIM ÇÃO"));
    // A name that would leave the data folder is refused; Cancel keeps the prefix.
    dialogos.roteiro.Responde(std::string("../x"));
    j.Acao(QStringLiteral("mnopprefix"))->trigger();
    EXPECT_EQ(dialogos.roteiro.Registros().back().icone, Icone::Exclamacao);
    dialogos.roteiro.Responde(std::monostate{});
    j.Acao(QStringLiteral("mnopprefix"))->trigger();
    EXPECT_EQ(PrefixoResultados, AlinhaPrefixo("SIM ÇÃO "));
}

TEST_F(Programa_, SegundaInstanciaRecusada)
{
    ASSERT_EQ(Inicia(), 0);
    dialogos.roteiro.Limpa();
    Programa segunda;
    segunda.EsperaSplash = 0;
    EXPECT_EQ(segunda.Inicia({QStringLiteral("drox2002")}), 1);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
    EXPECT_EQ(r.texto, "Drox 2002 já está sendo executado.\r\nUse ALT+Tab para acessá-lo.");
    EXPECT_EQ(r.titulo, "Aviso");
    EXPECT_EQ(r.icone, Icone::Exclamacao);
    EXPECT_EQ(segunda.Janela(), nullptr);
    EXPECT_TRUE(Janela().isVisible());
}

TEST_F(Programa_, SemConfiguracaoNaoInicia)
{
    std::filesystem::remove(CaminhoHive(RaizRegistro::Maquina));
    EXPECT_EQ(Inicia(), 1);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(programa->Janela(), nullptr);
    EXPECT_FALSE(UsuarioGravado());
}

TEST_F(Programa_, PastaDeDadosInexistenteLevaAoSeletor)
{
    // Neither the data folder nor the per-user folder (under a file) can hold
    // the series database: the data folder is then one that does not exist.
    GravaHiveMaquina(pasta.ComBarra() + "sumida/");
    GravaArquivoInteiro(pasta.Arquivo("arquivo"), "");
    const std::string xdgAntes = std::getenv("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", pasta.Arquivo("arquivo").c_str(), 1);
    const std::string sumida = PastaUsuario() + "/";
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(pasta.Caminho().string());
    const int inicio = Inicia();
    ::setenv("XDG_DATA_HOME", xdgAntes.c_str(), 1);
    ASSERT_EQ(inicio, 0);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 3u);
    EXPECT_NE(dialogos.roteiro.Registros()[0].texto.find("Abertura da tabela de dados"), std::string::npos);
    EXPECT_EQ(dialogos.roteiro.Registros()[1].texto,
              "Diretório '" + sumida + "'\n\nnão existe. Selecione um novo diretório de dados.");
    EXPECT_EQ(dialogos.roteiro.Registros()[1].titulo, "");
    EXPECT_EQ(dialogos.roteiro.Registros()[2].tipo, "EscolhePasta");
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
}

TEST_F(Programa_, PastaDeDadosInutilizavelDaLugarAPastaDoUsuario)
{
    GravaHiveMaquina(pasta.ComBarra() + "sumida/");
    ASSERT_EQ(Inicia(), 0);
    // The series database could not be made there: it went to the per-user folder, which exists.
    EXPECT_EQ(dialogos.roteiro.Textos(), std::vector<std::string>{});
    EXPECT_EQ(DiretorioDados, PastaUsuario() + "/");
}

TEST_F(Programa_, LinhaDeComandoComOutraExtensaoNaoAbreNada)
{
    GravaArquivoInteiro(pasta.Arquivo("rede.txt"), "x");
    ASSERT_EQ(Inicia({QStringLiteral("\"") + QString::fromStdString(pasta.Arquivo("rede.txt")) + QStringLiteral("\"")}), 0);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(TipoDocumento, "PRJ");
    EXPECT_EQ(ArquivosRecentes[0], "");
}

TEST_F(Programa_, SairDuranteOCalculoERecusado)
{
    ASSERT_EQ(Inicia(), 0);
    EmCalculo = -1;
    EXPECT_FALSE(Janela().close());
    EXPECT_TRUE(Janela().isVisible());
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"Impossível sair do Drox 2002 durante o cálculo."}));
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Informacao);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Aviso");
    EXPECT_FALSE(UsuarioGravado());
    EmCalculo = 0;
    EXPECT_TRUE(Janela().close());
    EXPECT_TRUE(UsuarioGravado());
}

TEST_F(Programa_, RedeAlteradaAoSair)
{
    ASSERT_EQ(Inicia(), 0);
    RedeAlterada = -1;
    // Cancel: the program stays and writes nothing.
    dialogos.roteiro.Responde(Resposta::Cancela);
    EXPECT_FALSE(Janela().close());
    EXPECT_FALSE(UsuarioGravado());
    const RegistroDialogo pergunta = dialogos.roteiro.Registros().back();
    EXPECT_EQ(pergunta.texto, "Salva rede atual?");
    EXPECT_EQ(pergunta.titulo, "Aviso");
    EXPECT_EQ(pergunta.icone, Icone::Pergunta);
    EXPECT_EQ(pergunta.botoes, Botoes::SimNaoCancela);
    // Yes on a network never saved, its dialog cancelled: the program stays.
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(std::monostate{});
    EXPECT_FALSE(Janela().close());
    EXPECT_EQ(dialogos.roteiro.Registros().back().tipo, "ArquivoParaSalvar");
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Grava arquivo Rede");
    EXPECT_FALSE(UsuarioGravado());
    // No: the program ends and writes its settings.
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_TRUE(Janela().close());
    EXPECT_TRUE(UsuarioGravado());
    EXPECT_EQ(dialogos.roteiro.RespostasSobrando(), 0u);
}

TEST_F(Programa_, NovoComRedeAlterada)
{
    ASSERT_EQ(Inicia(), 0);
    PoeSerie();
    ArquivoRede = "/x/rede.PRJ";
    RedeAlterada = -1;
    // Cancel keeps the network and its work area, but the reference-point
    // picking of the plan ends all the same.
    MarcandoPontos = -1;
    NumPontosMarcados = 1;
    AreaTrabalho.ComprimentoE = 1234;
    const float larguraDesenho = VistaPlanta.LarguraDesenho;
    Janela().DefineTextoStatus(4, "Clique no segundo ponto.");
    dialogos.roteiro.Responde(Resposta::Cancela);
    Janela().Botao(1)->trigger();
    EXPECT_EQ(ArquivoRede, "/x/rede.PRJ");
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(TemSerie());
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(NumPontosMarcados, 0);
    EXPECT_EQ(Janela().Painel(4)->text(), QString());
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 1234.0f);
    EXPECT_EQ(VistaPlanta.LarguraDesenho, larguraDesenho);
    // No: a new network, and the series database emptied with the old one.
    dialogos.roteiro.Responde(Resposta::Nao);
    Janela().Acao(QStringLiteral("mnarqnovo"))->trigger();
    EXPECT_EQ(ArquivoRede, "");
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_FALSE(TemSerie());
    // An unchanged network asks nothing and keeps the database.
    dialogos.roteiro.Limpa();
    PoeSerie();
    EXPECT_TRUE(NovaRede(0));
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_TRUE(TemSerie());
}

TEST_F(Programa_, PreviewDaPlantaNaJanelaDePaginasEImprimeDali)
{
    ASSERT_EQ(Inicia(), 0);
    ASSERT_EQ(ComandoPlanta.find_first_not_of(' '), std::string::npos);  // the plan on show
    int paginas = 0;
    QString legenda;
    QTimer::singleShot(0, [&] {
        QWidget* aberta = QApplication::activeModalWidget();
        auto* preview = qobject_cast<frmPreview*>(aberta);
        if (!preview && aberta) aberta->close();
        ASSERT_NE(preview, nullptr);
        paginas = preview->NumPaginas();
        legenda = preview->windowTitle();
        dialogos.roteiro.Responde(std::monostate{});  // the print dialog, cancelled
        preview->CmdImprime()->click();
        preview->CmdFecha()->click();
    });
    // The preview of what is on show; its entry is the sheets' only.
    VisualizaImpressaoPlanilha();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(legenda, QString::fromUtf8("Drox - Software para simulação hidrológica de bacias complexas - Página 1 de 1"));
    ASSERT_FALSE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(dialogos.roteiro.Registros().back().tipo, "EscolheImpressao");
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Impressão da Rede em Planta");
}

TEST_F(Programa_, ListaDeRecentesNoMenu)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    EXPECT_FALSE(j.Acao(QStringLiteral("mnarqlin4"))->isVisible());
    IncluiArquivoRecente("/a/um.PRJ");
    IncluiArquivoRecente("/a/dois.RES");
    IncluiArquivoRecente("/A/UM.prj");   // another file: its letter case differs
    IncluiArquivoRecente("/a/um.PRJ ");  // the first again, with a blank
    EXPECT_EQ(j.Acao(QStringLiteral("mnarqlast1"))->text(), QStringLiteral("&1. /a/um.PRJ "));
    EXPECT_EQ(j.Acao(QStringLiteral("mnarqlast2"))->text(), QStringLiteral("&2. /A/UM.prj"));
    EXPECT_EQ(j.Acao(QStringLiteral("mnarqlast3"))->text(), QStringLiteral("&3. /a/dois.RES"));
    EXPECT_FALSE(j.Acao(QStringLiteral("mnarqlast4"))->isVisible());
    EXPECT_TRUE(j.Acao(QStringLiteral("mnarqlin4"))->isVisible());
}

TEST_F(Programa_, AjudaAusente)
{
    ASSERT_EQ(Inicia(), 0);
    Janela().Acao(QStringLiteral("mnhelpcont"))->trigger();
    EXPECT_EQ(ArquivoAjuda(), pasta.ComBarra() + "ajuda_drox.chm");
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto,
              "O arquivo de ajuda não foi encontrado.\r\nVerifique a instalação do Drox 2002.");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
}

// The example network written by the program's own writer, copied into the test's folder.
class ProgramaComArquivos : public Programa_ {
protected:
    std::string CopiaExemplo(const std::string& nome)
    {
        const std::string destino = pasta.Arquivo(nome);
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/" + NomeRedeExemplo, destino);
        return destino;
    }
    // A results file of the example network, with one step of results per reach.
    std::string CriaResultados()
    {
        DiretorioDados = pasta.ComBarra();
        MontaRedeExemplo();
        RedimensionaResultadosBacias(NumBacias);
        for (int k = 1; k <= NumBacias; ++k) {
            ResultadosBacias[k].PosicaoNaOrdem = static_cast<int16_t>(k);
            ResultadosBacias[k].QmaxFinal = 1.5f * k;
        }
        PrefixoResultados = AlinhaPrefixo("SIM");
        CalculoParado = 0;
        IniciaDiretorioResultados();
        DefineNomeArquivoResultados();
        CriaArquivoResultados();
        GravaResultadosBacias();
        EXPECT_EQ(CalculoParado, 0);
        ZeraRede();
        return ArquivoResultados;
    }
};

TEST_F(ProgramaComArquivos, IniciaComRedeNaLinhaDeComando)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(ArquivoRede, rede);
    EXPECT_EQ(NumNos, NosRedeExemplo);
    EXPECT_EQ(NumBacias, TrechosRedeExemplo);
    EXPECT_EQ(TipoDocumento, "PRJ");
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(ArquivosRecentes[0], rede);
    EXPECT_EQ(Janela().windowTitle().toStdString(),
              "Drox - Software para simulação hidrológica de bacias complexas - " + rede);
    EXPECT_EQ(Janela().Painel(9)->text(), QStringLiteral("TR = 25 anos"));
    EXPECT_TRUE(Habilitado("mnplan"));
    EXPECT_TRUE(Habilitado("mndimen"));
    EXPECT_FALSE(Habilitado("mntracado"));
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 4000.0f);
}

// With no printer installed the print dialog's PDF output keeps the page:
// the plan as its picture, a sheet as its text.
TEST_F(ProgramaComArquivos, PlantaEPlanilhaImpressasEmPDF)
{
    const auto saida = [](const QString& programa, const QStringList& argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    const QString planta = QString::fromStdString(pasta.Arquivo("planta.pdf"));
    dialogos.roteiro.Responde(EscolhaImpressao{"", 2, planta.toStdString()});
    ASSERT_TRUE(Habilitado("mnarqImpimir"));
    Janela().Acao(QStringLiteral("mnarqImpimir"))->trigger();
    ASSERT_TRUE(QFile::exists(planta));
    EXPECT_TRUE(saida(QStringLiteral("pdfinfo"), {planta}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(saida(QStringLiteral("pdfimages"), {QStringLiteral("-list"), planta}).contains(QStringLiteral("image")));
    Janela().Acao(QStringLiteral("mnplan"))->trigger();
    ASSERT_NE(ComandoPlanta.find_first_not_of(' '), std::string::npos);
    const QString planilha = QString::fromStdString(pasta.Arquivo("planilha.pdf"));
    dialogos.roteiro.Responde(EscolhaImpressao{"", 1, planilha.toStdString()});
    Janela().Acao(QStringLiteral("mnarqImpimir"))->trigger();
    const QString texto = saida(QStringLiteral("pdftotext"), {planilha, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QString::fromStdString(SemBrancosFinais(Bacias[1].IdBacia.str())))) << texto.toStdString();
}

// Over a node the plan shows the node pointer (an arrow with an N), over
// empty plan the arrow again.
TEST_F(ProgramaComArquivos, PonteiroDoNoSobONo)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    VisorPlanta* v = Janela().Planta();
    const QPoint no = v->PixelDoPonto(Nos[1].XPlanta * FatorZoom, Nos[1].YPlanta * FatorZoom).toPoint();
    QTest::mouseMove(v, no + QPoint(1, 0));
    QTest::mouseMove(v, no);
    EXPECT_EQ(NoRealcado, 1);
    EXPECT_EQ(v->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(v, QPoint(2, v->height() - 2));
    EXPECT_EQ(NoRealcado, 0);
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ProgramaComArquivos, IniciaComResultadosNaLinhaDeComando)
{
    const std::string resultados = CriaResultados();
    ASSERT_EQ(Inicia({QString::fromStdString(resultados)}), 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(TipoDocumento, "RES");
    EXPECT_EQ(ResultadosCarregados, -1);
    EXPECT_EQ(NumBacias, TrechosRedeExemplo);
    EXPECT_EQ(ResultadosBacias[2].QmaxFinal, 3.0f);
    EXPECT_EQ(ArquivosRecentes[0], resultados);
    EXPECT_TRUE(Habilitado("mnarqImpimir"));
    EXPECT_TRUE(Janela().BotaoHabilitado(9));
    EXPECT_TRUE(Habilitado("mnarqSalvaDXF"));  // results loaded: the plan can be exported
    EXPECT_TRUE(Janela().BotaoHabilitado(6));
}

TEST_F(ProgramaComArquivos, SalvaComoSalvaELeDeNovo)
{
    ASSERT_EQ(Inicia(), 0);
    MontaRedeExemplo();
    RedeAlterada = -1;
    // Save as, the name typed without an extension.
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("bacia"), 1});
    Janela().Acao(QStringLiteral("mnarqsalvaco"))->trigger();
    const std::string salvo = pasta.Arquivo("bacia.PRJ");
    ASSERT_TRUE(std::filesystem::exists(salvo));
    EXPECT_EQ(ArquivoRede, salvo);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(ArquivosRecentes[0], salvo);
    EXPECT_TRUE(Habilitado("mnarqSalva"));
    EXPECT_TRUE(Janela().windowTitle().endsWith(QString::fromStdString(" - " + salvo)));
    // Save again: the previous file becomes the backup.
    RedeAlterada = -1;
    Janela().Botao(3)->trigger();
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("bacia.BAK")));
    // A new network, then the saved one through the open dialog.
    Janela().Acao(QStringLiteral("mnarqnovo"))->trigger();
    EXPECT_EQ(NumNos, 0);
    std::filesystem::create_directory(pasta.Arquivo("outra"));
    DiretorioDados = pasta.ComBarra() + "outra/";
    dialogos.roteiro.Responde(ArquivoEscolhido{salvo, 1});
    Janela().Botao(2)->trigger();
    const RegistroDialogo& abrir = dialogos.roteiro.Registros().back();
    EXPECT_EQ(abrir.titulo, "Lê arquivo Rede/Resultados");
    EXPECT_EQ(abrir.pasta, pasta.ComBarra() + "outra");
    EXPECT_EQ(abrir.nome, "");  // a new network has no name to propose
    EXPECT_EQ(NumNos, NosRedeExemplo);
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
    EXPECT_EQ(TipoDocumento, "PRJ");
}

TEST_F(ProgramaComArquivos, LeituraQueFalhaNaoMudaNada)
{
    ASSERT_EQ(Inicia(), 0);
    MontaRedeExemplo();
    RedeAlterada = -1;
    ArquivosRecentes = {"/x/a.PRJ", "", "", ""};
    const std::string estragado = pasta.Arquivo("outra.PRJ");
    std::filesystem::create_directory(pasta.Arquivo("d"));
    GravaArquivoInteiro(pasta.Arquivo("d/estragado.PRJ"), "isto não é uma rede");
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("d/estragado.PRJ"), 1});
    Janela().Acao(QStringLiteral("mnarqle"))->trigger();
    EXPECT_EQ(NumNos, NosRedeExemplo);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ArquivosRecentes[0], "/x/a.PRJ");
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
    EXPECT_GE(dialogos.roteiro.Registros().size(), 3u);  // question, dialog, the reader's message
    // A recent entry whose file is gone: answered No, the network stays marked changed.
    dialogos.roteiro.Limpa();
    ArquivosRecentes[0] = estragado;
    AtualizaListaRecentes();
    dialogos.roteiro.Responde(Resposta::Nao);
    Janela().Acao(QStringLiteral("mnarqlast1"))->trigger();
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(NumNos, NosRedeExemplo);
    ASSERT_FALSE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Salva rede atual?");
}

TEST_F(ProgramaComArquivos, SimAoSairGravaARede)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    const auto antes = std::filesystem::last_write_time(rede);
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Sim);
    EXPECT_TRUE(Janela().close());
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("exemplo.BAK")));
    EXPECT_GE(std::filesystem::last_write_time(rede), antes);
    EXPECT_TRUE(UsuarioGravado());
}

TEST_F(ProgramaComArquivos, PastaNoLugarDoArquivoEAvisadaEOProgramaSegue)
{
    // A folder named as a network or results file, on each way of opening a file.
    for (const char* nome : {"pasta.PRJ", "pasta.RES"}) {
        SCOPED_TRACE(nome);
        const std::string pastaFalsa = pasta.Arquivo(nome);
        std::filesystem::create_directories(pastaFalsa);
        dialogos.roteiro.Limpa();
        ASSERT_EQ(Inicia({QString::fromStdString(pastaFalsa + "/")}), 0);
        EXPECT_EQ(dialogos.roteiro.Textos().size(), 1u);
        EXPECT_TRUE(Janela().isVisible());
        MontaRedeExemplo();

        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(ArquivoEscolhido{pastaFalsa, 1});
        Janela().Acao(QStringLiteral("mnarqle"))->trigger();
        EXPECT_EQ(dialogos.roteiro.Textos().size(), 1u);
        EXPECT_EQ(NumNos, NosRedeExemplo);

        dialogos.roteiro.Limpa();
        ArquivosRecentes[0] = pastaFalsa;
        AtualizaListaRecentes();
        Janela().Acao(QStringLiteral("mnarqlast1"))->trigger();
        EXPECT_EQ(dialogos.roteiro.Textos().size(), 1u);
        EXPECT_EQ(NumNos, NosRedeExemplo);
        programa.reset();
    }
}

TEST_F(ProgramaComArquivos, RedeDeResultadosSalvaPeloSalvarComo)
{
    const std::string rede = CopiaExemplo("rede.PRJ");
    const std::string bytesDaRede = LeArquivoInteiro(rede);
    const std::string resultados = CriaResultados();  // its header names the network file
    ASSERT_EQ(Inicia({QString::fromStdString(resultados)}), 0);
    EXPECT_EQ(ArquivoRede, "");
    Bacias[1].CN = 99;  // an edit of the network read with the results
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(std::monostate{});  // the save-as dialog, cancelled
    EXPECT_FALSE(Janela().close());
    EXPECT_EQ(dialogos.roteiro.Registros().back().tipo, "ArquivoParaSalvar");
    EXPECT_EQ(LeArquivoInteiro(rede), bytesDaRede);
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("rede.BAK")));
}

TEST_F(ProgramaComArquivos, LeAbreAoLadoDoArquivoEOTituloNomeiaARede)
{
    const std::string titulo = "Drox - Software para simulação hidrológica de bacias complexas";
    const std::string rede = CopiaExemplo("rede.PRJ");
    ArquivoRede = rede;
    const std::string resultados = CriaResultados();  // run on the saved network
    ArquivoRede.clear();
    const std::string semNome = CriaResultados();     // run on a network never saved
    ASSERT_EQ(Inicia(), 0);
    std::filesystem::create_directory(pasta.Arquivo("outra"));
    struct Caso { std::string arquivo; int filtro; std::string doc, tituloEsperado; };
    const Caso casos[] = {
        {resultados, 2, "RES", titulo + " - " + rede},
        {semNome, 2, "RES", titulo},
        {rede, 1, "PRJ", titulo + " - " + rede},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        dialogos.roteiro.Responde(ArquivoEscolhido{c.arquivo, c.filtro});
        Janela().Acao(QStringLiteral("mnarqle"))->trigger();
        EXPECT_EQ(TipoDocumento, c.doc);
        EXPECT_EQ(Janela().windowTitle().toStdString(), c.tituloEsperado);
        // The next "&Lê..." proposes the open file and starts beside it,
        // wherever the data folder has gone since.
        DiretorioDados = pasta.ComBarra() + "outra/";
        dialogos.roteiro.Responde(std::monostate{});
        Janela().Acao(QStringLiteral("mnarqle"))->trigger();
        const RegistroDialogo& abrir = dialogos.roteiro.Registros().back();
        EXPECT_EQ(abrir.pasta, std::filesystem::path(c.arquivo).parent_path().string());
        EXPECT_EQ(abrir.nome, c.arquivo);
    }
}

TEST_F(ProgramaComArquivos, BarraDeModoMostraHidrografiaAposNovoEAposAbrir)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia(), 0);
    QAction* rios = Janela().BotaoModo(1);
    QAction* bacias = Janela().BotaoModo(2);
    EXPECT_TRUE(rios->isChecked());
    for (const char* passo : {"novo", "abre"}) {
        SCOPED_TRACE(passo);
        bacias->trigger();
        ASSERT_EQ(ModoTrabalho, ModoBacias);
        ASSERT_TRUE(bacias->isChecked());
        if (std::string(passo) == "novo") {
            Janela().Acao(QStringLiteral("mnarqnovo"))->trigger();
        } else {
            dialogos.roteiro.Responde(ArquivoEscolhido{rede, 1});
            Janela().Acao(QStringLiteral("mnarqle"))->trigger();
        }
        EXPECT_EQ(ModoTrabalho, ModoRios);
        EXPECT_TRUE(rios->isChecked());
        EXPECT_FALSE(bacias->isChecked());
    }
}

TEST_F(ProgramaComArquivos, NovoMostraOPeriodoDeRetornoDosDadosNovos)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    DadosGerais.PeriodoRetorno = 50;
    Janela().Painel(9)->setText(QStringLiteral("TR = 50 anos"));
    dialogos.roteiro.Responde(Resposta::Nao);
    RedeAlterada = -1;
    Janela().Acao(QStringLiteral("mnarqnovo"))->trigger();
    EXPECT_EQ(Janela().Painel(9)->text(), QString::fromStdString("TR = " + std::to_string(DadosGerais.PeriodoRetorno) + " anos"));
    EXPECT_EQ(DadosGerais.PeriodoRetorno, TipoDadosGerais{}.PeriodoRetorno);
}

// Waits for the pending redraw passes of the plan.
void EsperaRedesenho(frpr& j)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !j.DrawTimer().isActive(); }, 5000));
}

// "&Novo" after a network was on the plan: the new plan is what a full
// redraw ("&Redesenha") gives, with no drawing or circle of the old network.
TEST_F(ProgramaComArquivos, NovoDeixaAPlantaComoUmRedesenhoCompleto)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    frpr& j = Janela();
    EsperaRedesenho(j);
    dialogos.roteiro.Responde(std::string("R5"));
    j.Acao(QStringLiteral("mnopLocaliza"))->trigger();
    ASSERT_EQ(Marcas().size(), 1u);
    j.Acao(QStringLiteral("mnarqnovo"))->trigger();
    EsperaRedesenho(j);
    const QImage aposNovo = j.Planta()->Imagem().copy();
    EXPECT_TRUE(Marcas().empty()) << "o círculo do Localizar";
    j.Acao(QStringLiteral("mnzoomredraw"))->trigger();
    EsperaRedesenho(j);
    EXPECT_TRUE(aposNovo == j.Planta()->Imagem()) << "o desenho anterior ficou na planta";
}

// After Novo the sheets show nothing of the network that was left: a river
// begun and left with Esc leaves no node, and "Planilhas" off; one of two
// nodes turns it on, and the sheets show that reach alone.
TEST_F(ProgramaComArquivos, PlanilhaDaRedeNovaNaoMostraARedeAnterior)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    frpr& j = Janela();
    j.Acao(QStringLiteral("mnplan"))->trigger();
    ASSERT_GT(PlanTrechoNo.Linhas(), 0);
    j.Acao(QStringLiteral("mntracado"))->trigger();
    ASSERT_TRUE(NovaRede(0));
    TrataMouseDownPlanta(2, 0, 300, 300);
    ASSERT_NE(ElasticoAtivo, 0);
    QTest::keyClick(&j, Qt::Key_Escape);
    ASSERT_EQ(NumBacias, 0);
    EXPECT_FALSE(Habilitado("mnplan"));
    for (const auto& [botao, x] : {std::pair{2, 300.0f}, std::pair{1, 1500.0f}}) {
        TrataMouseDownPlanta(static_cast<int16_t>(botao), 0, x, 300);
        TrataMouseUpPlanta(static_cast<int16_t>(botao), 0, x, 300);
    }
    QTest::keyClick(&j, Qt::Key_Escape);
    ASSERT_EQ(NumBacias, 1);
    ASSERT_TRUE(Habilitado("mnplan"));
    j.Acao(QStringLiteral("mnplan"))->trigger();
    EXPECT_EQ(PlanTrechoNo.Linhas(), 1);
}

// Leaving the plan for the sheets ends its editing: the marks go, and a
// right click on the empty plan starts a river again.
TEST_F(ProgramaComArquivos, SairDaPlantaDesmarcaOsTrechos)
{
    const std::string rede = CopiaExemplo("exemplo.PRJ");
    ASSERT_EQ(Inicia({QString::fromStdString(rede)}), 0);
    frpr& j = Janela();
    TrataMouseDownPlanta(1, 2, Bacias[1].XRotulo * FatorZoom, Bacias[1].YRotulo * FatorZoom);
    ASSERT_EQ(NumTrechosMarcados, 1);
    j.Acao(QStringLiteral("mnplan"))->trigger();
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_EQ(Bacias[1].Marcado, 0);
    j.Acao(QStringLiteral("mntracado"))->trigger();
    const int16_t nos = NumNos;
    TrataMouseDownPlanta(2, 0, 30, 30);
    EXPECT_EQ(NumNos, nos + 1);
    // Drawing a river locks the mode toolbar with the menus.
    EXPECT_NE(ElasticoAtivo, 0);
    EXPECT_FALSE(j.BarraModo()->isEnabled());
    j.TrataEsc();
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_TRUE(j.BarraModo()->isEnabled());
}

TEST(Splash, VersaoEFechaComTecla)
{
    CarregaFiguras();
    iniform splash;
    EXPECT_EQ(splash.lblVersion()->text(), QStringLiteral("V.: 7.3.3r"));
    EXPECT_EQ(splash.size(), QSize(483, 284));
    splash.show();
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Sobre, PosicoesDoLeiaute)
{
    CarregaFiguras();
    frmAbout sobre;
    EXPECT_EQ(sobre.size(), QSize(393, 329));
    // Pixels of the layout in twips (15 per pixel); the last three inside Picture2.
    struct Caso { const char* nome; QRect geometria; };
    const Caso casos[] = {
        {"picIcon", {16, 16, 36, 36}},      {"lblTitle", {70, 16, 273, 16}},
        {"lblVersion", {72, 32, 97, 15}},   {"Text1", {16, 96, 361, 73}},
        {"Line1", {15, 144, 362, 1}},       {"Picture2", {16, 184, 361, 137}},
        {"lblDisclaimer", {8, 8, 265, 31}}, {"cmdOK", {224, 104, 122, 23}},
    };
    for (const Caso& c : casos) {
        const auto* peca = sobre.findChild<QWidget*>(QString::fromUtf8(c.nome));
        ASSERT_TRUE(peca) << c.nome;
        EXPECT_EQ(peca->geometry(), c.geometria) << c.nome;
    }
    EXPECT_EQ(sobre.Picture1()->pos(), QPoint(8, 40));
    EXPECT_EQ(sobre.Picture1()->parentWidget(), sobre.findChild<QWidget*>(QStringLiteral("Picture2")));
}

TEST(Sobre, TextosEFechamento)
{
    CarregaFiguras();
    PastaTemporaria dados;
    DiretorioDados = dados.ComBarra();
    InicializaGlobais();  // the notice as start-up builds it, with an empty series database
    ControlaBancoSeries(2);
    ASSERT_FALSE(TextoAviso.empty());
    DialogosRoteiroInstalado dialogos;
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        frmAbout sobre;
        EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Drox 2002"));
        EXPECT_EQ(sobre.lblTitle()->text(), QStringLiteral("Drox2002"));
        EXPECT_EQ(sobre.lblVersion()->text(), QStringLiteral("Version 7.3.3r"));
        EXPECT_EQ(sobre.Text1()->text().toStdString(), QString::fromStdString(TextoAviso)
                                                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                                            .toStdString());
        const QFontMetrics medida(sobre.Text1()->font());
        for (const QString& linha : sobre.Text1()->text().split(QLatin1Char('\n')))
            EXPECT_LE(medida.horizontalAdvance(linha), sobre.Text1()->width()) << linha.toStdString();
        EXPECT_LE(medida.boundingRect(sobre.Text1()->rect(), Qt::AlignLeft | Qt::AlignTop, sobre.Text1()->text())
                      .height(),
                  sobre.Text1()->height());
        sobre.show();
        QTest::mouseClick(sobre.Picture1(), Qt::LeftButton);
        EXPECT_TRUE(sobre.isVisible());
        sobre.cmdOK()->setFocus();
        QTest::keyClick(&sobre, tecla);
        EXPECT_FALSE(sobre.isVisible()) << tecla;
    }
    EXPECT_EQ(dialogos.roteiro.enderecos, (std::vector<std::string>{std::string(EnderecoFabricante), std::string(EnderecoFabricante)}));
}

} // namespace

TEST(ComandosMenu, CadaEntradaDoMenuTemSeuComando)
{
    int quantas = 0;
    const TipoEntradaMenu* entradas = EntradasMenu(quantas);
    std::set<Comando> vistos;
    for (int i = 0; i < quantas; ++i) {
        if (entradas[i].tipo != TipoItemMenu::Entrada) continue;
        const auto comando = ComandoDoNome(entradas[i].nome);
        ASSERT_TRUE(comando.has_value()) << entradas[i].nome;
        EXPECT_STREQ(NomeDoComando(*comando), entradas[i].nome);
        vistos.insert(*comando);
    }
    // No command without its entry, but the mode toolbar's.
    EXPECT_EQ(vistos.size() + std::size(NomesComandosModos), std::size(NomesComandos));
    EXPECT_EQ(ComandoDoNome("MNZOOMIN"), Comando::mnzoomin);
    EXPECT_EQ(ComandoDoNome("mnarq"), std::nullopt);  // a menu runs nothing
}

TEST_F(Programa_, ZoomJanelaPanEEscPeloMouse)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    VisorPlanta* v = j.Planta();
    j.Acao(QStringLiteral("mnzoomin"))->trigger();
    EXPECT_FLOAT_EQ(FatorZoom, 1.25f);
    j.Acao(QStringLiteral("mnzoomout"))->trigger();
    EXPECT_NEAR(FatorZoom, 1.0f, 1e-6);
    // Zoom window dragged from pixel (20, 20) to (60, 40): the rectangle grows
    // to the viewport's proportions and the zoom fits it.
    j.Acao(QStringLiteral("mnzoomjan"))->trigger();
    EXPECT_EQ(VistaPlanta.ModoJanelaZoom, -1);
    EXPECT_FALSE(Habilitado("mnzoom"));
    const double zoomNoCanto = FatorZoom;
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(v, QPoint(60, 40));
    // The second corner is the last one the rectangle drew (grown to the
    // viewport's proportions); the zoom is the smaller of the two fits of the
    // largest viewport, the height's on a tie.
    const double larguraJ = VistaPlanta.UltimoCursorX - 300.0, alturaJ = VistaPlanta.UltimoCursorY - 300.0;
    ASSERT_GT(larguraJ, 0);
    ASSERT_GT(alturaJ, 0);
    const double fV = VistaPlanta.AlturaMaxJanela / alturaJ, fH = VistaPlanta.LarguraMaxJanela / larguraJ;
    const double esperado = fV > fH ? fH : fV;
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
    EXPECT_NEAR(FatorZoom, esperado, 1e-3);
    // The first corner, carried to the new scale, comes to the viewport's left
    // edge: scroll value = corner / (picture less viewport) x 100, nearest.
    const double sobra = v->LarguraPicBase() - v->width() * 15.0;
    ASSERT_GT(sobra, 0);
    const double barra = 300.0 / zoomNoCanto * FatorZoom / sobra * 100;
    EXPECT_EQ(j.BarraH()->value(), barra > 100 ? 100 : static_cast<int>(std::nearbyint(barra)));
    EXPECT_TRUE(j.BarraH()->isVisible());
    EXPECT_TRUE(j.BarraV()->isVisible());
    // Pan: two clicks move the picture by their difference, within its edges.
    j.Acao(QStringLiteral("mnzoompan"))->trigger();
    EXPECT_EQ(VistaPlanta.ModoPan, -1);
    EXPECT_EQ(j.Painel(4)->text(), QStringLiteral("PAN: Clique no primeiro ponto de referência para deslocamento."));
    const double esquerda = v->EsquerdaPicBase();
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(j.Painel(4)->text(), QStringLiteral("PAN: Clique no segundo ponto de referência para deslocamento."));
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(80, 100));
    EXPECT_EQ(VistaPlanta.ModoPan, 0);
    // 20 pixels to the left: the picture moves 300 twips left (to whole
    // twips), stopping where its right edge meets the viewport's.
    const double larguraJanela = v->width() * 15.0;
    double l = std::nearbyint(esquerda - 300);
    if (l > 0) l = 0;
    else if (v->LarguraPicBase() + l < larguraJanela) l = larguraJanela - v->LarguraPicBase();
    EXPECT_DOUBLE_EQ(v->EsquerdaPicBase(), l);
    EXPECT_TRUE(Habilitado("mnzoomjan"));
    // Esc ends the zoom window before its first corner; the mouse then zooms nothing.
    j.Acao(QStringLiteral("mnzoomjan"))->trigger();
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
    const float antes = FatorZoom;
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(FatorZoom, antes);
    // "Último zoom" twice comes back.
    j.Acao(QStringLiteral("mnzoomult"))->trigger();
    const float ultimo = FatorZoom;
    j.Acao(QStringLiteral("mnzoomult"))->trigger();
    EXPECT_NEAR(FatorZoom, antes, 1e-4);
    EXPECT_NE(ultimo, antes);
}

// A release within a click's tremor of the press is a click, which zooms
// nowhere; a drag past it draws the rectangle and zooms.
TEST_F(Programa_, JanelaDeZoomComTremorEhUmClique)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    VisorPlanta* v = j.Planta();
    const struct {
        int dx, dy;
        bool amplia;
    } casos[] = {{1, 1, false}, {2, 2, false}, {2, -1, false}, {3, 3, true}, {-3, 3, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tremor " << c.dx << ", " << c.dy);
        j.Acao(QStringLiteral("mnzoomsem"))->trigger();
        const float antes = FatorZoom;
        j.Acao(QStringLiteral("mnzoomjan"))->trigger();
        ASSERT_EQ(VistaPlanta.ModoJanelaZoom, -1);
        const QPoint canto(40, 40), solto(40 + c.dx, 40 + c.dy);
        QTest::mousePress(v, Qt::LeftButton, {}, canto);
        QTest::mouseMove(v, solto);
        EXPECT_EQ(VistaPlanta.FiguraNaPlanta != 0, c.amplia);
        QTest::mouseRelease(v, Qt::LeftButton, {}, solto);
        EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
        if (c.amplia) EXPECT_GT(FatorZoom, antes);
        else EXPECT_EQ(FatorZoom, antes);
    }
}

// The scroll bars always show where the plan is. Pan's clicks place the
// plan: until pan ends the bars are held, drawn disabled, and then show where
// the clicks left it; one click on an arrow afterwards moves one step on.
TEST_F(Programa_, BarrasMostramAPlantaDuranteEAposOPan)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    VisorPlanta* v = j.Planta();
    for (int i = 0; i < 2; ++i) j.Acao(QStringLiteral("mnzoomin"))->trigger();
    QScrollBar* const barras[] = {j.BarraH(), j.BarraV()};
    for (QScrollBar* b : barras) ASSERT_FALSE(b->isHidden());
    const auto horizontal = [&](const QScrollBar* b) { return b == j.BarraH(); };
    const auto posicao = [&](const QScrollBar* b) { return horizontal(b) ? v->EsquerdaPicBase() : v->TopoPicBase(); };
    const auto sobra = [&](const QScrollBar* b) {
        return horizontal(b) ? v->LarguraPicBase() - v->width() * 15.0 : v->AlturaPicBase() - v->height() * 15.0;
    };
    const auto pelaBarra = [&](const QScrollBar* b) { return -sobra(b) * b->value() * 0.01; };
    // One click on an arrow: the plan one step on, where the bar says.
    const auto umPasso = [&](QScrollBar* b) {
        const double antes = posicao(b);
        ClicaSetaDaBarra(*b);
        EXPECT_GT(antes - posicao(b), 0.0);
        EXPECT_LE(antes - posicao(b), sobra(b) * 0.015);
        EXPECT_DOUBLE_EQ(posicao(b), pelaBarra(b));
    };
    for (QScrollBar* b : barras) umPasso(b);

    // Pan on: the bars are held; turned off by Esc, nothing has moved.
    j.Acao(QStringLiteral("mnzoompan"))->trigger();
    ASSERT_EQ(VistaPlanta.ModoPan, -1);
    for (QScrollBar* b : barras) {
        EXPECT_FALSE(b->isEnabled());
        const int valor = b->value();
        const double antes = posicao(b);
        ArrastaCursorDaBarra(*b, 40);
        ClicaSetaDaBarra(*b);
        EXPECT_EQ(b->value(), valor);
        EXPECT_EQ(posicao(b), antes);
    }
    QTest::keyClick(&j, Qt::Key_Escape);
    ASSERT_EQ(VistaPlanta.ModoPan, 0);
    for (QScrollBar* b : barras) {
        EXPECT_TRUE(b->isEnabled());
        umPasso(b);
    }

    // Pan's two clicks move the plan 40 pixels left and 20 up, to the twip;
    // the bars follow it to the nearest step.
    const double esquerda = v->EsquerdaPicBase(), topo = v->TopoPicBase();
    j.Acao(QStringLiteral("mnzoompan"))->trigger();
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(160, 130));
    ASSERT_EQ(VistaPlanta.ModoPan, 0);
    EXPECT_DOUBLE_EQ(v->EsquerdaPicBase(), std::nearbyint(esquerda - 600));
    EXPECT_DOUBLE_EQ(v->TopoPicBase(), std::nearbyint(topo - 300));
    for (QScrollBar* b : barras) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_NEAR(posicao(b), pelaBarra(b), sobra(b) * 0.005);
        umPasso(b);
    }
}

// The pan hand and the zoom window's cross-hair are the plan's pointer, so
// the tool bars show the arrow; an hourglass left by work ends over a tool bar.
TEST_F(Programa_, PonteirosDaPlantaNaoCobremAsBarras)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    VisorPlanta* v = j.Planta();
    j.Acao(QStringLiteral("mnzoomin"))->trigger();
    ASSERT_GT(FatorZoom, 1.0f);
    j.Acao(QStringLiteral("mnzoompan"))->trigger();
    ASSERT_EQ(VistaPlanta.ModoPan, -1);
    QTest::mouseMove(v, QPoint(50, 50));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(v->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(j.BarraPrincipal()->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
    j.Acao(QStringLiteral("mnzoomjan"))->trigger();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(v->cursor().shape(), Qt::CrossCursor);
    QTest::keyClick(&j, Qt::Key_Escape);
    // A zoom leaves the hourglass up until the pointer moves; a tool bar takes it down.
    j.Acao(QStringLiteral("mnzoomout"))->trigger();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(j.BarraPrincipal(), &entra);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Programa_, EntradasDoDXFAbremOPainelEAExportacaoSoComResultados)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    EXPECT_TRUE(Habilitado("mnopdxfdisp"));
    EXPECT_FALSE(Habilitado("mnarqSalvaDXF"));
    EXPECT_FALSE(j.BotaoHabilitado(6));
    // Results of the network as it stands, as a results file read leaves them.
    ResultadosBacias.Redimensiona(NumBacias);
    ResultadosCarregados = -1;
    AtualizaMenus();
    EXPECT_TRUE(Habilitado("mnarqSalvaDXF"));
    EXPECT_TRUE(j.BotaoHabilitado(6));

    // Each entry shows the panel; the export's goes on to its save dialog.
    struct Caso { const char* entrada; std::size_t registros; } casos[] = {{"mnopdxfdisp", 0}, {"mnarqSalvaDXF", 1}};
    for (const Caso& c : casos) {
        dialogos.roteiro.Limpa();
        QString visto;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            visto = f->windowTitle();
            f->findChild<QPushButton*>(QStringLiteral("bt_ExportaDxf"))->click();
        });
        j.Acao(QString::fromUtf8(c.entrada))->trigger();
        EXPECT_EQ(visto, QString::fromUtf8("Exibição de DXF's")) << c.entrada;
        ASSERT_EQ(dialogos.roteiro.Registros().size(), c.registros) << c.entrada;
    }
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Exporta Dados");

    ResultadosCarregados = 0;
    InvalidaResultados();
    EXPECT_FALSE(Habilitado("mnarqSalvaDXF"));
    EXPECT_FALSE(j.BotaoHabilitado(6));
    PadraoOpcoesExportaDXF();  // the panel's "O&K" stored the options of a program without drawings
}

TEST_F(Programa_, ComandoAusenteFicaDesabilitado)
{
    ASSERT_EQ(Inicia(), 0);
    frpr& j = Janela();
    // "&Perfil" has no command: its entry and button stay off even when the
    // menu transitions switch them on.
    EXPECT_FALSE(ComandoDisponivel(Comando::mnTreProfile));
    EXPECT_FALSE(Habilitado("mnTreProfile"));
    PorNome("mnTreProfile", true);
    EXPECT_FALSE(Habilitado("mnTreProfile"));
    EXPECT_FALSE(j.BotaoHabilitado(26));
    j.HabilitaBotao(26, true);
    EXPECT_FALSE(j.BotaoHabilitado(26));
    // A carried command follows the transitions.
    PorNome("mnzoomredraw", true);
    EXPECT_TRUE(Habilitado("mnzoomredraw"));
}
