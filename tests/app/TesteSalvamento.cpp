// Nothing the user typed or saved is lost and nothing stops the program: the
// replace question of every save dialog, a cell still being typed into when a
// command comes, a pick list open when a command's key or click comes, the
// guard around commands and events, the maker's page.

#include "app/ComandosDocumento.h"
#include "app/GuardaComandos.h"
#include "app/gui/AplicacaoDrox.h"
#include "app/gui/Inicializacao.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Menus.h"
#include "base/RegraMenus.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "editor/GlobaisEditor.h"
#include "mainwindow/gui/frpr.h"
#include "model/GravaArquivoRede.h"
#include "platform/DialogosSobrepostos.h"
#include "platform/Pastas.h"
#include "platform/Registro.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/gui/GradePlanilha.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "sheets/gui/frmListaOps.h"
#include "sheets/LinhasNos.h"
#include "tests/dialogs/EditorDeTeste.h"
#include "tests/sheets/RedePlanilhas.h"
#include "tests/support/HiveMaquinaDeTeste.h"
#include "tests/support/UsuarioDialogosQt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>
#include <QWindow>
#include <QTimer>
#include <QTabBar>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// An existing file and what it holds; unchanged unless written over.
struct ArquivoExistente {
    std::string caminho;
    std::string conteudo;
    bool Intacto() const { return LeArquivoInteiro(caminho) == conteudo; }
};

ArquivoExistente Existente(const std::string& caminho, const std::string& conteudo)
{
    GravaArquivoInteiro(caminho, conteudo);
    return {caminho, conteudo};
}

void Limpa()
{
    RedeAlterada = 0;
    ArquivoRede.clear();
    ZeraRede();
}

} // namespace

