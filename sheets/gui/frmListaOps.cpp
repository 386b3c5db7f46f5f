#include "sheets/gui/frmListaOps.h"

#include "base/TransformacoesPlanta.h"
#include "sheets/ListasOpcoes.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

frmListaOps::frmListaOps(const std::string& titulo, const std::vector<std::string>& itens, int alturaListaTwips,
                         QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaOps"));
    setWindowTitle(QString::fromStdString(titulo));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("ListaOps"));
    QFont fonte = lista_->font();
    fonte.setBold(true);
    lista_->setFont(fonte);
    for (const std::string& item : itens) lista_->addItem(QString::fromStdString(item));
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(lista_);
    lista_->setFixedSize(LarguraListaOpcoesTwips / TwipsPorPixel, alturaListaTwips / TwipsPorPixel);
    setFixedSize(LarguraListaOpcoesTwips / TwipsPorPixel, (alturaListaTwips + MolduraListaOpcoesTwips) / TwipsPorPixel);
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::itemClicked, this, [this] { Escolhe(); });
}

bool frmListaOps::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            Escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Focus gone elsewhere closes the list without a pick.
void frmListaOps::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) ativada_ = true;
    else if (ativada_ && isVisible()) reject();
}

// A press without an item chosen picks nothing.
void frmListaOps::Escolhe()
{
    if (QListWidgetItem* item = lista_->currentItem()) escolha_ = item->text().toStdString();
    if (escolha_) accept();
    else reject();
}
