/*
 * Sends every Qt event through the command guard, and names what the user acted on for its
 * messages: a button's caption, or else the title of the enclosing dialog, with the accelerator
 * marks removed.
 */
#include "app/gui/AplicacaoDrox.h"

#include <QAbstractButton>
#include <QDialog>
#include <QRegularExpression>

namespace {

// A caption as the user reads it: accelerator marks gone ("&&" is a plain "&").
QString SemAceleradores(QString texto)
{
    // Each "&" and the character after it become that character alone: "&&Salva" gives "&Salva",
    // and "&Iniciar" gives "Iniciar".
    static const QRegularExpression marca(QStringLiteral("&(.)"));
    return texto.replace(marca, QStringLiteral("\\1")).trimmed();
}

} // namespace

std::string AlvoDoEvento(const QObject* receptor)
{
    const auto* widget = qobject_cast<const QWidget*>(receptor);
    if (!widget) return {};
    QString texto;
    if (const auto* botao = qobject_cast<const QAbstractButton*>(widget)) texto = SemAceleradores(botao->text());
    if (texto.isEmpty() && qobject_cast<const QDialog*>(widget->window()))
        texto = SemAceleradores(widget->window()->windowTitle());
    return texto.toStdString();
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
