// Every dialog of the program left by its cancel button (clicked), by Esc (a
// key event) and by its close box (answering "Não" where it asks first): it
// closes, the network file and the settings are byte for byte as before, and
// the run's results stay loaded with the export entry on. The example
// network, run once.

#include "tests/dialogs/EditorDeTeste.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include "app/ComandosDocumento.h"
#include "app/Configuracoes.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "dialogs/gui/FormDados.h"
#include "dialogs/gui/FormEscalaEtxy.h"
#include "dialogs/gui/FormEscalaResul.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "dxf/gui/FrmLayer.h"
#include "dxf/gui/ParametrosCota.h"
#include "dxf/gui/Resumodxf.h"
#include "dxf/gui/frmCalcCotas.h"
#include "dxf/gui/frmDXFCtrlPnl.h"
#include "app/gui/frmAbout.h"
#include "editor/GlobaisEditor.h"
#include "mainwindow/gui/AreaTrab.h"
#include "mainwindow/gui/PintorPaginas.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frmPreview.h"
#include "mainwindow/gui/frtracado.h"
#include "model/ControleBancoSeries.h"
#include "model/FormatoRede.h"
#include "model/GravaArquivoRede.h"
#include "model/GravadorBinario.h"
#include "platform/Pastas.h"
#include "platform/Registro.h"
#include "sheets/gui/frmListaOps.h"
#include "simulation/RodadaCalculo.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/FormulasTC.h"
#include "simulation/gui/frControle.h"
#include "simulation/gui/frmIDF.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Saida { Cancela, Esc, CaixaDeFechar };

const char* NomeDaSaida(Saida s)
{
    switch (s) {
    case Saida::Cancela: return "botão de cancelar";
    case Saida::Esc: return "Esc";
    case Saida::CaixaDeFechar: return "caixa de fechar";
    }
    return "";
}

// The button that leaves a dialog without taking anything, by its caption.
QPushButton* BotaoCancela(QDialog& d)
{
    // Captions are matched exactly, ampersand mnemonic included, so "&Fecha" counts as a way out
    // and a button captioned "Cancelar" without the ampersand does not. Only visible buttons
    // count, and the first match in findChildren order wins.
    const QStringList legendas = {QStringLiteral("&Cancelar"), QStringLiteral("&Cancela"), QStringLiteral("Cancela"),
                                  QStringLiteral("&Fecha")};
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isVisible() && legendas.contains(b->text())) return b;
    return nullptr;
}

// A box typed into, so that a dialog that watches its boxes has something to ask about.
void DigitaNaPrimeiraCaixa(QDialog& d)
{
    for (QLineEdit* c : d.findChildren<QLineEdit*>()) {
        // Hidden, disabled and read-only boxes are skipped. The cursor goes to the end before the
        // key, so the box keeps its text plus one "1".
        if (!c->isVisible() || !c->isEnabled() || c->isReadOnly()) continue;
        c->setFocus();
        c->end(false);
        QTest::keyClick(c, Qt::Key_1);
        // Only the first usable box is typed into. A dialog with none fails the test, since it
        // could never reach its question.
        return;
    }
    ADD_FAILURE() << "nenhuma caixa para digitar";
}

// Two layers with three lists of two entries each; only the first layer is marked.
PedidoLayers Layers()
{
    PedidoLayers p;
    p.nomes = {"A", "B"};
    p.marcados = {true, false};
    p.marcasReset = {1, 0};
    return p;
}

class PintorVazio final : public PintorPaginas {
public:
    // Nothing is drawn. The painter is begun and ended on the printer, and the result is true only
    // when both steps succeed.
    bool Pinta(QPrinter& impressora) override
    {
        QPainter p;
        return p.begin(&impressora) && p.end();
    }
};

// Entries in the table are filled positionally after `abre`. For example `{..., true, false}`
// means a cancel button but no close box. With `true, true, true` the dialog is typed into and is
// expected to ask on its close box.
struct Dialogo {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> abre;
    bool temCancela = true;
    bool temCaixaDeFechar = true;
    // Typed into before leaving: the close box then asks to save, answered "Não".
    bool perguntaAoFechar = false;
};

// What leaving a dialog must not change.
struct Estado {
    std::string rede;        // the network as saved
    std::string config;      // the settings as written at exit
    std::string hives;       // the hive files as they are
    // Copied from the globals of the same names, compared before and after each way out.
    int16_t redeAlterada = 0;
    int16_t resultados = 0;
    bool exportacao = false;  // the export entry
};

