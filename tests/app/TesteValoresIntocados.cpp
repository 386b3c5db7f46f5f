// The dialogs outside the element dialogs that show stored numbers in
// formatted boxes: opened on values with more precision than their boxes
// show, one other field changed and "OK" pressed, every value the user did
// not touch is stored bit for bit as it was; a value typed is stored as
// typed. Under the "C" and the real pt_BR C locale, whose boxes show ",".

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/DadosGerais.h"
#include "dialogs/EscalaGrafico.h"
#include "dialogs/EscalaResultados.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/gui/FormEscalaResul.h"
#include "dxf/gui/ParametrosCota.h"
#include "dxf/gui/frmCalcCotas.h"
#include "mainwindow/OpcoesTracado.h"
#include "mainwindow/gui/AreaTrab.h"
#include "platform/Win1252.h"
#include "simulation/EstadosIDF.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/frmIDF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/LocaleDoProcesso.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The bytes of a value as memory holds it: a float compared bit for bit.
template <typename... T>
std::vector<unsigned char> Bytes(const T&... valores)
{
    std::vector<unsigned char> b;
    (
        [&] {
            const auto* p = reinterpret_cast<const unsigned char*>(&valores);
            b.insert(b.end(), p, p + sizeof valores);
        }(),
        ...);
    return b;
}

// A number as the boxes take it in this locale: "0.125" becomes "0,125" under pt_BR.
std::string NoLocale(std::string texto)
{
    for (char& c : texto)
        if (c == '.') c = SeparadorDecimal[0];
    return texto;
}

void Digita(QLineEdit* caixa, const std::string& texto)
{
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClicks(caixa, QString::fromStdString(NoLocale(texto)));
}

struct DialogoComValores {
    const char* nome;
    // Stores values finer than the boxes show.
    std::function<void()> prepara;
    // The bytes of every stored value the dialog shows but the test does not change.
    std::function<std::vector<unsigned char>()> intocados;
    // Opens the dialog, changes one other field (`digitado` empty) or types
    // `digitado` into a box of a fine value, and presses OK.
    std::function<void(DialogosRoteiro&, const std::string& digitado)> confirma;
    // The stored value the outer field was changed to, and the one typed.
    std::function<bool()> outroMudou;
    const char* digitado;
    std::function<bool()> guardouDigitado;
};

