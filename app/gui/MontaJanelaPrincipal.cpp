#include "app/gui/MontaJanelaPrincipal.h"

#include "base/TransformacoesPlanta.h"

#include "mainwindow/gui/frpr.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/gui/PainelPlanilhasQt.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QLabel>
#include <QToolBar>

#include <algorithm>

namespace {

// Picture of each main-toolbar place; the placeholder and separators take
// "ACAD" so that every button's picture has its own index.
const char* const FigurasBarra[28] = {
    "", "NEW", "OPEN", "SAVE", "ACAD", "ACAD", "ACAD", "XLS", "ACAD", "PRINT", "PREVIEW",
    "ACAD", "ZMAX", "ZWIN", "REDRAW", "PAN", "ACAD", "DRAW", "PLAN", "DIMEN", "ACAD",
    "APAGA", "DESMARCA", "DESLOCA", "DIVIDE", "ACAD", "PERFIL", "OBSERVA",
};

bool RecebeFigura(int i)
{
    return i != 4 && i != 8 && i != 11 && i != 16 && i != 20 && i != 25;
}

QIcon Figura(const char* nome) { return QIcon(QStringLiteral(":/figuras/") + QString::fromUtf8(nome)); }

void Esconde(frpr& j, const char* nome)
{
    if (QAction* a = j.Acao(QString::fromUtf8(nome))) a->setVisible(false);
}

void MontaBarraModo(frpr& janela)
{
    struct Botao { bool grupo; const char* figura; const char* dica; const char* chave; };
    const Botao botoes[] = {
        {true, "TLBRIOS", "Hidrografia", "ID_RIOS"},
        {true, "TLBBACIA", "Bacia Hidrográfica", "ID_BACIAS"},
        {false, "", "", ""},
        {false, "TLBDG", "Definições Gerais", "ID_DG"},
    };
    auto* grupo = new QActionGroup(janela.BarraModo());
    grupo->setExclusive(true);
    for (int i = 1; i <= 4; ++i) {
        if (i == 3) continue;
        const Botao& b = botoes[i - 1];
        QAction* a = janela.BotaoModo(i);
        if (b.grupo) {
            a->setCheckable(true);
            grupo->addAction(a);
        }
        a->setIcon(Figura(b.figura));
        a->setToolTip(QString::fromUtf8(b.dica));
        a->setText(QString::fromUtf8(b.dica));
        a->setData(QString::fromUtf8(b.chave));
    }
    // At least three button widths plus 180 twips, standing left of the main
    // toolbar. A Qt tool bar also holds its handle, margins and the
    // separator, which that width leaves no room for: fixed to it, the last
    // button would go behind the overflow arrow. The bar takes what its
    // buttons need, also in a narrow window (the main toolbar gives way).
    QToolBar* barra = janela.BarraModo();
    const QWidget* primeiro = barra->widgetForAction(janela.BotaoModo(1));
    const int larguraBotao = primeiro ? primeiro->sizeHint().width() : barra->iconSize().width();
    barra->setMinimumWidth(std::max(3 * larguraBotao + 180 / TwipsPorPixel, barra->sizeHint().width()));
    janela.insertToolBar(janela.BarraPrincipal(), barra);
    barra->setVisible(true);
}

} // namespace

static void IniciaRecursoFiguras() { Q_INIT_RESOURCE(figuras); }

void CarregaFiguras() { IniciaRecursoFiguras(); }

void MontaJanelaPrincipal(frpr& janela)
{
    Esconde(janela, "mnarq_merge");
    if (QAction* a = janela.Acao(QStringLiteral("mnParamPylse"))) {
        a->setText(QStringLiteral("Definições Gerais"));
        a->setVisible(true);
    }
    if (QAction* a = janela.Acao(QStringLiteral("mnarqDXFruas"))) a->setText(QStringLiteral("Lê DXF de co&mplementos"));
    if (QAction* a = janela.Acao(QStringLiteral("mnResumPylse"))) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    Esconde(janela, "mnarqbankitc");
    Esconde(janela, "mnBanco");
    for (int i = 1; i <= 27; ++i)
        if (RecebeFigura(i)) janela.Botao(i)->setIcon(Figura(FigurasBarra[i]));
    janela.Botao(5)->setVisible(false);
    MontaBarraModo(janela);
    janela.AdicionaPainelStatus(QStringLiteral("TR = 100 anos"));
    InstalaPainelPlanilhas(janela);
    // The view owner asks the window for the sheets' fill; the window does not know the sheets.
    janela.DefinePreenchimentoPlanilhas([] { MostraPlanilhas(); });
}
