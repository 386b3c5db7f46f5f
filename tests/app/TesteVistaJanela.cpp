// The window shows one view at a time under that view's menus: after every
// command, from every view and every command under way, succeeding, failing
// or cancelled, one check of the real window holds (the view each command
// ends in, the sheet command, every menu entry as the one rule gives it for
// the state, each entry with its toolbar button, the plan's export by the
// results, the reach commands by the marks); a command cancelled at its
// question leaves the window as it was.
#include "app/ArquivosRecentes.h"
#include "app/gui/ComandosJanela.h"
#include "app/gui/Inicializacao.h"
#include "base/AreaDeTrabalho.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "base/ModosVista.h"
#include "base/Redesenho.h"
#include "base/RegraMenus.h"
#include "base/TransformacoesPlanta.h"
#include "base/TransicoesMenus.h"
#include "base/VistaJanela.h"
#include "dxf/CotasTerreno.h"
#include "dxf/EscolhaLayersDXF.h"
#include "dxf/ModosCota.h"
#include "dxf/gui/FrmLayer.h"
#include "editor/ControlePlanta.h"
#include "editor/DeslocaTrecho.h"
#include "editor/GlobaisEditor.h"
#include "editor/AlteracaoRede.h"
#include "editor/MarcasTrechos.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "model/DocumentoLido.h"
#include "model/TabelasRede.h"
#include "model/TestesPlanta.h"
#include "platform/Registro.h"
#include "platform/Win1252.h"
#include "platform/gui/DialogosQt.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/GradePlanilha.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/HiveMaquinaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/UsuarioBarraRolagem.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSize>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Menu entries and the toolbar button each shares its switch with.
struct EntradaEBotao {
    const char* menu;
    int botao;
};
constexpr EntradaEBotao Pares[] = {
    {"mnarqnovo", 1},     {"mnarqle", 2},       {"mnarqSalva", 3},   {"mnarqSalvaDXF", 6}, {"mnarqSalvaXLS", 7},
    {"mnarqImpimir", 9},  {"mnarqVisualizar", 10}, {"mnzoomsem", 12}, {"mnzoomaj", 12}, {"mnzoomjan", 13},
    {"mnzoomredraw", 14}, {"mnzoompan", 15},
    {"mntracado", 17},    {"mnplan", 18},       {"mndimen", 19},     {"mnTreErase", 21},   {"mnTreMark", 22},
    {"mnTreOffset", 23},  {"mnTreDivide", 24},  {"mnTreProfile", 26}, {"mnopObs", 27}};

constexpr const char* CodigosAbas[6] = {"BC", "BR", "BP", "NC", "NR", "RT"};

// How the user turns down the save question of "Novo".
enum class Fecho { Cancelar, Esc, CaixaDeFechar };

// The real message boxes for the life of this object: the first one that
// opens is closed as `fecho` says, as the user would.
class FechaCaixaReal {
public:
    explicit FechaCaixaReal(Fecho fecho) : anterior_(&Dialogo())
    {
        InstalaDialogos(&qt_);
        relogio_.setInterval(5);
        QObject::connect(&relogio_, &QTimer::timeout, [this, fecho] { Fecha(fecho); });
        relogio_.start();
    }
    ~FechaCaixaReal() { InstalaDialogos(anterior_); }
    FechaCaixaReal(const FechaCaixaReal&) = delete;
    FechaCaixaReal& operator=(const FechaCaixaReal&) = delete;

private:
    void Fecha(Fecho fecho)
    {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) return;  // not open yet
        relogio_.stop();
        switch (fecho) {
        case Fecho::Cancelar: caixa->button(QMessageBox::Cancel)->click(); break;
        case Fecho::Esc: QTest::keyClick(caixa, Qt::Key_Escape); break;
        case Fecho::CaixaDeFechar: caixa->close(); break;
        }
    }
    DialogosQt qt_;
    Dialogos* anterior_;
    QTimer relogio_;
};

// The dialogs (not message boxes) that open while this object lives: each
// is named as it opens, given to `trata` when there is one, and closed as
// the user closes it with its close box.
class FechaDialogos {
public:
    explicit FechaDialogos(std::function<void(QDialog&)> trata = {}) : trata_(std::move(trata))
    {
        relogio_.setInterval(5);
        QObject::connect(&relogio_, &QTimer::timeout, [this] { Fecha(); });
        relogio_.start();
    }
    FechaDialogos(const FechaDialogos&) = delete;
    FechaDialogos& operator=(const FechaDialogos&) = delete;
    std::vector<std::string> abertos;

private:
    void Fecha()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || qobject_cast<QMessageBox*>(d)) return;
        abertos.emplace_back(d->metaObject()->className());
        if (trata_) trata_(*d);
        if (d->isVisible()) d->close();
    }
    std::function<void(QDialog&)> trata_;
    QTimer relogio_;
};

// Everything a cancelled command must leave as it was: the view, what the
// document holds, a command under way with its prompt, and every menu entry
// and toolbar button of the window.
struct Retrato {
    VistaJanela vista;
    std::string comandoPlanta, arquivo;
    int16_t alterada, resultados, nos, trechos, marcados;
    float zoom;
    int16_t janelaZoom, pan, marcando;
    QString painel4;
    std::vector<bool> acoes;
    bool operator==(const Retrato&) const = default;
};

// A command under way as the plan holds it: what an input from outside must
// leave whole (the zoom may change under a picking, which zooms with it).
struct EstadoDoComando {
    bool bloqueada, trechos;
    int16_t elastico, area, arraste, desloca, pontosDesloca, marcando, pontosMarcados, janelaZoom, pan, panInicio;
    int16_t modo, baciaDaArea, nos, trechosNaRede, vertices, marcados;
    QString painel4;
    bool operator==(const EstadoDoComando&) const = default;
};

// The window of observations, which this program lacks, stood in for: it
// counts its openings; every other command goes to the window's own executor.
class ObservacoesSubstitutas final : public ExecutorComandos {
public:
    explicit ObservacoesSubstitutas(ComandosJanela& janela) : janela_(janela) { InstalaExecutorComandos(this); }
    ~ObservacoesSubstitutas() override
    {
        InstalaExecutorComandos(&janela_);
        AtualizaMenus();
    }
    ObservacoesSubstitutas(const ObservacoesSubstitutas&) = delete;
    ObservacoesSubstitutas& operator=(const ObservacoesSubstitutas&) = delete;
    void Executa(Comando comando) override
    {
        if (comando == Comando::mnopObs) ++abertas;
        else janela_.Executa(comando);
    }
    bool Disponivel(Comando comando) const override
    {
        return comando == Comando::mnopObs || janela_.Disponivel(comando);
    }
    bool ConcluiEdicaoEmCurso() override { return janela_.ConcluiEdicaoEmCurso(); }
    int abertas = 0;

private:
    ComandosJanela& janela_;
};

// The layer choice confirmed as offered.
class EscolhaTodas final : public EscolhaLayersDXF {
public:
    EscolhaTodas() { InstalaEscolhaLayersDXF(this); }
    ~EscolhaTodas() override { InstalaEscolhaLayersDXF(nullptr); }
    bool Escolhe(PedidoLayers&) override { return true; }
};

