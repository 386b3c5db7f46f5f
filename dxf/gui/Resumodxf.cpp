/*
 * Builds the modal summary of a loaded drawing as a grid with a minimum and a maximum column and
 * rows for east, north and elevation. Each value sits in a sunken, centred label with an object
 * name, so Valor can find it again by that name. MostraResumoDXF builds the dialog over the active
 * window, centres it and runs it modally.
 */
#include "dxf/gui/Resumodxf.h"

#include "base/Formatacao.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* ValorComBorda(const char* nome, const std::string& texto)
{
    auto* l = new QLabel(QString::fromStdString(texto));
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(110);
    return l;
}

// Integer centimetres are divided by 100.0 so the fraction survives: 12345 cm gives "123.45" with
// the "0.00" pattern.
std::string Metros(int32_t cm) { return FormataComPreenchimento(cm / 100.0, "0.00"); }

} // namespace

Resumodxf::Resumodxf(const TipoArquivoDXF& a, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Resumodxf"));
    setWindowTitle(Texto("Resumo DXF"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(Texto("Mínimo")), 0, 1, Qt::AlignCenter);
    g->addWidget(new QLabel(Texto("Máximo")), 0, 2, Qt::AlignCenter);
    g->addWidget(new QLabel(Texto("Coordenada E:")), 1, 0);
    g->addWidget(new QLabel(Texto("Coordenada N:")), 2, 0);
    g->addWidget(new QLabel(Texto("Cota:")), 3, 0);
    g->addWidget(ValorComBorda("lbxmin", Metros(a.Xmin)), 1, 1);
    g->addWidget(ValorComBorda("lbxmax", Metros(a.Xmax)), 1, 2);
    g->addWidget(ValorComBorda("lbymin", Metros(a.Ymin)), 2, 1);
    g->addWidget(ValorComBorda("lbymax", Metros(a.Ymax)), 2, 2);
    // Unlike X and Y, Z is not divided by 100, so it is shown in its stored unit with three
    // decimals.
    g->addWidget(ValorComBorda("lbzmin", FormataComPreenchimento(a.Zmin, "0.000")), 3, 1);
    g->addWidget(ValorComBorda("lbzmax", FormataComPreenchimento(a.Zmax, "0.000")), 3, 2);
    auto* ok = new QPushButton(Texto("O&K"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    g->addWidget(ok, 4, 1, 1, 2, Qt::AlignRight);
}

// Finds a value label by the object name ValorComBorda gave it, such as "lbxmin"; an unknown name
// gives a null pointer.
QLabel* Resumodxf::Valor(const char* nome) const { return findChild<QLabel*>(QString::fromLatin1(nome)); }

void MostraResumoDXF(const TipoArquivoDXF& arquivo)
{
    Resumodxf resumo(arquivo, QApplication::activeWindow());
    CentraNaTela(&resumo);
    resumo.exec();
}