class FechaSemMudar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is reset first, and the example is then read, run once to completion and its
        // run window closed. This way every capture starts with results loaded (-1) and the export
        // entry on.
        ZeraEstadoDXF();
        ZeraEstadoEditor();
        rede = PreparaExemploParaRodada(pasta);
        SeparadorDecimal = ".";
        // A registry key already set by the environment is kept; the default is used only when it
        // is empty.
        if (ChaveRegistro.empty()) ChaveRegistro = "SOFTWARE\\NELM\\DROX2002\\7.3";
        ASSERT_TRUE(ControlaBancoSeries(0));
        ASSERT_TRUE(LeDocumento(rede));
        ModoTrabalho = ModoRios;
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
        FechaJanelaCalculo();
        ASSERT_EQ(ResultadosCarregados, -1);
        // The reservoir curves as an element dialog leaves them once opened:
        // the table and its default row in place.
        GaranteTabelaSeries("CotaVol");
        // The editor is opened once and dropped here. Any change a first opening makes is then in
        // place before the first capture, so a dialog that opens it later leaves nothing new.
        Editor();
        editor.reset();
    }
    void TearDown() override
    {
        editor.reset();
        ControlaBancoSeries(2);
        ResultadosCarregados = 0;
        // The plan command buffer is restored to its full width of blanks.
        ComandoPlanta = std::string(LarguraComandoPlanta, ' ');
        ZeraEstadoEditor();
        ZeraEstadoDXF();
    }

    Estado Captura()
    {
        Estado e;
        // Only flags and bytes are read; nothing is written to the network file itself.
        e.redeAlterada = RedeAlterada;
        e.resultados = ResultadosCarregados;
        e.exportacao = janela.menus["mnarqSalvaDXF"];
        // The block a save writes, stamped with one fixed time.
        std::string erro;
        const auto conteudo = CapturaRedeComBanco(erro);
        EXPECT_TRUE(conteudo) << erro;
        if (conteudo) {
            GravadorBinario g;
            // With the timestamp fixed, two captures of an unchanged network give the same bytes.
            EscreveBlocoRede(g, *conteudo, rede, "01/jan/26 00:00:00");
            e.rede = g.Extrai();
        }
        HiveRegistro config(pasta.Arquivo("config.reg"));
        // The settings are written into a scratch hive in the temp folder and read back as text.
        // Any change a dialog made to a setting then shows in the comparison.
        GravaConfiguracoesEm(config);
        e.config = config.Texto();
        for (RaizRegistro raiz : {RaizRegistro::Maquina, RaizRegistro::Usuario})
            if (std::filesystem::exists(CaminhoHive(raiz))) e.hives += LeArquivoInteiro(CaminhoHive(raiz));
        return e;
    }

    // The point-table editor on the reservoir curves, as an element dialog opens it.
    EditorPares& Editor()
    {
        // The point table is reset before each opening, so every dialog gets the editor in the
        // same starting state.
        TabelaPontos = TipoTabelaPontos{};
        editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaVol",
                                   {"Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume"}, area);
        EXPECT_TRUE(editor);
        return *editor;
    }

    std::vector<Dialogo> Dialogos()
    {
        // `novo` turns each raw dialog into a `unique_ptr<QDialog>`. Every call to `abre` builds a
        // fresh dialog owned by the test loop.
        const auto novo = [](auto* d) { return std::unique_ptr<QDialog>(d); };
        // Here frmAbout, Resumodxf and frmListaOps have no cancel button, and FormEscalaEtxy has
        // no close box. FormEscalaResul, PropNosSarj, PropTrechoSarj and DefGerais ask before
        // closing.
        return {
            {"frmAbout", [=] { return novo(new frmAbout); }, false},
            {"FormDados", [=, this] { return novo(new FormDados(Editor())); }},
            {"FormEscalaEtxy", [=, this] { return novo(new FormEscalaEtxy(Editor(), nullptr)); }, true, false},
            {"FormEscalaResul", [=] { return novo(new FormEscalaResul); }, true, true, true},
            {"PropNosSarj", [=] { return novo(new PropNosSarj(1)); }, true, true, true},
            {"PropTrechoSarj", [=] { return novo(new PropTrechoSarj(1)); }, true, true, true},
            {"FrmLayer", [=] { return novo(new FrmLayer(Layers())); }},
            {"Resumodxf", [=] { return novo(new Resumodxf(TipoArquivoDXF{})); }, false},
            {"frmCritInterp", [=] { return novo(new frmCritInterp); }},
            {"frmCritInterpCN", [=] { return novo(new frmCritInterpCN); }},
            {"frmCalcPto", [=] { return novo(new frmCalcPto); }},
            {"frmCalcCotas", [=] { return novo(new frmCalcCotas); }},
            {"frmDXFCtrlPnl", [=] { return novo(new frmDXFCtrlPnl); }},
            {"AreaTrab", [=] { return novo(new AreaTrab); }},
            {"formcoord", [=] { return novo(new formcoord); }},
            {"frmPreview", [=, this] { return novo(new frmPreview(pintor, {})); }},
            {"frtracado", [=] { return novo(new frtracado); }},
            {"frmListaOps", [=] { return novo(new frmListaOps("Lista", {"um", "dois"}, 1500)); }, false},
            {"DefGerais", [=] { return novo(new DefGerais); }, true, true, true},
            {"FormulasTC", [=] { return novo(new FormulasTC("1", "2", "3")); }},
            {"frControle", [=] { return novo(new frControle); }},
            {"frmIDF", [=] { return novo(new frmIDF("sp_sao_paulo.idf")); }},
        };
    }

    void Fecha(QDialog& d, Saida saida, bool pergunta)
    {
        switch (saida) {
        case Saida::Cancela:
            if (QPushButton* b = BotaoCancela(d)) b->click();
            else ADD_FAILURE() << "sem botão de cancelar";
            break;
        // Esc goes to the focused widget when there is one, as a user's key would; otherwise it
        // goes to the dialog itself.
        case Saida::Esc: QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape); break;
        case Saida::CaixaDeFechar:
            // The "Não" is queued before `close()` because the question is asked during the close.
            if (pergunta) dialogos.roteiro.Responde(Resposta::Nao);
            d.close();
            break;
        }
        // Pending events are handled so that the close, and any question it raised, are finished
        // before the checks.
        QApplication::processEvents();
    }

    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    PastaTemporaria pasta;
    AreaDeTeste area;
    PintorVazio pintor;
    std::unique_ptr<EditorPares> editor;
    std::string rede;
};

