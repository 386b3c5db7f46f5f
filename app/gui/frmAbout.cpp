/*
 * Shows the about box. Its widgets are placed by hand at fixed pixel positions inside a dialog of
 * fixed size. Text labels that overflow their box get a smaller font from AjustaFonteAoRotulo. A
 * click on the maker's picture is caught by the dialog's own event filter, which opens the maker's
 * page. MostraSobre builds the box on the stack and runs it modally.
 */
#include "app/gui/frmAbout.h"
#include "base/Mensagens.h"

#include "platform/Dialogos.h"

#include "app/InicializaGlobais.h"
#include "platform/gui/DialogosQt.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// A text too large for its label at the label's font shrinks, half a point
// at a time, until it fits the label's box, line breaks and wrapping kept.
void AjustaFonteAoRotulo(QLabel* rotulo)
{
    // The word-wrap flag goes into the measurement, so a wrapping label is measured by its wrapped
    // height, not by one long line.
    const int quebra = rotulo->wordWrap() ? int(Qt::TextWordWrap) : 0;
    QFont fonte = rotulo->font();
    // The lambda holds fonte by reference, so each pass of the loop measures at the size just set.
    const auto cabe = [&] {
        const QRect caixa = rotulo->contentsRect();
        const QRect texto = QFontMetrics(fonte).boundingRect(caixa, int(rotulo->alignment()) | quebra, rotulo->text());
        return texto.width() <= caixa.width() && texto.height() <= caixa.height();
    };
    while (!cabe() && fonte.pointSizeF() > 6) fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    // The loop stops once the size reaches 6 points, so text may still overflow: 9 pt shrinks
    // through 8.5, 8, 7.5 and so on down to 6 at most. A font set in pixels reports a point size
    // of -1, and it is never shrunk.
    rotulo->setFont(fonte);
}

} // namespace

// Positions and sizes in pixels of the box's layout in twips, 15 per pixel.
frmAbout::frmAbout(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(NomeProduto));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    setFixedSize(393, 329);
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setStyleSheet(QStringLiteral("background: #C0C0C0;"));
    picIcon->setPixmap(QPixmap(QStringLiteral(":/figuras/icon256")));
    picIcon->setGeometry(16, 16, 36, 36);
    picIcon->setAlignment(Qt::AlignCenter);
    lblTitle_ = new QLabel(QString::fromUtf8(TituloAplicacao), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(70, 16, 273, 16);
    lblVersion_ = new QLabel(QStringLiteral("Version ") + QString::fromStdString(TextoVersao()), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(72, 32, 97, 15);
    // The font is fitted only after setGeometry, because the fit measures the label's
    // contentsRect.
    AjustaFonteAoRotulo(lblVersion_);
    auto* linha = new QFrame(this);
    linha->setObjectName(QStringLiteral("Line1"));
    linha->setStyleSheet(QStringLiteral("QFrame#Line1 { background: #808080; }"));
    linha->setGeometry(15, 144, 362, 1);
    // The notice lies over the line, on the dialog's own background.
    text1_ = new QLabel(TextoParaRotulo(TextoAviso), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // The label is filled with the dialog's background, which hides the part of the line that runs
    // from y 144 inside its 96 to 169 span.
    text1_->setAutoFillBackground(true);
    text1_->setGeometry(16, 96, 361, 73);
    text1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AjustaFonteAoRotulo(text1_);
    auto* picture2 = new QFrame(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setStyleSheet(QStringLiteral("QFrame#Picture2 { background: white; }"));
    picture2->setGeometry(16, 184, 361, 137);
    auto* lblDisclaimer = new QLabel(QStringLiteral("Verifique os resultados antes de utilizá-los em projetos."),
                                     picture2);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setStyleSheet(QStringLiteral("background: white; color: black;"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setGeometry(8, 8, 265, 31);
    AjustaFonteAoRotulo(lblDisclaimer);
    // Picture1 is a child of the white frame, so move(8, 40) is measured from the frame's corner.
    picture1_ = new QLabel(picture2);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setPixmap(QPixmap(QStringLiteral(":/figuras/about_nelm")));
    // Sizes the label to its pixmap, because the geometry is not set by hand here.
    picture1_->adjustSize();
    picture1_->move(8, 40);
    picture1_->setToolTip(QString::fromUtf8(EnderecoFabricante));
    picture1_->setCursor(Qt::PointingHandCursor);
    // Clicks on this label reach eventFilter below, before the label itself sees them.
    picture1_->installEventFilter(this);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), picture2);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(224, 104, 122, 23);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmAbout::eventFilter(QObject* objeto, QEvent* evento)
{
    // The page opens on mouse release, not on press. Returning true keeps the event from going any
    // further.
    if (objeto == picture1_ && evento->type() == QEvent::MouseButtonRelease) {
        // Its result is not examined: a page that does not open needs no box.
        Dialogo().AbreEndereco(EnderecoFabricante);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void MostraSobre(QWidget* pai)
{
    // The dialog lives on the stack: exec blocks until it is closed, and it is destroyed on
    // return.
    frmAbout sobre(pai);
    sobre.exec();
}
