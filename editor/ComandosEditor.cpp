#include "editor/ComandosEditor.h"

#include "base/Mensagens.h"
#include "editor/ApagaTrechos.h"
#include "editor/ControlePlanta.h"
#include "mainwindow/RealceCursor.h"

void ComandoApagaMarcados()
{
    if (Mostra(Msg::DesejaApagarTrechos) != Resposta::Sim) return;
    TerminaRioEmTracado();
    ApagaTrechosMarcados();
    // The tables shrank: the highlighted labels may be gone.
    EsqueceRealce();
}
