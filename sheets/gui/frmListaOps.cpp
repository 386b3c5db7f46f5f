#include "sheets/gui/frmListaOps.h"

#include "base/TransformacoesPlanta.h"
#include "sheets/ListasOpcoes.h"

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
