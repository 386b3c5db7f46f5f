// The node and basin dialogs and the result charts' scale dialog, driven
// offscreen with scripted answers over a series database of their own.

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "dialogs/gui/FormEscalaResul.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "dialogs/gui/QuadroResultado.h"
#include "model/BancoSeries.h"
#include "simulation/ArquivoIDF.h"
#include "base/TextosRede.h"
#include "model/ControleBancoSeries.h"
#include "tests/dialogs/RedeDoNoDeJuncao.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/dialogs/RotulosNaCena.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class DialogosElementos : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        ASSERT_TRUE(ControlaBancoSeries(0));
        // R1 and R2 arrive at N2, R3 leaves it.
        CriaRedeDoNoDeJuncao();
        Nos[2].CotaTerreno = 100;
        RedeAlterada = 0;
        NivelRedesenho = 1;
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ResultadosBacias.Limpa();
        ResultadosCarregados = 0;
        VistaPlanta = {};
    }
    // Results of a run of 40 steps of 0.25 h: a triangle peaking at step 12.
    void Resultados()
    {
        ResultadosBacias.Limpa();
        ResultadosBacias.Redimensiona(3);
        for (int b = 1; b <= 3; ++b) {
            TipoResultadoBacia& r = ResultadosBacias[b];
            const int n = 40;
            for (TabelaUm<float>* s : {&r.ChuvaTotal, &r.ChuvaExcedente, &r.HidrogramaBacia, &r.HidrogramaAmortecido,
                                       &r.HidrogramaEfluente, &r.HidrogramaAfluente})
                s->Redimensiona(n);
            for (int i = 1; i <= n; ++i) {
                r.ChuvaTotal[i] = i <= 8 ? 5.0f : 0.0f;
                r.ChuvaExcedente[i] = i <= 8 ? 2.0f : 0.0f;
                const float q = i <= 12 ? static_cast<float>(i) : std::max(0.0f, 12.0f - 0.5f * static_cast<float>(i - 12));
                r.HidrogramaBacia[i] = q;
                r.HidrogramaAmortecido[i] = q * 0.5f;
                r.HidrogramaEfluente[i] = q;
                r.HidrogramaAfluente[i] = q * 2;
            }
            r.NumPassosChuva = r.NumPassosBacia = r.NumPassosAmortecido = r.NumPassosEfluente = r.NumPassosAfluente = 40;
        }
        DadosGerais.IntervaloCalculo = 0.25f;
        ResultadosCarregados = -1;
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

TEST_F(DialogosElementos, NoSemResultadosCancelarNadaMuda)
{
    const TipoNo antes = Nos[2];
    PropNosSarj d(2);
    d.show();
    EXPECT_FALSE(d.SSTab1()->isTabEnabled(2));
    EXPECT_FALSE(d.SSTab1()->isTabEnabled(3));
    EXPECT_EQ(d.TextDad(3)->text().toStdString(), "100.000");
    EXPECT_TRUE(d.FrameResIn()->isHidden());
    EXPECT_FALSE(d.CmbCritInterp()->isEnabled());
    EXPECT_FALSE(d.Alterado());  // the load's own texts are no edits
    EXPECT_EQ(d.PlanTabela(0)->Linhas(), 10);  // no imported hydrograph: ten rows of zeros
    d.TextDad(3)->setText(QString::fromUtf8("101"));
    d.BtnOkCanc(1)->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Nos[2], antes);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

TEST_F(DialogosElementos, NoOkGuardaEPedeRedesenho)
{
    PropNosSarj d(2);
    d.show();
    d.TextDad(3)->setText(QString::fromUtf8("101.5"));
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Nos[2].CotaTerreno, 101.5f);
    EXPECT_EQ(Nos[2].CotaConfirmada, -1);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(janela.timers[TimerJanela::DrawTimer]);
}

