#include "app/gui/AplicacaoDrox.h"

std::string AlvoDoEvento(const QObject* receptor)
{
    if (!receptor) return "laço de eventos";
    std::string alvo = receptor->metaObject()->className();
    if (!receptor->objectName().isEmpty()) alvo += " " + receptor->objectName().toStdString();
    return alvo;
}

std::string AlvoDoEventoSemFalha(const QObject* receptor) noexcept
{
    try {
        return AlvoDoEvento(receptor);
    } catch (...) {
        return {};
    }
}

bool AplicacaoDrox::notify(QObject* receptor, QEvent* evento)
{
    return EntregaProtegida(receptor, [&] { return QApplication::notify(receptor, evento); });
}
