// "O&k" of the element dialogs under pt_BR.UTF-8, where the boxes show a
// comma: what the user left alone is stored exactly as it was, what was typed
// as typed, and only an OK that changes the element discards the results.

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/Menus.h"
#include "base/TextosRede.h"
#include "dialogs/gui/FormDados.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "model/ControleBancoSeries.h"
#include "model/EdicaoElementos.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/gui/frmIDF.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Runs `f` on the modal dialog of type `Janela` that the next command opens;
// any other dialog is closed, failing the test, so that nothing hangs.
template <typename Janela>
void NaProximaJanela(std::function<void(Janela&)> f)
{
    QTimer::singleShot(0, [f] {
        auto* j = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!j) {
            ADD_FAILURE() << "a janela esperada não abriu";
            if (QWidget* outra = QApplication::activeModalWidget()) outra->close();
            return;
        }
        f(*j);
    });
}

// N1 -> N2 <- N3, N2 -> N4; basin R1 and node N2 hold values that no box
// shows whole; results are loaded and the plan's export is on.
class OkDosElementos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(locale.Definido());
        SeparadorDecimal = ",";
        SeparadorMilhar = ".";
        DiretorioDados = pasta.ComBarra();
        DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
        ASSERT_TRUE(ControlaBancoSeries(0));
        CriaRede(4, {{1, 2}, {3, 2}, {2, 4}});
        AreaTrabalho = {};
        VistaPlanta.LarguraDesenho = 9000;
        VistaPlanta.AlturaDesenho = 6000;
        OpcoesTracado = {};
        DadosGerais = {};
        DadosGerais.IntervaloCalculo = 0.25f;
        DadosGerais.PeriodoRetorno = 10;
        TipoBacia& b = Bacias[1];
        b.AreaCalculo = 420400;  // shown 0,420 km²
        b.Aimp = 12.345f;
        b.Adir = 6.789f;
        b.CN = 68;
        b.Tc = 0.4567f;  // shown 0,457 h
        b.ComprimentoCalculo = 1234.5678f;
        b.Velocidade = 1.23456f;
        b.Amortece = -1;
        b.XMuskingum = 0.12345f;
        b.PorcentagemChuva = 87.654f;
        b.FonteChuva = 1;
        b.NomeArquivoIDF = TextoCampo("pr_curitiba.idf", LarguraArquivoIDF);
        b.DuracaoChuva = 1.23456f;
        TipoNo& n = Nos[2];
        n.CoordN = 73951234;  // 739 512,34 m
        n.CoordE = 3339876;
        n.YPlanta = ConverteYParaTela(n.CoordN);
        n.XPlanta = ConverteXParaTela(n.CoordE);
        n.CotaTerreno = 805.2534f;
        n.TipoDoNo = NoReservatorioInLine;
        n.NivelInicialInLine = 1.23456f;
        n.NivelInicialOffLine = 2.34567f;
        const int16_t trechos[] = {1, 2, 3};
        AtualizaTrechosDoNo(2, trechos);
        for (int i = 1; i <= 3; ++i) {
            Bacias[i].CotaNoInicial = Nos[Bacias[i].NoInicial].CotaTerreno;
            Bacias[i].CotaNoFinal = Nos[Bacias[i].NoFinal].CotaTerreno;
        }
        RedeAlterada = 0;
        NivelRedesenho = 1;
        ResultadosCarregados = -1;
        HabilitaMenu(Menu::mnarqSalvaDXF, true);
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        SeparadorDecimal = ".";
        SeparadorMilhar = ",";
        ResultadosCarregados = 0;
        VistaPlanta = {};
        DadosGerais = {};
    }

    LocaleDoProcesso locale{"pt_BR.UTF-8"};
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// One user's pass through a dialog, and what it stores: the records as they
// were with `espera` applied. `muda`: the element changes, so the network is
// marked and the results go.
struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void()> edita;
    std::function<void(TipoBacia&, TipoNo&)> espera;
    bool muda;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