TEST_F(FechaSemMudar, CadaDialogoFechaPorCancelaEscOuCaixaDeFecharSemMudarNada)
{
    for (const Dialogo& dialogo : Dialogos()) {
        for (Saida saida : {Saida::Cancela, Saida::Esc, Saida::CaixaDeFechar}) {
            // A way out a dialog does not have is skipped rather than failed.
            if ((saida == Saida::Cancela && !dialogo.temCancela)
                || (saida == Saida::CaixaDeFechar && !dialogo.temCaixaDeFechar))
                continue;
            SCOPED_TRACE(std::string(dialogo.nome) + ", " + NomeDaSaida(saida));
            const Estado antes = Captura();
            // These preconditions stop the loop as soon as an earlier dialog has cleared the
            // results or turned the export entry off.
            ASSERT_EQ(antes.resultados, -1);
            ASSERT_TRUE(antes.exportacao);
            // The script is cleared, so the question count below covers only this dialog.
            dialogos.roteiro.Limpa();
            {
                std::unique_ptr<QDialog> d = dialogo.abre();
                d->show();
                d->activateWindow();
                QApplication::processEvents();
                if (dialogo.perguntaAoFechar) DigitaNaPrimeiraCaixa(*d);
                Fecha(*d, saida, dialogo.perguntaAoFechar);
                EXPECT_FALSE(d->isVisible());
                // Every way out, including Esc and the close box, must leave the dialog Rejected.
                EXPECT_EQ(d->result(), QDialog::Rejected);
            }
            // A dialog built through `Editor()` leaves the editor open; it is released so both
            // captures see the same state.
            editor.reset();
            // Exactly one question is expected only for a typed-into dialog left by its close box.
            // For example, PropNosSarj with Esc expects none, and with the close box expects one.
            const bool perguntou = dialogo.perguntaAoFechar && saida == Saida::CaixaDeFechar;
            EXPECT_EQ(dialogos.roteiro.Registros().size(), perguntou ? 1u : 0u);
            const Estado depois = Captura();
            // Because the byte strings are compared as a bool, a mismatch reports only the label,
            // not the contents.
            EXPECT_TRUE(depois.rede == antes.rede) << "arquivo da rede";
            EXPECT_EQ(depois.config, antes.config);
            EXPECT_TRUE(depois.hives == antes.hives) << "arquivos de configuração";
            EXPECT_EQ(depois.redeAlterada, antes.redeAlterada);
            EXPECT_EQ(depois.resultados, -1);
            EXPECT_TRUE(depois.exportacao);
        }
    }
}

} // namespace