TEST_F(DialogosElementos, NoFechadoComNivelNegativoFicaAberto)
{
    PropNosSarj d(2);
    d.show();
    d.OptionTipo(1)->click();
    EXPECT_FALSE(d.FrameResIn()->isHidden());
    d.TextDad(4)->setText(QString::fromUtf8("-1"));
    dialogos.roteiro.Responde(Resposta::Sim);
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Deseja salvar as alterações ?",
                                        "O nível d'água inicial no reservatório não pode ser negativo."}));
    EXPECT_EQ(d.SSTab1()->currentIndex(), 1);
    EXPECT_EQ(Nos[2].TipoDoNo, NoPassagem);
    // No: closes, nothing stored.
    dialogos.roteiro.Responde(Resposta::Nao);
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Nos[2].TipoDoNo, NoPassagem);
}

TEST_F(DialogosElementos, NoComResultadosMostraPlanilhasEGraficos)
{
    Resultados();
    PropNosSarj d(2);
    d.show();
    EXPECT_TRUE(d.SSTab1()->isTabEnabled(3));
    EXPECT_EQ(d.SSTab1()->currentIndex(), 3);
    PlanilhaLeitura* vazao = d.QuadroVazao()->Planilha();
    EXPECT_EQ(vazao->Colunas(), 6);
    EXPECT_EQ(vazao->Linhas(), 40);
    EXPECT_EQ(vazao->Cabecalho(6).toStdString(), "Qtotal afluente (m³/s)");
    EXPECT_EQ(vazao->Celula(12, 1).toStdString(), "3.000");
    EXPECT_EQ(vazao->Celula(12, 6).toStdString(), "24.000");
    PainelGrafico* g = d.QuadroVazao()->Grafico();
    EXPECT_EQ(g->EixoY()->titleText().toStdString(), "Vazão (m³/s)");
    EXPECT_EQ(g->EixoY()->max(), 24.0);
    EXPECT_EQ(g->EixoX()->max(), 10.0);
    EXPECT_EQ(d.QuadroPrecip()->Grafico()->EixoY()->max(), 5.0);
    // The scale dialog's record took the automatic extents.
    EXPECT_EQ(EscalaGrafVazao.Ymax, 24.0f);
}

// Dark pixels inside a box, its frame left out: its text when readable.
int PixelsEscuros(QWidget* caixa)
{
    const QImage imagem = caixa->grab().toImage();
    int escuros = 0;
    for (int y = 4; y < imagem.height() - 4; ++y)
        for (int x = 4; x < imagem.width() - 4; ++x) escuros += qGray(imagem.pixel(x, y)) < 96;
    return escuros;
}

bool ZeroNegativo(const std::string& t) { return t.starts_with('-') && t.find_first_of("123456789") == std::string::npos; }

// The chart shows each label its axis was given, whole and inside the view,
// apart from its neighbours and centred on its grid value, evenly on every
// k-th line from the first; none reads "-0".
void ConfereRotulosDosEixos(const PainelGrafico& g)
{
    ConfereRotulosDentroDaVista(g);
    const QRectF plot = g.chart()->plotArea();
    for (const bool horizontal : {true, false}) {
        ConfereRotulosIgualmenteEspacados(g, horizontal);
        SCOPED_TRACE(horizontal ? "X" : "Y");
        const std::vector<RotuloEixo> dados = g.Rotulos(horizontal);
        const std::vector<RotuloNaCena> vistos = RotulosNaCena(g, horizontal);
        ASSERT_EQ(vistos.size(), dados.size());
        ASSERT_GE(vistos.size(), 2u);
        const QValueAxis* eixo = horizontal ? g.EixoX() : g.EixoY();
        for (std::size_t i = 0; i < vistos.size(); ++i) {
            EXPECT_EQ(vistos[i].Texto, dados[i].Texto);
            EXPECT_FALSE(ZeroNegativo(vistos[i].Texto)) << vistos[i].Texto;
            const double f = (dados[i].Valor - eixo->min()) / (eixo->max() - eixo->min());
            const double centro = horizontal ? vistos[i].Lugar.center().x() : vistos[i].Lugar.center().y();
            const double esperado = horizontal ? plot.left() + f * plot.width() : plot.bottom() - f * plot.height();
            EXPECT_NEAR(centro, esperado, 3.0) << vistos[i].Texto;
            if (i == 0) continue;
            if (horizontal) {
                EXPECT_LE(vistos[i - 1].Lugar.right(), vistos[i].Lugar.left()) << vistos[i].Texto;
            } else {
                EXPECT_GE(vistos[i - 1].Lugar.top(), vistos[i].Lugar.bottom() - 1) << vistos[i].Texto;
            }
        }
    }
}