void NaBacia(const std::function<void(PropTrechoSarj&)>& f)
{
    PropTrechoSarj d(1);
    d.show();
    f(d);
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

void NoNo(const std::function<void(PropNosSarj&)>& f)
{
    PropNosSarj d(2);
    d.show();
    f(d);
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

void Digita(QLineEdit* caixa, const char* texto) { caixa->setText(QString::fromUtf8(texto)); }

// The IDF dialog opened from the basin dialog: `f` acts, then its OK.
void NoIDF(PropTrechoSarj& d, const std::function<void(frmIDF&)>& f)
{
    NaProximaJanela<frmIDF>([f](frmIDF& idf) {
        f(idf);
        idf.BtnOkCanc(0)->click();
    });
    d.BtnEditar(1)->click();
}

void EscolheArquivoIDF(frmIDF& idf, const char* nome)
{
    const auto achados = idf.FileIdf()->findItems(QString::fromUtf8(nome), Qt::MatchFixedString);
    ASSERT_EQ(achados.size(), 1);
    idf.FileIdf()->setCurrentItem(achados.first());
    emit idf.FileIdf()->itemClicked(achados.first());
}

const std::vector<Caso> Casos = {
    {"CN trocado", {}, [] { NaBacia([](PropTrechoSarj& d) { Digita(d.TextDad(4), "69"); }); },
     [](TipoBacia& b, TipoNo&) { b.CN = 69; }, true},
    {"CN trocado e de volta em duas janelas", {},
     [] {
         NaBacia([](PropTrechoSarj& d) { Digita(d.TextDad(4), "69"); });
         NaBacia([](PropTrechoSarj& d) { Digita(d.TextDad(4), "68"); });
     },
     [](TipoBacia&, TipoNo&) {}, true},
    {"CN trocado e de volta antes do OK", {},
     [] {
         NaBacia([](PropTrechoSarj& d) {
             Digita(d.TextDad(4), "69");
             Digita(d.TextDad(4), "68");
             EXPECT_TRUE(d.Alterada());
         });
     },
     [](TipoBacia&, TipoNo&) {}, false},
    {"bacia de 400 m² mostrada 0,000", [] { Bacias[1].AreaCalculo = 400; },
     [] {
         NaBacia([](PropTrechoSarj& d) {
             EXPECT_EQ(d.TextDad(1)->text().toStdString(), "0,000");
             Digita(d.TextDad(4), "70");
         });
     },
     [](TipoBacia& b, TipoNo&) { b.CN = 70; }, true},
    {"área e Tc digitados", {},
     [] {
         NaBacia([](PropTrechoSarj& d) {
             Digita(d.TextDad(1), "0,4205");
             Digita(d.TextDad(5), "0,5");
         });
     },
     [](TipoBacia& b, TipoNo&) {
         b.AreaCalculo = 420500;
         b.Tc = 0.5f;
     },
     true},
    {"bacia renomeada", {}, [] { NaBacia([](PropTrechoSarj& d) { Digita(d.TextDad(0), "BAC1"); }); },
     [](TipoBacia& b, TipoNo&) { b.IdBacia = TextoCampo("BAC1", LarguraId); }, true},
    {"arquivo IDF escolhido de novo, duração intocada", {},
     [] {
         NaBacia([](PropTrechoSarj& d) {
             NoIDF(d, [](frmIDF& idf) {
                 EXPECT_EQ(idf.TextDad()->text().toStdString(), "1,235");
                 EscolheArquivoIDF(idf, "pr_curitiba.idf");
             });
             Digita(d.TextDad(4), "69");
         });
     },
     [](TipoBacia& b, TipoNo&) { b.CN = 69; }, true},
    {"duração IDF digitada", {},
     [] { NaBacia([](PropTrechoSarj& d) { NoIDF(d, [](frmIDF& idf) { Digita(idf.TextDad(), "1,5"); }); }); },
     [](TipoBacia& b, TipoNo&) { b.DuracaoChuva = 1.5f; }, true},
    {"nó renomeado", {}, [] { NoNo([](PropNosSarj& d) { Digita(d.TextDad(0), "NOVO"); }); },
     [](TipoBacia&, TipoNo& n) { n.NomeNo = TextoCampo("NOVO", LarguraNomeNo); }, true},
    {"cota do nó digitada", {}, [] { NoNo([](PropNosSarj& d) { Digita(d.TextDad(3), "805,3"); }); },
     [](TipoBacia&, TipoNo& n) {
         n.CotaTerreno = 805.3f;
         n.CotaConfirmada = -1;
     },
     true},
    {"reservatório passa a fora de linha", {}, [] { NoNo([](PropNosSarj& d) { d.OptionTipo(2)->click(); }); },
     [](TipoBacia&, TipoNo& n) { n.TipoDoNo = NoReservatorioOffLine; }, true},
    {"amortecimento desligado com X guardado, CN trocado e de volta",
     [] {
         Bacias[1].Amortece = 0;
         Bacias[1].XMuskingum = 0.2f;
     },
     [] {
         NaBacia([](PropTrechoSarj& d) {
             Digita(d.TextDad(4), "69");
             Digita(d.TextDad(4), "68");
         });
     },
     [](TipoBacia&, TipoNo&) {}, false},
    {"amortecimento desligado com X guardado, CN trocado",
     [] {
         Bacias[1].Amortece = 0;
         Bacias[1].XMuskingum = 0.2f;
     },
     [] { NaBacia([](PropTrechoSarj& d) { Digita(d.TextDad(4), "69"); }); },
     [](TipoBacia& b, TipoNo&) { b.CN = 69; }, true},
    {"amortecimento desligado na janela", {},
     [] { NaBacia([](PropTrechoSarj& d) { d.CheckAmort()->click(); }); },
     [](TipoBacia& b, TipoNo&) {
         b.Amortece = 0;
         b.XMuskingum = 0;
     },
     true},
    {"fonte de chuva guardada como 2, CN trocado e de volta", [] { Bacias[1].FonteChuva = 2; },
     [] {
         NaBacia([](PropTrechoSarj& d) {
             Digita(d.TextDad(4), "69");
             Digita(d.TextDad(4), "68");
         });
     },
     [](TipoBacia&, TipoNo&) {}, false},
    {"nó de tipo negativo, nome trocado e de volta", [] { Nos[2].TipoDoNo = -1; },
     [] {
         NoNo([](PropNosSarj& d) {
             const QString mostrado = d.TextDad(0)->text();
             Digita(d.TextDad(0), "OUTRO");
             d.TextDad(0)->setText(mostrado);
         });
     },
     [](TipoBacia&, TipoNo&) {}, false},
    {"nó com posição na planta entre centímetros, cota digitada",
     [] {
         Nos[2].XPlanta += 3.25f;
         Nos[2].YPlanta -= 1.5f;
         const int16_t trechos[] = {1, 2, 3};
         AtualizaTrechosDoNo(2, trechos);
     },
     [] { NoNo([](PropNosSarj& d) { Digita(d.TextDad(3), "805,3"); }); },
     [](TipoBacia&, TipoNo& n) {
         n.CotaTerreno = 805.3f;
         n.CotaConfirmada = -1;
     },
     true},
    {"nível do reservatório digitado e desfeito", {},
     [] {
         NoNo([](PropNosSarj& d) {
             const QString mostrado = d.TextDad(4)->text();
             Digita(d.TextDad(4), "2");
             d.TextDad(4)->setText(mostrado);
         });
     },
     [](TipoBacia&, TipoNo&) {}, false},
};

// The fields where two reaches differ, for a failure's message.
std::string Diferencas(const TipoBacia& a, const TipoBacia& b)
{
    std::string d;
#define DROX_CAMPO(c) \
    if (!(a.c == b.c)) d += #c " ";
    DROX_CAMPO(Amortece) DROX_CAMPO(CN) DROX_CAMPO(Visitado) DROX_CAMPO(Marcado) DROX_CAMPO(NoFinal)
    DROX_CAMPO(NoInicial) DROX_CAMPO(PoligonoBacia) DROX_CAMPO(FonteChuva) DROX_CAMPO(MeioE) DROX_CAMPO(MeioN)
    DROX_CAMPO(Adir) DROX_CAMPO(Aimp) DROX_CAMPO(AreaCalculo) DROX_CAMPO(AreaPoligono) DROX_CAMPO(ComprimentoPlanta)
    DROX_CAMPO(ComprimentoCalculo) DROX_CAMPO(CotaNoFinal) DROX_CAMPO(CotaNoInicial) DROX_CAMPO(DuracaoChuva)
    DROX_CAMPO(Tc) DROX_CAMPO(Velocidade) DROX_CAMPO(XMuskingum) DROX_CAMPO(PorcentagemChuva) DROX_CAMPO(XRotulo)
    DROX_CAMPO(YRotulo) DROX_CAMPO(IdBacia) DROX_CAMPO(IdNoFinal) DROX_CAMPO(IdNoInicial) DROX_CAMPO(TabPrecip)
    DROX_CAMPO(NomeArquivoIDF)
#undef DROX_CAMPO
    return d;
}

class ValoresIntocados : public OkDosElementos, public ::testing::WithParamInterface<Caso> {};

TEST_P(ValoresIntocados, GuardaExatoOQueNaoFoiDigitado)
{
    const Caso& c = GetParam();
    if (c.prepara) c.prepara();
    TipoBacia bacia = Bacias[1];
    TipoNo no = Nos[2];
    const std::vector<TipoBacia> outrasBacias = {Bacias[2], Bacias[3]};
    c.edita();
    c.espera(bacia, no);
    // Exact equality of every field: the floats the file would hold bit for bit.
    EXPECT_EQ(Bacias[1].AreaCalculo, bacia.AreaCalculo);
    EXPECT_EQ(Bacias[1].Tc, bacia.Tc);
    EXPECT_EQ(Bacias[1].DuracaoChuva, bacia.DuracaoChuva);
    EXPECT_EQ(Nos[2].CotaTerreno, no.CotaTerreno);
    EXPECT_EQ(Bacias[1], bacia) << Diferencas(Bacias[1], bacia);
    EXPECT_EQ(Nos[2], no);
    EXPECT_EQ((std::vector<TipoBacia>{Bacias[2], Bacias[3]}), outrasBacias);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    // The results go with a change only.
    EXPECT_EQ(RedeAlterada, c.muda ? -1 : 0);
    EXPECT_EQ(ResultadosCarregados, c.muda ? 0 : -1);
    EXPECT_EQ(janela.MenuHabilitado("mnarqSalvaDXF"), !c.muda);
}

INSTANTIATE_TEST_SUITE_P(Dialogos, ValoresIntocados, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

// The rain-table editor cancelled from either element dialog leaves the
// element unedited: no question on closing, nothing stored.
TEST_F(OkDosElementos, EditorDeTabelaCanceladoNadaMarca)
{
    Bacias[1].FonteChuva = 0;
    const TipoBacia bacia = Bacias[1];
    const TipoNo no = Nos[2];
    PropTrechoSarj d(1);
    d.show();
    NaProximaJanela<FormDados>([](FormDados& f) { f.Cmdokcancel(1)->click(); });
    d.BtnEditar(0)->click();
    EXPECT_FALSE(d.Alterada());
    d.close();  // asks nothing
    PropNosSarj n(2);
    n.show();
    NaProximaJanela<FormDados>([](FormDados& f) { f.Cmdokcancel(1)->click(); });
    n.BtnEditar(1)->click();
    EXPECT_FALSE(n.Alterado());
    n.close();
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(Bacias[1], bacia);
    EXPECT_EQ(Nos[2], no);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_TRUE(janela.MenuHabilitado("mnarqSalvaDXF"));
}

// A duration the IDF equation refuses (Curitiba's depth grows to 3 h only) is
// said, and takes nothing in: the storm shown, its chart and the working copy
// stay as they were, and the basin counts as unedited.
TEST_F(OkDosElementos, TormentaRecusadaDeixaTudoComoEstava)
{
    Bacias[1].DuracaoChuva = 2;
    const TipoBacia bacia = Bacias[1];
    PropTrechoSarj d(1);
    d.show();
    ASSERT_EQ(d.PlanPrecip()->Linhas(), 8);
    const QString celula = d.PlanPrecip()->Celula(4, 2);
    const double maximo = d.GrafPrecip()->EixoY()->max();
    NoIDF(d, [](frmIDF& idf) { Digita(idf.TextDad(), "6"); });
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("só cresce até a duração de 3,00 h"), std::string::npos);
    EXPECT_EQ(BaciaAtual.DuracaoChuva, 2.0f);
    EXPECT_EQ(d.PlanPrecip()->Linhas(), 8);
    EXPECT_EQ(d.PlanPrecip()->Celula(4, 2), celula);
    EXPECT_EQ(d.GrafPrecip()->EixoY()->max(), maximo);
    EXPECT_GE(d.GrafPrecip()->EixoX()->min(), 0.0);
    EXPECT_FALSE(d.Alterada());
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(Bacias[1], bacia);
    EXPECT_EQ(RedeAlterada, 0);
}

// The doors a paste comes into a numeric box through (Shift+Ins, the box's
// context menu, a drop from elsewhere), each bringing `texto`.
void ColaPorShiftIns(QLineEdit* caixa, const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(caixa, Qt::Key_Insert, Qt::ShiftModifier);
}

void ColaPeloMenu(QLineEdit* caixa, const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(4, 4), caixa->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(caixa, &pedido);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    int colar = 0;
    for (QAction* acao : menu->actions())
        if (acao->text().contains(QStringLiteral("Paste"))) {
            acao->trigger();
            ++colar;
        }
    menu->close();
    EXPECT_EQ(colar, 1);
}

void ColaSoltando(QLineEdit* caixa, const QString& texto)
{
    QMimeData dados;
    dados.setText(texto);
    // A drop reaches a widget that a drag has entered.
    QDragEnterEvent entra(QPoint(4, 4), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &entra);
    QDragMoveEvent move(QPoint(4, 4), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &move);
    QDropEvent solta(QPointF(4, 4), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &solta);
}

// The basin's area, "5.000" pasted from a pt_BR spreadsheet cell (with its
// line break), by every door: 5.000 km², as the locale reads it. A text that
// the locale's reading refuses but a typed one would take is dropped with a
// beep, the box as it was.
TEST_F(OkDosElementos, AreaColadaPorCadaPorta)
{
    using Porta = void (*)(QLineEdit*, const QString&);
    const std::pair<const char*, Porta> portas[] = {
        {"Shift+Ins", ColaPorShiftIns}, {"menu", ColaPeloMenu}, {"solta", ColaSoltando}};
    for (const auto& [nome, portaDaVez] : portas) {
        SCOPED_TRACE(nome);
        const Porta porta = portaDaVez;  // a lambda may not capture a structured binding
        dialogos.roteiro.Limpa();
        Bacias[1].AreaCalculo = 420400;
        NaBacia([porta, this](PropTrechoSarj& d) {
            QLineEdit* caixa = d.TextDad(1);
            caixa->setFocus();
            caixa->selectAll();
            dialogos.roteiro.bipes = 0;
            porta(caixa, QStringLiteral("5.000e3"));
            EXPECT_EQ(caixa->text().toStdString(), "0,420");
            EXPECT_EQ(dialogos.roteiro.bipes, 1);
            caixa->clear();
            porta(caixa, QStringLiteral("5.000\r\n"));
            EXPECT_EQ(caixa->text().toStdString(), "5000");
        });
        EXPECT_EQ(Bacias[1].AreaCalculo, 5e9f);
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    }
}

// A sheet of zeros (no table) has its time axis from 0, not before.
TEST_F(OkDosElementos, ChuvaVaziaComEixoDoTempoDesdeZero)
{
    Bacias[1].FonteChuva = 0;
    PropTrechoSarj d(1);
    d.show();
    ASSERT_EQ(d.PlanPrecip()->Linhas(), 12);
    EXPECT_EQ(d.GrafPrecip()->EixoX()->min(), 0.0);
    EXPECT_GT(d.GrafPrecip()->EixoX()->max(), 0.0);
}

} // namespace