std::vector<DialogoComValores> Dialogos()
{
    std::vector<DialogoComValores> d;
    d.push_back({
        "Definições Gerais",
        [] {
            DefineDadosGeraisPadrao();
            DadosGerais.IntervaloCalculo = 0.08333f;
            DadosGerais.TcPadrao = 0.4567f;
            DadosGerais.DuracaoChuvaGeral = 2.345f;
            DadosGerais.VelocidadePadrao = 1.23456f;
            DadosGerais.PeriodoRetorno = 25;
            DadosGerais.CNPadrao = 70;
            DadosGerais.ModeloDesagregacao = 2;  // any code but 0 is the second shape
        },
        [] {
            const TipoDadosGerais& g = DadosGerais;
            return Bytes(g.IntervaloCalculo, g.TcPadrao, g.DuracaoChuvaGeral, g.VelocidadePadrao, g.PeriodoRetorno,
                         g.ModeloDesagregacao, g.FormulaTempoPico, g.AplicaDuracao);
        },
        [](DialogosRoteiro& roteiro, const std::string& digitado) {
            DefGerais g;
            g.show();
            if (digitado.empty()) Digita(g.TextDad(2), "71");
            else Digita(g.TextDad(3), digitado);
            roteiro.Responde(Resposta::Sim);  // the 5-minute step, kept
            g.BtnOkCanc(0)->click();
        },
        [] { return DadosGerais.CNPadrao == 71; },
        "0.12345",
        [] { return DadosGerais.TcPadrao == 0.12345f; },
    });
    d.push_back({
        "Área de trabalho",
        [] {
            AreaTrabalho.OrigemE = 71234567;  // 712 345,67 m
            AreaTrabalho.OrigemN = 745678901;
            AreaTrabalho.ComprimentoE = 600.5f;
            AreaTrabalho.ComprimentoN = 400;
            AreaTrabalho.EspacamentoGrid = 100;
        },
        [] {
            const TipoAreaTrabalho& a = AreaTrabalho;
            return Bytes(a.OrigemE, a.OrigemN, a.ComprimentoE, a.EspacamentoGrid);
        },
        [](DialogosRoteiro&, const std::string& digitado) {
            AreaTrab a;
            a.show();
            if (digitado.empty()) Digita(a.TextDirN(), "500");
            else Digita(a.TextCoordE(), digitado);
            a.BotOkCanc(0)->click();
        },
        [] { return AreaTrabalho.ComprimentoN == 500; },
        "1234.56",
        [] { return AreaTrabalho.OrigemE == 123456; },
    });
    d.push_back({
        "Escala do gráfico de resultados",
        [] {
            GraficoEscalaResul = GraficoVazao;
            EscalaGrafVazao = {0, 0, 10, 5, 12.34567f, 0.12345f, 98.76543f, 1.23456f};
        },
        [] {
            const TipoEscalaGrafVazao& e = EscalaGrafVazao;
            return Bytes(e.EscalaAutoX, e.EscalaAutoY, e.DivisoesX, e.Xmax, e.Xmin, e.Ymax, e.Ymin);
        },
        [](DialogosRoteiro&, const std::string& digitado) {
            FormEscalaResul f;
            f.show();
            if (digitado.empty()) Digita(f.TextY(2), "6");
            else Digita(f.TextY(1), digitado);
            f.BtnOkCanc(0)->click();
        },
        [] { return EscalaGrafVazao.DivisoesY == 6; },
        "50.125",
        [] { return EscalaGrafVazao.Ymax == 50.125f; },
    });
    d.push_back({
        "Curvas IDF",
        [] {
            DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
            BaciaAtual = TipoBacia{};
            BaciaAtual.FonteChuva = 1;
            BaciaAtual.NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
            BaciaAtual.DuracaoChuva = 2.3456f;
        },
        [] { return Bytes(BaciaAtual.DuracaoChuva); },
        [](DialogosRoteiro&, const std::string& digitado) {
            frmIDF f("sp_sao_paulo.idf");
            f.show();
            if (digitado.empty()) {
                for (int i = 0; i < NumEstadosIDF; ++i)
                    if (f.BtnEstado(i)->text() == QStringLiteral("PR")) f.BtnEstado(i)->click();
                const auto itens = f.FileIdf()->findItems(QStringLiteral("pr_curitiba.idf"), Qt::MatchFixedString);
                ASSERT_EQ(itens.size(), 1);
                f.FileIdf()->setCurrentItem(itens.first());
            } else {
                Digita(f.TextDad(), digitado);
            }
            f.BtnOkCanc(0)->click();
        },
        [] { return SemBrancos(BaciaAtual.NomeArquivoIDF) == "pr_curitiba.idf"; },
        "1.0625",
        [] { return BaciaAtual.DuracaoChuva == 1.0625f; },
    });
    d.push_back({
        "Cálculo Automático de Cotas",
        [] {
            RaioBuscaCota = 123.456f;
            PrecisaoPontoCotado = 5.4321f;
            RastroBusca = 0;
        },
        [] { return Bytes(RaioBuscaCota, PrecisaoPontoCotado); },
        [](DialogosRoteiro&, const std::string& digitado) {
            frmCritInterp f;
            f.show();
            if (digitado.empty()) f.curvas->chkRastro->setChecked(true);
            else Digita(f.curvas->txtLarg, digitado);
            f.btOK[0]->click();
        },
        [] { return RastroBusca != 0; },
        "150.25",
        [] { return RaioBuscaCota == 150.25f; },
    });
    d.push_back({
        "Recalcular Cotas",
        [] {
            RaioBuscaCota = 123.456f;
            PrecisaoPontoCotado = 5.4321f;
            RastroBusca = 0;
            // Both drawings loaded: every box open (no node to recalculate).
            TemDXFTopografia = -1;
            TemDXFPontosCotados = -1;
        },
        [] { return Bytes(RaioBuscaCota, PrecisaoPontoCotado); },
        [](DialogosRoteiro&, const std::string& digitado) {
            frmCalcCotas f;
            f.show();
            if (digitado.empty()) f.curvas->chkRastro->setChecked(true);
            else Digita(f.txtDist, digitado);
            f.btOK[0]->click();
        },
        [] { return RastroBusca != 0; },
        "7.75",
        [] { return PrecisaoPontoCotado == 7.75f; },
    });
    d.push_back({
        "Traçado da Rede (espaçamento do grid)",
        [] {
            AreaTrabalho.EspacamentoGrid = 50000;  // past 16 bits, as "Área de trabalho..." takes it
            OpcoesTracado.NomesVisiveis = -1;
            OpcoesTracado.SoLinhas = 0;
        },
        [] { return Bytes(AreaTrabalho.EspacamentoGrid); },
        [](DialogosRoteiro&, const std::string& digitado) {
            TipoEstadoTracado e = CarregaEstadoTracado();
            if (digitado.empty()) e.Nomes = OpcaoNomes::SemNomes;
            else e.TextoGrid = NoLocale(digitado);
            EXPECT_TRUE(AplicaEstadoTracado(e));
        },
        [] { return OpcoesTracado.NomesVisiveis == 0; },
        "250",
        [] { return AreaTrabalho.EspacamentoGrid == 250; },
    });
    d.push_back({
        "Escala dos dados (tabela de pontos)",
        [] {
            TabelaPontos = TipoTabelaPontos{};
            TabelaPontos.Xmin = 0.1234567891f;  // seven digits give another single back
            TabelaPontos.Xmax = 1234.56789f;
            TabelaPontos.Xgrid = 10;
            TabelaPontos.Ymin = 2e31f;          // shown as 0
            TabelaPontos.Ymax = 3.14159274f;
            TabelaPontos.Ygrid = 5;
        },
        [] {
            const TipoTabelaPontos& t = TabelaPontos;
            return Bytes(t.Xmin, t.Xmax, t.Xgrid, t.Ymin, t.Ymax);
        },
        [](DialogosRoteiro&, const std::string& digitado) {
            TextosEscala t = PreencheDialogoEscala(TabelaPontos, SeparadorDecimal);
            if (digitado.empty()) t.EixoY[2] = "8";
            else t.EixoX[0] = NoLocale(digitado);
            EXPECT_FALSE(AplicaEscalaDigitada(t, TabelaPontos, SeparadorDecimal));
        },
        [] { return TabelaPontos.Ygrid == 8; },
        "0.5",
        [] { return TabelaPontos.Xmin == 0.5f; },
    });
    return d;
}

