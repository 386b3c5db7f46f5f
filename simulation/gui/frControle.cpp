#include "simulation/gui/frControle.h"

#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "model/ArquivoResultados.h"
#include "base/GlobaisCalculo.h"
#include "base/TransformacoesPlanta.h"
#include "base/gui/PecasDialogo.h"
#include "simulation/AndamentoCalculo.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/RodadaCalculo.h"
#include "app/VerificaRedeSalva.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int LarguraJanela_tw = 5190;
constexpr int AlturaJanela_tw = 1365;
constexpr int MargemTela_tw = 240;
constexpr int IntervaloPisca_ms = 200;
constexpr int DiametroLuz_px = 22;

// A light of the window: a disc, dim when dark, bright with a highlight when lit.
QPixmap Luz(QColor cor, bool acesa)
{
    QPixmap p(DiametroLuz_px, DiametroLuz_px);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(acesa ? cor : cor.darker(300));
    pintor.drawEllipse(1, 1, DiametroLuz_px - 2, DiametroLuz_px - 2);
    if (acesa) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(255, 255, 255, 150));
        pintor.drawEllipse(6, 5, 6, 5);
    }
    return p;
}

// The pointer of a run: the hourglass until the click ends.
class CursorOcupado {
public:
    CursorOcupado() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QGuiApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

bool EntradaDoUsuario(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::Shortcut: case QEvent::Wheel:
    case QEvent::ContextMenu: case QEvent::TouchBegin: case QEvent::TouchUpdate: case QEvent::TouchEnd:
    case QEvent::TabletPress: case QEvent::TabletRelease: case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The window's turns while a run works: it paints and its timer ticks; of
// the user's input only what stops the run gets through (the cancel button,
// Esc, the close box). The rest is dropped, never kept for after the run.
class CedeDuranteRodada final : public QObject, public AndamentoCalculo {
public:
    explicit CedeDuranteRodada(QPushButton* cancela) : cancela_(cancela)
    {
        QCoreApplication::instance()->installEventFilter(this);
        InstalaAndamentoCalculo(this);
    }
    ~CedeDuranteRodada() override
    {
        InstalaAndamentoCalculo(nullptr);
        QCoreApplication::instance()->removeEventFilter(this);
    }
    CedeDuranteRodada(const CedeDuranteRodada&) = delete;
    CedeDuranteRodada& operator=(const CedeDuranteRodada&) = delete;

    void Cede() override { ProcessaEventos(Filtro::DeixaCancelar); }
    // At the end of the run: input that came since the last turn (while the
    // results file was written) is too late to stop it, and must not land on
    // what the window shows next.
    void DescartaEntrada() { ProcessaEventos(Filtro::DescartaTudo); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // Outside a turn (a step's message box is open) input goes where it is sent.
        if (filtro_ == Filtro::Nenhum || !alvo->isWidgetType()) return false;
        // A box opened inside a turn (the guard telling of an event that
        // failed) takes the user's answer.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != cancela_->window()) return false;
        if (filtro_ == Filtro::DescartaTudo) {
            // A close event dropped must also be refused, or the window closes anyway.
            if (evento->type() == QEvent::Close) evento->ignore();
            return evento->type() == QEvent::Close || EntradaDoUsuario(evento->type());
        }
        if (!EntradaDoUsuario(evento->type()) || alvo == cancela_) return false;
        const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease;
        return !(tecla && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape);
    }

private:
    enum class Filtro { Nenhum, DeixaCancelar, DescartaTudo };

    void ProcessaEventos(Filtro filtro)
    {
        filtro_ = filtro;
        QCoreApplication::processEvents();
        filtro_ = Filtro::Nenhum;
    }

    QPushButton* cancela_;
    Filtro filtro_ = Filtro::Nenhum;
};

} // namespace

frControle::frControle(QWidget* pai) : QDialog(pai)
{
    setWindowTitle(Texto("Cálculo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    vermelho_ = {Luz(Qt::red, false), Luz(Qt::red, true)};
    verde_ = {Luz(Qt::green, false), Luz(Qt::green, true)};

    auto* luzes = new QHBoxLayout;
    for (std::size_t i = 0; i < 2; ++i) {
        farol_[i] = new QLabel;
        farol_[i]->setObjectName(QStringLiteral("farol%1").arg(i));
        farol_[i]->setFixedSize(DiametroLuz_px, DiametroLuz_px);
        luzes->addWidget(farol_[i]);
    }
    labNomeRes_ = new QLabel;
    labNomeRes_->setObjectName(QStringLiteral("LabNomeRes"));
    auto* textos = new QVBoxLayout;
    textos->addWidget(new QLabel(Texto("Arquivo de Resultados:")));
    textos->addWidget(labNomeRes_);
    auto* moldura = new QFrame;
    moldura->setFrameShape(QFrame::StyledPanel);
    auto* dentro = new QHBoxLayout(moldura);
    dentro->addLayout(luzes);
    dentro->addSpacing(8);
    dentro->addLayout(textos, 1);

    btnDefGerais_ = new QPushButton(Texto("&Def. gerais"));
    botInicia_ = new QPushButton(Texto("&Iniciar"));
    botcancela_ = new QPushButton(Texto("&Cancelar"));
    for (QPushButton* b : {btnDefGerais_, botInicia_, botcancela_}) b->setAutoDefault(false);
    botInicia_->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnDefGerais_);
    botoes->addStretch();
    botoes->addWidget(botInicia_);
    botoes->addWidget(botcancela_);

    panMsg_ = new QLabel;
    panMsg_->setObjectName(QStringLiteral("PanMsg"));
    panMsg_->setWordWrap(true);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(moldura);
    tudo->addWidget(panMsg_);
    tudo->addLayout(botoes);
    setMinimumSize(LarguraJanela_tw / TwipsPorPixel, AlturaJanela_tw / TwipsPorPixel);

    calcTimer_.setInterval(IntervaloPisca_ms);
    connect(&calcTimer_, &QTimer::timeout, this, &frControle::Pisca);
    connect(btnDefGerais_, &QPushButton::clicked, this, [] { MostraDefinicoesGerais(); });
    connect(botInicia_, &QPushButton::clicked, this, &frControle::Inicia);
    connect(botcancela_, &QPushButton::clicked, this, &frControle::reject);

    // The load.
    CalculoParado = -1;
    panMsg_->clear();
    MostraDestinoResultados();
    AcendeVermelho(false);
    AcendeVerde(false);
}

void frControle::MostraDestinoResultados()
{
    StatusResultados = StatusIncompleto;
    labNomeRes_->setText(QString::fromStdString(TextoDestinoResultados(Janela().MenuMarcado("mnopgravares"))));
    labNomeRes_->repaint();
}

void frControle::AcendeVermelho(bool aceso)
{
    vermelhoAceso_ = aceso;
    farol_[0]->setPixmap(vermelho_[aceso ? 1 : 0]);
}

void frControle::AcendeVerde(bool aceso)
{
    verdeAceso_ = aceso;
    farol_[1]->setPixmap(verde_[aceso ? 1 : 0]);
}

void frControle::PintaAgora()
{
    for (QLabel* luz : farol_) luz->repaint();
    botcancela_->repaint();
}

void frControle::Pisca()
{
    if (CalculoParado != 0) {
        calcTimer_.stop();
        return;
    }
    AcendeVermelho(faseFarol_);
    faseFarol_ = !faseFarol_;
}

void frControle::Inicia()
{
    try {
        ExecutaClique();
    } catch (...) {
        // Whatever failed (no memory), the run is over: the window is as
        // after any failed run, and the guard above tells the failure.
        TerminaInterrompida();
        throw;
    }
}

void frControle::TerminaInterrompida() noexcept
{
    RodadaInterrompida();
    desfecho_ = DesfechoCalculo::Falhou;
    try {
        TerminaFalha();
    } catch (...) {
        // The button keeps "&Cancelar" from the run's start, and now closes the window.
    }
}

void frControle::ExecutaClique()
{
    CursorOcupado cursor;
    botInicia_->setEnabled(false);
    MostraDestinoResultados();
    panMsg_->clear();
    CalculoParado = 0;
    // From here the button stops the run, whatever the last run left on it,
    // the save question included.
    const QString legendaAntes = botcancela_->text();
    botcancela_->setText(Texto("&Cancelar"));
    AcendeVermelho(true);
    AcendeVerde(false);
    PintaAgora();
    if (!VerificaRedeSalva()) {
        CalculoParado = -1;
        // No run began: the button closes again, as it said before.
        botcancela_->setText(legendaAntes);
        botInicia_->setEnabled(true);
        return;
    }
    faseFarol_ = true;
    calcTimer_.start();
    TipoRodada rodada;
    {
        CedeDuranteRodada cede(botcancela_);
        rodada = ExecutaRodada(Janela().MenuMarcado("mnopgravares"));
        cede.DescartaEntrada();
    }
    desfecho_ = rodada.Desfecho;
    if (!rodada.NomeResultados.empty()) labNomeRes_->setText(QString::fromStdString(rodada.NomeResultados));
    // A cancelled run ends as a failed one: a new run needs a new window.
    if (rodada.Desfecho == DesfechoCalculo::Concluido) TerminaSucesso();
    else TerminaFalha();
    MostraAvisos(rodada.Avisos);
}

void frControle::MostraAvisos(const std::vector<MensagemCatalogo>& avisos)
{
    if (avisos.empty()) return;
    // The message line keeps them in the window once the box is closed.
    QStringList linhas;
    for (const MensagemCatalogo& a : avisos) linhas << QString::fromStdString(a.Texto());
    panMsg_->setText(linhas.join(QLatin1Char('\n')));
    // The window grows to show them, its bottom right corner where it was,
    // so that its buttons stay on the screen.
    const QPoint canto = frameGeometry().bottomRight();
    adjustSize();
    move(pos() + canto - frameGeometry().bottomRight());
    Mostra(MensagemAvisosDaRodada(avisos));
}

void frControle::TerminaFalha()
{
    // A new run needs a new window: "&Iniciar" stays off.
    botcancela_->setText(Texto("&Cancelar"));
    AcendeVerde(false);
}

void frControle::TerminaSucesso()
{
    calcTimer_.stop();
    AcendeVermelho(false);
    botcancela_->setText(Texto("O&k"));
    AcendeVerde(true);
    botInicia_->setEnabled(true);
}

void frControle::reject()
{
    // While a run goes on the button (Esc, the close box) stops it.
    if (CalculoParado == 0) {
        CalculoParado = -1;
        return;
    }
    QDialog::reject();
}

void frControle::done(int resultado)
{
    if (!fechada_) {
        fechada_ = true;
        calcTimer_.stop();
        try {
            FechaJanelaCalculo();
        } catch (...) {
            // The run state is left (its flags go first); the window closes all the same.
            QDialog::done(resultado);
            throw;
        }
    }
    QDialog::done(resultado);
}

namespace {

void MostraJanela()
{
    frControle janela(QApplication::activeWindow());
    janela.BotInicia()->setText(Texto("&Iniciar"));
    janela.adjustSize();
    if (const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = tela->geometry();
        const QSize tamanho = janela.frameGeometry().size();
        const int margem = MargemTela_tw / TwipsPorPixel;
        janela.move(area.right() + 1 - tamanho.width() - margem, area.bottom() + 1 - tamanho.height() - margem);
    }
    janela.exec();
}

} // namespace

void MostraJanelaCalculo()
{
    try {
        MostraJanela();
    } catch (...) {
        // The window never closed by its buttons: the main window leaves the run state all the same.
        if (EmCalculo) {
            try {
                FechaJanelaCalculo();
            } catch (...) {
                EmCalculo = 0;
            }
        }
        throw;
    }
}
