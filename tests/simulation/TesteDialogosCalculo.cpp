// The general definitions dialog, the time-of-concentration formulas and the
// IDF dialog with its folder chooser, driven offscreen with scripted answers.

#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "simulation/ArquivoIDF.h"
#include "base/DadosGerais.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/FormulasTC.h"
#include "simulation/gui/frmIDF.h"
#include "simulation/gui/FrmDriveIdf.h"
#include "base/Menus.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/NumerosDoLocale.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Kept with its trailing slash, the form DiretorioIDF is compared against below.
const std::string PastaIDFExemplos = std::string(DROX_EXEMPLOS) + "/idf/";

std::string Texto(const QLabel* l) { return l->text().toStdString(); }

// Row texts in display order, so whole lists compare at once.
std::vector<std::string> Itens(const QListWidget* lista)
{
    std::vector<std::string> v;
    for (int i = 0; i < lista->count(); ++i) v.push_back(lista->item(i)->text().toStdString());
    return v;
}

// Resets the globals the dialogs read and write, so each test starts from default general data, an
// unchanged network, '.' as decimal symbol, no accepted Tc or IDF change and the example IDF
// folder; the window recorder captures status panels and menu states.
class DialogosCalculoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineDadosGeraisPadrao();
        RedeAlterada = 0;
        SeparadorDecimal = ".";
        DiretorioIDF = PastaIDFExemplos;
        BaciaAtual = TipoBacia{};
        IDFAlterada = 0;
        TcAceito = 0;
    }
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// ---- Definições Gerais ----

TEST_F(DialogosCalculoTeste, DefGeraisMostraOsDadosNosFormatos)
{
    DadosGerais.ModeloDesagregacao = 1;
    DadosGerais.AplicaDuracao = 1;
    DadosGerais.VelocidadePadrao = 1.5f;
    DefGerais d;
    EXPECT_EQ("Definições Gerais", d.windowTitle().toStdString());
    // Each box has its own format: three decimals for boxes 0 and 3, whole numbers for 1 and 2,
    // two decimals for the velocity set to 1.5.
    const char* esperados[5] = {"1.000", "100", "65", "1.000", "1.50"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(esperados[i], d.TextDad(i)->text().toStdString()) << i;
    EXPECT_EQ("1.0", d.TextDurChuva()->text().toStdString());
    // ModeloDesagregacao 1 selects option 1 and AplicaDuracao 1 ticks the box.
    EXPECT_TRUE(d.OptPrecip(1)->isChecked());
    EXPECT_TRUE(d.OptTp(0)->isChecked());
    EXPECT_TRUE(d.Duracheck()->isChecked());
    d.show();
    // Opening and showing alone does not count as a change.
    EXPECT_FALSE(d.Alterado());
}

TEST_F(DialogosCalculoTeste, DefGeraisRecusaCadaCampoInvalidoNaOrdemEFicaAberto)
{
    struct Caso {
        int caixa;  // 0..4 TextDad, 5 TextDurChuva
        const char* texto;
        const char* mensagem;
        Icone icone;
    };
    // Each case puts one bad value in one box over valid defaults; range checks answer with an
    // information icon, a text that is not a number with a critical one.
    const Caso casos[] = {
        {0, "0", "O intervalo de discretização dos cálculos deve ser maior do que zero.", Icone::Informacao},
        {1, "1", "O período de retorno da precipitação deve ser maior ou igual a dois anos.", Icone::Informacao},
        {2, "0", "O CN deve ser maior do que zero e menor ou igual a 99.", Icone::Informacao},
        {2, "100", "O CN deve ser maior do que zero e menor ou igual a 99.", Icone::Informacao},
        {3, "0", "O tempo de concentraçao deve ser maior do que zero.", Icone::Informacao},
        {4, "-1", "A velocidade deve ser maior do que zero.", Icone::Informacao},
        {5, "48.5", "A duração da chuva deve ser maior do que zero e menor que 48horas.", Icone::Informacao},
        {5, "0", "A duração da chuva deve ser maior do que zero e menor que 48horas.", Icone::Informacao},
        {1, "abc", "Tipos incompatíveis. Verifique erros de digitação e valores fora dos limites.", Icone::Critico},
    };
    // A fresh dialog per case, so no edit carries over to the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.caixa) + " " + c.texto);
        dialogos.roteiro.Limpa();
        DefGerais d;
        d.show();
        QLineEdit* caixa = c.caixa < 5 ? d.TextDad(c.caixa) : d.TextDurChuva();
        caixa->setText(QString::fromUtf8(c.texto));
        d.BtnOkCanc(0)->click();
        ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
        const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
        EXPECT_EQ(c.mensagem, r.texto);
        EXPECT_EQ(c.icone, r.icone);
        EXPECT_EQ("Drox 2002", r.titulo);
        EXPECT_TRUE(d.isVisible());
        // Focus goes back to the offending box on a range failure; focus is not checked after the
        // conversion error.
        if (c.icone == Icone::Informacao) {
            EXPECT_EQ(caixa, d.focusWidget());
        }
        // Nothing is stored on refusal: general data still equal the defaults and the network is
        // still unchanged.
        EXPECT_EQ(TipoDadosGerais{}, DadosGerais);
        EXPECT_EQ(0, RedeAlterada);
    }
    // Two faults at once: the first in the order is the one reported.
    dialogos.roteiro.Limpa();
    DefGerais d;
    d.show();
    d.TextDad(2)->setText(QStringLiteral("0"));
    // Boxes 0 and 2 are both bad; box 0 is checked first, and only once it is fixed does the
    // second click report the CN.
    d.TextDad(0)->setText(QStringLiteral("-2"));
    d.BtnOkCanc(0)->click();
    d.TextDad(0)->setText(QStringLiteral("0.5"));
    d.BtnOkCanc(0)->click();
    EXPECT_EQ((std::vector<std::string>{"O intervalo de discretização dos cálculos deve ser maior do que zero.",
                                        "O CN deve ser maior do que zero e menor ou igual a 99."}),
              dialogos.roteiro.Textos());
    EXPECT_EQ(d.TextDad(2), d.focusWidget());
}