class ValoresIntocados : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        locale_ = std::make_unique<LocaleDoProcesso>(GetParam());
        ASSERT_TRUE(locale_->Definido());
        SeparadorDecimal = std::strcmp(GetParam(), "C") == 0 ? "." : ",";
    }
    void TearDown() override
    {
        SeparadorDecimal = ".";
        DefineDadosGeraisPadrao();
        AreaTrabalho = TipoAreaTrabalho{};
        OpcoesTracado = TipoOpcoesTracado{};
        TemDXFTopografia = 0;
        TemDXFPontosCotados = 0;
        locale_.reset();
    }

    std::unique_ptr<LocaleDoProcesso> locale_;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

TEST_P(ValoresIntocados, OkComOutroCampoMudadoGuardaOsDemaisBitABit)
{
    for (const DialogoComValores& c : Dialogos()) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        const std::vector<unsigned char> antes = c.intocados();
        c.confirma(dialogos.roteiro, "");
        EXPECT_TRUE(c.outroMudou());
        EXPECT_EQ(c.intocados(), antes);
        dialogos.roteiro.Limpa();
    }
}

TEST_P(ValoresIntocados, ValorDigitadoEhGuardadoComoDigitado)
{
    for (const DialogoComValores& c : Dialogos()) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        c.confirma(dialogos.roteiro, c.digitado);
        EXPECT_TRUE(c.guardouDigitado());
        dialogos.roteiro.Limpa();
    }
}

// "Área de trabalho..." with no box changed: no refit, so neither the grid
// step the network file holds (made for another screen) nor the changed
// flag move, and the saved file stays as it was.
TEST_P(ValoresIntocados, AreaDeTrabalhoSemMudancaNaoRefazAArea)
{
    AreaTrabalho = {71234567, 745678901, 1234.5f, -1, 100, 600.5f, 400};
    RedeAlterada = 0;
    const auto campos = [] {
        const TipoAreaTrabalho& t = AreaTrabalho;
        return Bytes(t.OrigemE, t.OrigemN, t.PassoGrid, t.EspacamentoGrid, t.ComprimentoE, t.ComprimentoN);
    };
    const std::vector<unsigned char> antes = campos();
    AreaTrab a;
    a.show();
    Digita(a.TextDirN(), "400");  // typed over, the same text
    a.BotOkCanc(0)->click();
    EXPECT_EQ(a.result(), QDialog::Accepted);
    EXPECT_FALSE(a.AreaDefinida());
    EXPECT_EQ(campos(), antes);
    EXPECT_EQ(RedeAlterada, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ValoresIntocados, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "pt_BR"); });

} // namespace