// A name typed without extension over an existing network: the dialog asks
// about the ".PRJ" file, whichever command opened it, and "No" keeps the
// file and its backup.
TEST(DialogosDeArquivo, RedeSalvaPerguntaPeloArquivoComExtensao)
{
    struct Caso {
        const char* nome;
        std::vector<QMessageBox::StandardButton> antes;  // boxes answered before the dialog
        std::function<void()> comando;
    };
    const Caso casos[] = {
        {"Salva como", {}, [] { int16_t s = 0; SalvaRedeComo(s); }},
        {"Salva, rede nunca gravada", {}, [] { ComandoSalva(); }},
        {"Salva rede atual? Sim", {QMessageBox::Yes}, [] { PerguntaSalvaRede(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Limpa();
        RedeAlterada = -1;
        DiretorioDados = pasta.ComBarra();
        const ArquivoExistente rede = Existente(pasta.Arquivo("rede2.PRJ"), "rede antiga");
        const ArquivoExistente copia = Existente(pasta.Arquivo("rede2.BAK"), "cópia");
        UsuarioDialogosQt usuario(pasta.Arquivo("rede2"));
        usuario.respostas = c.antes;
        usuario.respostas.push_back(QMessageBox::No);
        c.comando();
        ASSERT_EQ(usuario.perguntas.size(), c.antes.size() + 1);
        EXPECT_NE(usuario.perguntas.back().find("rede2.PRJ"), std::string::npos) << usuario.perguntas.back();
        EXPECT_TRUE(rede.Intacto());
        EXPECT_TRUE(copia.Intacto());
        EXPECT_NE(RedeAlterada, 0);
    }
    Limpa();
}

// "Lê...": a network named without its extension is found and read.
TEST(DialogosDeArquivo, LeAchaARedeNomeadaSemExtensao)
{
    PastaTemporaria pasta;
    Limpa();
    DiretorioDados = pasta.ComBarra();
    CriaRedePlanilhas();
    int16_t status = 0;
    GravaArquivoRede(pasta.Arquivo("rede2.PRJ"), status);
    ASSERT_EQ(status, 6);
    Limpa();
    UsuarioDialogosQt usuario(pasta.Arquivo("rede2"));
    SelecionaArquivoParaLer();
    EXPECT_TRUE(usuario.perguntas.empty());
    EXPECT_EQ(ArquivoRede, pasta.Arquivo("rede2.PRJ"));
    EXPECT_EQ(NumBacias, 3);
    Limpa();
}

// The DXF export's dialog asks about the ".DXF" file the same way.
TEST(DialogosDeArquivo, ExportacaoDXFPerguntaPeloArquivoComExtensao)
{
    PastaTemporaria pasta;
    const ArquivoExistente planta = Existente(pasta.Arquivo("planta.DXF"), "desenho antigo");
    // The results of the network as it stands: the export asks for its file.
    ResultadosBacias.Redimensiona(NumBacias);
    ResultadosCarregados = -1;
    UsuarioDialogosQt usuario(pasta.Arquivo("planta"));
    exportadxfplanta();
    ResultadosCarregados = 0;
    ASSERT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_NE(usuario.perguntas[0].find("planta.DXF"), std::string::npos) << usuario.perguntas[0];
    EXPECT_TRUE(planta.Intacto());
}

// The point-table editor's export asks about the ".TXT" file.
TEST_F(EditorParesTeste, ExportacaoPerguntaPeloArquivoComExtensao)
{
    Serie("A", {1, 2}, {3, 4});
    ASSERT_TRUE(Abre("A"));
    const ArquivoExistente dados = Existente(pasta.Arquivo("dados.TXT"), "1;2\r\n");
    UsuarioDialogosQt usuario(pasta.Arquivo("dados"));
    editor->Exporta();
    ASSERT_EQ(usuario.perguntas.size(), 1u);
    EXPECT_NE(usuario.perguntas[0].find("dados.TXT"), std::string::npos) << usuario.perguntas[0];
    EXPECT_TRUE(dados.Intacto());
}

// The point-table editor's import finds the ".TXT" file named without it.
TEST_F(EditorParesTeste, ImportacaoAchaOArquivoNomeadoSemExtensao)
{
    Serie("A", {1, 2}, {3, 4});
    ASSERT_TRUE(Abre("A"));
    SeparadorDecimal = ",";
    SeparadorLista = ";";
    GravaArquivoInteiro(pasta.Arquivo("dados.TXT"), "5;6\r\n7;8\r\n9;10\r\n");
    UsuarioDialogosQt usuario(pasta.Arquivo("dados"));
    editor->Importa();
    EXPECT_TRUE(usuario.perguntas.empty());
    EXPECT_EQ(3, TabelaPontos.NumPontos);
    EXPECT_EQ("dados   ", editor->TextoNomes());
}

// The sheet export settles its file name after the dialog, by the filter
// chosen, and asks about that file once: never a second time for the same
// file, and the name typed without extension takes the filter's.
TEST_F(TestePlanilhas, ExportacaoPerguntaUmaVezPeloArquivoGravado)
{
    struct Caso {
        const char* digitado;
        int filtro;
        const char* existente;
    };
    const Caso casos[] = {{"saida", 2, "saida.html"}, {"saida.html", 2, "saida.html"}, {"saida", 1, "saida.xlsx"}};
    Monta(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        PastaTemporaria pasta;
        const ArquivoExistente existente = Existente(pasta.Arquivo(c.existente), "antigo");
        UsuarioDialogosQt usuario(pasta.Arquivo(c.digitado), c.filtro);
        ExportaPlanilha();
        const std::vector<std::string> esperado = {"Deseja substituir o " + existente.caminho + " existente?"};
        EXPECT_EQ(usuario.perguntas, esperado);
        EXPECT_TRUE(existente.Intacto());
    }
}

namespace {

// The program started on the small sheet network, sheet "Bacias:
// características" on show, the network saved once in a private folder.
class ProgramaComPlanilha : public ::testing::Test {
public:
    void SetUp() override
    {
        std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
        ASSERT_TRUE(GravaHiveMaquinaDeTeste(pasta.ComBarra()));
        Limpa();
        EmCalculo = 0;
        ResultadosCarregados = 0;
        DiretorioDados.clear();
        AreaTrabalho = {};
        VistaPlanta = {};
        FatorZoom = 1;
        programa = std::make_unique<Programa>();
        programa->EsperaSplash = 0;
        ASSERT_EQ(programa->Inicia({QStringLiteral("drox2002")}), 0);
        Janela().show();
        Janela().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Janela()));
        CriaRedePlanilhas();
        ArquivoRede = pasta.Arquivo("rede.PRJ");
        RedeAlterada = 0;
        ExecutaComando(Comando::mnplan);
        ASSERT_EQ(ComandoPlanta, "BC");
        // As after the network was saved once.
        HabilitaMenu(Menu::mnarqSalva, true);
        dialogos.roteiro.Limpa();
    }
    void TearDown() override
    {
        if (programa && Janela().isVisible()) {
            Janela().SaidaAutorizada = true;
            Janela().close();
        }
        programa.reset();
        BancoSeriesAberto.reset();
        Limpa();
    }
    frpr& Janela() { return *programa->Janela(); }
    // The menu entry, as a click on it.
    void Aciona(const char* nome) { Janela().Acao(QString::fromUtf8(nome))->trigger(); }
    GradePlanilha& Grade() { return *PainelDasPlanilhas()->Grade(); }
    // Types `texto` into the area cell of reach R1 and leaves it unconfirmed.
    QLineEdit* Digita(const char* texto)
    {
        int linha = 0;
        for (int k = 1; k <= LinhasTrechos.Tamanho(); ++k)
            if (LinhasTrechos[k] == 1) linha = k;
        const QModelIndex celula = Grade().model()->index(linha - 1, 3);
        Grade().setFocus();
        Grade().setCurrentIndex(celula);
        Grade().edit(celula);
        auto* caixa = qobject_cast<QLineEdit*>(Grade().indexWidget(celula));
        if (caixa) caixa->setText(QString::fromUtf8(texto));
        return caixa;
    }
    std::vector<std::string> Mensagens() const { return dialogos.roteiro.Textos(); }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    std::unique_ptr<Programa> programa;
};

const char* const SalvaRede = "Salva rede atual?";

} // namespace

namespace {

// Whether each entry of the menus and tool bar is on, by its name.
std::map<std::string, bool> EstadoDosMenus(const frpr& janela)
{
    std::map<std::string, bool> estado;
    for (const QAction* acao : janela.findChildren<QAction*>())
        if (!acao->objectName().isEmpty()) estado[acao->objectName().toStdString()] = acao->isEnabled();
    return estado;
}

// A dialog layer over the scripted one that throws at its k-th message box
// (the guard's own message is no question).
class DialogosQueLancamNa final : public DialogosSobrepostos {
public:
    explicit DialogosQueLancamNa(int k) : k_(k) {}
    Resposta Mensagem(const std::string& t, Botoes b, Icone i, const std::string& ti, int p) override
    {
        Conta(t);
        return DialogosSobrepostos::Mensagem(t, b, i, ti, p);
    }
    Resposta MensagemCatalogo(int id, const std::string& t, Botoes b, Icone i, const std::string& ti) override
    {
        Conta(t);
        return DialogosSobrepostos::MensagemCatalogo(id, t, b, i, ti);
    }
private:
    void Conta(const std::string& texto)
    {
        if (texto.rfind("Erro inesperado", 0) != 0 && ++chamadas_ == k_) throw std::runtime_error("diálogo falhou");
    }
    int k_;
    int chamadas_ = 0;
};

} // namespace

// A read begun in the sheet view leaves the menus as the same read begun in
// the layout view: the plan on show with its own entries ("Traçado da rede"
// among them), none of the sheet's.
TEST_F(ProgramaComPlanilha, LeituraDaVistaDasPlanilhasDeixaOsMenusDoTracado)
{
    int16_t status = 0;
    GravaArquivoRede(ArquivoRede, status);
    ASSERT_EQ(status, 6);
    const std::string rede = ArquivoRede;
    struct Caso {
        const char* nome;
        std::function<void(ProgramaComPlanilha&)> le;
    };
    const Caso casos[] = {
        {"Lê...", [&](ProgramaComPlanilha& t) {
             t.dialogos.roteiro.Responde(ArquivoEscolhido{rede, 1});
             t.Aciona("mnarqle");
         }},
        {"arquivo recente", [&](ProgramaComPlanilha&) {
             ASSERT_EQ(ArquivosRecentes[0], rede);
             ExecutaComando(Comando::mnarqlast1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutaComando(Comando::mntracado);
        c.le(*this);
        ASSERT_EQ(ArquivoRede, rede);
        const auto doTracado = EstadoDosMenus(Janela());
        ExecutaComando(Comando::mnplan);
        ASSERT_EQ(ComandoPlanta, "BC");
        EXPECT_FALSE(Janela().Acao(QStringLiteral("mnoptr"))->isEnabled());
        c.le(*this);
        EXPECT_EQ(EstadoDosMenus(Janela()), doTracado);
        EXPECT_TRUE(Janela().Acao(QStringLiteral("mnoptr"))->isEnabled());
        EXPECT_TRUE(Mensagens().empty());
    }
}

// A file named on the command line whose read fails at a question, before
// the new network is in place (the missing picture) or after (the missing
// drawing): start-up goes on to the layout state, with the message.
TEST_F(ProgramaComPlanilha, LeituraDoInicioQueFalhaNaoEncerraOPrograma)
{
    const std::string b = pasta.Arquivo("b.PRJ");
    ImagemFundoProjeto = ArquivoImagemFundo = "falta.png";
    ArqDXFTopografia = pasta.Arquivo("falta.dxf");
    int16_t status = 0;
    GravaArquivoRede(b, status);
    ASSERT_EQ(status, 6);
    ImagemFundoProjeto.clear();
    ArquivoImagemFundo.clear();
    ArqDXFTopografia.clear();
    TearDown();
    struct Caso {
        int pergunta;
        bool emLugar;  // B was in place when it failed
    };
    for (const Caso c : {Caso{1, false}, Caso{2, true}}) {
        SCOPED_TRACE("falha na pergunta " + std::to_string(c.pergunta));
        dialogos.roteiro.Limpa();
        dialogos.roteiro.esperaErroInesperado = true;
        for (int i = 0; i < 2; ++i) dialogos.roteiro.Responde(Resposta::Nao);
        {
            DialogosQueLancamNa lancam(c.pergunta);
            programa = std::make_unique<Programa>();
            programa->EsperaSplash = 0;
            ASSERT_EQ(programa->Inicia({QStringLiteral("drox2002"), QString::fromStdString(b)}), 0);
        }
        EXPECT_TRUE(Janela().isVisible());
        // The layout state was entered after the read.
        EXPECT_TRUE(Janela().Acao(QStringLiteral("mnoptr"))->isEnabled());
        EXPECT_FALSE(Janela().Acao(QStringLiteral("mntracado"))->isEnabled());
        const auto textos = Mensagens();
        ASSERT_FALSE(textos.empty());
        EXPECT_EQ(textos.back().rfind("Erro inesperado em \"" + b + "\": diálogo falhou.", 0), 0u) << textos.back();
        if (c.emLugar) {
            EXPECT_EQ(ArquivoRede, b);
            EXPECT_TRUE(RedeIncerta);
            EXPECT_FALSE(SalvaNoProprioArquivo());
        } else {
            EXPECT_TRUE(ArquivoRede.empty());
            EXPECT_EQ(NumNos, 0);
            EXPECT_EQ(RedeAlterada, 0);
            EXPECT_NE(textos.back().find("a rede ficou como estava"), std::string::npos);
        }
        TearDown();
    }
    RedeIncerta = false;
}

// A value typed and not confirmed goes into the tables before the command
// reads, saves, runs, replaces the network, ends the program or fills
// another sheet, and the command sees it.
TEST_F(ProgramaComPlanilha, ValorDigitadoEntraAntesDoComando)
{
    struct Caso {
        const char* nome;
        bool perguntaSalvar;  // the save question comes (answered Cancel)
        std::function<void(ProgramaComPlanilha&, QLineEdit&)> acao;
    };
    const Caso casos[] = {
        {"Fim", true, [](ProgramaComPlanilha& t, QLineEdit&) { t.Aciona("mnarqfim"); }},
        {"caixa de fechar", true, [](ProgramaComPlanilha& t, QLineEdit&) { EXPECT_FALSE(t.Janela().close()); }},
        {"Salva", false, [](ProgramaComPlanilha& t, QLineEdit&) { t.Aciona("mnarqSalva"); }},
        {"F2 na célula", false, [](ProgramaComPlanilha&, QLineEdit& c) { QTest::keyClick(&c, Qt::Key_F2); }},
        {"Novo", true, [](ProgramaComPlanilha& t, QLineEdit&) { t.Aciona("mnarqnovo"); }},
        {"Lê", true, [](ProgramaComPlanilha& t, QLineEdit&) { t.Aciona("mnarqle"); }},
        {"Dimensionamento", false, [](ProgramaComPlanilha& t, QLineEdit&) {
             // The run window: what the tables hold when it opens, then closed.
             float areaNaJanela = 0;
             QTimer vigia;
             vigia.setInterval(5);
             QObject::connect(&vigia, &QTimer::timeout, [&] {
                 QWidget* janela = QApplication::activeModalWidget();
                 if (!janela) return;
                 vigia.stop();
                 areaNaJanela = Bacias[1].AreaCalculo;
                 janela->close();
             });
             vigia.start();
             t.Aciona("mndimen");
             EXPECT_EQ(areaNaJanela, 7500000.0f);
         }},
        {"outra aba", false, [](ProgramaComPlanilha&, QLineEdit&) {
             QTabBar* abas = PainelDasPlanilhas()->Abas();
             QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
             EXPECT_EQ(AbaAtual, 1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!programa) SetUp();
        QLineEdit* caixa = Digita("7.5");
        ASSERT_NE(caixa, nullptr);
        if (c.perguntaSalvar) dialogos.roteiro.Responde(Resposta::Cancela);
        c.acao(*this, *caixa);
        EXPECT_EQ(Bacias[1].AreaCalculo, 7500000.0f);
        const auto mensagens = Mensagens();
        EXPECT_EQ(std::count(mensagens.begin(), mensagens.end(), SalvaRede), c.perguntaSalvar ? 1 : 0);
        if (std::string(c.nome) == "Salva" || std::string(c.nome) == "F2 na célula") {
            EXPECT_EQ(RedeAlterada, 0);
            EXPECT_TRUE(std::filesystem::exists(ArquivoRede));
        }
        TearDown();
    }
}

// F2 on a sheet is "Salva", as the Arquivos menu shows it: it saves, by the
// one command path, whichever door the key comes by (the window system's,
// or straight to the grid), and opens no cell editor; with "Salva" off it
// does nothing. The grid's cells still open by typing.
TEST_F(ProgramaComPlanilha, F2NaPlanilhaSalvaComoOMenuDiz)
{
    enum class Porta { Janela, Grade };
    for (const bool ligada : {true, false}) {
        for (const Porta porta : {Porta::Janela, Porta::Grade}) {
            SCOPED_TRACE(std::string(ligada ? "Salva ligada" : "Salva desligada") +
                         (porta == Porta::Janela ? ", pela janela" : ", na grade"));
            if (!programa) SetUp();
            std::filesystem::remove(pasta.Arquivo("rede.PRJ"));
            if (ligada) RedeAlterada = -1;
            else ArquivoRede.clear();
            AtualizaMenus();
            ASSERT_EQ(Janela().Acao(QStringLiteral("mnarqSalva"))->isEnabled(), ligada);
            const QModelIndex celula = Grade().model()->index(0, 3);
            Grade().setFocus();
            Grade().setCurrentIndex(celula);
            ASSERT_EQ(QApplication::focusWidget(), &Grade());
            if (porta == Porta::Janela) {
                for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
                    qt_handleKeyEvent(Janela().windowHandle(), tipo, Qt::Key_F2, Qt::NoModifier);
            } else {
                QTest::keyClick(&Grade(), Qt::Key_F2);
            }
            QApplication::processEvents();
            EXPECT_EQ(Grade().indexWidget(celula), nullptr);
            EXPECT_EQ(std::filesystem::exists(pasta.Arquivo("rede.PRJ")), ligada);
            EXPECT_EQ(RedeAlterada, 0);
            EXPECT_TRUE(Mensagens().empty());
            TearDown();
        }
    }
    // Typing still opens the cell.
    SetUp();
    Grade().setFocus();
    Grade().setCurrentIndex(Grade().model()->index(0, 3));
    QTest::keyClick(&Grade(), Qt::Key_6);
    EXPECT_NE(Grade().indexWidget(Grade().currentIndex()), nullptr);
}

// A typed value its sheet refuses: the message, the old value back, the
// cell keeps the focus, and the command does not go on.
TEST_F(ProgramaComPlanilha, ValorRecusadoDetemOComando)
{
    QLineEdit* caixa = Digita("-1");
    ASSERT_NE(caixa, nullptr);
    Aciona("mnarqfim");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"A área da bacia hidrográfica não pode ser negativa."});
    EXPECT_TRUE(Janela().isVisible());
    EXPECT_EQ(Bacias[1].AreaCalculo, 4000000.0f);
    EXPECT_EQ(Grade().indexWidget(Grade().currentIndex()), nullptr);
    EXPECT_EQ(Grade().currentIndex().column(), 3);
    // 4 km², written with the decimal symbol the program took at start-up.
    EXPECT_EQ(PlanTrechoNo.Texto(4, Grade().currentIndex().row() + 1), "4" + SeparadorDecimal + "000");
    // Nothing was stored: the network is as it was.
    EXPECT_EQ(RedeAlterada, 0);
    // The next command, with nothing pending, runs (a change marked here so
    // that "Fim" asks, which shows it ran).
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Cancela);
    Aciona("mnarqfim");
    EXPECT_EQ(Mensagens().back(), SalvaRede);
}

// A cell emptied and left is put back without a word: nothing of the
// network changed, so the command goes on ("Salva" writes the file, "Fim"
// asks nothing more than it would). A non-number is put back with the
// reason, and like any refusal told the command waits in the cell.
TEST_F(ProgramaComPlanilha, CelulaVaziaDevolvidaEmSilencioNaoDetemOComando)
{
    ASSERT_NE(Digita(""), nullptr);
    Aciona("mnarqSalva");
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_TRUE(std::filesystem::exists(ArquivoRede));
    EXPECT_EQ(Bacias[1].AreaCalculo, 4000000.0f);
    EXPECT_EQ(RedeAlterada, 0);
    ASSERT_NE(Digita("abc"), nullptr);
    Aciona("mnarqfim");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"\"abc\" não é um número. Digite-o sem separador de milhares, com "
                                                    "vírgula ou ponto decimal: \"12,5\" ou \"12.5\"."});
    EXPECT_TRUE(Janela().isVisible());
    EXPECT_EQ(Bacias[1].AreaCalculo, 4000000.0f);
    EXPECT_EQ(RedeAlterada, 0);
    ASSERT_NE(Digita(""), nullptr);
    Aciona("mnarqfim");
    EXPECT_FALSE(Janela().isVisible());
}

// A command that throws on a broken table is interrupted with a message
// naming it and saying only what is true; the network is marked changed and
// uncertain, and the program goes on.
TEST_F(ProgramaComPlanilha, ComandoQueLancaEInterrompido)
{
    dialogos.roteiro.esperaErroInesperado = true;
    ExecutaComando(Comando::mntracado);
    // A count past its table.
    Bacias.Redimensiona(NumBacias);
    ++NumBacias;
    ExecutaComando(Comando::mnplan);
    const auto mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].rfind("Erro inesperado em \"Planilhas\": ", 0), 0u) << mensagens[0];
    EXPECT_NE(mensagens[0].find("O comando foi interrompido; a rede pode ter ficado alterada em parte"), std::string::npos);
    EXPECT_EQ(mensagens[0].find("ficou como estava"), std::string::npos);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(RedeIncerta);
    --NumBacias;
    // The sheet view it stopped in offers "Traçado", and the sheets again from the plan.
    ExecutaComando(Comando::mntracado);
    ExecutaComando(Comando::mnplan);
    EXPECT_EQ(ComandoPlanta, "BC");
    EXPECT_EQ(Mensagens().size(), 1u);
}

