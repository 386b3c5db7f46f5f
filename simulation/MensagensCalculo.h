#pragma once
// Messages of a run that fails, and the failure itself.

#include "base/GlobaisCalculo.h"
#include "platform/Dialogos.h"

#include <string>

// Shows `texto` (information icon, "Drox 2002" unless told); returns the
// outcome of the step that fails with it.
DesfechoCalculo FalhaCalculo(const std::string& texto, Icone icone = Icone::Informacao,
                             const std::string& titulo = "Drox 2002");

// Series that would pass 32767 steps.
std::string MensagemSerieLongaBacia(const std::string& idBacia);
std::string MensagemSerieLongaNo(const std::string& nomeNo);
std::string MensagemSerieLongaTrecho(const std::string& idBacia);