// Every legend whole and inside its chart, items apart; the axes' labels as
// ConfereRotulosDosEixos wants them.
void ConfereRotulos(PainelGrafico* g, const std::vector<std::string>& legendas)
{
    const std::vector<PainelGrafico::ItemLegenda> itens = g->Legenda();
    ASSERT_EQ(itens.size(), legendas.size());
    const QFontMetricsF fm(g->EixoX()->labelsFont());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        EXPECT_EQ(itens[i].Texto.toStdString(), legendas[i]);
        EXPECT_TRUE(QRectF(g->rect()).contains(itens[i].Lugar)) << legendas[i];
        EXPECT_GE(itens[i].Lugar.width(), fm.horizontalAdvance(itens[i].Texto)) << legendas[i];
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(itens[i].Lugar.intersects(itens[j].Lugar)) << legendas[i];
    }
    ConfereRotulosDosEixos(*g);
}

TEST_F(DialogosElementos, GraficosDoNoComRotulosInteiros)
{
    Resultados();
    DadosGerais.IntervaloCalculo = 0.0875f;  // 40 steps: 3.5 h, grid lines every 0.35 h
    PropNosSarj d(2);
    d.show();
    d.SSTab1()->setCurrentIndex(3);
    QApplication::processEvents();
    PainelGrafico* vazao = d.QuadroVazao()->Grafico();
    ConfereRotulos(vazao, {"R1: Qamort", "R1: Qbacia", "R2: Qamort", "R2: Qbacia", "Qtotal afluente"});
    // Automatic time axis: grid lines on round hours, not on 0.35 h.
    for (const RotuloEixo& r : vazao->Rotulos(true)) EXPECT_EQ(std::fmod(r.Valor, 0.25), 0.0) << r.Texto;
    d.SSTab1()->setCurrentIndex(2);
    QApplication::processEvents();
    ConfereRotulos(d.QuadroPrecip()->Grafico(), {"R1: Ptot", "R1: Pexc", "R2: Ptot", "R2: Pexc"});
}

// A real chart shows the labels of RotulosDoEixo: a storm's time axis that
// starts a hair before 0 reads "0,0", not "-0,00", and a typed discharge
// scale keeps its limits, each line's label reading its value.
TEST_F(DialogosElementos, GraficoMostraOsRotulosDosEixos)
{
    SeparadorDecimal = ",";
    ConteudoGrafico espec;
    espec.X = {-4.78e-5, 2.0, (2.0 + 4.78e-5) / 10, "Tempo (h)"};
    espec.Y = {20.9792, 26.224, (26.224 - 20.9792) / 5, "Vazão (m³/s)", true};
    espec.Series.push_back({"s", TipoSerieEspec::Barras, 0xFF0000, {{0, 21}, {1, 26}}, 0.1});
    PainelGrafico g;
    g.resize(520, 320);
    g.show();
    g.Mostra(espec);
    QApplication::processEvents();
    const auto textos = [&](bool horizontal) {
        std::vector<std::string> v;
        for (const RotuloNaCena& r : RotulosNaCena(g, horizontal)) v.push_back(r.Texto);
        return v;
    };
    EXPECT_EQ(textos(true), (std::vector<std::string>{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "1,2", "1,4", "1,6",
                                                      "1,8", "2,0"}));
    EXPECT_EQ(textos(false),
              (std::vector<std::string>{"20,97920", "22,02816", "23,07712", "24,12608", "25,17504", "26,22400"}));
    EXPECT_EQ(g.EixoY()->min(), 20.9792);
    EXPECT_EQ(g.EixoY()->max(), 26.224);
    ConfereRotulosDosEixos(g);
    // Narrower, the time axis keeps fewer lines, still on round values.
    g.resize(200, 320);
    QApplication::processEvents();
    const std::vector<std::string> estreito = textos(true);
    EXPECT_LT(estreito.size(), 11u);
    EXPECT_EQ(estreito.front(), "0,0");
    ConfereRotulosDosEixos(g);
}

