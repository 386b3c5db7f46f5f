/*
 * Holds the main window's menu bar as one ordered table and builds the QMenuBar from it.
 * MontaBarraMenus walks the table once, keeping the last Menu and the last Submenu it created. A
 * level-1 item goes into the current menu and a level-2 item into the current submenu, so an
 * item's place follows from its order alone. EntradasMenu hands out the same table with its count.
 */
#include "mainwindow/gui/MenusPrincipais.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace {

// A key of 0 stands for no shortcut; MontaBarraMenus tests for it.
constexpr QKeyCombination Nenhum(Qt::NoModifier, Qt::Key(0));
// Ctrl(k) and Tecla(k) build the shortcut column: Control plus a key, or the key with no modifier.
constexpr QKeyCombination Ctrl(Qt::Key k) { return QKeyCombination(Qt::ControlModifier, k); }
constexpr QKeyCombination Tecla(Qt::Key k) { return QKeyCombination(k); }

using T = TipoItemMenu;

// Shortcuts are spelled out: several of them (Ctrl+O zoom out, Ctrl+Z "Sem
// zoom", Ctrl+S elevations) are not what the desktop's standard keys mean.
const TipoEntradaMenu Entradas[] = {
    {T::Menu, 0, "mnarq", "&Arquivos", Nenhum},
    {T::Entrada, 1, "mnarqnovo", "&Novo...", Ctrl(Qt::Key_N)},
    {T::Entrada, 1, "mnarqnovoimage", "Novo com &imagem...", Nenhum},
    {T::Entrada, 1, "mnimgfundo", "Imagem de &fundo", Nenhum},
    {T::Entrada, 1, "mnarqle", "&Lê...", Nenhum},
    {T::Entrada, 1, "mnarq_merge", "I&mportar Rede", Nenhum},
    {T::Entrada, 1, "mnarq_ImportMapvel", "Importar rede do Mapvel", Nenhum},
    {T::Entrada, 1, "mnarqdxf", "Lê DXF de &topografia", Nenhum},
    {T::Entrada, 1, "mnarqDXFruas", "Lê DXF de &ruas", Nenhum},
    {T::Entrada, 1, "mnarqdxfpto", "Lê DXF de pontos &cotados", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnarqSalva", "&Salva", Tecla(Qt::Key_F2)},
    {T::Entrada, 1, "mnarqsalvaco", "S&alva como...", Nenhum},
    {T::Entrada, 1, "mnarqSalvaDXF", "Exporta planta para &DXF", Nenhum},
    {T::Entrada, 1, "mnarqSalvaXLS", "Exporta planilha", Nenhum},
    {T::Entrada, 1, "mnarqbankitc", "&Banco de itens de custo", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnarqImpimir", "Im&primir", Nenhum},
    {T::Entrada, 1, "mnarqVisualizar", "Visuali&zar impressão de planilha", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Submenu, 1, "mnarqpar", "P&arâmetros", Nenhum},
    {T::Entrada, 2, "mnarqparpath", "Diretório de &dados...", Nenhum},
    {T::Separador, 1, "mnarqlin4", "", Nenhum},
    {T::Entrada, 1, "mnarqlast1", "&1. ", Nenhum},
    {T::Entrada, 1, "mnarqlast2", "&2. ", Nenhum},
    {T::Entrada, 1, "mnarqlast3", "&3. ", Nenhum},
    {T::Entrada, 1, "mnarqlast4", "&4. ", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnarqfim", "&Fim", Nenhum},

    {T::Menu, 0, "mnop", "&Opções", Nenhum},
    {T::Entrada, 1, "mnoparea", "Áre&a de trabalho...", Nenhum},
    {T::Entrada, 1, "mnoptr", "&Traçado da rede", Ctrl(Qt::Key_L)},
    {T::Entrada, 1, "mnopdxfdisp", "Exibição de D&XF's", Ctrl(Qt::Key_X)},
    {T::Entrada, 1, "mnopcotasParam", "Cálculo automático de cotas", Ctrl(Qt::Key_S)},
    {T::Separador, 1, "", "", Nenhum},
    {T::Submenu, 1, "mnopgrava", "&Resultados", Nenhum},
    {T::Entrada, 2, "mnopgravares", "&Grava arquivo", Nenhum},
    {T::Entrada, 2, "mnopprefix", "&Prefixo p/ o arquivo", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnopLocaliza", "&Localizar", Tecla(Qt::Key_F5)},
    {T::Entrada, 1, "mnopLocprox", "Localizar &próxima", Tecla(Qt::Key_F3)},

    {T::Menu, 0, "mnzoom", "&Visualizar", Nenhum},
    {T::Entrada, 1, "mnzoomin", "Zoom  &in  ( 1.25 )", Ctrl(Qt::Key_I)},
    {T::Entrada, 1, "mnzoomout", "Zoom &out ( 0.80 )", Ctrl(Qt::Key_O)},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnzoomsem", "Sem &zoom", Ctrl(Qt::Key_Z)},
    {T::Entrada, 1, "mnzoomult", "&Último zoom", Ctrl(Qt::Key_U)},
    {T::Entrada, 1, "mnzoomjan", "&Janela", Ctrl(Qt::Key_J)},
    {T::Entrada, 1, "mnzoompan", "&Pan", Ctrl(Qt::Key_P)},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnzoomaj", "&Ajuste máximo", Ctrl(Qt::Key_A)},
    {T::Entrada, 1, "mnzoomredraw", "&Redesenha", Ctrl(Qt::Key_R)},

    {T::Menu, 0, "mnacionar", "Aciona&r", Nenhum},
    {T::Entrada, 1, "mntracado", "&Traçado", Ctrl(Qt::Key_T)},
    {T::Entrada, 1, "mnplan", "&Planilhas", Ctrl(Qt::Key_E)},
    {T::Entrada, 1, "mndimen", "&Dimensionamento", Ctrl(Qt::Key_D)},
    {T::Entrada, 1, "mnParamPylse", "&Parâmetros", Ctrl(Qt::Key_G)},
    {T::Entrada, 1, "mnResumPylse", "&Resumo", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnopObs", "Planilha de &observações", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnoposnap", "Fixar coordenadas e cotas", Tecla(Qt::Key_F6)},
    {T::Entrada, 1, "mnopnearest", "Fixar cota do pto mais próx.", Tecla(Qt::Key_F7)},
    {T::Entrada, 1, "mnopinterp", "Interpolação de cotas nas curvas de nível", Tecla(Qt::Key_F8)},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnacrecalc", "Recalcular cotas", Nenhum},

    {T::Menu, 0, "mntre", "&Trechos", Nenhum},
    {T::Entrada, 1, "mnTreErase", "&Apaga marcados", Tecla(Qt::Key_Delete)},
    {T::Entrada, 1, "mnTreMark", "&Desmarca trechos", Nenhum},
    {T::Entrada, 1, "mnTreOffset", "Des&loca trecho", Nenhum},
    {T::Entrada, 1, "mnTreDivide", "Divi&de trecho", Nenhum},
    {T::Separador, 1, "", "", Nenhum},
    {T::Entrada, 1, "mnTreProfile", "&Perfil", Nenhum},

    {T::Menu, 0, "mnBanco", "&Banco de dados", Nenhum},

    {T::Menu, 0, "mnHelp", "Aj&uda", Nenhum},
    {T::Entrada, 1, "mnhelpcont", "&Conteúdo", Tecla(Qt::Key_F1)},
    {T::Entrada, 1, "mnhelpcomo", "Como usar &?", Nenhum},
    {T::Entrada, 1, "mnhelpInternet", "na &Internet", Nenhum},
    {T::Entrada, 1, "mnCred", "C&réditos", Nenhum},
};

} // namespace

// The count comes from the array's own size, so it follows any entry added to the table.
const TipoEntradaMenu* EntradasMenu(int& quantas)
{
    quantas = static_cast<int>(std::size(Entradas));
    return Entradas;
}

// The table must open with a Menu entry and place each level-2 entry after a Submenu, since menu
// and submenu start null and only those entries set them.
void MontaBarraMenus(QMenuBar* barra)
{
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    for (const auto& e : Entradas) {
        const QString nome = QString::fromUtf8(e.nome);
        const QString legenda = QString::fromUtf8(e.legenda);
        // Chosen before the switch and used only by separators and entries. A Submenu entry is
        // always added to the current menu, whatever its level.
        QMenu* destino = e.nivel == 2 ? submenu : menu;
        QAction* acao = nullptr;
        switch (e.tipo) {
        case T::Menu:
            // Later level-1 entries go into this new menu. submenu still points at the old one
            // until the next Submenu entry.
            menu = barra->addMenu(legenda);
            menu->setObjectName(nome);
            // The menu's own action is the one named below, so both the menu and its action carry
            // the entry's name.
            acao = menu->menuAction();
            break;
        case T::Submenu:
            // Added to the current menu, so a Submenu entry must follow its Menu.
            submenu = menu->addMenu(legenda);
            submenu->setObjectName(nome);
            acao = submenu->menuAction();
            break;
        case T::Separador:
            // Separators are actions too and get the entry's name, which is empty for most of
            // them.
            acao = destino->addSeparator();
            break;
        case T::Entrada:
            acao = destino->addAction(legenda);
            // Only a non-zero key gets a shortcut, and the QKeyCombination keeps the Control
            // modifier for the Ctrl entries.
            if (e.atalho.key() != Qt::Key(0)) acao->setShortcut(QKeySequence(e.atalho));
            break;
        }
        // Reached for every type, since each case sets acao.
        acao->setObjectName(nome);
    }
}