class VistaJanelaTeste : public ::testing::Test {
public:
    void SetUp() override
    {
        std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
        ASSERT_TRUE(GravaHiveMaquinaDeTeste(pasta.ComBarra()));
        EmCalculo = 0;
        ResultadosCarregados = 0;
        FatorZoom = 1;
        programa = std::make_unique<Programa>();
        programa->EsperaSplash = 0;
        ASSERT_EQ(programa->Inicia({QStringLiteral("drox2002")}), 0);
        // Over the window's own layer dialog, which the start-up installs.
        InstalaEscolhaLayersDXF(&camadas);
        Janela().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Janela()));
        tamanhoInicial = Janela().size();
        rede = pasta.Arquivo("rede.PRJ");
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
        // A copy cut short: the read fails with its message.
        danificada = pasta.Arquivo("danificada.PRJ");
        const auto tamanho = std::filesystem::file_size(rede);
        std::filesystem::copy_file(rede, danificada);
        std::filesystem::resize_file(danificada, tamanho / 2);
        DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
        PrefixoResultados = AlinhaPrefixo("SIM");
        foto = pasta.Arquivo("foto.png");
        QImage imagem(400, 300, QImage::Format_RGB32);
        imagem.fill(Qt::green);
        ASSERT_TRUE(imagem.save(QString::fromStdString(foto)));
    }
    void TearDown() override
    {
        EncerraComandosEmCurso();
        FechaJanela();
        programa.reset();
        ZeraRede();
        ResultadosCarregados = 0;
        RedeAlterada = 0;
        ArquivoRede.clear();
    }
    void FechaJanela()
    {
        if (programa && Janela().isVisible()) {
            Janela().SaidaAutorizada = true;
            Janela().close();
        }
    }
    frpr& Janela() { return *programa->Janela(); }
    bool Habilitado(const char* menu) { return Janela().MenuHabilitado(menu); }
    // A click on the entry: nothing when it is off, as for the user.
    void Clica(const char* menu) { Janela().Acao(QString::fromUtf8(menu))->trigger(); }

    // "Não" to the save question, when the network is changed and it will be asked.
    void NaoSalva()
    {
        if (RedeAlterada) dialogos.roteiro.Responde(Resposta::Nao);
    }
    // The network read from its file, in the plan view.
    void LeRede()
    {
        RedeAlterada = 0;
        dialogos.roteiro.Responde(ArquivoEscolhido{rede, 1});
        Clica("mnarqle");
        ASSERT_EQ(ArquivoRede, rede);
        dialogos.roteiro.Limpa();
    }
    void Calcula()
    {
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
        FechaJanelaCalculo();
        ASSERT_NE(ResultadosCarregados, 0);
    }
    void MostraAba(int aba)
    {
        AbaAtual = static_cast<int16_t>(aba);
        Clica("mnplan");
        ASSERT_EQ(SemBrancos(ComandoPlanta), CodigosAbas[aba]);
    }
    // A picture chosen for a new network or under this one, waiting for its points.
    void IniciaImagem(bool soImagem)
    {
        alteradaAntesDoComando = RedeAlterada;
        NaoSalva();
        dialogos.roteiro.Responde(ArquivoEscolhido{foto, 1});
        Clica(soImagem ? "mnimgfundo" : "mnarqnovoimage");
        ASSERT_NE(MarcandoPontos, 0);
    }
    // A river drawn from an empty spot of the plan and ended with Esc.
    void DesenhaRio()
    {
        if (VistaEmExibicao() != VistaJanela::Planta || ComandoEmCurso()) return;
        IniciaRio();
        ASSERT_FALSE(HasFatalFailure());
        Esc();
        ASSERT_FALSE(EdicaoBloqueada);
    }
    // Esc, where the keyboard is.
    void Esc()
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : &Janela(), Qt::Key_Escape);
    }
    // A picking just started waits for its points alone: the first click is its own.
    void PickingSemModosVista()
    {
        if (!MarcandoPontos) return;
        EXPECT_EQ(VistaPlanta.ModoPan, 0);
        EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
    }
    // "Área de trabalho...": the grid step typed anew and OK, or Cancela.
    void AreaDeTrabalho(bool ok)
    {
        QTimer::singleShot(0, [ok] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (!ok) return d->reject();
            const auto caixas = d->findChildren<QLineEdit*>();
            caixas.at(2)->setText(QStringLiteral("123"));
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) b->click();
        });
        dialogos.roteiro.Responde(Resposta::Sim);  // a picture under the plan goes
        Clica("mnoparea");
    }
    // The run from a sheet or the plan, closed as its window closes it.
    void Rodada(DesfechoCalculo desfecho)
    {
        if (!Habilitado("mndimen")) return;
        MostraVista(VistaJanela::Calculo);
        InvalidaResultados();
        const std::string idf = DiretorioIDF;
        if (desfecho == DesfechoCalculo::Falhou) DiretorioIDF = pasta.ComBarra() + "semidf/";
        CalculoParado = desfecho == DesfechoCalculo::Cancelado ? -1 : 0;
        EXPECT_EQ(ExecutaRodada(false).Desfecho, desfecho);
        DiretorioIDF = idf;
        FechaJanelaCalculo();
    }
    // A click on the next tab of the sheets on show.
    void OutraAba()
    {
        if (VistaEmExibicao() != VistaJanela::Planilha) return;
        QTabBar* abas = PainelDasPlanilhas()->Abas();
        const int outra = (abas->currentIndex() + 1) % abas->count();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(outra).center());
        ASSERT_EQ(SemBrancos(ComandoPlanta), CodigosAbas[outra]);
    }
    // "Novo" on a changed network, its save question turned down.
    void NovoRecusado(Fecho fecho)
    {
        RedeAlterada = -1;
        AtualizaMenus();
        const Retrato antes = Retrata();
        {
            FechaCaixaReal usuario(fecho);
            Clica("mnarqnovo");
        }
        // A picking ends whatever the answer; nothing else changes.
        if (!picking) EXPECT_TRUE(Retrata() == antes);
    }
    Retrato Retrata()
    {
        Retrato r{VistaEmExibicao(), ComandoPlanta, ArquivoRede, RedeAlterada, ResultadosCarregados, NumNos,
                  NumBacias, NumTrechosMarcados, FatorZoom, VistaPlanta.ModoJanelaZoom, VistaPlanta.ModoPan,
                  MarcandoPontos, Janela().Painel(4)->text(), {}};
        for (const QAction* a : Janela().findChildren<QAction*>()) r.acoes.push_back(a->isEnabled());
        return r;
    }
    EstadoDoComando Comando() const
    {
        return {EdicaoBloqueada, TrechosBloqueados, ElasticoAtivo, AreaAberta, NoEmArraste, ModoDeslocaTrecho,
                NumPontosDesloca, MarcandoPontos, NumPontosMarcados, VistaPlanta.ModoJanelaZoom, VistaPlanta.ModoPan,
                VistaPlanta.PanPontoInicial, ModoTrabalho, BaciaDaArea, NumNos, NumBacias, NumVerticesArea,
                NumTrechosMarcados, programa->Janela()->Painel(4)->text()};
    }
    // A command holds the plan's clicks.
    static bool ComandoEmCurso()
    {
        return EdicaoBloqueada || ModoDeslocaTrecho || MarcandoPontos || VistaPlanta.ModoJanelaZoom
            || VistaPlanta.ModoPan;
    }
    // What a cell left under way ends, as the user would end it.
    void EncerraComandosEmCurso()
    {
        alteradaAntesDoComando.reset();
        comandoMudaARede = false;
        if (NoEmArraste) TrataMouseUpPlanta(1, 0, 0, 0);
        if (AreaAberta) EncerraGestoAposFalha();
        if (ModoDeslocaTrecho != 0) EncerraDeslocaTrechoAposFalha();
        EncerraModosVista();
        TerminaRioEmTracado();
        LimpaEstadoDaPlanta();
        ModoTrabalho = ModoRios;
        Janela().MostraModo(ModoRios);
    }
    // A spot of the plan with no node or reach label on it, nor `dx` twips to
    // its left, nor below that.
    std::pair<float, float> PontoLivre(float dx = 400)
    {
        const float z = FatorZoom;
        const auto livre = [z](float x, float y) {
            return ProcuraNoNoPonto(x, y, z) == 0 && ProcuraBaciaNoPonto(x, y, z) == 0;
        };
        for (float yy = 600; yy < VistaPlanta.AlturaDesenho * z; yy += 300)
            for (float xx = 1000; xx < VistaPlanta.LarguraDesenho * z; xx += 300)
                if (livre(xx, yy) && livre(xx - dx, yy) && livre(xx - dx / 2, yy + dx)) return {xx, yy};
        ADD_FAILURE() << "no free spot on the plan";
        return {0, 0};
    }
    // A river started on an empty spot, its first reach drawn, the rubber line still on.
    void IniciaRio()
    {
        alteradaAntesDoComando = RedeAlterada;
        comandoMudaARede = true;  // its first reach is drawn
        const auto [x, y] = PontoLivre();
        for (const auto& [botao, dx] : {std::pair{2, 0.0f}, std::pair{1, -400.0f}}) {
            TrataMouseDownPlanta(static_cast<int16_t>(botao), 0, x + dx, y);
            TrataMouseUpPlanta(static_cast<int16_t>(botao), 0, x + dx, y);
        }
        ASSERT_TRUE(EdicaoBloqueada);
    }
    // The basins' mode from its button, reach 1 chosen, an outline of two vertices open.
    void IniciaContorno()
    {
        Janela().BotaoModo(2)->trigger();
        ASSERT_EQ(ModoTrabalho, ModoBacias);
        const float z = FatorZoom;
        TrataMouseDownPlanta(1, 2, Bacias[1].XRotulo * z, Bacias[1].YRotulo * z);
        ASSERT_EQ(BaciaDaArea, 1);
        alteradaAntesDoComando = RedeAlterada;  // the choice of the basin is done; the outline begins
        const auto [x, y] = PontoLivre();
        for (const auto& [botao, dx] : {std::pair{2, 0.0f}, std::pair{1, -400.0f}}) {
            TrataMouseDownPlanta(static_cast<int16_t>(botao), 0, x + dx, y);
            TrataMouseUpPlanta(static_cast<int16_t>(botao), 0, x + dx, y);
        }
        ASSERT_NE(AreaAberta, 0);
        ASSERT_TRUE(EdicaoBloqueada);
    }
    // Node 1 pressed and moved, the button still held.
    void IniciaArraste()
    {
        alteradaAntesDoComando = RedeAlterada;
        PlantaDesenhada();  // the plan drawn, as the user sees it before pressing
        const float z = FatorZoom;
        TrataMouseDownPlanta(1, 0, Nos[1].XPlanta * z, Nos[1].YPlanta * z);
        TrataMouseMovePlanta(1, 0, Nos[1].XPlanta * z + 300, Nos[1].YPlanta * z + 300);
        ASSERT_EQ(NoEmArraste, 1);
        ASSERT_TRUE(EdicaoBloqueada);
    }
    // A right click through the plan's widget on node 1.
    void CliqueDireitoNoNo1()
    {
        VisorPlanta* v = Janela().Planta();
        const double z = FatorZoom;
        const QPoint p(static_cast<int>((Nos[1].XPlanta * z + v->EsquerdaPicBase()) / 15.0),
                       static_cast<int>((Nos[1].YPlanta * z + v->TopoPicBase()) / 15.0));
        QTest::mouseClick(v, Qt::RightButton, {}, p);
    }
    // The pixel of the plan widget at picture point (x, y), twips.
    QPoint PixelDaPlanta(float x, float y)
    {
        VisorPlanta* v = Janela().Planta();
        return {static_cast<int>((x + v->EsquerdaPicBase()) / 15.0), static_cast<int>((y + v->TopoPicBase()) / 15.0)};
    }
    static int16_t CodigoDoBotao(Qt::MouseButton b)
    {
        return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4;
    }
    // One button pressed and released through the plan's widget on an empty
    // spot, as the user clicks: it goes to the command under way; a gesture
    // held by another button takes no part of it.
    void CliqueNaPlanta(Qt::MouseButton botao)
    {
        if (VistaEmExibicao() != VistaJanela::Planta) return;
        const bool emCurso = ComandoEmCurso();
        const int16_t preso = BotaoQueSeguraAPlanta();
        const bool deOutro = preso != 0 && preso != CodigoDoBotao(botao);
        const EstadoDoComando antes = Comando();
        const auto [x, y] = PontoLivre();
        FechaDialogos usuario;
        dialogos.roteiro.Responde(Resposta::Ok);  // the offset's prompt for its second point
        QTest::mousePress(Janela().Planta(), botao, {}, PixelDaPlanta(x, y));
        QTest::mouseRelease(Janela().Planta(), botao, {}, PixelDaPlanta(x, y));
        if (deOutro) EXPECT_TRUE(Comando() == antes) << "another button's click reached the gesture";
        EXPECT_EQ(BotaoQueSeguraAPlanta(), deOutro ? preso : int16_t{0});
        if (emCurso)
            for (const std::string& aberto : usuario.abertos)
                EXPECT_TRUE(aberto != "PropNosSarj" && aberto != "PropTrechoSarj") << aberto;
    }
    // The release of each button not held, with no press before it: nothing starts or ends.
    void SolturasSemPressao()
    {
        if (VistaEmExibicao() != VistaJanela::Planta) return;
        const float zoom = FatorZoom;
        const auto [x, y] = PontoLivre();
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (BotaoQueSeguraAPlanta() != CodigoDoBotao(b))
                QTest::mouseRelease(Janela().Planta(), b, {}, PixelDaPlanta(x, y));
        EXPECT_EQ(FatorZoom, zoom);
    }
    // The close request, as a window manager's close box sends it, the save
    // question answered `resposta`. The command under way ends first as the
    // user can end it; the question comes exactly when the network then
    // stands changed; "Sim" writes a file with no lone node and no open
    // outline, "Não" writes nothing, "Cancelar" keeps the program open.
    void PedeFechar(Resposta resposta)
    {
        if (VistaEmExibicao() == VistaJanela::Calculo) return;
        const bool emCurso = ComandoEmCurso();
        const bool muda = emCurso ? alteradaAntesDoComando.value_or(RedeAlterada) != 0 || comandoMudaARede
                                  : RedeAlterada != 0;
        const auto bytes = [this] {
            std::ifstream f(rede, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        const std::string antes = bytes();
        dialogos.roteiro.Limpa();
        if (muda) dialogos.roteiro.Responde(resposta);
        Janela().close();
        const auto textos = dialogos.roteiro.Textos();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), "Salva rede atual?"), muda ? 1 : 0);
        const bool fechou = !Janela().isVisible();
        EXPECT_EQ(fechou, !muda || resposta != Resposta::Cancela);
        // Closed or kept open, nothing is left under way: the user asked to close.
        EXPECT_FALSE(ComandoEmCurso());
        EXPECT_EQ(NoEmArraste, 0);
        EXPECT_EQ(AreaAberta, 0);
        EXPECT_EQ(ElasticoAtivo, 0);
        if (!muda || resposta != Resposta::Sim) {
            EXPECT_TRUE(bytes() == antes) << "the file was written";
        } else {
            // The file reopens whole: every node on a reach, every outline closed.
            const auto lido = PreparaArquivoRede(rede);
            ASSERT_TRUE(lido);
            const TipoRedePreparada& r = lido->Rede;
            EXPECT_EQ(r.NumNos, NumNos);
            EXPECT_EQ(r.NumBacias, NumBacias);
            for (int n = 1; n <= r.NumNos; ++n) {
                bool ligado = false;
                for (int t = 1; t <= r.NumBacias && !ligado; ++t)
                    ligado = r.Bacias[t].NoInicial == n || r.Bacias[t].NoFinal == n;
                EXPECT_TRUE(ligado) << "lone node " << n;
            }
            EXPECT_EQ(r.NumArestas, r.NumVertices) << "an outline left open";
            // The next cells start from the example as it was.
            std::ofstream(rede, std::ios::binary | std::ios::trunc) << antes;
        }
        if (fechou) {
            Janela().show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Janela()));
        }
    }
    // A shortcut as the keyboard delivers it to the main window.
    void Atalho(Qt::Key tecla, Qt::KeyboardModifiers teclas)
    {
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(Janela().windowHandle(), tipo, tecla, teclas);
    }
    // "Lê DXF de ruas" through the window's own layer dialog, closed by `fecha`.
    void DXFRecusadoNasCamadas(const std::function<void(FrmLayer&)>& fecha)
    {
        EscolhaLayersQt dialogoReal;
        InstalaEscolhaLayersDXF(&dialogoReal);
        const Retrato antes = Retrata();
        {
            FechaDialogos usuario([&fecha](QDialog& d) {
                if (auto* camadas = qobject_cast<FrmLayer*>(&d)) fecha(*camadas);
            });
            dialogos.roteiro.Responde(ArquivoEscolhido{std::string(DROX_DADOS_TESTE) + "/dxf/r12.dxf", 1});
            Clica("mnarqDXFruas");
        }
        InstalaEscolhaLayersDXF(&camadas);
        EXPECT_EQ(TemDXFRuas, 0);
        EXPECT_TRUE(Retrata() == antes);
    }

    // Reach 1 marked and "Desloca trecho" started.
    void IniciaDesloca()
    {
        alteradaAntesDoComando = RedeAlterada;
        MarcaTrecho(1);
        dialogos.roteiro.Responde(Resposta::Ok);
        Clica("mnTreOffset");
        ASSERT_NE(ModoDeslocaTrecho, 0);
        // Its clicks are its own: no zoom window or pan waits before it.
        EXPECT_EQ(VistaPlanta.ModoJanelaZoom, 0);
        EXPECT_EQ(VistaPlanta.ModoPan, 0);
    }
    // The offset's two clicks beside reach 1 and its distance.
    void ConcluiDesloca()
    {
        const TipoNo& no = Nos[Bacias[1].NoInicial];
        dialogos.roteiro.Responde(Resposta::Ok);
        dialogos.roteiro.Responde(std::string("10"));
        for (const float dy : {0.0f, 300.0f}) {
            TrataMouseDownPlanta(1, 0, no.XPlanta + 1, no.YPlanta + dy + 1);
            TrataMouseUpPlanta(1, 0, no.XPlanta + 1, no.YPlanta + dy + 1);
        }
    }

    // The picture's left (top) and where its bar puts it, in twips.
    double Posicao(bool horizontal)
    {
        const VisorPlanta* v = Janela().Planta();
        return horizontal ? v->EsquerdaPicBase() : v->TopoPicBase();
    }
    double Sobra(bool horizontal)
    {
        const VisorPlanta* v = Janela().Planta();
        return horizontal ? v->LarguraPicBase() - v->width() * 15.0 : v->AlturaPicBase() - v->height() * 15.0;
    }
    double PosicaoDaBarra(bool horizontal)
    {
        const QScrollBar* b = horizontal ? Janela().BarraH() : Janela().BarraV();
        return PosicaoPelaBarra(Sobra(horizontal), 0, b->value());
    }
    // The scroll bars show where the plan is (to half a step: pan places it
    // to the twip) and are held while pan's clicks place it; pan's entry is
    // on exactly when they show. The elevation panels and the logo look as
    // the entries they run are.
    void ConfereBarrasEPaineis()
    {
        frpr& j = Janela();
        for (int i = 1; i <= 3; ++i) {
            const char* entrada = NomeDoMenu(EntradasPaineisCota[i - 1]);
            EXPECT_EQ(j.Painel(i)->isEnabled(), Habilitado(entrada)) << entrada;
        }
        EXPECT_EQ(j.Logo()->isEnabled(), Habilitado("mnCred"));
        if (VistaEmExibicao() == VistaJanela::Planilha) return;  // the sheet lies over the bars
        const bool barras = !j.BarraH()->isHidden() || !j.BarraV()->isHidden();
        if (Habilitado("mnzoom")) {
            EXPECT_EQ(Habilitado("mnzoompan"), barras);
        }
        for (const bool horizontal : {true, false}) {
            const QScrollBar* b = horizontal ? j.BarraH() : j.BarraV();
            EXPECT_EQ(b->isEnabled(), VistaPlanta.ModoPan == 0);
            if (b->isHidden()) continue;
            EXPECT_NEAR(Posicao(horizontal), PosicaoDaBarra(horizontal), Sobra(horizontal) * 0.005 + 0.5);
        }
    }
    // Each bar on show clicked on its arrow and its thumb dragged: while pan's
    // clicks place the plan they hold; everywhere else the plan follows them.
    void MexeNasBarras()
    {
        if (VistaEmExibicao() == VistaJanela::Planilha) return;
        // A plan larger than its viewport has a bar to take.
        EXPECT_EQ(!Janela().BarraH()->isHidden() || !Janela().BarraV()->isHidden(), PlantaMaiorQueJanela());
        for (const bool horizontal : {true, false}) {
            QScrollBar& b = *(horizontal ? Janela().BarraH() : Janela().BarraV());
            if (b.isHidden()) continue;
            SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
            const int valor = b.value();
            const double posicao = Posicao(horizontal);
            ClicaSetaDaBarra(b);
            ArrastaCursorDaBarra(b, 25);
            if (VistaPlanta.ModoPan) {
                EXPECT_EQ(b.value(), valor);
                EXPECT_EQ(Posicao(horizontal), posicao);
                continue;
            }
            if (valor < b.maximum()) {
                EXPECT_GT(b.value(), valor);
            }
            EXPECT_DOUBLE_EQ(Posicao(horizontal), PosicaoDaBarra(horizontal));
        }
    }
    // Spot heights beside every node and contours across the network, loaded
    // as the user loads them: the three elevation entries come on.
    void CarregaDesenhosDeCotas()
    {
        const auto g = [](int codigo, const std::string& valor) {
            return std::to_string(codigo) + "\n" + valor + "\n";
        };
        const auto n = [](double v) { return QString::number(v, 'f', 3).toStdString(); };
        std::string grupos;
        for (int i = 1; i <= NumNos; ++i) {
            const double e = Nos[i].CoordE / 100.0, nn = Nos[i].CoordN / 100.0;
            grupos += g(0, "TEXT") + g(8, "COTAS") + g(10, n(e + 3.6)) + g(20, n(nn)) + g(30, "0") + g(40, "1")
                + g(1, "812.34");
            grupos += g(0, "LINE") + g(8, "CURVAS") + g(10, n(e - 50)) + g(20, n(nn + 20)) + g(30, "800")
                + g(11, n(e + 50)) + g(21, n(nn + 20)) + g(31, "800");
        }
        const std::string arquivo = pasta.Arquivo("cotas.dxf");
        std::ofstream(arquivo) << g(0, "SECTION") + g(2, "ENTITIES") + grupos + g(0, "ENDSEC") + g(0, "EOF");
        for (const char* entrada : {"mnarqdxfpto", "mnarqdxf"}) {
            FechaDialogos resumo;
            dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
            Clica(entrada);
        }
        dialogos.roteiro.Limpa();
        ASSERT_NE(TemDXFPontosCotados, 0);
        ASSERT_NE(TemDXFTopografia, 0);
    }
    // An elevation entry is on while its drawing is loaded (a new network
    // forgets them) and no command holds the menus: each panel is drawn as
    // its entry is, and comes back with it when Esc ends a river.
    void PaineisDasCotas()
    {
        const auto confere = [this] {
            const bool livre = !EdicaoBloqueada && ModoDeslocaTrecho == 0;
            for (int i = 1; i <= 3; ++i) {
                const bool desenho = (i == 3 ? TemDXFTopografia : TemDXFPontosCotados) != 0;
                EXPECT_EQ(Janela().Painel(i)->isEnabled(), livre && desenho) << "painel " << i;
            }
        };
        confere();
        Esc();
        confere();
    }
    // The ways of turning C+C (1) and PRX (2) on: their keys F6 and F7, their
    // menu entries, their status panels, and "Cálculo automático de cotas"
    // (Ctrl+S) answered from the keyboard.
    enum class PortaDoModo { Tecla, Entrada, Painel, Dialogo };
    void LigaModoPela(PortaDoModo porta, int16_t modo)
    {
        // A key reaches the window the user is working in.
        Janela().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Janela()));
        switch (porta) {
        case PortaDoModo::Tecla: Atalho(modo == 1 ? Qt::Key_F6 : Qt::Key_F7, Qt::NoModifier); break;
        case PortaDoModo::Entrada: Clica(modo == 1 ? "mnoposnap" : "mnopnearest"); break;
        case PortaDoModo::Painel: QTest::mouseClick(Janela().Painel(modo), Qt::LeftButton); break;
        case PortaDoModo::Dialogo: {
            // The mode's option chosen and Enter: the pointer stays where it rests.
            FechaDialogos usuario([modo](QDialog& d) {
                auto* opcao = d.findChild<QRadioButton*>(QStringLiteral("opCritTracado%1").arg(modo));
                if (!opcao) return;
                opcao->setChecked(true);
                QTest::keyClick(&d, Qt::Key_Return);
            });
            Atalho(Qt::Key_S, Qt::ControlModifier);
            break;
        }
        }
    }
    QPoint PixelDoNo(int no) { return PixelDaPlanta(Nos[no].XPlanta * FatorZoom, Nos[no].YPlanta * FatorZoom); }
    // Spot heights loaded, the pointer resting on a node, C+C or PRX turned
    // on by each of its ways, and a click there with no move: the node gets
    // what a click one pixel away gives, the spot height's elevation,
    // confirmed (and with C+C its place).
    void CliqueNoLugarAposCadaPortaDosModos()
    {
        if (VistaEmExibicao() != VistaJanela::Planta || ComandoEmCurso() || !Habilitado("mnopnearest")) return;
        VisorPlanta* v = Janela().Planta();
        int no = 0;  // a node on show, away from the viewport's edges
        for (int i = 1; i <= NumNos && no == 0; ++i)
            if (v->rect().adjusted(4, 4, -4, -4).contains(PixelDoNo(i))) no = i;
        ASSERT_NE(no, 0);
        const std::vector<TipoNo> nos(&Nos[1], &Nos[1] + NumNos);
        const std::vector<TipoBacia> trechos(&Bacias[1], &Bacias[1] + NumBacias);
        const auto restaura = [&] {
            for (int i = 1; i <= NumNos; ++i) Nos[i] = nos[static_cast<std::size_t>(i - 1)];
            for (int i = 1; i <= NumBacias; ++i) Bacias[i] = trechos[static_cast<std::size_t>(i - 1)];
        };
        for (const int16_t modo : {int16_t{1}, int16_t{2}}) {
            for (const PortaDoModo porta :
                 {PortaDoModo::Tecla, PortaDoModo::Entrada, PortaDoModo::Painel, PortaDoModo::Dialogo}) {
                const char* portas[] = {"tecla", "entrada do menu", "painel", "diálogo"};
                SCOPED_TRACE(std::string(modo == 1 ? "C+C" : "PRX") + " pela " + portas[static_cast<int>(porta)]);
                std::optional<TipoNo> umPixelAoLado;
                for (const int dx : {1, 0}) {
                    restaura();
                    AplicaModoEscolhido(0);
                    const QPoint sobreONo = PixelDoNo(no);
                    QTest::mouseMove(v, sobreONo);
                    LigaModoPela(porta, modo);
                    ASSERT_EQ(ModoCotaAutomatica, modo);
                    const QPoint p = sobreONo + QPoint(dx, 0);
                    if (dx != 0) QTest::mouseMove(v, p);
                    QTest::mousePress(v, Qt::LeftButton, {}, p);
                    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
                    EXPECT_EQ(Nos[no].CotaConfirmada, -1) << (dx ? "um pixel ao lado" : "no lugar");
                    EXPECT_FLOAT_EQ(Nos[no].CotaTerreno, 812.34f) << (dx ? "um pixel ao lado" : "no lugar");
                    if (umPixelAoLado) {
                        EXPECT_TRUE(Nos[no] == *umPixelAoLado);
                    } else {
                        umPixelAoLado = Nos[no];
                    }
                }
            }
        }
        restaura();
    }
    // A node drag ended by `encerra` (Esc, the close request) with its button
    // still held: the node where it was pressed, no distance left, the plan
    // as a redraw shows it (no rubber line, no cover over the node's marks);
    // the button's release through the plan then drops nothing.
    void ArrasteEncerradoESoltura(const std::function<void()>& encerra)
    {
        const int16_t no = NoEmArraste;
        if (no == 0) return;  // the columns Esc and the close box take the other states
        const TipoNo antes = Nos[no];
        const QPoint solta = PixelDaPlanta(ElasticoXAtual, ElasticoYAtual);
        encerra();
        EXPECT_EQ(NoEmArraste, 0);
        EXPECT_EQ(ElasticoAtivo, 0);
        EXPECT_EQ(Janela().Painel(8)->text().toStdString(), "Dist: ");
        ConferePlantaComoRedesenhada();
        QTest::mouseRelease(Janela().Planta(), Qt::LeftButton, {}, solta);
        EXPECT_TRUE(Nos[no] == antes) << "the release dropped the node";
    }
    // A typed value waiting in a cell of a sheet with results, then
    // "Observações": the value goes in first and discards the results, so
    // the observations, which are theirs, do not open. The program has no
    // window of observations: a stand-in takes the command, and the
    // observations are given to the results by hand.
    void ObservacoesComCelulaEmEdicao()
    {
        if (VistaEmExibicao() != VistaJanela::Planilha || !ResultadosCarregados) return;
        if (SemBrancos(ComandoPlanta) != "BC") OutraAba();
        ASSERT_EQ(SemBrancos(ComandoPlanta), "BC");
        if (!comandosJanela) comandosJanela = std::make_unique<ComandosJanela>(Janela());
        ObservacoesSubstitutas observacoes(*comandosJanela);
        ExistemObservacoes = -1;
        AtualizaMenus();
        ASSERT_TRUE(Habilitado("mnopObs"));
        const int16_t cn = Bacias[LinhasTrechos[1]].CN == 76 ? int16_t{77} : int16_t{76};
        GradePlanilha* grade = PainelDasPlanilhas()->Grade();
        grade->setFocus();
        grade->AtivaCelula(8, 1);
        QTest::keyClick(grade, Qt::Key_7);
        auto* editor = grade->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, cn == 76 ? Qt::Key_6 : Qt::Key_7);
        ASSERT_EQ(editor->text().toStdString(), std::to_string(cn));
        Clica("mnopObs");
        EXPECT_EQ(observacoes.abertas, 0);
        EXPECT_EQ(Bacias[LinhasTrechos[1]].CN, cn);  // the value went in
        EXPECT_EQ(ResultadosCarregados, 0);
        ExistemObservacoes = 0;
    }

    // A press on an empty spot of the plan and a drag, the button still held:
    // the zoom window's rectangle is drawn, over the plan drawn as it was.
    void DesenhaRetanguloZoom()
    {
        PlantaDesenhada();
        const auto [x, y] = PontoLivre();
        QTest::mousePress(Janela().Planta(), Qt::LeftButton, {}, PixelDaPlanta(x, y));
        Arrasta(x, y);
        ASSERT_NE(VistaPlanta.FiguraNaPlanta, 0);
    }
    // The pointer moved from (x, y), picture twips, 40 pixels right and 30
    // down, by way of a pixel beside the start: the pointer may already be
    // where the moves end, and a move to where it is comes to nothing.
    void Arrasta(float x, float y)
    {
        QTest::mouseMove(Janela().Planta(), PixelDaPlanta(x + 15, y + 15));
        QTest::mouseMove(Janela().Planta(), PixelDaPlanta(x + 600, y + 450));
    }
    // Pan's first click on an empty spot and a move: its line follows the
    // pointer, over the plan drawn as it was.
    void DesenhaLinhaPan()
    {
        PlantaDesenhada();
        const auto [x, y] = PontoLivre();
        QTest::mouseClick(Janela().Planta(), Qt::LeftButton, {}, PixelDaPlanta(x, y));
        Arrasta(x, y);
        ASSERT_NE(VistaPlanta.PanPontoInicial, 0);
        ASSERT_NE(VistaPlanta.FiguraNaPlanta, 0);
    }
    // The plan as its widget shows it, once every pass asked for has drawn it.
    QImage PlantaDesenhada()
    {
        QTimer& passe = Janela().DrawTimer();
        const int intervalo = passe.interval();
        passe.setInterval(0);
        EXPECT_TRUE(QTest::qWaitFor([&passe] { return !passe.isActive(); }, 5000));
        passe.setInterval(intervalo);
        return Janela().Planta()->grab().toImage();
    }
    // A view command ended by any door leaves the plan as "Redesenha" draws
    // it: its rectangle or line goes with it.
    void ConferePlantaComoRedesenhada()
    {
        if (VistaEmExibicao() != VistaJanela::Planta) return;
        const QImage vista = PlantaDesenhada();
        SolicitaRedesenho(2);
        EXPECT_TRUE(PlantaDesenhada() == vista) << "the plan differs from its redraw";
    }

    // The window made smaller, as the user drags its corner or un-maximises
    // it: the largest viewport follows it pixel for pixel, the plan keeps its
    // place and zoom, and the viewport and its bars lie inside the window.
    void Redimensiona()
    {
        frpr& j = Janela();
        const VisorPlanta* v = j.Planta();
        // A plan scrolled away from its corner, where its bars allow.
        for (QScrollBar* b : {j.BarraH(), j.BarraV()})
            if (!b->isHidden() && b->isEnabled()) b->setValue(60);
        const float zoom = FatorZoom;
        const double esquerda = v->EsquerdaPicBase(), topo = v->TopoPicBase();
        const int32_t larguraMax = VistaPlanta.LarguraMaxJanela, alturaMax = VistaPlanta.AlturaMaxJanela;
        const QSize antes = j.size();
        j.resize(antes.width() - 300, antes.height() - 200);
        ASSERT_EQ(j.size(), QSize(antes.width() - 300, antes.height() - 200));
        EXPECT_EQ(VistaPlanta.LarguraMaxJanela, larguraMax - 300 * 15);
        EXPECT_EQ(VistaPlanta.AlturaMaxJanela, alturaMax - 200 * 15);
        EXPECT_EQ(FatorZoom, zoom);
        const double larguraJanela = v->width() * 15.0, alturaJanela = v->height() * 15.0;
        EXPECT_DOUBLE_EQ(v->EsquerdaPicBase(), std::clamp(esquerda, larguraJanela - v->LarguraPicBase(), 0.0));
        EXPECT_DOUBLE_EQ(v->TopoPicBase(), std::clamp(topo, alturaJanela - v->AlturaPicBase(), 0.0));
        ConfereViewportNaJanela();
    }
    // The viewport is the plan up to the largest viewport, and it, its bars
    // and the sheet panel over them lie inside the window's plan area.
    void ConfereViewportNaJanela()
    {
        frpr& j = Janela();
        const VisorPlanta* v = j.Planta();
        const QRect area = j.centralWidget()->rect();
        EXPECT_EQ(v->width(), static_cast<int>(std::lround(std::min(v->LarguraPicBase(), double(VistaPlanta.LarguraMaxJanela)) / 15)));
        EXPECT_EQ(v->height(), static_cast<int>(std::lround(std::min(v->AlturaPicBase(), double(VistaPlanta.AlturaMaxJanela)) / 15)));
        for (const QWidget* w : {static_cast<const QWidget*>(v), static_cast<const QWidget*>(j.BarraH()),
                                 static_cast<const QWidget*>(j.BarraV()),
                                 static_cast<const QWidget*>(j.findChild<QWidget*>(QStringLiteral("pnbaseplan")))})
            if (!w->isHidden()) {
                EXPECT_TRUE(area.contains(w->geometry())) << w->objectName().toStdString();
            }
    }
    // After a resize: a zoom in fits the new window, Pan takes a plan larger
    // than the viewport, and "Ajuste máximo" fits the plan to the new window.
    void ZoomPanEAjusteAposRedimensionar()
    {
        Redimensiona();
        ASSERT_FALSE(HasFatalFailure());
        if (Habilitado("mnzoomin")) {
            Clica("mnzoomin");
            ConfereViewportNaJanela();
        }
        if (Habilitado("mnzoompan")) {
            Clica("mnzoompan");
            EXPECT_NE(VistaPlanta.ModoPan, 0);
            EXPECT_TRUE(!Janela().BarraH()->isHidden() || !Janela().BarraV()->isHidden());
            ConfereJanela();
            Esc();
        }
        const bool desenhos = TemDXFTopografia || TemDXFRuas || TemDXFPontosCotados;
        if (Habilitado("mnzoomaj") && (!desenhos || !ImagemFundoProjeto.empty())) {
            Clica("mnzoomaj");
            const double w = VistaPlanta.LarguraImagemFundo, h = VistaPlanta.AlturaImagemFundo;
            EXPECT_NEAR(std::max(w / VistaPlanta.LarguraMaxJanela, h / VistaPlanta.AlturaMaxJanela), 1.0, 1e-5);
            EXPECT_FALSE(PlantaMaiorQueJanela());
            ConfereViewportNaJanela();
        }
    }

    // The one check of the window against the view it shows.
    void ConfereJanela()
    {
        frpr& j = Janela();
        const VistaJanela vista = VistaEmExibicao();
        const std::string codigo = SemBrancos(ComandoPlanta);
        const bool painel = PainelDasPlanilhas()->Abas()->isVisible();
        EXPECT_EQ(EmCalculo != 0, vista == VistaJanela::Calculo);
        if (vista == VistaJanela::Planilha) {
            EXPECT_TRUE(painel);
            ASSERT_TRUE(AbaAtual >= 0 && AbaAtual <= 5);
            EXPECT_EQ(codigo, CodigosAbas[AbaAtual]);
            EXPECT_EQ(PlanTrechoNo.Codigo, codigo);
            for (const char* m : {"mntracado", "mnarqSalvaXLS", "mnarqVisualizar"}) EXPECT_TRUE(Habilitado(m)) << m;
            for (const char* m : {"mnoptr", "mnzoomsem", "mnzoomredraw", "mnplan"}) EXPECT_FALSE(Habilitado(m)) << m;
        } else {
            EXPECT_FALSE(painel);
            EXPECT_EQ(codigo, "");
            for (const char* m : {"mntracado", "mnarqSalvaXLS", "mnarqVisualizar"}) EXPECT_FALSE(Habilitado(m)) << m;
        }
        // Every entry as the one rule gives it for the state; an entry with no
        // command stays off.
        const TipoMenusLigados regra = MenusDoEstado(EstadoDaJanela());
        for (std::size_t i = 0; i < NumMenus; ++i) {
            const char* nome = NomesMenusUsados[i];
            const QAction* a = j.Acao(QString::fromUtf8(nome));
            if (!a) continue;
            const auto comando = ComandoDoNome(nome);
            const bool disponivel = !comando || ComandoDisponivel(*comando);
            EXPECT_EQ(a->isEnabled(), regra.Ligado[i] && disponivel) << nome;
        }
        EXPECT_EQ(j.findChild<QToolBar*>(QStringLiteral("ToolbarPylse"))->isEnabled(), regra.BarraModos);
        EXPECT_EQ(j.BotaoModo(1)->isChecked(), ModoTrabalho == ModoRios);
        EXPECT_EQ(j.BotaoModo(2)->isChecked(), ModoTrabalho == ModoBacias);
        // The view's own commands wait only on the plan, pan only over a plan
        // larger than its viewport, and with its prompt on show.
        if (vista != VistaJanela::Planta) EXPECT_FALSE(VistaPlanta.ModoPan || VistaPlanta.ModoJanelaZoom);
        if (VistaPlanta.ModoPan) {
            EXPECT_TRUE(!j.BarraH()->isHidden() || !j.BarraV()->isHidden());
            EXPECT_EQ(j.Painel(4)->text().toStdString(), TextoDoComandoEmCurso());
            EXPECT_FALSE(TextoDoComandoEmCurso().empty());
        }
        for (const EntradaEBotao& p : Pares) EXPECT_EQ(Habilitado(p.menu), j.BotaoHabilitado(p.botao)) << p.menu;
        ConfereBarrasEPaineis();
        // The distance panel holds a number only while a line from a known
        // point follows the pointer: a river, an outline, a node drag.
        if (!ElasticoAtivo && !AreaAberta) {
            const std::string dist = j.Painel(8)->text().toStdString();
            EXPECT_TRUE(std::none_of(dist.begin(), dist.end(), [](char c) { return c >= '0' && c <= '9'; }))
                << dist;
        }
        // A picking takes the plan's clicks the offset would wait for.
        if (MarcandoPontos) {
            EXPECT_FALSE(Habilitado("mnTreOffset"));
        }
        // The offset, a river, an outline and a node drag hold their menus until they end.
        if (ModoDeslocaTrecho != 0) return;
        const bool livre = !EdicaoBloqueada;
        if (livre && vista == VistaJanela::Planta && !VistaPlanta.ModoJanelaZoom && !VistaPlanta.ModoPan) {
            for (const char* m : {"mnoptr", "mnzoomsem", "mnzoomredraw"}) EXPECT_TRUE(Habilitado(m)) << m;
        }
        EXPECT_EQ(Habilitado("mnarqSalvaDXF"), livre && vista == VistaJanela::Planta && ResultadosCarregados != 0);
        int marcados = 0;
        for (int i = 1; i <= NumBacias; ++i)
            if (Bacias[i].Marcado) ++marcados;
        EXPECT_EQ(NumTrechosMarcados, marcados);
        for (const char* m : {"mnTreErase", "mnTreMark"})
            if (Habilitado(m)) {
                EXPECT_GT(marcados, 0) << m;
            }
        for (const char* m : {"mnTreOffset", "mnTreDivide"})
            if (Habilitado(m)) {
                EXPECT_EQ(marcados, 1) << m;
            }
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    EscolhaTodas camadas;
    std::unique_ptr<Programa> programa;
    std::unique_ptr<ComandosJanela> comandosJanela;  // the window's executor, under a stand-in
    std::string rede, danificada, foto;
    bool picking = false;  // the cell's row has a picture waiting for its points
    QSize tamanhoInicial;  // the window as the program opened it
    // The changed flag as the row's command under way began, and whether that
    // command has already changed the network (a river with its first reach).
    std::optional<int16_t> alteradaAntesDoComando;
    bool comandoMudaARede = false;
};

