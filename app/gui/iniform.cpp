/*
 * Builds the frameless start-up splash at a fixed size, centred on the available area of the
 * primary screen. The background picture comes from FiguraSplash, according to the screen's colour
 * count. The version label is drawn over that picture.
 */
#include "app/gui/iniform.h"

#include "app/InicializaGlobais.h"
#include "dxf/BibliotecaQuarnel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

iniform::iniform(QWidget* pai)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("iniform"));
    // Closing only hides the splash; Programa's pointer still owns it and deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(483, 284);
    const QScreen* tela = QGuiApplication::primaryScreen();
    // With no primary screen, a depth of 24 is assumed.
    const int profundidade = tela ? tela->depth() : 24;
    figura_ = QString::fromUtf8(FiguraSplash(static_cast<uint32_t>(CoresDaTela(profundidade))));
    auto* fundo = new QLabel(this);
    fundo->setPixmap(QPixmap(QStringLiteral(":/figuras/") + figura_));
    fundo->setGeometry(0, 0, 483, 284);
    lblVersion_ = new QLabel(QStringLiteral("V.: ") + QString::fromStdString(TextoVersao()), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont fonte = lblVersion_->font();
    fonte.setBold(true);
    lblVersion_->setFont(fonte);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion_->adjustSize();
    lblVersion_->move(410, 174);
    if (tela) move(tela->availableGeometry().center() - rect().center());
}

void iniform::keyPressEvent(QKeyEvent* evento)
{
    // A key that produces no text, such as Shift on its own, leaves the splash open.
    if (!evento->text().isEmpty()) close();
}
