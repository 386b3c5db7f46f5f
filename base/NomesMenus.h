#pragma once
// Every menu control the program switches, as a typed id the compiler checks,
// parent menus first; `NomeDoMenu` gives the control name HabilitaMenu looks
// up. The one rule of the menus (base/RegraMenus) decides each.

#include <cstddef>
#include <cstdint>
#include <iterator>

#define DROX_NOMES_MENUS(X) \
    X(mnarq) X(mnop) X(mnzoom) X(mnacionar) X(mntre) X(mnHelp) \
    X(mnarqle) X(mnarqSalva) X(mnarqdxf) X(mnarqDXFruas) X(mnarqdxfpto) X(mnarqSalvaDXF) X(mnarqSalvaXLS) \
    X(mnarqImpimir) X(mnarqVisualizar) \
    X(mnoptr) X(mnopgravares) X(mnopprefix) X(mnopLocprox) \
    X(mnzoomsem) X(mnzoomaj) X(mnzoomjan) X(mnzoompan) X(mnzoomredraw) \
    X(mntracado) X(mnplan) X(mndimen) X(mnopObs) X(mnoposnap) X(mnopnearest) X(mnopinterp) X(mnacrecalc) \
    X(mnTreErase) X(mnTreMark) X(mnTreOffset) X(mnTreDivide) X(mntreselectodos) X(mnTreProfile)

enum class Menu : uint8_t {
#define DROX_DECLARA_MENU(n) n,
    DROX_NOMES_MENUS(DROX_DECLARA_MENU)
#undef DROX_DECLARA_MENU
};

#define DROX_LISTA_MENU(n) #n,
inline constexpr const char* NomesMenusUsados[] = {DROX_NOMES_MENUS(DROX_LISTA_MENU)};
#undef DROX_LISTA_MENU

// The control name of `menu`, spelled as the program passes it.
constexpr const char* NomeDoMenu(Menu menu) { return NomesMenusUsados[static_cast<int>(menu)]; }

inline constexpr std::size_t NumMenus = std::size(NomesMenusUsados);