// "Drox 2002 na Internet" without a browser says so.
TEST_F(ProgramaComPlanilha, PaginaQueNaoAbreEDita)
{
    dialogos.roteiro.abreEnderecos = false;
    Aciona("mnhelpInternet");
    ASSERT_EQ(dialogos.roteiro.enderecos.size(), 1u);
    const std::string& pagina = dialogos.roteiro.enderecos[0];
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Não foi possível abrir a página " + pagina +
                                                    ".\nVerifique se há um navegador instalado."});
    dialogos.roteiro.abreEnderecos = true;
    Aciona("mnhelpInternet");
    EXPECT_EQ(Mensagens().size(), 1u);
}

namespace {

frmListaOps* ListaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lista = qobject_cast<frmListaOps*>(w); lista && lista->isVisible()) return lista;
    return nullptr;
}

// The program on "Nós: reservatórios", where R typed in the node-kind cell of
// a passage node's row (not the first row's node) opens the kind list; every
// command of the menus and tool bars is counted.
class ListaNoPrograma : public ProgramaComPlanilha {
public:
    void SetUp() override
    {
        ProgramaComPlanilha::SetUp();
        QTabBar* abas = PainelDasPlanilhas()->Abas();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(4).center());
        ASSERT_EQ(ComandoPlanta, "NR");
        noDaPrimeira = NoDaLinha(1);
        tipoDaPrimeira = Nos[noDaPrimeira].TipoDoNo;
        linha = 0;
        for (int l = 2; l <= PlanTrechoNo.Linhas() && linha == 0; ++l)
            if (NoDaLinha(l) != noDaPrimeira && Nos[NoDaLinha(l)].TipoDoNo == NoPassagem) linha = l;
        ASSERT_GT(linha, 0);
        no = NoDaLinha(linha);
        comandos = 0;
        for (QAction* acao : Janela().findChildren<QAction*>())
            QObject::connect(acao, &QAction::triggered, &contador, [this] { ++comandos; });
    }
    // Opens the list, runs `gesto` while it is open, then presses Enter on
    // the list if it is still open.
    void AbreEEscolhe(const std::function<void(frmListaOps&)>& gesto)
    {
        abertaAposGesto = false;
        QTimer::singleShot(0, [&] {
            frmListaOps* lista = ListaAberta();
            ASSERT_NE(lista, nullptr);
            lista->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(lista));
            gesto(*lista);
            abertaAposGesto = ListaAberta() == lista;
            if (abertaAposGesto) QTest::keyClick(lista->ListaOps(), Qt::Key_Return);
            // A menu or a list left open fails the checks without holding the test up.
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            if (frmListaOps* aberta = ListaAberta()) aberta->reject();
        });
        Grade().setFocus();
        Grade().AtivaCelula(2, linha);
        QTest::keyClick(&Grade(), Qt::Key_R);
        QApplication::processEvents();
    }

    int linha = 0;
    int16_t no = 0;
    int16_t noDaPrimeira = 0;
    int16_t tipoDaPrimeira = 0;
    int comandos = 0;
    bool abertaAposGesto = false;
    QObject contador;
};

} // namespace

