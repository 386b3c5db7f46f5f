#pragma once
// Every menu entry the program switches, as a typed id the compiler checks;
// `NomeDoMenu` gives the control name HabilitaMenu looks up. Add an id here
// before switching a new entry.

#include <cstdint>

#define DROX_NOMES_MENUS(X) \
    X(mnarq) X(mnarqle) X(mnarqdxf) X(mnarqdxfpto) X(mnarqDXFruas) X(mnarqSalva) \
    X(mnarqSalvaDXF) X(MNARQSALVADXF) X(mnarqSalvaXLS) X(mnarqImpimir) X(mnarqVisualizar) \
    X(mnoptr) X(mnopgravares) X(mnopprefix) X(mnopLocprox) X(mnopObs) \
    X(mnoposnap) X(mnopnearest) X(mnopinterp) \
    X(mnzoom) X(mnzoomsem) X(mnzoomjan) X(mnzoompan) X(mnzoomredraw) \
    X(mntracado) X(mnplan) X(mndimen) X(MNACRECALC) \
    X(mnTreErase) X(mnTreMark) X(mnTreOffset) X(mnTreDivide) X(mntreselectodos) X(MNTRESELECTODOS) \
    X(mnTreProfile) X(mnop) X(mnHelp) X(mntre) X(mnacionar) X(mnBanco)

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
