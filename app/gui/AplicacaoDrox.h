#pragma once
// The program's application object: every event the loop delivers goes
// through one guard, so that no exception of the program's code reaches the
// event loop (where it would end the program).

#include "app/GuardaComandos.h"

#include <QApplication>

class AplicacaoDrox final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receptor, QEvent* evento) override;
};

// What the guard says the user acted on, in the window's own words: a
// button's caption ("Iniciar"), else the caption of the dialog the widget
// lies in; empty otherwise (the message then names nothing). Never the
// program's names for its widgets.
std::string AlvoDoEvento(const QObject* receptor);

// AlvoDoEvento, or empty when even that cannot be made.
std::string AlvoDoEventoSemFalha(const QObject* receptor) noexcept;

// Delivers through `entrega`; an exception is handled as the command guard
// does (a dialog or sheet handler may have changed the tables part-way) and
// the event taken as not handled.
template <typename Entrega>
bool EntregaProtegida(const QObject* receptor, Entrega&& entrega)
{
    MarcaDoGuarda marca;
    try {
        return entrega();
    } catch (const std::exception& e) {
        TrataFalhaDoComando(AlvoDoEventoSemFalha(receptor), &e);
    } catch (...) {
        TrataFalhaDoComando(AlvoDoEventoSemFalha(receptor), nullptr);
    }
    return false;
}
