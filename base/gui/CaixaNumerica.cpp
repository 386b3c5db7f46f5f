#include "base/gui/CaixaNumerica.h"

#include "base/FiltrosTecla.h"
#include "base/GlobaisApp.h"
#include "platform/Dialogos.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <optional>
#include <string>

namespace {

// Keys that command the dialog or the box rather than type into it: Enter
// presses the dialog's default button and Esc its cancel button, whichever box
// has the focus, and Ctrl+A selects the box's whole text.
bool TeclaDeComando(const QKeyEvent& tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return tecla.matches(QKeySequence::SelectAll);
    }
}

class FiltroSelecao final : public QObject {
public:
    explicit FiltroSelecao(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // After the click that gave the focus has placed the cursor.
        if (evento->type() == QEvent::FocusIn) QTimer::singleShot(0, caixa_, [c = caixa_] { c->selectAll(); });
        return false;
    }

private:
    QLineEdit* caixa_;
};

class FiltroNumerico final : public QObject {
public:
    explicit FiltroNumerico(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (TeclaDeComando(*tecla)) return false;
        const QString texto = tecla->text();
        // Keys without a character (arrows, Delete, Home) edit as usual.
        if (texto.size() != 1 || texto.at(0).unicode() > 255 || texto.at(0).unicode() == 8
            || texto.at(0).unicode() == 9)
            return false;
        int16_t codigo = static_cast<int16_t>(texto.at(0).unicode());
        const int16_t digitado = codigo;
        if (FiltraTeclaNumerica(codigo) == 0) return true;
        if (codigo == digitado) return false;
        caixa_->insert(QString::fromStdString(SeparadorDecimal));
        return true;
    }

private:
    QLineEdit* caixa_;
};

// A pasted text as the box takes it: through the paste filter, or nothing
// (with a beep) when the filter refuses it.
std::optional<QString> TextoColadoNaCaixa(const QString& colado)
{
    std::string texto = colado.toStdString();
    // A cell copied from a spreadsheet ends with a line break.
    if (texto.ends_with("\r\n")) texto.resize(texto.size() - 2);
    else if (texto.ends_with('\n') || texto.ends_with('\r')) texto.pop_back();
    const std::optional<std::string> filtrado = FiltraTextoColado(texto, SeparadorDecimal, SeparadorMilhar);
    if (!filtrado) {
        Bipe();
        return std::nullopt;
    }
    return QString::fromStdString(*filtrado);
}

void ColaNaCaixa(QLineEdit* caixa, QClipboard::Mode modo)
{
    if (const std::optional<QString> texto = TextoColadoNaCaixa(QGuiApplication::clipboard()->text(modo)))
        caixa->insert(*texto);
}

class FiltroColagem final : public QObject {
public:
    explicit FiltroColagem(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    // The box is touched only for the events a paste comes by: others, such
    // as the focus leaving while the box is being destroyed, pass untouched.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste) || !Editavel()) return false;
            ColaNaCaixa(caixa_, QClipboard::Clipboard);
            return true;
        case QEvent::ContextMenu:
            if (!Editavel()) return false;
            MostraMenu(static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection() || !Editavel())
                return false;
            caixa_->deselect();
            ColaNaCaixa(caixa_, QClipboard::Selection);
            return true;
        case QEvent::Drop: return Editavel() && Solta(static_cast<QDropEvent*>(evento));
        default: return false;
        }
    }

private:
    // Not while the filtered text goes on to the box itself.
    bool Editavel() const { return !reenviando_ && !caixa_->isReadOnly(); }
    // The box's own menu, its paste through the filter.
    void MostraMenu(const QPoint& onde)
    {
        QMenu* menu = caixa_->createStandardContextMenu();
        for (QAction* acao : menu->actions()) {
            const bool colar = QObject::disconnect(acao, SIGNAL(triggered()), caixa_, SLOT(paste())) ||
                               QObject::disconnect(acao, &QAction::triggered, caixa_, &QLineEdit::paste);
            if (colar)
                QObject::connect(acao, &QAction::triggered, caixa_, [c = caixa_] { ColaNaCaixa(c, QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(onde);
    }
    // A text dropped from elsewhere goes on to the box filtered; a move
    // within the box is the box's own.
    bool Solta(QDropEvent* evento)
    {
        if (!evento->mimeData()->hasText() || evento->source() == caixa_) return false;
        const std::optional<QString> texto = TextoColadoNaCaixa(evento->mimeData()->text());
        if (!texto) {
            evento->ignore();
            return true;
        }
        QMimeData filtrado;
        filtrado.setText(*texto);
        QDropEvent outro(evento->position(), evento->possibleActions(), &filtrado, evento->buttons(), evento->modifiers());
        outro.setDropAction(evento->dropAction());
        reenviando_ = true;
        QCoreApplication::sendEvent(caixa_, &outro);
        reenviando_ = false;
        evento->setDropAction(outro.dropAction());
        evento->setAccepted(outro.isAccepted());
        return true;
    }

    QLineEdit* caixa_;
    bool reenviando_ = false;
};

} // namespace

void TornaCaixaNumerica(QLineEdit* caixa)
{
    // Installed first, so that it sees what the key filter lets through.
    FiltraColagemNumerica(caixa);
    caixa->installEventFilter(new FiltroNumerico(caixa));
    SelecionaAoFocar(caixa);
}

void FiltraColagemNumerica(QLineEdit* caixa) { caixa->installEventFilter(new FiltroColagem(caixa)); }

void SelecionaAoFocar(QLineEdit* caixa) { caixa->installEventFilter(new FiltroSelecao(caixa)); }

void CentraNaTela(QWidget* janela)
{
    janela->adjustSize();
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    janela->move(area.center() - janela->rect().center());
}
