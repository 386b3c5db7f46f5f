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

// What the guard says failed: the widget the event went to (its class and
// object name), or the event loop.
std::string AlvoDoEvento(const QObject* receptor);

// Delivers through `entrega`; an exception is reported and the event taken as
// not handled. No snapshot of the tables here (this runs for every event):
// the commands and clicks below keep theirs.
template <typename Entrega>
bool EntregaProtegida(const QObject* receptor, Entrega&& entrega)
{
    try {
        return entrega();
    } catch (const std::exception& e) {
        ComunicaFalha(AlvoDoEvento(receptor), &e);
    } catch (...) {
        ComunicaFalha(AlvoDoEvento(receptor), nullptr);
    }
    return false;
}
