#pragma once
// The guard around what the window hands to the core (menu commands, plan
// clicks, every event of the loop): an exception the command did not foresee
// (no memory, a broken invariant) interrupts it and the program goes on. The
// guard copies nothing beforehand, so it costs nothing while all goes well.
// What it cannot know is how far the command got: after a failure the
// editor's gesture ends as with Esc, the network is marked changed and
// uncertain ("Salva" then asks for the file), and the message says only that
// the command was interrupted. Commands that replace the document build it
// apart and report their own failures (the open document as it was).

#include <exception>
#include <string>
#include <string_view>


// After a failure of `oque`: the gesture ended, the network marked
// uncertain, the message shown. Never throws; on an allocation failure the
// memory kept in reserve is given back first and, should the message still
// not fit, a text made beforehand is shown.
void TrataFalhaDoComando(std::string_view oque, const std::exception* falha) noexcept;

// A document read from `caminho` failed before it was put in place: the
// message says so, and that the open network stayed as it was. Never throws.
void ComunicaLeituraInterrompida(std::string_view caminho, const std::exception* falha) noexcept;

// The network may be half-changed: changed, and saved only under a name the
// user confirms.
void MarcaRedeIncerta() noexcept;

// Runs `comando` under the guard; false when it was interrupted.
template <typename Comando>
bool ExecutaProtegido(std::string_view oque, Comando&& comando)
{
    try {
        comando();
        return true;
    } catch (const std::exception& e) {
        TrataFalhaDoComando(oque, &e);
    } catch (...) {
        TrataFalhaDoComando(oque, nullptr);
    }
    return false;
}
