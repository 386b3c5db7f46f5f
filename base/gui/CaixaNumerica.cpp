#include "base/gui/CaixaNumerica.h"

#include "base/FiltrosTecla.h"
#include "base/GlobaisApp.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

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

} // namespace

void TornaCaixaNumerica(QLineEdit* caixa)
{
    caixa->installEventFilter(new FiltroNumerico(caixa));
    SelecionaAoFocar(caixa);
}

void SelecionaAoFocar(QLineEdit* caixa) { caixa->installEventFilter(new FiltroSelecao(caixa)); }

void CentraNaTela(QWidget* janela)
{
    janela->adjustSize();
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    janela->move(area.center() - janela->rect().center());
}
