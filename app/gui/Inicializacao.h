#pragma once
// Start-up of the program, in its fixed order: Qt's texts in Portuguese, one
// instance only, the command line, the splash, the settings, the program's
// state, the main window, an empty network, the file named on the command
// line, the layout state and the data-folder check. The main window then lives on in its
// events; the may-exit check ends it.

#include <QStringList>

#include <memory>

class DialogosQt;
class QLockFile;
class ComandosJanela;
class frpr;
class iniform;

class Programa {
public:
    explicit Programa(DialogosQt* dialogos = nullptr);
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // Runs start-up with the program's arguments (the first is the program).
    // 0 when the program goes on in the main window's events; otherwise the
    // program must end with that code (second instance, missing settings,
    // inconsistent locale). Nothing is written on those exits.
    int Inicia(const QStringList& argumentos);

    frpr* Janela() const { return janela_.get(); }
    iniform* Splash() const { return splash_.get(); }

    // Time the splash stays up at least, seconds.
    double EsperaSplash = 1.5;

private:
    void LigaJanela();
    DialogosQt* dialogos_ = nullptr;
    std::unique_ptr<QLockFile> trava_;
    std::unique_ptr<iniform> splash_;
    std::unique_ptr<frpr> janela_;
    std::unique_ptr<ComandosJanela> comandos_;
};

// File of the single-instance lock in the user's runtime folder.
QString ArquivoTravaInstancia();