// While a pick list is open the main window's shortcuts do nothing, typed
// into the list or reaching the window below before the list has the
// keyboard; the list goes on and the pick goes to the node of the cell that
// opened it.
TEST_F(ListaNoPrograma, AtalhosNaoCorremEAEscolhaVaiAoNoDaCelula)
{
    struct Caso {
        const char* nome;
        QKeyCombination tecla;
    };
    const Caso casos[] = {
        {"Planilhas", QKeyCombination(Qt::ControlModifier, Qt::Key_E)},
        {"Localizar", QKeyCombination(Qt::Key_F5)},
        {"Salva", QKeyCombination(Qt::Key_F2)},
        {"Traçado", QKeyCombination(Qt::ControlModifier, Qt::Key_T)},
        {"Novo", QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
        {"Zoom in", QKeyCombination(Qt::ControlModifier, Qt::Key_I)},
        {"menu Opções", QKeyCombination(Qt::AltModifier, Qt::Key_O)},
    };
    enum class Via { Lista, JanelaAbaixo };
    for (const Via via : {Via::Lista, Via::JanelaAbaixo}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (via == Via::Lista ? " na lista" : " na janela abaixo"));
            if (!programa) SetUp();
            AbreEEscolhe([&](frmListaOps& lista) {
                if (via == Via::Lista) {
                    QTest::keyClick(lista.ListaOps(), c.tecla.key(), c.tecla.keyboardModifiers());
                    return;
                }
                for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
                    qt_handleKeyEvent(Janela().windowHandle(), tipo, c.tecla.key(), c.tecla.keyboardModifiers());
            });
            EXPECT_TRUE(abertaAposGesto);
            EXPECT_EQ(comandos, 0);
            EXPECT_EQ(ComandoPlanta, "NR");
            EXPECT_EQ(Nos[no].TipoDoNo, NoReservatorioInLine);
            EXPECT_EQ(Nos[noDaPrimeira].TipoDoNo, tipoDaPrimeira);
            EXPECT_TRUE(Mensagens().empty());
            TearDown();
        }
    }
}

