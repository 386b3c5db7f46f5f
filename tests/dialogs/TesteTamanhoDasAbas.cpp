// The tabbed dialogs keep one size, and their Ok and Cancel buttons one
// place, whichever tab is up, whatever their boxes switch on or off and
// whatever the user drags: a click aimed at a button never lands beside it.
// The size is the largest any tab asks for as it shows, a tab filled only
// when shown included. The node dialog keeps that size with and without
// results and for every kind of node.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/gui/TamanhoDasAbas.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "dxf/gui/frmDXFCtrlPnl.h"
#include "model/ControleBancoSeries.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/dialogs/RedeDoNoDeJuncao.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What a click aims at: the dialog's size and its two buttons' places in it.
struct Alvos {
    QSize dialogo;
    QRect ok, cancela;
    bool operator==(const Alvos&) const = default;
};

std::ostream& operator<<(std::ostream& s, const Alvos& a)
{
    const auto r = [](const QRect& q) {
        return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
               std::to_string(q.height());
    };
    return s << a.dialogo.width() << "x" << a.dialogo.height() << " Ok " << r(a.ok) << " Cancelar " << r(a.cancela);
}

// A dialog on screen with its tabs, its two buttons and the switches that
// change what its tabs show.
struct DialogoComAbas {
    std::unique_ptr<QDialog> dialogo;
    QTabWidget* abas = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancela = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> mudancas;
};

Alvos Mede(const DialogoComAbas& d)
{
    // Layout requests are posted: let every one of them run first.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const auto lugar = [&](QPushButton* b) { return QRect(b->mapTo(d.dialogo.get(), QPoint(0, 0)), b->size()); };
    return {d.dialogo->size(), lugar(d.ok), lugar(d.cancela)};
}

// Every enabled tab, in order and back to the first, measured against `referencia`.
void ConfereAbas(const DialogoComAbas& d, const Alvos& referencia, const std::string& quando)
{
    std::vector<int> ordem;
    for (int i = 0; i < d.abas->count(); ++i)
        if (d.abas->isTabEnabled(i)) ordem.push_back(i);
    if (!ordem.empty()) ordem.push_back(ordem.front());
    for (int aba : ordem) {
        d.abas->setCurrentIndex(aba);
        const std::string onde = quando + ", tab \"" + d.abas->tabText(aba).toStdString() + "\"";
        EXPECT_EQ(Mede(d), referencia) << onde;
        // Within that size every frame shown has the room it asks for.
        for (const QGroupBox* g : d.abas->currentWidget()->findChildren<QGroupBox*>())
            if (g->isVisible())
                EXPECT_GE(g->height(), g->minimumSizeHint().height()) << onde << ", " << g->title().toStdString();
    }
}

// A drag on the dialog's corner, out or in, leaves its size and its buttons as they were.
void ConfereArrastes(const DialogoComAbas& d, const Alvos& referencia)
{
    for (const QSize arraste : {QSize(60, 40), QSize(-60, -40)}) {
        d.dialogo->resize(referencia.dialogo + arraste);
        EXPECT_EQ(Mede(d), referencia) << "after a resize by " << arraste.width() << "x" << arraste.height();
    }
}

