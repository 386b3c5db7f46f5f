/*
 * Waits by running Qt's event loop until the time is up, or sleeps the thread when no application
 * object exists.
 */
#include "base/Espera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

void AguardaSegundos(double segundos, bool aceitaEntrada)
{
    // A zero, negative or NaN wait returns at once.
    if (!(segundos > 0)) return;
    // Capped at one day and rounded up to whole milliseconds: 0.0004 s still waits 1 ms.
    const qint64 total = static_cast<qint64>(std::ceil(std::fmin(segundos, 86400.0) * 1000.0));
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(total));
        return;
    }
    QEventLoop::ProcessEventsFlags modo = QEventLoop::WaitForMoreEvents;
    if (!aceitaEntrada) modo |= QEventLoop::ExcludeUserInputEvents;
    QElapsedTimer relogio;
    relogio.start();
    // The timer wakes the loop when no other event comes before the end.
    QTimer despertador;
    despertador.setSingleShot(true);
    despertador.setTimerType(Qt::PreciseTimer);
    for (qint64 resta = total; resta > 0; resta = total - relogio.elapsed()) {
        // The timer restarts with the time left only after it has fired, so no processEvents call
        // blocks past the end.
        if (!despertador.isActive()) despertador.start(static_cast<int>(resta));
        QCoreApplication::processEvents(modo);
    }
}