struct Linha {
    const char* nome;
    std::function<void(VistaJanelaTeste&)> prepara;  // after the network is read, in the plan view
    bool picking = false;
    // The zoom rectangle, pan's line or a drag's rubber lines are drawn (a
    // drag also covers its node's marks): whatever ends its command erases them.
    bool figura = false;
};

// The view a command ends in, when its entry was on; with the entry off
// nothing happens and the view stays.
enum class Fim { Mantem, MesmaVista, Planta, Planilha };

struct Coluna {
    const char* nome;
    std::function<void(VistaJanelaTeste&)> comando;
    Fim fim;
    const char* entrada = nullptr;  // the entry the command goes through; none: always reachable
    bool porta = false;             // an input from outside the menus: a command under way stays whole
    std::function<void(VistaJanelaTeste&)> antes = {};  // after the read, before the row's state
};

const std::vector<Linha>& Linhas()
{
    static const std::vector<Linha> linhas = {
        {"planta", [](VistaJanelaTeste&) {}},
        {"Bacias: características", [](VistaJanelaTeste& t) { t.MostraAba(0); }},
        {"Nós: características", [](VistaJanelaTeste& t) { t.MostraAba(3); }},
        {"planta com resultados", [](VistaJanelaTeste& t) { t.Calcula(); }},
        {"Resultados", [](VistaJanelaTeste& t) {
             t.Calcula();
             t.MostraAba(5);
         }},
        {"Desloca trecho em curso após a rodada", [](VistaJanelaTeste& t) {
             t.Calcula();
             t.IniciaDesloca();
         }},
        {"rede alterada", [](VistaJanelaTeste& t) {
             RegistraAlteracaoRede();
             t.Clica("mnzoomredraw");
         }},
        {"planta ampliada", [](VistaJanelaTeste& t) { t.Clica("mnzoomin"); }},
        {"imagem de rede nova à espera dos pontos", [](VistaJanelaTeste& t) { t.IniciaImagem(false); }, true},
        {"janela de zoom em curso", [](VistaJanelaTeste& t) { t.Clica("mnzoomjan"); }},
        {"pan em curso", [](VistaJanelaTeste& t) {
             t.Clica("mnzoomin");
             t.Clica("mnzoompan");
         }},
        {"janela de zoom com o retângulo desenhado", [](VistaJanelaTeste& t) {
             t.Clica("mnzoomjan");
             t.DesenhaRetanguloZoom();
         }, false, true},
        {"pan com a linha desenhada", [](VistaJanelaTeste& t) {
             t.Clica("mnzoomin");
             t.Clica("mnzoompan");
             t.DesenhaLinhaPan();
         }, false, true},
        {"rio em curso", [](VistaJanelaTeste& t) { t.IniciaRio(); }},
        {"contorno de bacia em curso", [](VistaJanelaTeste& t) { t.IniciaContorno(); }},
        {"nó sendo arrastado", [](VistaJanelaTeste& t) { t.IniciaArraste(); }, false, true},
        {"imagem de fundo à espera dos pontos", [](VistaJanelaTeste& t) { t.IniciaImagem(true); }, true},
        {"trecho marcado e imagem de fundo à espera dos pontos", [](VistaJanelaTeste& t) {
             MarcaTrecho(1);
             t.IniciaImagem(true);
             ASSERT_EQ(NumTrechosMarcados, 1);
         }, true},
        // Zoomed in, and smaller than the viewport still: nothing to pan.
        {"imagem pequena ajustada à janela à espera dos pontos", [](VistaJanelaTeste& t) {
             t.IniciaImagem(false);
             t.Clica("mnzoomaj");
             ASSERT_GT(FatorZoom, 1.0f);
         }, true},
    };
    return linhas;
}