// A click on the main window while a list is open closes the list without a
// pick and does nothing more, its release included when it comes after the
// list closed (the elevation-mode panel acts on the release alone); the
// window's close box does nothing and the list goes on.
TEST_F(ListaNoPrograma, CliqueForaFechaSemEscolhaENadaMaisFaz)
{
    struct Caso {
        const char* nome;
        bool fecha;  // the list closes without a pick
        std::function<void(ListaNoPrograma&, frmListaOps&)> gesto;
        std::function<void(ListaNoPrograma&)> depois;  // once the list is gone
    };
    const auto painel = [](ListaNoPrograma& t) { return t.Janela().Painel(1); };
    const Caso casos[] = {
        {"botão da barra", true,
         [](ListaNoPrograma& t, frmListaOps&) {
             QToolBar* barra = t.Janela().BarraPrincipal();
             QWidget* botao = nullptr;
             for (QAction* acao : barra->actions())
                 if (!botao && acao->isVisible() && acao->isEnabled() && !acao->isSeparator())
                     botao = barra->widgetForAction(acao);
             ASSERT_NE(botao, nullptr);
             QTest::mouseClick(botao, Qt::LeftButton);
         },
         {}},
        {"menu Arquivos", true,
         [](ListaNoPrograma& t, frmListaOps&) {
             QMenuBar* barra = t.Janela().menuBar();
             QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(barra->actions().at(0)).center());
         },
         {}},
        {"painel de cota", true, [&](ListaNoPrograma& t, frmListaOps&) { QTest::mouseClick(painel(t), Qt::LeftButton); },
         {}},
        {"painel de cota, soltura depois", true,
         [&](ListaNoPrograma& t, frmListaOps&) { QTest::mousePress(painel(t), Qt::LeftButton); },
         [&](ListaNoPrograma& t) { QTest::mouseRelease(painel(t), Qt::LeftButton); }},
        {"caixa de fechar", false, [](ListaNoPrograma& t, frmListaOps&) { EXPECT_FALSE(t.Janela().close()); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!programa) SetUp();
        // The panel's command on, as with spot heights read from a drawing.
        TemDXFPontosCotados = -1;
        ModoCotaAutomatica = 0;
        painel(*this)->setEnabled(true);
        AbreEEscolhe([&](frmListaOps& lista) { c.gesto(*this, lista); });
        if (c.depois) c.depois(*this);
        QApplication::processEvents();
        EXPECT_EQ(abertaAposGesto, !c.fecha);
        EXPECT_EQ(comandos, 0);
        EXPECT_EQ(ModoCotaAutomatica, 0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(Janela().isVisible());
        EXPECT_EQ(ComandoPlanta, "NR");
        EXPECT_EQ(Nos[no].TipoDoNo, c.fecha ? NoPassagem : NoReservatorioInLine);
        EXPECT_EQ(Nos[noDaPrimeira].TipoDoNo, tipoDaPrimeira);
        EXPECT_TRUE(Mensagens().empty());
        TemDXFPontosCotados = 0;
        ModoCotaAutomatica = 0;
        TearDown();
    }
}

// The guard itself: whatever was thrown, nothing is put back (nothing was
// copied), the message says what failed and that the command was
// interrupted, the network is marked changed and uncertain, the gesture in
// course ends, and nothing escapes.
TEST(GuardaComandos, FalhaInterrompeEDizSoOQueEVerdade)
{
    DialogosRoteiroInstalado dialogos;
    dialogos.roteiro.esperaErroInesperado = true;
    struct Caso {
        const char* nome;
        std::function<void()> lanca;
        const char* descricao;
    };
    const Caso casos[] = {
        {"memória", [] { throw std::bad_alloc(); }, "memória insuficiente"},
        {"invariante", [] { throw std::logic_error("ordem de cálculo quebrada"); }, "ordem de cálculo quebrada"},
        {"outro", [] { throw 42; }, "erro desconhecido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        CriaRedePlanilhas();
        RedeAlterada = 0;
        RedeIncerta = false;
        const bool feito = ExecutaProtegido("Apaga marcados", [&] {
            // A river half-drawn when the failure comes.
            ElasticoAtivo = -1;
            NoEmArraste = 2;
            RioEmTracado = 1;
            UltimoNoDoRio = 2;
            c.lanca();
        });
        EXPECT_FALSE(feito);
        EXPECT_EQ(RedeAlterada, -1);
        EXPECT_TRUE(RedeIncerta);
        EXPECT_EQ(ElasticoAtivo, 0);
        EXPECT_EQ(NoEmArraste, 0);
        EXPECT_EQ(RioEmTracado, 0);
        EXPECT_EQ(UltimoNoDoRio, 0);
        EXPECT_FALSE(SalvaNoProprioArquivo());
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"Erro inesperado em \"Apaga marcados\": " + std::string(c.descricao) +
                                           ".\nO comando foi interrompido; a rede pode ter ficado alterada em parte "
                                           "e só será salva no arquivo que for confirmado."});
    }
    RedeIncerta = false;
    Limpa();
}

