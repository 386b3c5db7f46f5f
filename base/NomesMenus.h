#pragma once
// Every menu name the program passes to HabilitaMenu, spelled as the program
// passes it. Callers use these constants, so one test checks them all against
// the keys HabilitaMenu knows; another checks the names written as literals at
// the calls in the sources. Add a name here before using it.

#define DROX_NOMES_MENUS(X) \
    X(mnarq) X(mnarqle) X(mnarqdxf) X(mnarqdxfpto) X(mnarqDXFruas) X(mnarqSalva) \
    X(mnarqSalvaDXF) X(MNARQSALVADXF) X(mnarqSalvaXLS) X(mnarqImpimir) X(mnarqVisualizar) \
    X(mnoptr) X(mnopgravares) X(mnopprefix) X(mnopLocprox) X(mnopObs) \
    X(mnoposnap) X(mnopnearest) X(mnopinterp) \
    X(mnzoom) X(mnzoomsem) X(mnzoomjan) X(mnzoompan) X(mnzoomredraw) \
    X(mntracado) X(mnplan) X(mndimen) X(MNACRECALC) \
    X(mnTreErase) X(mnTreMark) X(mnTreOffset) X(mnTreDivide) X(mntreselectodos) X(MNTRESELECTODOS) \
    X(mnTreProfile)

struct NomeMenu {
#define DROX_DECLARA_MENU(n) static constexpr const char* n = #n;
    DROX_NOMES_MENUS(DROX_DECLARA_MENU)
#undef DROX_DECLARA_MENU
};

#define DROX_LISTA_MENU(n) #n,
inline constexpr const char* NomesMenusUsados[] = {DROX_NOMES_MENUS(DROX_LISTA_MENU)};
#undef DROX_LISTA_MENU
