#include "base/gui/TamanhoDasAbas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// A tab's layout settles through posted layout requests, one level at a time.
void AssentaLeiautes()
{
    for (int i = 0; i < 8; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

class FixadorDeTamanho final : public QObject {
public:
    FixadorDeTamanho(QDialog& dialogo, QTabWidget& abas) : QObject(&dialogo), dialogo_(dialogo), abas_(abas)
    {
        dialogo.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == &dialogo_ && evento->type() == QEvent::Show) {
            dialogo_.removeEventFilter(this);
            Fixa();
            deleteLater();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Fixa()
    {
        QLayout* leiaute = dialogo_.layout();
        if (!leiaute) return;
        QSize maior = dialogo_.size();
        {
            const QSignalBlocker bloqueio(&abas_);
            const int atual = abas_.currentIndex();
            for (int i = 0; i < abas_.count(); ++i) {
                abas_.setCurrentIndex(i);
                AssentaLeiautes();
                maior = maior.expandedTo(dialogo_.sizeHint());
            }
            abas_.setCurrentIndex(atual);
        }
        // From here on the layout only places what the dialog holds: no
        // minimum it works out later lets the dialog shrink, nor grow.
        leiaute->setSizeConstraint(QLayout::SetNoConstraint);
        dialogo_.setFixedSize(maior);
        AssentaLeiautes();
    }

    QDialog& dialogo_;
    QTabWidget& abas_;
};

} // namespace

void FixaTamanhoPelasAbas(QDialog& dialogo, QTabWidget& abas) { new FixadorDeTamanho(dialogo, abas); }