// Every event goes through the same guard: a handler that throws leaves the
// event unhandled, with the message claiming no restore and naming what the
// user acted on in the window's own words (a button's caption, the dialog's
// caption), or nothing; never a widget's class or object name.
TEST(GuardaComandos, EventoQueLancaNaoChegaAoLacoENomeiaOQueOUsuarioFez)
{
    QObject objeto;
    objeto.setObjectName(QStringLiteral("BotInicia"));
    QPushButton botao(QStringLiteral("&Iniciar"));
    botao.setObjectName(QStringLiteral("BotInicia"));
    QPushButton botaoComE(QStringLiteral("&Salva && sai"));
    QDialog dialogo;
    dialogo.setWindowTitle(QStringLiteral("Cálculo"));
    auto* caixa = new QLineEdit(&dialogo);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Drox 2002"));
    auto* dentro = new QLineEdit(&janela);
    const std::string resto = ".\nO comando foi interrompido; a rede pode ter ficado alterada em parte e só será "
                              "salva no arquivo que for confirmado.";
    const struct {
        const QObject* alvo;
        std::string texto;
    } casos[] = {
        {&botao, "Erro inesperado em \"Iniciar\": falhou" + resto},
        {&botaoComE, "Erro inesperado em \"Salva & sai\": falhou" + resto},
        {caixa, "Erro inesperado em \"Cálculo\": falhou" + resto},
        {dentro, "Erro inesperado: falhou" + resto},
        {&objeto, "Erro inesperado: falhou" + resto},
        {nullptr, "Erro inesperado: falhou" + resto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        DialogosRoteiroInstalado dialogos;
        dialogos.roteiro.esperaErroInesperado = true;
        EXPECT_FALSE(EntregaProtegida(c.alvo, []() -> bool { throw std::runtime_error("falhou"); }));
        EXPECT_TRUE(EntregaProtegida(c.alvo, [] { return true; }));
        EXPECT_EQ(dialogos.roteiro.Textos(), std::vector<std::string>{c.texto});
        EXPECT_TRUE(RedeIncerta);
        RedeIncerta = false;
        RedeAlterada = 0;
    }
}
