/*
 * Builds the modal layer-selection dialog from a PedidoLayers request and returns the ticks to
 * that request. The constructor lays out the file label, one checkable item per layer name in
 * order, the side buttons and a status bar holding the version and the type. MarcaTodos and Reset
 * change only the ticks, and Marcados reads them back in list order. EscolhaLayersQt::Escolhe
 * shows the dialog over the active window and writes the ticks into the request only when the
 * dialog is accepted.
 */
#include "dxf/gui/FrmLayer.h"

#include "base/gui/PecasDialogo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Botao finds buttons later through these object names.
QPushButton* NovoBotao(const char* nome, const char* texto)
{
    auto* b = new QPushButton(Texto(texto));
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// marcasReset_ keeps the request's reset marks, so Reset can restore them after the user has
// changed the ticks.
FrmLayer::FrmLayer(const PedidoLayers& pedido, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      marcasReset_(pedido.marcasReset)
{
    setObjectName(QStringLiteral("FrmLayer"));
    setWindowTitle(QString::fromStdString(pedido.titulo));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    auto* moldura = new QGroupBox(Texto("Arquivo"));
    auto* lbArq = new QLabel(QString::fromStdString(pedido.arquivo));
    lbArq->setObjectName(QStringLiteral("lb_arq"));
    QFont negrito = lbArq->font();
    negrito.setBold(true);
    lbArq->setFont(negrito);
    lbArq->setToolTip(QString::fromStdString(pedido.dica));
    (new QVBoxLayout(moldura))->addWidget(lbArq);

    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("Lst_Layer"));
    for (std::size_t i = 0; i < pedido.nomes.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(pedido.nomes[i]), lista_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // A name with no entry in a shorter `marcados` starts unticked.
        item->setCheckState(i < pedido.marcados.size() && pedido.marcados[i] ? Qt::Checked : Qt::Unchecked);
    }

    auto* botoes = new QVBoxLayout;
    QPushButton* marca = NovoBotao("bt_marca", "Marca Todos");
    QPushButton* desmarca = NovoBotao("bt_desmarca", "Desmarca Todos");
    QPushButton* reset = NovoBotao("bt_reset", "Reset");
    QPushButton* ok = NovoBotao("bt_Ok", "Ok");
    QPushButton* cancela = NovoBotao("bt_cancela", "Cancela");
    // Enter in the dialog presses Ok.
    ok->setDefault(true);
    for (QPushButton* b : {marca, desmarca, reset}) botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    connect(marca, &QPushButton::clicked, this, [this] { MarcaTodos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcaTodos(false); });
    connect(reset, &QPushButton::clicked, this, &FrmLayer::Reset);
    // Only Ok accepts, and Escolhe reads the ticks only after an accepted exec.
    LigaBotoesOkCancelar(*this, ok, cancela, [this] { accept(); });

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(Texto("Escolha os layers:")));
    esquerda->addWidget(lista_);
    meio->addLayout(esquerda, 1);
    meio->addLayout(botoes);

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    auto* painel1 = new QLabel(QString::fromStdString(pedido.versao));
    auto* painel2 = new QLabel(QString::fromStdString(pedido.tipo));
    painel1->setObjectName(QStringLiteral("Painel1"));
    painel2->setObjectName(QStringLiteral("Painel2"));
    status->addWidget(painel1, 1);
    status->addWidget(painel2);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(moldura);
    raiz->addLayout(meio, 1);
    raiz->addWidget(status);
    resize(460, 380);
}

// Returns null when no child button has that name; the names in use are "bt_marca", "bt_desmarca",
// "bt_reset", "bt_Ok" and "bt_cancela".
QPushButton* FrmLayer::Botao(const char* nome) const { return findChild<QPushButton*>(QString::fromLatin1(nome)); }

std::vector<bool> FrmLayer::Marcados() const
{
    std::vector<bool> m;
    // The result has one entry per list item, so its size follows `nomes`, whatever the size of
    // the request's `marcados`.
    for (int i = 0; i < lista_->count(); ++i) m.push_back(lista_->item(i)->checkState() == Qt::Checked);
    return m;
}

void FrmLayer::MarcaTodos(bool marca)
{
    for (int i = 0; i < lista_->count(); ++i) lista_->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

void FrmLayer::Reset()
{
    // Only entries that exist in the list, and only those the store lists.
    for (int i = 0; i < lista_->count() && i < static_cast<int>(marcasReset_.size()); ++i) {
        // A negative mark leaves that item as it stands, zero unticks it and a positive mark ticks
        // it. For example, marks {1, -1, 0} tick the first item, keep the second and untick the
        // third.
        if (marcasReset_[static_cast<std::size_t>(i)] < 0) continue;
        lista_->item(i)->setCheckState(marcasReset_[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

bool EscolhaLayersQt::Escolhe(PedidoLayers& pedido)
{
    // The dialog lives on the stack and is destroyed when Escolhe returns.
    FrmLayer dialogo(pedido, QApplication::activeWindow());
    // On cancel or close, `pedido.marcados` is left untouched and the caller gets false.
    if (dialogo.exec() != QDialog::Accepted) return false;
    pedido.marcados = dialogo.Marcados();
    // The pending repaint runs before the parse starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}
