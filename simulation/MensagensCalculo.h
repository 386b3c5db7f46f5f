#pragma once
// Messages of a run that stops, and the stop itself.

#include "platform/Dialogos.h"

#include <string>

// Shows `texto` (information icon, "Drox 2002" unless told) and stops the run.
void ParaCalculo(const std::string& texto, Icone icone = Icone::Informacao, const std::string& titulo = "Drox 2002");

// Series that would pass 32767 steps.
std::string MensagemSerieLongaBacia(const std::string& idBacia);
std::string MensagemSerieLongaNo(const std::string& nomeNo);
std::string MensagemSerieLongaTrecho(const std::string& idBacia);
