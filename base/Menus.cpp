#include "base/Menus.h"

#include "base/JanelaPrincipal.h"

#include <array>
#include <cstdint>

namespace {

struct ChaveMenu {
    const char* chave;
    std::array<const char*, 4> menus;   // controls switched to the flag; unused slots null
    std::array<int8_t, 4> botoes;       // toolbar buttons switched to the flag; unused slots 0
};

// The keys in the order they are compared; the first equal key acts. A
// button goes with the entry it mirrors and no other: the parent menus
// ("MNZOOM", "MNTRE") switch no entry's button, so that no button is on
// while its entry is off.
constexpr ChaveMenu TabelaMenus[] = {
    {"MNARQ", {"mnarq", "mnarqnovo", "mnarqle", "mnarqSalva"}, {1, 2, 3}},
    {"MNARQNOVO", {"mnarqnovo"}, {1}},
    {"MNARQNOVOIMAGE", {"mnarqnovoimage"}, {}},
    {"MNARQLE", {"mnarqle"}, {2}},
    {"MNARQDXF", {"mnarqdxf"}, {}},
    {"MNARQDXFRUAS", {"mnarqDXFruas"}, {}},
    {"MNARQDXFPTO", {"mnarqdxfpto"}, {}},
    {"MNARQSALVA", {"mnarqSalva"}, {3}},
    {"MNARQSALVACO", {"mnarqsalvaco"}, {}},
    {"MNARQSALVADXF", {"mnarqSalvaDXF"}, {6}},
    {"MNARQSALVAXLS", {"mnarqSalvaXLS"}, {7}},
    {"MNARQIMPIMIR", {"mnarqImpimir"}, {9}},
    {"MNARQVISUALIZAR", {"mnarqVisualizar"}, {10}},
    {"MNARQPAR", {"mnarqpar"}, {}},
    {"MNARQPARPATH", {"mnarqparpath"}, {}},
    {"MNARQBANKITC", {"mnarqbankitc"}, {}},
    {"MNARQFIM", {"mnarqfim"}, {}},
    {"MNOP", {"mnop"}, {}},
    {"MNOPAREA", {"mnoparea"}, {}},
    {"MNOPTR", {"mnoptr"}, {}},
    {"MNOPDXFDISP", {"mnopdxfdisp"}, {}},
    {"MNOPGRAVA", {"mnopgrava"}, {}},
    {"MNOPGRAVARES", {"mnopgravares"}, {}},
    {"MNOPPREFIX", {"mnopprefix"}, {}},
    {"MNOPLOCALIZA", {"mnopLocaliza"}, {}},
    {"MNOPLOCPROX", {"mnopLocprox"}, {}},
    {"MNZOOM", {"mnzoom"}, {}},
    {"MNZOOMIN", {"mnzoomin"}, {}},
    {"MNZOOMOUT", {"mnzoomout"}, {}},
    {"MNZOOMSEM", {"mnzoomsem"}, {12}},
    {"MNZOOMULT", {"mnzoomult"}, {}},
    {"MNZOOMJAN", {"mnzoomjan"}, {13}},
    {"MNZOOMPAN", {"mnzoompan"}, {15}},
    {"MNZOOMAJ", {"mnzoomaj"}, {12}},
    {"MNZOOMREDRAW", {"mnzoomredraw"}, {14}},
    {"MNVVAZOES", {"mnvvazoes"}, {}},
    {"MNVCARGAS", {"mnvcargas"}, {}},
    {"MNVDIAMETROS", {"mnvdiametros"}, {}},
    {"MNACIONAR", {"mnacionar"}, {}},
    {"MNTRACADO", {"mntracado"}, {17}},
    {"MNPLAN", {"mnplan"}, {18}},
    {"MNDIMEN", {"mndimen"}, {19}},
    {"MNOPOBS", {"mnopObs"}, {27}},
    {"MNOPOSNAP", {"mnoposnap"}, {}},
    {"MNOPNEAREST", {"mnopnearest"}, {}},
    {"MNOPINTERP", {"mnopinterp"}, {}},
    {"MNACRECALC", {"mnacrecalc"}, {}},
    {"MNTRE", {"mntre"}, {}},
    {"MNTREERASE", {"mnTreErase"}, {21}},
    {"MNTREMARK", {"mnTreMark"}, {22}},
    {"MNTREOFFSET", {"mnTreOffset"}, {23}},
    {"MNTREDIVIDE", {"mnTreDivide"}, {24}},
    {"MNTRESELECTODOS", {"mntreselectodos"}, {}},
    {"MNTREPROFILE", {"mnTreProfile"}, {26}},
    {"MNBANCO", {"mnBanco"}, {}},
    {"MNHELP", {"mnHelp"}, {}},
    {"MNHELPCONT", {"mnhelpcont"}, {}},
    {"MNHELPCOMO", {"mnhelpcomo"}, {}},
    {"MNCRED", {"mnCred"}, {}},
};
static_assert(std::size(TabelaMenus) == 59);

// Upper case of the ASCII letters only: the keys are ASCII, and any other byte
// can only make a name match no key.
std::string Maiusculas(std::string_view nome)
{
    std::string saida(nome);
    for (char& c : saida)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return saida;
}

const ChaveMenu* ProcuraChave(const std::string& chave)
{
    for (const ChaveMenu& linha : TabelaMenus)
        if (chave == linha.chave) return &linha;
    return nullptr;
}

void AplicaLinha(const ChaveMenu& linha, bool ligado)
{
    JanelaPrincipal& janela = Janela();
    for (const char* menu : linha.menus)
        if (menu) janela.HabilitaControleMenu(menu, ligado);
    for (const int8_t botao : linha.botoes)
        if (botao) janela.HabilitaBotao(botao, ligado);
}

} // namespace

void HabilitaMenu(std::string& nome, bool ligado)
{
    nome = Maiusculas(nome);
    if (const ChaveMenu* linha = ProcuraChave(nome)) AplicaLinha(*linha, ligado);
}

void HabilitaMenu(Menu menu, bool ligado)
{
    std::string nome = NomeDoMenu(menu);
    HabilitaMenu(nome, ligado);
}

bool ChaveMenuConhecida(std::string_view nome)
{
    return ProcuraChave(Maiusculas(nome)) != nullptr;
}

