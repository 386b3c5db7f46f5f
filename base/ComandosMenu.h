#pragma once
// The commands of the main window's menu entries, as typed ids named after
// their controls, and of the mode toolbar's buttons, named after their keys.
// Every input that starts one (entry, toolbar button, mode button, logo,
// status-bar panel, key) goes through `ExecutaComando`, the one path to the
// executor the program installs at start-up (tests install their own), so
// the window needs to know nothing of the subsystems that carry them out.

#include <cstdint>
#include <optional>
#include <string_view>

#define DROX_COMANDOS_MENU(X) \
    X(mnarqnovo) X(mnarqnovoimage) X(mnimgfundo) X(mnarqle) X(mnarq_merge) X(mnarq_ImportMapvel) \
    X(mnarqdxf) X(mnarqDXFruas) X(mnarqdxfpto) X(mnarqSalva) X(mnarqsalvaco) X(mnarqSalvaDXF) \
    X(mnarqSalvaXLS) X(mnarqbankitc) X(mnarqImpimir) X(mnarqVisualizar) X(mnarqparpath) \
    X(mnarqlast1) X(mnarqlast2) X(mnarqlast3) X(mnarqlast4) X(mnarqfim) \
    X(mnoparea) X(mnoptr) X(mnopdxfdisp) X(mnopcotasParam) X(mnopgravares) X(mnopprefix) \
    X(mnopLocaliza) X(mnopLocprox) \
    X(mnzoomin) X(mnzoomout) X(mnzoomsem) X(mnzoomult) X(mnzoomjan) X(mnzoompan) X(mnzoomaj) \
    X(mnzoomredraw) \
    X(mntracado) X(mnplan) X(mndimen) X(mnParamPylse) X(mnResumPylse) X(mnopObs) \
    X(mnoposnap) X(mnopnearest) X(mnopinterp) X(mnacrecalc) \
    X(mnTreErase) X(mnTreMark) X(mnTreOffset) X(mnTreDivide) X(mnTreProfile) \
    X(mnhelpcont) X(mnhelpcomo) X(mnhelpInternet) X(mnCred)

// The mode toolbar's buttons, which have no menu entry but "ID_DG", whose
// entry is "Definições Gerais" (mnParamPylse).
#define DROX_COMANDOS_MODOS(X) X(ID_RIOS) X(ID_BACIAS) X(ID_DG)

enum class Comando : uint8_t {
#define DROX_DECLARA_COMANDO(n) n,
    DROX_COMANDOS_MENU(DROX_DECLARA_COMANDO) DROX_COMANDOS_MODOS(DROX_DECLARA_COMANDO)
#undef DROX_DECLARA_COMANDO
};

#define DROX_LISTA_COMANDO(n) #n,
inline constexpr const char* NomesComandos[] = {DROX_COMANDOS_MENU(DROX_LISTA_COMANDO)
                                                    DROX_COMANDOS_MODOS(DROX_LISTA_COMANDO)};
inline constexpr const char* NomesComandosModos[] = {DROX_COMANDOS_MODOS(DROX_LISTA_COMANDO)};
#undef DROX_LISTA_COMANDO

// The control name of the entry that runs `comando`.
constexpr const char* NomeDoComando(Comando comando) { return NomesComandos[static_cast<int>(comando)]; }
// The command of a control name (case ignored); none for a name that runs nothing.
std::optional<Comando> ComandoDoNome(std::string_view nome);

class ExecutorComandos {
public:
    virtual ~ExecutorComandos() = default;
    // Carries the command out, then brings the menus up to date with
    // whatever it left, failures included.
    virtual void Executa(Comando comando) = 0;
    // False for a command this program does not carry: its entry and button stay disabled.
    virtual bool Disponivel(Comando) const { return true; }
    // What the user typed and has not confirmed yet (a sheet cell being
    // edited) goes in through its checks; false when they refused it, and
    // the user stays on it.
    virtual bool ConcluiEdicaoEmCurso() { return true; }
};

// Installs the executor (nullptr: commands do nothing). It must outlive its installation.
void InstalaExecutorComandos(ExecutorComandos* executor);
// The one command path: refuses a command whose entry is off, concludes the
// edit in course (nothing when that was refused), then runs it.
void ExecutaComando(Comando comando);
// Whether the entry of `comando` is on once the menus follow the state as it
// stands now, whatever door the input came by; a mode button, which has no
// entry, goes with the mode toolbar ("ID_DG" also with its entry).
bool ComandoLigado(Comando comando);
// The edit in course concluded through the installed executor (true without
// one), for what reads or leaves the tables outside a command: closing the
// window, changing the sheet on show.
bool ConcluiEdicaoEmCurso();
// Whether the installed executor carries `comando` (true without one).
bool ComandoDisponivel(Comando comando);
