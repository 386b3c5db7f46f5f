#include "sheets/gui/frmListaOps.h"

#include "base/TransformacoesPlanta.h"
#include "sheets/ListasOpcoes.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A key that moves through the list: the item it reaches is the user's
// choice, whatever was typed before.
bool TeclaDeMovimento(int tecla)
{
    return tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown ||
           tecla == Qt::Key_Home || tecla == Qt::Key_End;
}

// The text a key types into the search: one printable character or more,
// no blank (Space picks), nothing for Ctrl or Alt chords.
QString TextoDaTecla(const QKeyEvent* evento)
{
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    const QString t = evento->text();
    if (t.isEmpty() || t == QStringLiteral(" ")) return {};
    for (const QChar c : t)
        if (!c.isPrint()) return {};
    return t;
}

// Input the user gives a window: while the list is open none of it reaches
// the program's other windows.
bool EntradaDoUsuario(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride: case QEvent::Shortcut:
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: case QEvent::Wheel: case QEvent::ContextMenu: case QEvent::InputMethod:
    case QEvent::TouchBegin: case QEvent::TouchUpdate: case QEvent::TouchEnd: case QEvent::TabletPress:
    case QEvent::TabletMove: case QEvent::TabletRelease: case QEvent::DragEnter: case QEvent::DragMove:
    case QEvent::Drop: case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The release of a click that closed the list: it goes nowhere, as its
// press did not, so no control acts on half a click. Gone at that release
// or at the next press.
class EngoleSoltura final : public QObject {
public:
    EngoleSoltura() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (!objeto->isWidgetType() || (tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonPress))
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return tipo == QEvent::MouseButtonRelease;
    }
};

// While the list is open the rest of the program takes no command, as under
// a modal list: a key addressed to another window goes to the list's search
// (the list has not the keyboard yet, or the key was queued for the window
// below before it showed); no shortcut fires, the list's own included, for a
// tool window's keys reach its parent's shortcuts; a click or the wheel on
// another window closes the list without a pick and goes no further; the
// other windows' close boxes do nothing. A modal box opened meanwhile is the
// exception: it takes its input, and the list, losing the focus, closes.
class DesvioParaLista final : public QObject {
public:
    explicit DesvioParaLista(frmListaOps& lista) : lista_(lista) { qApp->installEventFilter(this); }
    ~DesvioParaLista() override
    {
        qApp->removeEventFilter(this);
        if (soltaPendente_) new EngoleSoltura;
    }
    DesvioParaLista(const DesvioParaLista&) = delete;
    DesvioParaLista& operator=(const DesvioParaLista&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (!objeto->isWidgetType() || !EntradaDoUsuario(evento->type()) || QApplication::activeModalWidget())
            return false;
        if (evento->type() == QEvent::ShortcutOverride) {
            // Taken as a plain key; the key press that follows comes here or
            // to the list.
            evento->accept();
            return true;
        }
        if (static_cast<QWidget*>(objeto)->window() == &lista_) return false;
        switch (evento->type()) {
        case QEvent::KeyPress: {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat(),
                            static_cast<quint16>(tecla->count()));
            QCoreApplication::sendEvent(lista_.ListaOps(), &copia);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            soltaPendente_ = true;
            lista_.reject();
            return true;
        case QEvent::MouseButtonRelease:
            soltaPendente_ = false;
            return true;
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            lista_.reject();
            return true;
        case QEvent::Close:
            evento->ignore();
            return true;
        default: return true;
        }
    }

private:
    frmListaOps& lista_;
    bool soltaPendente_ = false;  // a click's press was taken, its release not yet
};

} // namespace

frmListaOps::frmListaOps(const std::string& titulo, const std::vector<std::string>& itens, int alturaListaTwips,
                         QWidget* pai, const QString& digitado)
    : QDialog(pai, Qt::Tool | Qt::WindowCloseButtonHint), itens_(itens), digitado_(digitado)
{
    setObjectName(QStringLiteral("frmListaOps"));
    setWindowTitle(QString::fromStdString(titulo));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("ListaOps"));
    QFont fonte = lista_->font();
    fonte.setBold(true);
    lista_->setFont(fonte);
    for (const std::string& item : itens) lista_->addItem(QString::fromStdString(item));
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(lista_);
    lista_->setFixedSize(LarguraListaOpcoesTwips / TwipsPorPixel, alturaListaTwips / TwipsPorPixel);
    setFixedSize(LarguraListaOpcoesTwips / TwipsPorPixel, (alturaListaTwips + MolduraListaOpcoesTwips) / TwipsPorPixel);
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::itemClicked, this, [this] {
        digitado_.clear();
        Escolhe();
    });
    if (!digitado_.isEmpty()) Procura();
}

bool frmListaOps::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int k = tecla->key();
        // A blank inside a name ("Res In Line") goes on with the search.
        if (k == Qt::Key_Space && !digitado_.isEmpty() &&
            ItemProcurado(itens_, (digitado_ + QLatin1Char(' ')).toStdString())) {
            digitado_ += QLatin1Char(' ');
            Procura();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            Escolhe();
            return true;
        }
        if (k == Qt::Key_Backspace) {
            digitado_.chop(1);
            Procura();
            return true;
        }
        if (TeclaDeMovimento(k)) {
            digitado_.clear();
            return QDialog::eventFilter(objeto, evento);
        }
        // Typed characters go to the list's own search, never to Qt's
        // type-ahead, which starts over after a pause.
        if (const QString t = TextoDaTecla(tecla); !t.isEmpty()) {
            digitado_ += t;
            Procura();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

int frmListaOps::Executa()
{
    QEventLoop laco;
    connect(this, &QDialog::finished, &laco, &QEventLoop::quit);
    const DesvioParaLista desvio(*this);
    show();
    raise();
    activateWindow();
    if (isVisible()) laco.exec(QEventLoop::DialogExec);
    return result();
}

// Focus gone elsewhere closes the list without a pick.
void frmListaOps::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) ativada_ = true;
    else if (ativada_ && isVisible()) reject();
}

void frmListaOps::Procura()
{
    const auto i = ItemProcurado(itens_, digitado_.toStdString());
    if (i) {
        lista_->setCurrentRow(static_cast<int>(*i));
        return;
    }
    lista_->clearSelection();
    lista_->setCurrentItem(nullptr);
}

// Only an item that begins with what was typed is written; without one the
// list stays open for the user to type on, move or leave.
void frmListaOps::Escolhe()
{
    const QListWidgetItem* item = lista_->currentItem();
    if (!item) return;
    const std::string texto = item->text().toStdString();
    if (!ItemComecaCom(texto, digitado_.toStdString())) return;
    escolha_ = texto;
    accept();
}
