#include "simulation/MensagensCalculo.h"

#include "base/GlobaisCalculo.h"

void ParaCalculo(const std::string& texto, Icone icone, const std::string& titulo)
{
    MsgBox(texto, Botoes::Ok, icone, titulo);
    CalculoParado = -1;
}

std::string MensagemSerieLongaBacia(const std::string& idBacia)
{
    return "Na bacia " + idBacia + " a série de vazões excede 32767 passos.";
}

std::string MensagemSerieLongaNo(const std::string& nomeNo)
{
    return "No nó " + nomeNo + " a série de vazões excede 32767 passos.";
}

std::string MensagemSerieLongaTrecho(const std::string& idBacia)
{
    return "No trecho " + idBacia + " a série de vazões excede 32767 passos.";
}