TEST_F(DialogosCalculoTeste, DefGeraisGuardaSoNoOkEPerguntaPeloIntervaloCurto)
{
    DefGerais d;
    d.show();
    d.TextDad(0)->setText(QStringLiteral("0.16"));
    d.OptPrecip(1)->click();
    dialogos.roteiro.Responde(Resposta::Nao);
    d.BtnOkCanc(0)->click();
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    EXPECT_EQ(Icone::Pergunta, dialogos.roteiro.Registros()[0].icone);
    EXPECT_EQ(Botoes::SimNao, dialogos.roteiro.Registros()[0].botoes);
    // Only the start of the question is checked; its own text writes 0,167 h with a comma.
    EXPECT_EQ(0, dialogos.roteiro.Registros()[0].texto.find("O intervalo de discretização dos cálculos não deve ser "
                                                             "menor do que 10 minutos (0,167 h), porque"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.TextDad(0), d.focusWidget());
    // Answering No keeps the dialog open, focus on the interval box, and the stored interval at
    // its default.
    EXPECT_EQ(1.0f, DadosGerais.IntervaloCalculo);

    // Yes stores both the interval and the precipitation option, marks the network changed with -1
    // and writes the return period into status panel 9.
    dialogos.roteiro.Responde(Resposta::Sim);
    d.BtnOkCanc(0)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(0.16f, DadosGerais.IntervaloCalculo);
    EXPECT_EQ(1, DadosGerais.ModeloDesagregacao);
    EXPECT_EQ(-1, RedeAlterada);
    EXPECT_EQ("TR = 100 anos", janela.paineis[9]);
}

TEST_F(DialogosCalculoTeste, DefGeraisCancelarOuOkSemMudancaNaoGuardam)
{
    {
        DefGerais d;
        d.show();
        d.TextDad(2)->setText(QStringLiteral("80"));
        // Cancel drops the typed CN.
        d.BtnOkCanc(1)->click();
        EXPECT_FALSE(d.isVisible());
    }
    {
        DefGerais d;
        d.show();
        // Ok with no edit closes without storing, marking the network or asking anything.
        d.BtnOkCanc(0)->click();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(TipoDadosGerais{}, DadosGerais);
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_TRUE(janela.paineis.empty());
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(DialogosCalculoTeste, DefGeraisCaixaDeFecharPerguntaSoComMudanca)
{
    // Set before opening so the dialog starts from it; closing unchanged then asks nothing.
    DadosGerais.AplicaDuracao = 1;
    {
        DefGerais d;
        d.show();
        d.close();
        EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    }
    DefGerais d;
    d.show();
    d.TextDad(2)->setText(QStringLiteral("70"));
    // The scripted Yes answers the save question raised by closing, which then stores CN 70.
    dialogos.roteiro.Responde(Resposta::Sim);
    d.close();
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    EXPECT_EQ("Deseja salvar as alterações ?", dialogos.roteiro.Registros()[0].texto);
    EXPECT_EQ(70, DadosGerais.CNPadrao);
}

// The loaded results belong to the data a run reads: a change the run would
// not read (the general duration while "Aplicar duração" is unticked, a
// default or formula of a method the data do not use) stores the value and
// keeps them; any other discards them. The network counts as changed either way.
TEST_F(DialogosCalculoTeste, DefGeraisDescartaResultadosSoQuandoARodadaLeriaOutrosDados)
{
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        std::function<void(DefGerais&)> edita;
        bool descarta;
    };
    // antes sets the data before the dialog opens, edita makes one change and descarta says
    // whether results must be dropped; the last case pairs an unread duration with a velocity
    // change, and the velocity alone forces the drop.
    const Caso casos[] = {
        {"duração, caixa desmarcada", [] {}, [](DefGerais& d) { d.TextDurChuva()->setText(QStringLiteral("2.0")); }, false},
        {"duração, caixa marcada", [] { DadosGerais.AplicaDuracao = 1; },
         [](DefGerais& d) { d.TextDurChuva()->setText(QStringLiteral("2.0")); }, true},
        {"caixa marcada", [] {}, [](DefGerais& d) { d.Duracheck()->click(); }, true},
        {"caixa desmarcada", [] { DadosGerais.AplicaDuracao = 1; }, [](DefGerais& d) { d.Duracheck()->click(); }, true},
        {"CN padrão", [] {}, [](DefGerais& d) { d.TextDad(2)->setText(QStringLiteral("70")); }, true},
        {"CN padrão sem o excesso do SCS", [] { DadosGerais.MetodoChuvaExcedente = 1; DadosGerais.MetodoHidrograma = 1; },
         [](DefGerais& d) { d.TextDad(2)->setText(QStringLiteral("70")); }, false},
        {"Tc padrão", [] {}, [](DefGerais& d) { d.TextDad(3)->setText(QStringLiteral("2")); }, true},
        {"Tc padrão sem o hidrograma do SCS", [] { DadosGerais.MetodoHidrograma = 1; },
         [](DefGerais& d) { d.TextDad(3)->setText(QStringLiteral("2")); }, false},
        {"fórmula do tempo de pico", [] {}, [](DefGerais& d) { d.OptTp(1)->click(); }, true},
        {"fórmula do tempo de pico sem o hidrograma do SCS", [] { DadosGerais.MetodoHidrograma = 1; },
         [](DefGerais& d) { d.OptTp(1)->click(); }, false},
        {"duração com a caixa desmarcada, e a velocidade", [] {},
         [](DefGerais& d) { d.TextDurChuva()->setText(QStringLiteral("2.0")); d.TextDad(4)->setText(QStringLiteral("2")); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DefineDadosGeraisPadrao();
        c.antes();
        const TipoDadosGerais antes = DadosGerais;
        RedeAlterada = 0;
        // -1 marks results as loaded, and the three menu entries are enabled so the test can see
        // them turned off.
        ResultadosCarregados = -1;
        for (const Menu m : {Menu::mnarqSalvaDXF, Menu::mnopObs, Menu::mnTreProfile}) HabilitaMenu(m, true);
        DefGerais d;
        d.show();
        c.edita(d);
        d.BtnOkCanc(0)->click();
        EXPECT_FALSE(d.isVisible());
        // Every case does change the stored data and marks the network changed.
        EXPECT_NE(antes, DadosGerais);
        EXPECT_EQ(-1, RedeAlterada);
        // Dropped results show as ResultadosCarregados 0 with the three menus off; kept ones leave
        // -1 and the menus on.
        EXPECT_EQ(c.descarta ? 0 : -1, ResultadosCarregados);
        for (const char* m : {"mnarqSalvaDXF", "mnopObs", "mnTreProfile"}) EXPECT_EQ(!c.descarta, janela.menus.at(m)) << m;
    }
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(DialogosCalculoTeste, DefGeraisCaixaNumericaTrocaVirgulaPeloSimboloDecimal)
{
    DefGerais d;
    d.show();
    d.TextDad(0)->clear();
    // Typing '0,5x' through the key filter: the comma becomes the decimal symbol '.' and the
    // letter is dropped.
    QTest::keyClicks(d.TextDad(0), QStringLiteral("0,5x"));
    EXPECT_EQ("0.5", d.TextDad(0)->text().toStdString());
}

class DuracaoNosLocales : public DialogosCalculoTeste, public ::testing::WithParamInterface<const char*> {};

// A duration pasted (Ctrl+V) from a spreadsheet cell into "Aplicar duração
// (h)", which has no key filter: read as the locale reads a number, so
// "5.000" under pt_BR is 5000 h and refused by the duration's check, never
// stored as 5 h; a text no reading takes is the box's conversion error.
TEST_P(DuracaoNosLocales, DuracaoColadaLidaComoOLocaleLe)
{
    // Switches the number symbols to the locale for this test; TextosDeNumero lists texts to
    // paste, and locale.Lido gives how that locale reads each, or nothing.
    const SimbolosDoLocale locale(GetParam());
    ASSERT_TRUE(locale.Definido());
    for (const TextoDeNumero& t : TextosDeNumero) {
        SCOPED_TRACE(t.texto);
        DefineDadosGeraisPadrao();
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
        DefGerais d;
        d.show();
        QLineEdit* caixa = d.TextDurChuva();
        caixa->setFocus();
        caixa->selectAll();
        // The trailing CRLF is what a spreadsheet cell copies; with the text selected, Ctrl+V
        // replaces it.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(t.texto) + QStringLiteral("\r\n"));
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        d.BtnOkCanc(0)->click();
        const std::optional<double> lido = locale.Lido(t);
        // Accepted only when it reads as a number in (0, 48]; then it is stored as that float,
        // with no dialog and the network marked changed.
        if (lido && *lido > 0 && *lido <= 48) {
            EXPECT_TRUE(dialogos.roteiro.Textos().empty());
            EXPECT_EQ(DadosGerais.DuracaoChuvaGeral, static_cast<float>(*lido));
            EXPECT_EQ(RedeAlterada, -1);
            continue;
        }
        // A readable number out of range gets the duration message, an unreadable text the
        // conversion error; either way nothing is stored and the dialog stays open.
        const std::string mensagem = lido ? "A duração da chuva deve ser maior do que zero e menor que 48horas."
                                          : "Tipos incompatíveis. Verifique erros de digitação e valores fora dos limites.";
        EXPECT_EQ(dialogos.roteiro.Textos(), std::vector<std::string>{mensagem});
        EXPECT_EQ(DadosGerais, TipoDadosGerais{});
        EXPECT_TRUE(d.isVisible());
    }
}

// Test names C and pt_BR, since the raw parameter holds '.' and '-', which gtest does not take in
// names.
INSTANTIATE_TEST_SUITE_P(Locales, DuracaoNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "pt_BR"); });

// ---- Enter, Esc and Ctrl+A in every dialog ----

// One place to press the keys: the dialog, the change made in it (giving the
// widget that then holds the focus), and whether the change was stored.
struct LugarDasTeclas {
    std::string nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    std::function<QWidget*(QDialog&)> muda;
    std::function<bool()> guardou;
};

// Types `texto` over the whole text of a box.
QWidget* Digita(QLineEdit* caixa, const char* texto)
{
    // Focus first so the keys reach this box, and select all so typing replaces the text instead
    // of adding to it.
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClicks(caixa, QString::fromUtf8(texto));
    return caixa;
}

// Rain from an IDF file with a 2.5 h duration, so frmIDF opens with the example file chosen and a
// typed 3 is a change.
TipoBacia BaciaComIDF()
{
    TipoBacia b;
    b.FonteChuva = 1;
    b.NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
    b.DuracaoChuva = 2.5f;
    return b;
}

std::vector<LugarDasTeclas> LugaresDasTeclas()
{
    std::vector<LugarDasTeclas> lugares;
    // Stored means general data differ from defaults, which holds only because each case resets
    // them first.
    const auto dadosGerais = [] { return !(DadosGerais == TipoDadosGerais{}); };
    // One text per box: indices 0..4 are TextDad, 5 the duration box.
    const char* textos[6] = {"0.5", "25", "70", "3", "3", "3"};
    for (int i = 0; i < 6; ++i) {
        lugares.push_back({i < 5 ? "DefGerais TextDad" + std::to_string(i) : "DefGerais TextDurChuva",
                           [] { return std::make_unique<DefGerais>(); },
                           [i, t = textos[i]](QDialog& d) {
                               auto& g = static_cast<DefGerais&>(d);
                               return Digita(i < 5 ? g.TextDad(i) : g.TextDurChuva(), t);
                           },
                           dadosGerais});
    }
    lugares.push_back({"frmIDF TextDad", [] { return std::make_unique<frmIDF>("sp_sao_paulo.idf"); },
                       [](QDialog& d) { return Digita(static_cast<frmIDF&>(d).TextDad(), "3"); },
                       [] { return IDFAlterada == -1 && BaciaAtual.DuracaoChuva == 3.0f; }});
    lugares.push_back({"FormulasTC OptTC3", [] { return std::make_unique<FormulasTC>("10", "2", "20"); },
                       [](QDialog& d) -> QWidget* {
                           // The click picks formula 3 and setFocus moves the focus onto the
                           // radio, so the keys are pressed from a widget that is not a text box.
                           QRadioButton* opcao = static_cast<FormulasTC&>(d).OptTC(3);
                           opcao->click();
                           opcao->setFocus();
                           return opcao;
                       },
                       [] { return TcAceito == -1; }});
    return lugares;
}

TEST_F(DialogosCalculoTeste, EnterPressionaOkEEscCancelaComOFocoEmQualquerCaixa)
{
    for (const LugarDasTeclas& lugar : LugaresDasTeclas()) {
        struct Tecla { Qt::Key tecla; Qt::KeyboardModifiers modificador; const char* nome; };
        // Return and keypad Enter must both accept; Esc must reject.
        for (const Tecla& t : {Tecla{Qt::Key_Return, Qt::NoModifier, "Enter"},
                               Tecla{Qt::Key_Enter, Qt::KeypadModifier, "Enter do teclado numerico"},
                               Tecla{Qt::Key_Escape, Qt::NoModifier, "Esc"}}) {
            SCOPED_TRACE(lugar.nome + " " + t.nome);
            DefineDadosGeraisPadrao();
            BaciaAtual = BaciaComIDF();
            IDFAlterada = 0;
            TcAceito = 0;
            const auto d = lugar.cria();
            d->show();
            QWidget* foco = lugar.muda(*d);
            // Guards that the key below reaches the widget just changed.
            ASSERT_EQ(foco, d->focusWidget());
            QTest::keyClick(foco, t.tecla, t.modificador);
            const bool ok = t.tecla != Qt::Key_Escape;
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(ok ? QDialog::Accepted : QDialog::Rejected, d->result());
            // Accepting must store and Esc must not, and neither may raise a dialog.
            EXPECT_EQ(ok, lugar.guardou());
            EXPECT_TRUE(dialogos.roteiro.Registros().empty());
        }
    }
}

TEST_F(DialogosCalculoTeste, CtrlASelecionaOTextoDaCaixaNumerica)
{
    BaciaAtual = BaciaComIDF();
    DefGerais g;
    frmIDF idf("sp_sao_paulo.idf");
    g.show();
    idf.show();
    // Two DefGerais boxes with the key filter, the duration box without one, and frmIDF's box.
    for (QLineEdit* caixa : {g.TextDad(0), g.TextDad(2), g.TextDurChuva(), idf.TextDad()}) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        caixa->setFocus();
        caixa->setText(QStringLiteral("12.5"));
        // Selection cleared so Ctrl+A has to select the whole text itself, and must not type a
        // letter into it.
        caixa->deselect();
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ("12.5", caixa->selectedText().toStdString());
        EXPECT_EQ("12.5", caixa->text().toStdString());
    }
}

// ---- Tempo de concentração ----

TEST_F(DialogosCalculoTeste, FormulasTCMostraResultadosEGuardaOValorMostrado)
{
    // Labels 4..6 echo the three arguments with three decimals; labels 0..3 hold the four
    // formulas' results.
    FormulasTC f("10", "2", "20");
    EXPECT_EQ("10.000", Texto(f.LabelDad(4)));
    EXPECT_EQ("2.000", Texto(f.LabelDad(5)));
    EXPECT_EQ("20.000", Texto(f.LabelDad(6)));
    EXPECT_EQ("10.000", Texto(f.LabelDad(7)));
    // Results for these inputs; every option starts enabled and none is chosen.
    const char* resultados[4] = {"1.581", "0.668", "0.668", "2.051"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(resultados[i], Texto(f.LabelDad(i))) << i;
        EXPECT_TRUE(f.OptTC(i)->isEnabled());
        EXPECT_FALSE(f.OptTC(i)->isChecked());
    }
    f.show();
    f.OptTC(3)->click();
    f.BtnOkCanc(0)->click();
    // The stored Tc is the value shown with three decimals, 2.051.
    EXPECT_EQ(2.051f, BaciaAtual.Tc);
    EXPECT_EQ(-1, TcAceito);
}

TEST_F(DialogosCalculoTeste, FormulasTCSemComprimentoOuSemEscolha)
{
    BaciaAtual.Tc = 3;
    FormulasTC f("4", "0", "abc");
    EXPECT_EQ("???", Texto(f.LabelDad(7)));
    EXPECT_EQ("1.000", Texto(f.LabelDad(0)));
    EXPECT_EQ("0.000", Texto(f.LabelDad(6)));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ("???", Texto(f.LabelDad(i)));
        EXPECT_FALSE(f.OptTC(i)->isEnabled());
    }
    f.show();
    // Ok with no option chosen closes but leaves Tc at 3 and TcAceito at 0.
    f.BtnOkCanc(0)->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(3.0f, BaciaAtual.Tc);
    EXPECT_EQ(0, TcAceito);
}

// ---- Curvas IDF ----

TEST_F(DialogosCalculoTeste, IDFListaOsArquivosDeExemploPorEstado)
{
    // An empty file name: no state chosen, an empty list and a duration of 0.000.
    frmIDF d("");
    d.show();
    EXPECT_EQ("Curvas IDF", d.windowTitle().toStdString());
    EXPECT_EQ(0, d.FileIdf()->count());
    EXPECT_EQ("0.000", d.TextDad()->text().toStdString());
    // botao is the state button's index; each click shows the state name, lists only that state's
    // example files and clears the locality, Acre having none.
    struct Caso { int botao; const char* nome; std::vector<std::string> arquivos; };
    const Caso casos[] = {
        {26, "São Paulo", {"sp_sao_paulo.idf"}},
        {18, "Paraná", {"pr_curitiba.idf"}},
        {23, "Rio Grande do Sul", {"rs_exemplo_p1cv.idf"}},
        {0, "Acre", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        d.BtnEstado(c.botao)->click();
        EXPECT_EQ(c.nome, Texto(d.LabelEstado()));
        EXPECT_EQ(c.arquivos, Itens(d.FileIdf()));
        EXPECT_EQ("", Texto(d.LabelLocalidade()));
    }
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(DialogosCalculoTeste, IDFAbreComOArquivoDaBaciaEGuardaAEscolha)
{
    BaciaAtual.FonteChuva = 1;
    BaciaAtual.NomeArquivoIDF = TextoCampo("SP_SAO_PAULO.IDF", LarguraArquivoIDF);
    BaciaAtual.DuracaoChuva = 2.5f;
    // The upper-case name still finds the lower-case file and selects it; the pattern follows the
    // sp prefix.
    frmIDF d("SP_SAO_PAULO.IDF");
    EXPECT_EQ("São Paulo", Texto(d.LabelEstado()));
    EXPECT_EQ("sp*.idf", d.Padrao());
    ASSERT_EQ(1, d.FileIdf()->selectedItems().size());
    EXPECT_EQ("sp_sao_paulo.idf", d.FileIdf()->selectedItems()[0]->text().toStdString());
    EXPECT_EQ("São Paulo - SP", Texto(d.LabelLocalidade()));
    EXPECT_EQ("2.500", d.TextDad()->text().toStdString());
    d.show();
    // Opening with the basin's own file and duration is not a change.
    EXPECT_FALSE(d.Alterado());

    // Another state and file: the file's real name and the typed duration are stored.
    d.BtnEstado(18)->click();
    // setCurrentRow does not emit itemClicked, so it is emitted here to load the file as a mouse
    // click would.
    d.FileIdf()->setCurrentRow(0);
    emit d.FileIdf()->itemClicked(d.FileIdf()->item(0));
    EXPECT_FALSE(Texto(d.LabelLocalidade()).empty());
    // -1 is refused with focus back on the box; 0 is then accepted, so zero is allowed.
    d.TextDad()->setText(QStringLiteral("-1"));
    d.BtnOkCanc(0)->click();
    EXPECT_EQ((std::vector<std::string>{"A duração da precipitação não pode ser negativa."}), dialogos.roteiro.Textos());
    EXPECT_EQ(d.TextDad(), d.focusWidget());
    EXPECT_TRUE(d.isVisible());
    d.TextDad()->setText(QStringLiteral("0"));
    d.BtnOkCanc(0)->click();
    EXPECT_FALSE(d.isVisible());
    // The stored name is the listed file's real name padded to the field width.
    EXPECT_EQ(TextoCampo("pr_curitiba.idf", LarguraArquivoIDF), BaciaAtual.NomeArquivoIDF);
    EXPECT_EQ(0.0f, BaciaAtual.DuracaoChuva);
    EXPECT_EQ(1, BaciaAtual.FonteChuva);
    EXPECT_EQ(-1, IDFAlterada);
}

// A file highlighted with the keyboard is chosen as by a click: the
// locality follows the highlight and "O&k" stores it, however it is pressed.
TEST_F(DialogosCalculoTeste, IDFArquivoEscolhidoComOTecladoEhGuardado)
{
    PastaTemporaria pasta;
    // Three files sp_A..sp_C, each naming its own city as locality, give a known list order.
    for (const char* cidade : {"A", "B", "C"})
        GravaArquivoInteiro(pasta.Arquivo(std::string("sp_") + cidade + ".idf"),
                            std::string("\"t\",\"Cidade ") + cidade + " - SP\",\"x\",1,\"a\",\"b\"\r\n29,0.18,15,0.89\r\n");
    DiretorioIDF = pasta.ComBarra();
    struct Confirma { const char* nome; std::function<void(frmIDF&)> aperta; };
    const Confirma confirmacoes[] = {
        {"Enter na lista", [](frmIDF& d) { QTest::keyClick(d.FileIdf(), Qt::Key_Return); }},
        {"Enter do teclado numérico", [](frmIDF& d) { QTest::keyClick(d.FileIdf(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"clique em O&k", [](frmIDF& d) { d.BtnOkCanc(0)->click(); }},
    };
    for (const Confirma& c : confirmacoes) {
        SCOPED_TRACE(c.nome);
        BaciaAtual.NomeArquivoIDF = TextoCampo("sp_A.idf", LarguraArquivoIDF);
        BaciaAtual.DuracaoChuva = 2.5f;
        IDFAlterada = 0;
        frmIDF d("sp_A.idf");
        d.show();
        d.FileIdf()->setFocus();
        EXPECT_EQ("Cidade A - SP", Texto(d.LabelLocalidade()));
        // End moves to C and Up to B; the locality follows the current row with no click.
        QTest::keyClick(d.FileIdf(), Qt::Key_End);
        EXPECT_EQ("Cidade C - SP", Texto(d.LabelLocalidade()));
        QTest::keyClick(d.FileIdf(), Qt::Key_Up);
        EXPECT_EQ("Cidade B - SP", Texto(d.LabelLocalidade()));
        // Each way of confirming must store B, keep the 2.5 h duration and mark the IDF changed.
        c.aperta(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(TextoCampo("sp_B.idf", LarguraArquivoIDF), BaciaAtual.NomeArquivoIDF);
        EXPECT_EQ(2.5f, BaciaAtual.DuracaoChuva);
        EXPECT_EQ(-1, IDFAlterada);
    }
    // After a state is chosen, the first arrow highlights its first file.
    frmIDF d("");
    d.show();
    // Button 26 is São Paulo; with no current row yet, Down highlights row 0.
    d.BtnEstado(26)->click();
    QTest::keyClick(d.FileIdf(), Qt::Key_Down);
    EXPECT_EQ("Cidade A - SP", Texto(d.LabelLocalidade()));
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(TextoCampo("sp_A.idf", LarguraArquivoIDF), BaciaAtual.NomeArquivoIDF);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

// A click on a file reads it once: a file that cannot be read is told once,
// and a second click on the file already highlighted tells nothing more
// ("O&k" then stores it, as chosen).
TEST_F(DialogosCalculoTeste, IDFArquivoClicadoEhLidoUmaVez)
{
    PastaTemporaria pasta;
    GravaArquivoInteiro(pasta.Arquivo("sp_A.idf"), "\"t\",\"Cidade A - SP\",\"x\",1,\"a\",\"b\"\r\n29,0.18,15,0.89\r\n");
    // An empty file cannot be read, so clicking it gives the one error dialog.
    GravaArquivoInteiro(pasta.Arquivo("sp_B.idf"), "");
    DiretorioIDF = pasta.ComBarra();
    BaciaAtual.NomeArquivoIDF = TextoCampo("sp_A.idf", LarguraArquivoIDF);
    frmIDF d("sp_A.idf");
    d.show();
    ASSERT_EQ(2, d.FileIdf()->count());
    // A real mouse click at the row's centre, so the list's own selection and click handling run.
    const auto clica = [&](int linha) {
        QListWidget* lista = d.FileIdf();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(linha)).center());
    };
    clica(1);
    ASSERT_EQ(1u, dialogos.roteiro.Textos().size());
    EXPECT_NE(std::string::npos, dialogos.roteiro.Textos()[0].find("sp_B.idf"));
    // A second click on the highlighted row must not read it again, so no second message.
    clica(1);
    EXPECT_EQ(1u, dialogos.roteiro.Textos().size());
    clica(0);
    EXPECT_EQ("Cidade A - SP", Texto(d.LabelLocalidade()));
    EXPECT_EQ(1u, dialogos.roteiro.Textos().size());
    d.BtnOkCanc(0)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(TextoCampo("sp_A.idf", LarguraArquivoIDF), BaciaAtual.NomeArquivoIDF);
    EXPECT_EQ(-1, IDFAlterada);
}

// The dialog keeps its width whatever locality a file names, on opening and
// on a choice: a long one is cut to the label and whole in its tooltip.
TEST_F(DialogosCalculoTeste, IDFLarguraNaoMudaComALocalidade)
{
    // A locality far longer than the dialog's natural width.
    const std::string longa =
        "Estacao Pluviometrica do Aeroporto Internacional de Guarulhos, Governador Andre Franco Montoro - SP";
    PastaTemporaria pasta;
    GravaArquivoInteiro(pasta.Arquivo("sp_A.idf"), "\"t\",\"Cidade A - SP\",\"x\",1,\"a\",\"b\"\r\n29,0.18,15,0.89\r\n");
    GravaArquivoInteiro(pasta.Arquivo("sp_B.idf"), "\"t\",\"" + longa + "\",\"x\",1,\"a\",\"b\"\r\n29,0.18,15,0.89\r\n");
    DiretorioIDF = pasta.ComBarra();
    BaciaAtual.NomeArquivoIDF = TextoCampo("sp_A.idf", LarguraArquivoIDF);
    frmIDF curta("sp_A.idf");
    curta.show();
    // Lets layout settle before the width is measured.
    QApplication::processEvents();
    const int largura = curta.width();
    EXPECT_EQ("Cidade A - SP", Texto(curta.LabelLocalidade()));
    EXPECT_TRUE(curta.LabelLocalidade()->toolTip().isEmpty());
    curta.FileIdf()->setFocus();
    QTest::keyClick(curta.FileIdf(), Qt::Key_End);
    QApplication::processEvents();
    // The full text goes to the tooltip and a shortened one to the label, with the width
    // unchanged.
    EXPECT_EQ(longa, curta.LabelLocalidade()->toolTip().toStdString());
    EXPECT_NE(longa, Texto(curta.LabelLocalidade()));
    EXPECT_EQ(largura, curta.width());

    BaciaAtual.NomeArquivoIDF = TextoCampo("sp_B.idf", LarguraArquivoIDF);
    frmIDF comprida("sp_B.idf");
    comprida.show();
    QApplication::processEvents();
    EXPECT_EQ(largura, comprida.width());
    const QLabel* l = comprida.LabelLocalidade();
    // Opening straight onto the long locality: the label's text still fits its content rect.
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
}

// A run reads its storms from the IDF folder: choosing another folder
// discards the loaded results (the entries that need them go off); the same
// folder again, or giving up the choice, keeps them.
TEST_F(DialogosCalculoTeste, IDFNovaPastaDescartaResultados)
{
    PastaTemporaria outra;
    GravaArquivoInteiro(outra.Arquivo("sp_A.idf"), "\"t\",\"Cidade A - SP\",\"x\",1,\"a\",\"b\"\r\n29,0.18,15,0.89\r\n");
    struct Caso {
        const char* nome;
        std::vector<std::string> pastas;  // answers to the chooser, then it is cancelled unless one was taken
        bool escolheu, descarta;
        std::string pastaFinal;
    };
    // A new folder with an IDF file, the example folder again without its trailing slash, a plain
    // cancel, and a path that does not exist followed by cancel.
    const Caso casos[] = {
        {"outra pasta", {outra.Caminho().string()}, true, true, outra.ComBarra()},
        {"a mesma pasta", {std::string(DROX_EXEMPLOS) + "/idf"}, true, false, PastaIDFExemplos},
        {"desistência", {}, false, false, PastaIDFExemplos},
        {"pasta sem IDF, depois desistência", {outra.Caminho().string() + "/nao-existe"}, false, false, PastaIDFExemplos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        DiretorioIDF = PastaIDFExemplos;
        ResultadosCarregados = -1;
        for (const Menu m : {Menu::mnarqSalvaDXF, Menu::mnopObs, Menu::mnTreProfile}) HabilitaMenu(m, true);
        for (const std::string& p : c.pastas) {
            dialogos.roteiro.Responde(p);
            // A path that does not exist raises a message, so an Ok is queued for it before the
            // next answer.
            if (!std::filesystem::exists(p)) dialogos.roteiro.Responde(Resposta::Ok);
        }
        // Cancel ends the chooser when no folder is taken.
        if (!c.escolheu) dialogos.roteiro.Responde(Resposta::Cancela);
        EXPECT_EQ(c.escolheu, MostraFrmDriveIdf());
        // Every queued answer must be used; one left over means the chooser asked fewer questions
        // than scripted.
        EXPECT_EQ(0u, dialogos.roteiro.RespostasSobrando());
        // The stored folder ends with a slash even when the answer had none.
        EXPECT_EQ(c.pastaFinal, DiretorioIDF);
        EXPECT_EQ(c.descarta ? 0 : -1, ResultadosCarregados);
        for (const char* m : {"mnarqSalvaDXF", "mnopObs", "mnTreProfile"}) EXPECT_EQ(!c.descarta, janela.menus.at(m)) << m;
    }
}

TEST_F(DialogosCalculoTeste, IDFSemArquivoSelecionadoOuSemMudanca)
{
    {
        frmIDF d("");
        d.show();
        // Ok with no state and no file just closes, with no change marked.
        d.BtnOkCanc(0)->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(0, IDFAlterada);
    }
    frmIDF d("");
    d.show();
    d.BtnEstado(26)->click();
    // A state chosen without a file is refused on Ok and the dialog stays open.
    d.BtnOkCanc(0)->click();
    EXPECT_EQ((std::vector<std::string>{"Não existe nenhuma Curva IDF selecionada."}), dialogos.roteiro.Textos());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(0, IDFAlterada);
}

TEST_F(DialogosCalculoTeste, IDFPastaAusenteLevaAoEscolhedor)
{
    PastaTemporaria semIDF;
    DiretorioIDF = semIDF.ComBarra() + "nao-existe/";
    BaciaAtual.NomeArquivoIDF = TextoCampo("pr_curitiba.idf", LarguraArquivoIDF);
    // Answers in order: Ok to the missing-folder message, a folder with no IDF files, Ok to that
    // message, then the example folder, which is kept.
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(semIDF.Caminho().string());
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(std::string(DROX_EXEMPLOS) + "/idf");
    // The constructor runs the whole exchange before returning, so the records are checked right
    // after it.
    frmIDF d("pr_curitiba.idf");
    const auto& r = dialogos.roteiro.Registros();
    ASSERT_EQ(4u, r.size());
    EXPECT_EQ("Diretório das equações IDF não encontrado. É necessário fornecer a localização correta.", r[0].texto);
    EXPECT_EQ("EscolhePasta", r[1].tipo);
    EXPECT_EQ("O diretório indicado não contém as equações IDF. É necessário fornecer a localização correta.",
              r[2].texto);
    EXPECT_EQ("EscolhePasta", r[3].tipo);
    EXPECT_EQ(PastaIDFExemplos, DiretorioIDF);
    // Only the basin file's state is listed, giving the one Paraná example.
    EXPECT_EQ((std::vector<std::string>{"pr_curitiba.idf"}), Itens(d.FileIdf()));

    // Giving up the choice leaves the folder and an empty list.
    dialogos.roteiro.Limpa();
    DiretorioIDF = semIDF.ComBarra() + "nao-existe/";
    // With no answers queued the chooser is given up: the folder stays the missing one and the
    // list is empty.
    frmIDF e("pr_curitiba.idf");
    EXPECT_EQ(semIDF.ComBarra() + "nao-existe/", DiretorioIDF);
    EXPECT_EQ(0, e.FileIdf()->count());
}

} // namespace
