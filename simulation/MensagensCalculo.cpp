#include "simulation/MensagensCalculo.h"

DesfechoCalculo FalhaCalculo(const std::string& texto, Icone icone, const std::string& titulo)
{
    MsgBox(texto, Botoes::Ok, icone, titulo);
    return DesfechoCalculo::Falhou;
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