const std::vector<Coluna>& Colunas()
{
    using D = DesfechoCalculo;
    static const std::vector<Coluna> colunas = {
        {"Lê… arquivo danificado", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.danificada, 1});
             t.Clica("mnarqle");
         }, Fim::Mantem},
        {"arquivo recente danificado", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             IncluiArquivoRecente(t.danificada);
             ExecutaComando(Comando::mnarqlast1);
         }, Fim::Mantem},
        {"Lê… a rede", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.rede, 1});
             t.Clica("mnarqle");
         }, Fim::Planta, "mnarqle"},
        {"Novo", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.Clica("mnarqnovo");
         }, Fim::Planta, "mnarqnovo"},
        {"Novo, Cancelar na pergunta", [](VistaJanelaTeste& t) { t.NovoRecusado(Fecho::Cancelar); }, Fim::Mantem},
        {"Novo, Esc na pergunta", [](VistaJanelaTeste& t) { t.NovoRecusado(Fecho::Esc); }, Fim::Mantem},
        {"Novo, caixa de fechar da pergunta", [](VistaJanelaTeste& t) { t.NovoRecusado(Fecho::CaixaDeFechar); },
         Fim::Mantem},
        {"Traçado", [](VistaJanelaTeste& t) { t.Clica("mntracado"); }, Fim::Planta, "mntracado"},
        {"Planilhas", [](VistaJanelaTeste& t) { t.Clica("mnplan"); }, Fim::Planilha, "mnplan"},
        {"outra aba da planilha", [](VistaJanelaTeste& t) { t.OutraAba(); }, Fim::MesmaVista},
        {"Lê DXF de ruas", [](VistaJanelaTeste& t) {
             t.dialogos.roteiro.Responde(ArquivoEscolhido{std::string(DROX_DADOS_TESTE) + "/dxf/r12.dxf", 1});
             t.Clica("mnarqDXFruas");
         }, Fim::Planta, "mnarqDXFruas"},
        {"Recalcular Cotas que muda uma cota", [](VistaJanelaTeste&) {
             Nos[1].CotaConfirmada = -1;
             RecalculaCotasDosNos(true, CriterioCurvas);
         }, Fim::Planta},
        {"Desloca trecho", [](VistaJanelaTeste& t) {
             if (ModoDeslocaTrecho == 0) {
                 // An outline or a node drag holds the reaches: nothing marks one under it.
                 if (VistaEmExibicao() != VistaJanela::Planta || MarcandoPontos || TrechosBloqueados) return;
                 t.IniciaDesloca();
             }
             t.ConcluiDesloca();
         }, Fim::Mantem},
        {"rio terminado com Esc", [](VistaJanelaTeste& t) { t.DesenhaRio(); }, Fim::Mantem},
        {"Zoom in", [](VistaJanelaTeste& t) { t.Clica("mnzoomin"); }, Fim::Mantem},
        {"Zoom out", [](VistaJanelaTeste& t) { t.Clica("mnzoomout"); }, Fim::Mantem},
        {"Sem zoom", [](VistaJanelaTeste& t) { t.Clica("mnzoomsem"); }, Fim::Mantem},
        {"Último zoom", [](VistaJanelaTeste& t) { t.Clica("mnzoomult"); }, Fim::Mantem},
        {"Janela", [](VistaJanelaTeste& t) { t.Clica("mnzoomjan"); }, Fim::Mantem},
        {"Pan", [](VistaJanelaTeste& t) { t.Clica("mnzoompan"); }, Fim::Mantem},
        {"Ajuste máximo", [](VistaJanelaTeste& t) { t.Clica("mnzoomaj"); }, Fim::Mantem},
        {"Esc", [](VistaJanelaTeste& t) { t.Esc(); }, Fim::Mantem},
        {"Novo com imagem", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.foto, 1});
             t.Clica("mnarqnovoimage");
             t.PickingSemModosVista();
         }, Fim::Planta, "mnarqnovoimage"},
        {"Imagem de fundo", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.foto, 1});
             t.Clica("mnimgfundo");
             t.PickingSemModosVista();
         }, Fim::Planta, "mnimgfundo"},
        {"Imagem de fundo, Esc na escolha do arquivo", [](VistaJanelaTeste& t) {
             t.NaoSalva();
             t.Clica("mnimgfundo");
         },
         Fim::Mantem},
        {"Área de trabalho, OK com mudança", [](VistaJanelaTeste& t) { t.AreaDeTrabalho(true); }, Fim::Planta,
         "mnoparea"},
        {"Área de trabalho, Cancela", [](VistaJanelaTeste& t) { t.AreaDeTrabalho(false); }, Fim::Mantem},
        {"camadas do DXF: Cancela", [](VistaJanelaTeste& t) {
             t.DXFRecusadoNasCamadas([](FrmLayer& d) { d.Botao("bt_cancela")->click(); });
         }, Fim::Mantem},
        {"camadas do DXF: Esc", [](VistaJanelaTeste& t) {
             t.DXFRecusadoNasCamadas([](FrmLayer& d) { QTest::keyClick(&d, Qt::Key_Escape); });
         }, Fim::Mantem},
        {"camadas do DXF: caixa de fechar", [](VistaJanelaTeste& t) {
             t.DXFRecusadoNasCamadas([](FrmLayer& d) { d.close(); });
         }, Fim::Mantem},
        // The doors other than the menus: each runs its command by the rule
        // and leaves a command under way whole.
        {"barra de modos: Hidrografia", [](VistaJanelaTeste& t) { t.Janela().BotaoModo(1)->trigger(); },
         Fim::Mantem, nullptr, true},
        {"barra de modos: Bacia Hidrográfica", [](VistaJanelaTeste& t) { t.Janela().BotaoModo(2)->trigger(); },
         Fim::Mantem, nullptr, true},
        {"barra de modos: Definições Gerais", [](VistaJanelaTeste& t) {
             const bool ligado = t.Janela().BarraModo()->isEnabled() && t.Habilitado("mnParamPylse");
             FechaDialogos usuario;
             t.Janela().BotaoModo(4)->trigger();
             EXPECT_EQ(usuario.abertos.size(), ligado ? 1u : 0u);
         }, Fim::MesmaVista, nullptr, true},
        {"logotipo", [](VistaJanelaTeste& t) {
             const bool ligado = t.Habilitado("mnCred");
             FechaDialogos usuario;
             QTest::mouseClick(t.Janela().Logo(), Qt::LeftButton);
             EXPECT_EQ(usuario.abertos.size(), ligado ? 1u : 0u);
         }, Fim::Mantem, nullptr, true},
        {"painéis C+C, PRX e INT", [](VistaJanelaTeste& t) {
             // No drawing is loaded: their entries are off, whatever the panels show.
             const int16_t modo = ModoCotaAutomatica;
             for (int i = 1; i <= 3; ++i) {
                 t.Janela().Painel(i)->setEnabled(true);
                 QTest::mouseClick(t.Janela().Painel(i), Qt::LeftButton);
             }
             EXPECT_EQ(ModoCotaAutomatica, modo);
         }, Fim::Mantem, nullptr, true},
        {"Ctrl+I", [](VistaJanelaTeste& t) { t.Atalho(Qt::Key_I, Qt::ControlModifier); }, Fim::Mantem, nullptr,
         true},
        {"clique direito no nó 1", [](VistaJanelaTeste& t) {
             if (VistaEmExibicao() != VistaJanela::Planta) return;
             const bool emCurso = VistaJanelaTeste::ComandoEmCurso();
             FechaDialogos usuario;
             t.dialogos.roteiro.Responde(Resposta::Ok);  // the offset's prompt for its second point
             t.CliqueDireitoNoNo1();
             if (emCurso)
                 for (const std::string& aberto : usuario.abertos)
                     EXPECT_TRUE(aberto != "PropNosSarj" && aberto != "PropTrechoSarj") << aberto;
         }, Fim::Mantem},
        // Each mouse button and the close box respect a command under way.
        {"botão esquerdo na planta", [](VistaJanelaTeste& t) { t.CliqueNaPlanta(Qt::LeftButton); }, Fim::Mantem},
        {"botão direito na planta", [](VistaJanelaTeste& t) { t.CliqueNaPlanta(Qt::RightButton); }, Fim::Mantem},
        {"botão do meio na planta", [](VistaJanelaTeste& t) { t.CliqueNaPlanta(Qt::MiddleButton); }, Fim::Mantem},
        {"soltura sem pressão na planta", [](VistaJanelaTeste& t) { t.SolturasSemPressao(); }, Fim::Mantem, nullptr,
         true},
        {"caixa de fechar: Sim", [](VistaJanelaTeste& t) { t.PedeFechar(Resposta::Sim); }, Fim::MesmaVista},
        {"caixa de fechar: Não", [](VistaJanelaTeste& t) { t.PedeFechar(Resposta::Nao); }, Fim::MesmaVista},
        {"caixa de fechar: Cancelar", [](VistaJanelaTeste& t) { t.PedeFechar(Resposta::Cancela); },
         Fim::MesmaVista},
        {"Definições Gerais pela barra, duração sem aplicar", [](VistaJanelaTeste& t) {
             // A network never saved, unchanged: "Salva" has nothing to write.
             ArquivoRede.clear();
             RedeAlterada = 0;
             AtualizaMenus();
             const bool ligado = ComandoLigado(Comando::ID_DG);
             FechaDialogos usuario([](QDialog& d) {
                 auto* dg = qobject_cast<DefGerais*>(&d);
                 if (!dg) return;
                 dg->Duracheck()->setChecked(false);
                 dg->TextDurChuva()->setText(QStringLiteral("7,5"));
                 dg->BtnOkCanc(0)->click();
             });
             t.Janela().BotaoModo(4)->trigger();
             EXPECT_EQ(usuario.abertos.size(), ligado ? 1u : 0u);
             if (ligado) {
                 EXPECT_NE(RedeAlterada, 0);
                 EXPECT_TRUE(t.Habilitado("mnarqSalva"));
             }
         }, Fim::MesmaVista},
        {"célula editada numa rede sem arquivo", [](VistaJanelaTeste& t) {
             if (SemBrancos(ComandoPlanta) != "BC") return;
             ArquivoRede.clear();
             RedeAlterada = 0;
             AtualizaMenus();
             ASSERT_FALSE(t.Habilitado("mnarqSalva"));
             const int16_t cn = Bacias[LinhasTrechos[1]].CN == 76 ? int16_t{77} : int16_t{76};
             EXPECT_TRUE(ConfirmaTextoDaCelula(8, 1, std::to_string(cn)));
             EXPECT_TRUE(t.Habilitado("mnarqSalva"));
         }, Fim::Mantem},
        {"Localizar e outra aba", [](VistaJanelaTeste& t) {
             if (VistaEmExibicao() != VistaJanela::Planilha) return;
             t.dialogos.roteiro.Responde(std::string("1"));
             t.Clica("mnopLocaliza");
             ASSERT_TRUE(t.Habilitado("mnopLocprox"));
             t.OutraAba();
             EXPECT_FALSE(t.Habilitado("mnopLocprox"));
         }, Fim::MesmaVista},
        {"janela redimensionada", [](VistaJanelaTeste& t) { t.Redimensiona(); }, Fim::Mantem, nullptr, true},
        {"janela redimensionada, então Zoom in, Pan e Ajuste máximo",
         [](VistaJanelaTeste& t) { t.ZoomPanEAjusteAposRedimensionar(); }, Fim::Mantem},
        {"barras de rolagem: seta e cursor, na planta ampliada", [](VistaJanelaTeste& t) { t.MexeNasBarras(); },
         Fim::Mantem, nullptr, true, [](VistaJanelaTeste& t) { t.Clica("mnzoomin"); }},
        {"painéis C+C, PRX e INT com os desenhos de cotas", [](VistaJanelaTeste& t) { t.PaineisDasCotas(); },
         Fim::Mantem, nullptr, false, [](VistaJanelaTeste& t) { t.CarregaDesenhosDeCotas(); }},
        {"C+C e PRX por cada porta, clique no nó sem mover", [](VistaJanelaTeste& t) {
             t.CliqueNoLugarAposCadaPortaDosModos();
         }, Fim::Mantem, nullptr, false, [](VistaJanelaTeste& t) { t.CarregaDesenhosDeCotas(); }},
        {"nó arrastado: Esc com o botão preso, depois a soltura", [](VistaJanelaTeste& t) {
             t.ArrasteEncerradoESoltura([&t] { t.Esc(); });
         }, Fim::Mantem},
        {"nó arrastado: caixa de fechar na rede alterada, Cancelar, depois a soltura", [](VistaJanelaTeste& t) {
             t.ArrasteEncerradoESoltura([&t] {
                 // Changed, so that the question comes and Cancelar keeps the program open.
                 RegistraAlteracaoRede();
                 t.alteradaAntesDoComando = RedeAlterada;
                 t.PedeFechar(Resposta::Cancela);
             });
         }, Fim::MesmaVista},
        {"Observações com uma célula em edição", [](VistaJanelaTeste& t) { t.ObservacoesComCelulaEmEdicao(); },
         Fim::MesmaVista},
        {"rodada concluída", [](VistaJanelaTeste& t) { t.Rodada(D::Concluido); }, Fim::Planta, "mndimen"},
        {"rodada que falha", [](VistaJanelaTeste& t) { t.Rodada(D::Falhou); }, Fim::Planta, "mndimen"},
        {"rodada cancelada", [](VistaJanelaTeste& t) { t.Rodada(D::Cancelado); }, Fim::Planta, "mndimen"},
    };
    return colunas;
}

