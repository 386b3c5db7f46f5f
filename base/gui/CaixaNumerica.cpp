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

class FiltroNumerico final : public QObject {
public:
    explicit FiltroNumerico(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, caixa_, [c = caixa_] { c->selectAll(); });
            return false;
        }
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // Keys without a character (arrows, Delete, Home) edit as usual.
        if (texto.size() != 1 || texto.at(0).unicode() > 255 || texto.at(0).unicode() == 8
            || texto.at(0).unicode() == 9)
            return false;
        int16_t codigo = static_cast<int16_t>(texto.at(0).unicode());
        const int16_t original = codigo;
        if (FiltraTeclaNumerica(codigo) == 0) return true;
        if (codigo == original) return false;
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
}

void CentraNaTela(QWidget* janela)
{
    janela->adjustSize();
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    janela->move(area.center() - janela->rect().center());
}