TEST_F(DialogosElementos, EscalaDoGraficoDeChuva)
{
    EscalaGrafPrecip = {};
    EscalaGrafPrecip.Ymax = 5;
    GraficoEscalaResul = GraficoPrecipitacao;
    FormEscalaResul f;
    f.show();
    EXPECT_FALSE(f.TextX(0)->isEnabled());
    EXPECT_EQ(f.TextX(0)->text().toStdString(), "0");
    EXPECT_GT(PixelsEscuros(f.TextX(0)), 5);  // disabled, its "0" still readable
    EXPECT_TRUE(f.CheckY()->isChecked());
    EXPECT_EQ(f.TextY(1)->text().toStdString(), "5.000");
    f.BtnOkCanc(0)->click();  // untouched: neither checks nor stores
    EXPECT_EQ(f.result(), QDialog::Rejected);
    FormEscalaResul g;
    g.show();
    g.TextY(0)->setText(QString::fromUtf8("5"));
    EXPECT_FALSE(g.CheckY()->isChecked());  // typing unticks the automatic box
    g.BtnOkCanc(0)->click();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(dialogos.roteiro.Textos().back(), "O valor mínimo do Eixo Y deve ser menor do que o valor máximo.");
    EXPECT_EQ(g.focusWidget(), g.TextY(0));
    g.TextY(0)->setText(QString::fromUtf8("0"));
    g.TextY(1)->setText(QString::fromUtf8("8"));
    g.BtnOkCanc(0)->click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(EscalaGrafPrecip.Ymax, 8.0f);
    EXPECT_EQ(EscalaGrafPrecip.EscalaAutoY, 0);
}

// The discharge chart's scale typed with the limits the automatic scaling
// gave (0 to 10 h) and 3 divisions keeps those divisions: the dialog's
// automatic box, cleared by the typing, is what tells a typed scale.
TEST_F(DialogosElementos, EscalaDeVazaoDigitadaComOsLimitesAutomaticos)
{
    Resultados();
    PropNosSarj d(2);
    d.resize(900, d.height());
    d.show();
    d.SSTab1()->setCurrentIndex(3);
    QApplication::processEvents();
    bool digitada = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FormEscalaResul*>(QApplication::activeModalWidget());
        if (!f) return;
        digitada = f->TextX(0)->text() == QStringLiteral("0.000") && f->TextX(1)->text() == QStringLiteral("10.000");
        f->TextX(2)->setText(QStringLiteral("3"));
        f->BtnOkCanc(0)->click();
    });
    d.QuadroVazao()->BtnEscala()->click();
    QApplication::processEvents();
    ASSERT_TRUE(digitada);
    const std::vector<RotuloEixo> linhas = d.QuadroVazao()->Grafico()->Rotulos(true);
    ASSERT_EQ(linhas.size(), 4u);
    for (std::size_t k = 0; k < linhas.size(); ++k) EXPECT_NEAR(linhas[k].Valor, 10.0 * k / 3, 1e-9) << linhas[k].Texto;
}