class VistaJanelaTabela : public VistaJanelaTeste, public ::testing::WithParamInterface<std::size_t> {};

// One row of the table: each command from that state.
TEST_P(VistaJanelaTabela, CadaComandoDeixaAJanelaComoARegraDiz)
{
    const Linha& l = Linhas()[GetParam()];
    picking = l.picking;
    for (const Coluna& c : Colunas()) {
        SCOPED_TRACE(std::string(l.nome) + " / " + c.nome);
        // Each cell from a window fresh from a read at its first size; a command still open is ended first.
        EncerraComandosEmCurso();
        if (Janela().size() != tamanhoInicial) Janela().resize(tamanhoInicial);
        Clica("mntracado");
        LeRede();
        ASSERT_FALSE(HasFatalFailure());
        if (c.antes) c.antes(*this);
        ASSERT_FALSE(HasFatalFailure());
        l.prepara(*this);
        ASSERT_FALSE(HasFatalFailure());
        ConfereJanela();
        const VistaJanela antes = VistaEmExibicao();
        const std::string codigoAntes = ComandoPlanta;
        const bool ligada = !c.entrada || Habilitado(c.entrada);
        const bool emCurso = ComandoEmCurso();
        const EstadoDoComando comandoAntes = Comando();
        dialogos.roteiro.Limpa();
        c.comando(*this);
        ConfereJanela();
        if (c.porta && emCurso) EXPECT_TRUE(Comando() == comandoAntes) << "the command under way was touched";
        if (l.figura && !VistaPlanta.ModoJanelaZoom && !VistaPlanta.ModoPan && !NoEmArraste)
            ConferePlantaComoRedesenhada();
        const Fim fim = ligada ? c.fim : Fim::Mantem;
        if (fim == Fim::Mantem || fim == Fim::MesmaVista) {
            EXPECT_EQ(VistaEmExibicao(), antes);
            if (fim == Fim::Mantem) EXPECT_EQ(ComandoPlanta, codigoAntes);
        } else {
            EXPECT_EQ(VistaEmExibicao(), fim == Fim::Planta ? VistaJanela::Planta : VistaJanela::Planilha);
        }
        dialogos.roteiro.Limpa();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, VistaJanelaTabela, ::testing::Range(std::size_t{0}, Linhas().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "linha" + std::to_string(info.param);
                         });

// A river that has only its first node (a right click on an empty spot of
// the plan) and the close box: the river ends as Esc ends it, the lone node
// goes, nothing changed is left, so the program closes without asking and
// the file stays as it was.
TEST_F(VistaJanelaTeste, CaixaDeFecharNoRioDeUmNoFechaSemPerguntar)
{
    LeRede();
    const int16_t nos = NumNos;
    const auto [x, y] = PontoLivre();
    QTest::mouseClick(Janela().Planta(), Qt::RightButton, {}, PixelDaPlanta(x, y));
    ASSERT_NE(ElasticoAtivo, 0);
    ASSERT_EQ(NumNos, nos + 1);
    ASSERT_NE(RedeAlterada, 0) << "the first node marks the network while the river is drawn";
    const auto tamanho = std::filesystem::file_size(rede);
    Janela().close();
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_FALSE(Janela().isVisible());
    EXPECT_EQ(NumNos, nos);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(std::filesystem::file_size(rede), tamanho);
}

// A read that fails while a sheet is shown leaves the sheet live: a CN typed
// afterwards reaches the network and stays there on the way back.
TEST_F(VistaJanelaTeste, PlanilhaContinuaVivaAposLeituraQueFalha)
{
    LeRede();
    MostraAba(0);
    dialogos.roteiro.Responde(ArquivoEscolhido{danificada, 1});
    Clica("mnarqle");
    ASSERT_EQ(ArquivoRede, rede);
    ASSERT_FALSE(dialogos.roteiro.Textos().empty());  // the read error, told
    int linha = 0;
    for (int k = 1; k <= LinhasTrechos.Tamanho(); ++k)
        if (LinhasTrechos[k] == 1) linha = k;
    ASSERT_NE(linha, 0);
    const int16_t cn = Bacias[1].CN == 76 ? int16_t{77} : int16_t{76};
    EXPECT_TRUE(ConfirmaTextoDaCelula(8, linha, std::to_string(cn)));
    EXPECT_EQ(Bacias[1].CN, cn);
    EXPECT_NE(RedeAlterada, 0);
    Clica("mntracado");
    MostraAba(0);
    EXPECT_EQ(PlanTrechoNo.Texto(8, linha), std::to_string(cn));
    EXPECT_EQ(Bacias[1].CN, cn);
}

} // namespace
