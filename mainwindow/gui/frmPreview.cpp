/*
 * Runs a modal, borderless, maximized print preview whose pages a PintorPaginas paints on a
 * high-resolution printer. Construction places the four buttons in a row at twip positions turned
 * into pixels, plus a hidden preview widget; the first show calls Ativa, which renders and counts
 * the pages, maximizes the window and reveals the preview under the buttons. Every page move, by
 * button or by PageDown/PageUp caught in the event filter, goes through MostraPagina, and
 * MostraEstado sets the buttons' enabled state and the caption from the current page and the
 * count.
 */
#include "mainwindow/gui/frmPreview.h"

#include "base/TransformacoesPlanta.h"
#include "base/gui/PecasDialogo.h"
#include "mainwindow/AjustePagina.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int AlturaBotoes_tw = 375;
constexpr int TopoPreview_tw = 360;

// Rounds to the nearest pixel: at 15 twips per pixel, 375 gives (375 + 7) / 15 = 25.
int Px(int twips) { return (twips + TwipsPorPixel / 2) / TwipsPorPixel; }

} // namespace

frmPreview::frmPreview(PintorPaginas& pintor, std::function<void()> aoImprimir, QWidget* pai)
    : QDialog(pai), pintor_(pintor), aoImprimir_(std::move(aoImprimir)), impressora_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(Texto("Página 1"));
    const auto botao = [this](const char* texto, int esquerda, int largura) {
        auto* b = new QPushButton(Texto(texto), this);
        b->setGeometry(Px(esquerda), 0, Px(largura), Px(AlturaBotoes_tw));
        b->setAutoDefault(false);
        return b;
    };
    cmdVolta_ = botao("&< Volta", 0, 1215);
    cmdAvanca_ = botao("Avança &>", 1320, 1215);
    cmdImprime_ = botao("&Imprime", 3600, 1335);
    cmdFecha_ = botao("&Fecha", 5040, 1455);
    cmdAvanca_->setDefault(true);
    planPreview_ = new QPrintPreviewWidget(&impressora_, this);
    // A 1x1 placeholder until Ativa knows the window's real size.
    planPreview_->setGeometry(0, Px(TopoPreview_tw), 1, 1);
    planPreview_->hide();
    planPreview_->installEventFilter(this);
    // Each preview refresh asks the painter to draw every page onto the printer the widget hands
    // over.
    connect(planPreview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { pintor_.Pinta(*p); });
    connect(planPreview_, &QPrintPreviewWidget::previewChanged, this, [this] {
        // Changes that arrive before Ativa has counted the pages are ignored.
        if (numPaginas_ > 0) MostraEstado(false);
    });
    connect(cmdAvanca_, &QPushButton::clicked, this, &frmPreview::Avanca);
    connect(cmdVolta_, &QPushButton::clicked, this, &frmPreview::Volta);
    connect(cmdImprime_, &QPushButton::clicked, this, [this] {
        if (aoImprimir_) aoImprimir_();
        // Focus returns to the preview so PageUp/PageDown keep reaching the event filter.
        planPreview_->setFocus();
    });
    connect(cmdFecha_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPreview::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Ativa runs on the first show; a document counted at zero pages runs it again on every show.
    if (numPaginas_ == 0) Ativa();
}

void frmPreview::Ativa()
{
    planPreview_->updatePreview();
    // The page count is clamped to fit the int16_t field.
    numPaginas_ = static_cast<int16_t>(std::clamp(planPreview_->pageCount(), 0, 32767));
    // The screen's whole work area first: a desktop without a window manager
    // leaves the maximized state unanswered.
    if (const QScreen* tela = screen()) setGeometry(tela->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The preview fills the window below the button row.
    planPreview_->setGeometry(0, Px(TopoPreview_tw), width(), std::max(1, height() - cmdAvanca_->height()));
    planPreview_->show();
    MostraEstado(true);
    planPreview_->setFocus();
}

void frmPreview::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Any resize that leaves the maximized state puts it back.
    if (!(windowState() & Qt::WindowMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
    if (planPreview_->isVisible())
        planPreview_->setGeometry(0, Px(TopoPreview_tw), width(), std::max(1, height() - cmdAvanca_->height()));
}

void frmPreview::MostraPagina(int pagina)
{
    // A page outside the document is refused by the preview: the state
    // follows the page actually shown.
    planPreview_->setCurrentPage(pagina);
    MostraEstado(false);
    planPreview_->setFocus();
}

void frmPreview::MostraEstado(bool comTitulo)
{
    const EstadoPreview e = CalculaEstadoPreview(planPreview_->currentPage(), numPaginas_, comTitulo);
    cmdVolta_->setEnabled(e.volta);
    cmdAvanca_->setEnabled(e.avanca);
    setWindowTitle(QString::fromStdString(e.titulo));
}

void frmPreview::Avanca() { MostraPagina(planPreview_->currentPage() + 1); }
void frmPreview::Volta() { MostraPagina(planPreview_->currentPage() - 1); }

bool frmPreview::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only key presses on the preview are taken; everything else goes to the base class.
    if (objeto == planPreview_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_PageDown) {
            Avanca();
            return true;
        }
        if (tecla == Qt::Key_PageUp) {
            Volta();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void MostraPreview(PintorPaginas& pintor, std::function<void()> aoImprimir)
{
    // The dialog lives on the stack over the active window, and exec blocks until Fecha closes it.
    frmPreview preview(pintor, std::move(aoImprimir), QApplication::activeWindow());
    preview.exec();
}