TEST_F(DialogosElementos, BaciaRecusaNaOrdemEFocaACaixa)
{
    Bacias[1].CN = 80;
    const TipoBacia antes = Bacias[1];
    PropTrechoSarj d(1);
    d.show();
    d.SSTabDados()->setCurrentIndex(1);
    d.TextDad(4)->setText(QString::fromUtf8("99.5"));
    d.TextDad(9)->setText(QString::fromUtf8("120"));
    d.BtnOkCanc(0)->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"O CN não pode ser negativo e nem maior do que 99."}));
    EXPECT_EQ(dialogos.roteiro.Registros().back().icone, Icone::Informacao);
    EXPECT_EQ(d.SSTabDados()->currentIndex(), 0);
    EXPECT_EQ(d.focusWidget(), d.TextDad(4));
    EXPECT_EQ(Bacias[1], antes);
    d.BtnOkCanc(1)->click();
    EXPECT_EQ(Bacias[1], antes);
}

TEST_F(DialogosElementos, BaciaSemAlteracaoNaoGuardaEChuvaVazia)
{
    PropTrechoSarj d(1);
    d.show();
    EXPECT_EQ(d.LabelDad(0)->text().toStdString(), "N1");
    EXPECT_EQ(d.PlanPrecip()->Linhas(), 12);  // no rainfall table: twelve rows of zeros
    EXPECT_EQ(d.PlanPrecip()->Celula(12, 2).toStdString(), "0.000");
    EXPECT_EQ(d.GrafPrecip()->EixoY()->max(), 1.0);  // 0 to 0 shown as 0 to 1
    EXPECT_FALSE(d.TextDad(8)->isEnabled());  // no damping
    d.BtnOkCanc(0)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(RedeAlterada, 0);
}

TEST_F(DialogosElementos, BaciaComTabelaDeChuva)
{
    TipoSerieBanco s;
    s.Nome = "CHUVA1";
    s.X = {0.25f, 0.5f, 0.75f, 1.0f};
    s.Y = {2, 8, 4, 1};
    s.NumPontos = 4;
    std::string erro;
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro)) << erro;
    ASSERT_TRUE(BancoSeriesAberto->GravaSerie("Precip", s, erro)) << erro;
    Bacias[1].TabPrecip = "chuva1  ";
    PropTrechoSarj d(1);
    d.show();
    EXPECT_EQ(d.PlanPrecip()->Linhas(), 4);
    EXPECT_EQ(d.PlanPrecip()->Celula(2, 2).toStdString(), "8.000");
    EXPECT_EQ(d.GrafPrecip()->EixoY()->max(), 8.0);
    EXPECT_EQ(d.GrafPrecip()->EixoY()->titleText().toStdString(), "Precipitação (mm)");
    QApplication::processEvents();
    ConfereRotulosDosEixos(*d.GrafPrecip());
    // Choosing "Equações IDF" without a file shows zeros; back to the table.
    d.OptionPrecip(1)->click();
    EXPECT_EQ(d.PlanPrecip()->Linhas(), 12);
    d.OptionPrecip(0)->click();
    EXPECT_EQ(d.PlanPrecip()->Celula(2, 2).toStdString(), "8.000");
    EXPECT_TRUE(d.Alterada());
}

// The grey length box of a georeferenced layout shows its value dark on its
// grey; the name boxes select their whole text when they take the focus.
TEST_F(DialogosElementos, CaixaCinzaLegivelENomesSelecionados)
{
    OpcoesTracado.TracadoGeorreferenciado = -1;
    Bacias[1].ComprimentoCalculo = 888888;
    PropTrechoSarj d(1);
    d.resize(d.sizeHint());
    d.show();
    ASSERT_FALSE(d.TextDad(6)->isEnabled());
    EXPECT_GT(PixelsEscuros(d.TextDad(6)), 20);  // the digits, not only the frame

    PropNosSarj n(2);
    n.show();
    for (QLineEdit* nome : {d.TextDad(0), n.TextDad(0)}) {
        nome->setText(QString::fromUtf8("Nome longo"));
        nome->deselect();
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(nome, &foco);
        QApplication::processEvents();
        EXPECT_EQ(nome->selectedText().toStdString(), "Nome longo");
    }
}

