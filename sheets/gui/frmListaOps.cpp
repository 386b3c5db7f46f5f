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

// While the list is open, what the program's other windows receive: a key
// goes to the list's search (the list has not the keyboard yet, or the key
// was queued for the window below before it showed), its release and
// shortcut test go nowhere, and a click or the wheel closes the list
// without a pick, as a modal list would have taken them.
class DesvioParaLista final : public QObject {
public:
    explicit DesvioParaLista(frmListaOps& lista) : lista_(lista) { qApp->installEventFilter(this); }
    ~DesvioParaLista() override { qApp->removeEventFilter(this); }
    DesvioParaLista(const DesvioParaLista&) = delete;
    DesvioParaLista& operator=(const DesvioParaLista&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (!objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() == &lista_) return false;
        switch (evento->type()) {
        case QEvent::KeyPress: {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat(),
                            static_cast<quint16>(tecla->count()));
            QCoreApplication::sendEvent(lista_.ListaOps(), &copia);
            return true;
        }
        case QEvent::ShortcutOverride:
            // Taken as a plain key, so that no menu shortcut fires; the key
            // press that follows comes here.
            evento->accept();
            return true;
        case QEvent::KeyRelease: return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            lista_.reject();
            return true;
        default: return false;
        }
    }

private:
    frmListaOps& lista_;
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
