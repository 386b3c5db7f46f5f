#pragma once
// The guard around what the window hands to the core (menu commands, plan
// clicks, every event of the loop): an exception the command did not foresee
// (no memory, a broken invariant) interrupts it and the program goes on. The
// guard copies nothing beforehand, so it costs nothing while all goes well.
// What it cannot know is how far the command got: after a failure the
// editor's gesture ends as with Esc, the network is marked changed and
// uncertain ("Salva" then asks for the file), and the message says only that
// the command was interrupted. A command that can tell where it starts
// changing the document says so (`NadaAlteradoAinda`, `DocumentoPodeMudar`):
// interrupted before that point, the flags stay as they were and the message
// says the network stayed as it was. Commands that replace the document build
// it apart and report their own failures (the open document as it was).

#include <exception>
#include <string>
#include <string_view>


// After a failure of `oque`: the gesture ended, the network marked
// uncertain (unless the command had said it changed nothing yet), the
// message shown. Never throws; on an allocation failure the
// memory kept in reserve is given back first and, should the message still
// not fit, a text made beforehand is shown.
void TrataFalhaDoComando(std::string_view oque, const std::exception* falha) noexcept;

// A document read from `caminho` failed before it was put in place: the
// message says so, and that the open network stayed as it was. Never throws.
void ComunicaLeituraInterrompida(std::string_view caminho, const std::exception* falha) noexcept;

// A failure no guard below caught, at the program's top: the message says
// the program ends. Never throws.
void ComunicaFalhaFatal(const std::exception* falha) noexcept;

// The network may be half-changed: changed, and saved only under a name the
// user confirms.
void MarcaRedeIncerta() noexcept;

// The command under the guard has changed nothing of the document yet.
void NadaAlteradoAinda() noexcept;
// From here on the command under the guard may change the document.
void DocumentoPodeMudar() noexcept;

// What the guard knows of the command it runs, for the life of the guard: a
// command may change the document unless it says otherwise. A guard nested
// inside (an event of a modal dialog) gives the outer command its mark back.
class MarcaDoGuarda {
public:
    MarcaDoGuarda() noexcept;
    ~MarcaDoGuarda();
    MarcaDoGuarda(const MarcaDoGuarda&) = delete;
    MarcaDoGuarda& operator=(const MarcaDoGuarda&) = delete;
private:
    bool anterior_;
};

// Runs `comando` under the guard; false when it was interrupted.
template <typename Comando>
bool ExecutaProtegido(std::string_view oque, Comando&& comando)
{
    MarcaDoGuarda marca;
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