// A duration the storm cannot be built for is said at once, with the run's
// message, and the sheet and chart show no earlier storm.
TEST_F(DialogosElementos, BaciaComTormentaImpossivelDizPorqueSemTormentaAntiga)
{
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    DadosGerais.IntervaloCalculo = 0.25f;
    DadosGerais.PeriodoRetorno = 10;
    Bacias[1].FonteChuva = 1;
    Bacias[1].NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
    Bacias[1].DuracaoChuva = 2;
    {
        PropTrechoSarj d(1);
        d.show();
        ASSERT_EQ(d.PlanPrecip()->Linhas(), 8);
        EXPECT_GT(d.GrafPrecip()->EixoY()->max(), 1.0);
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
        // The storm's chart, every label whole.
        d.SSTabDados()->setCurrentIndex(1);
        QApplication::processEvents();
        ConfereRotulosDosEixos(*d.GrafPrecip());
    }
    Bacias[1].DuracaoChuva = 10000;  // 40,000 steps
    PropTrechoSarj d(1);
    d.show();
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Na bacia R1 a duração da chuva ou o intervalo de cálculo está fora dos limites "
                                        "da equação IDF do arquivo sp_sao_paulo.idf."}));
    EXPECT_EQ(d.PlanPrecip()->Linhas(), 12);
    EXPECT_EQ(d.PlanPrecip()->Celula(1, 2).toStdString(), "0.000");
    EXPECT_EQ(d.GrafPrecip()->EixoY()->max(), 1.0);
}

// A basin whose IDF file cannot be read shows no locality: not the one an
// earlier read left in the IDF state.
TEST_F(DialogosElementos, BaciaComArquivoIDFIlegivelNaoMostraLocalidadeAntiga)
{
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    LocalidadeIDF = "Cidade anterior";
    Bacias[1].FonteChuva = 1;
    Bacias[1].NomeArquivoIDF = TextoCampo("nao_existe.idf", LarguraArquivoIDF);
    PropTrechoSarj d(1);
    d.show();
    EXPECT_EQ(d.LabelDad(8)->text().toStdString(), "nao_existe.idf");
    EXPECT_EQ(d.LabelDad(9)->text().toStdString(), "");
    ASSERT_FALSE(dialogos.roteiro.Textos().empty());
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("Não encontrado arquivo com curva IDF:"), std::string::npos);
}

// A storm longer than its equation's depth grows is refused as the run
// refuses it, block or Huff, naming the file and the duration; it shows no
// storm. The depth at 3 h (180 min) is the last that grows in 15-minute steps.
TEST_F(DialogosElementos, BaciaComTormentaAlemDoPicoDaAlturaDizAteQuandoCresce)
{
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    DadosGerais.IntervaloCalculo = 0.25f;
    DadosGerais.PeriodoRetorno = 10;
    Bacias[1].FonteChuva = 1;
    Bacias[1].NomeArquivoIDF = TextoCampo("pr_curitiba.idf", LarguraArquivoIDF);
    const std::string h = FormataComPreenchimento(3.0, "0.00");
    struct Caso { int16_t modelo; float duracao; };
    for (const Caso c : {Caso{0, 6.0f}, Caso{1, 6.0f}, Caso{1, 48.0f}}) {
        SCOPED_TRACE((c.modelo ? "Huff D " : "blocos D ") + std::to_string(c.duracao));
        DadosGerais.ModeloDesagregacao = c.modelo;
        Bacias[1].DuracaoChuva = c.duracao;
        dialogos.roteiro.Limpa();
        PropTrechoSarj d(1);
        d.show();
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"Na bacia R1 a altura de chuva da equação IDF do arquivo pr_curitiba.idf "
                                           "só cresce até a duração de " + h + " h: a chuva de projeto deve durar no "
                                           "máximo " + h + " h."});
        EXPECT_EQ(d.PlanPrecip()->Celula(1, 2).toStdString(), "0.000");
    }
}

} // namespace