class TamanhoDasAbas : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        ASSERT_TRUE(ControlaBancoSeries(0));
        CriaRedeDoNoDeJuncao();
        ZeraEstadoDXF();
        PadraoOpcoesExportaDXF();
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ResultadosBacias.Limpa();
        ResultadosCarregados = 0;
        VistaPlanta = {};
        TemDXFTopografia = TemDXFRuas = TemDXFPontosCotados = 0;
        ZeraEstadoDXF();
    }
    // A run's results: every reach a hydrograph of 40 steps of 0.25 h.
    static void Resultados()
    {
        ResultadosBacias.Limpa();
        ResultadosBacias.Redimensiona(3);
        for (int b = 1; b <= 3; ++b) {
            TipoResultadoBacia& r = ResultadosBacias[b];
            for (TabelaUm<float>* s : {&r.ChuvaTotal, &r.ChuvaExcedente, &r.HidrogramaBacia, &r.HidrogramaAmortecido,
                                       &r.HidrogramaEfluente, &r.HidrogramaAfluente}) {
                s->Redimensiona(40);
                for (int i = 1; i <= 40; ++i) (*s)[i] = static_cast<float>(i <= 12 ? i : 0);
            }
            r.NumPassosChuva = r.NumPassosBacia = r.NumPassosAmortecido = r.NumPassosEfluente = r.NumPassosAfluente = 40;
        }
        DadosGerais.IntervaloCalculo = 0.25f;
        ResultadosCarregados = -1;
    }
    static DialogoComAbas Mostra(DialogoComAbas d)
    {
        d.dialogo->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.dialogo.get()));
        return d;
    }
    static DialogoComAbas DialogoNo()
    {
        auto* no = new PropNosSarj(2);
        DialogoComAbas d{std::unique_ptr<QDialog>(no), no->SSTab1(), no->BtnOkCanc(0), no->BtnOkCanc(1), {}};
        for (int tipo : {2, 1, 0})
            d.mudancas.emplace_back("node kind " + std::to_string(tipo), [no, tipo] { no->OptionTipo(tipo)->click(); });
        return Mostra(std::move(d));
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

TEST_F(TamanhoDasAbas, CadaDialogoGuardaTamanhoEBotoesEmTodaAba)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<DialogoComAbas()> abre;
    };
    const std::vector<Caso> casos = {
        {"node, no results", [] {}, [] { return DialogoNo(); }},
        {"node, results", [] { Resultados(); }, [] { return DialogoNo(); }},
        {"in-line reservoir, results", [] { Resultados(); Nos[2].TipoDoNo = NoReservatorioInLine; },
         [] { return DialogoNo(); }},
        {"off-line reservoir, no results", [] { Nos[2].TipoDoNo = NoReservatorioOffLine; }, [] { return DialogoNo(); }},
        {"basin", [] {},
         [] {
             auto* b = new PropTrechoSarj(1);
             DialogoComAbas d{std::unique_ptr<QDialog>(b), b->SSTabDados(), b->BtnOkCanc(0), b->BtnOkCanc(1), {}};
             d.mudancas.emplace_back("IDF rain", [b] { b->OptionPrecip(1)->click(); });
             d.mudancas.emplace_back("rain typed in", [b] { b->OptionPrecip(0)->click(); });
             return Mostra(std::move(d));
         }},
        {"DXF panel, every drawing loaded", [] { TemDXFTopografia = TemDXFRuas = TemDXFPontosCotados = -1; },
         [] {
             auto* p = new frmDXFCtrlPnl;
             return Mostra({std::unique_ptr<QDialog>(p), p->SSTab1, p->bt_ExportaDxf, p->bt_CancelDxf, {}});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        DialogoComAbas d = c.abre();
        const Alvos referencia = Mede(d);
        ConfereAbas(d, referencia, "as opened");
        for (const auto& [nome, muda] : d.mudancas) {
            muda();
            ConfereAbas(d, referencia, "after " + nome);
        }
        ConfereArrastes(d, referencia);
        d.dialogo->hide();
        ResultadosBacias.Limpa();
        ResultadosCarregados = 0;
        Nos[2].TipoDoNo = NoPassagem;
    }
}

// A block that would rather be larger than it must; no text, so that no
// font decides its size.
class Bloco final : public QWidget {
public:
    QSize sizeHint() const override { return minimumSize() + QSize(80, 60); }
};

// A tab that takes its size when it is first shown, as a sheet filled on
// show: its block then asks for a fixed room.
class AbaPreenchidaAoAparecer final : public QWidget {
public:
    AbaPreenchidaAoAparecer() { (new QVBoxLayout(this))->addWidget(bloco_); }

protected:
    void showEvent(QShowEvent* evento) override
    {
        bloco_->setMinimumSize(640, 480);
        QWidget::showEvent(evento);
    }

private:
    Bloco* bloco_ = new Bloco;
};

// The size is fixed over every tab as each shows, not over the one up when
// the dialog opens: a tab filled on show has its room from the start, and
// the dialog and its buttons stay where they opened.
TEST_F(TamanhoDasAbas, AbaPreenchidaAoAparecerTemSeuEspacoDesdeOInicio)
{
    auto* dialogo = new QDialog;
    auto* leiaute = new QVBoxLayout(dialogo);
    auto* abas = new QTabWidget;
    auto* pequena = new Bloco;
    pequena->setMinimumSize(100, 80);
    abas->addTab(pequena, QStringLiteral("Pequena"));
    auto* preenchida = new AbaPreenchidaAoAparecer;
    abas->addTab(preenchida, QStringLiteral("Preenchida"));
    leiaute->addWidget(abas);
    auto* linha = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("O&k"));
    auto* cancela = new QPushButton(QStringLiteral("&Cancelar"));
    linha->addStretch();
    linha->addWidget(ok);
    linha->addWidget(cancela);
    leiaute->addLayout(linha);
    FixaTamanhoPelasAbas(*dialogo, *abas);
    const DialogoComAbas d = Mostra({std::unique_ptr<QDialog>(dialogo), abas, ok, cancela, {}});
    ASSERT_EQ(abas->currentIndex(), 0);
    const Alvos referencia = Mede(d);
    abas->setCurrentIndex(1);
    EXPECT_EQ(Mede(d), referencia);
    const QSize pedido = preenchida->minimumSizeHint();
    EXPECT_GE(preenchida->width(), pedido.width());
    EXPECT_GE(preenchida->height(), pedido.height());
    EXPECT_GE(pedido.width(), 640);
    ConfereArrastes(d, referencia);
}

// One size for the node dialog, whatever the node and the results.
TEST_F(TamanhoDasAbas, DialogoDoNoTemUmSoTamanho)
{
    const auto tamanho = [] {
        const QSize s = DialogoNo().dialogo->size();
        return std::to_string(s.width()) + "x" + std::to_string(s.height());
    };
    const std::string semResultados = tamanho();
    Resultados();
    for (int16_t tipo : {NoPassagem, NoReservatorioInLine, NoReservatorioOffLine}) {
        Nos[2].TipoDoNo = tipo;
        EXPECT_EQ(tamanho(), semResultados) << "node kind " << tipo << " with results";
    }
}

} // namespace
