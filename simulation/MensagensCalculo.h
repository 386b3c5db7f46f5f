#pragma once
// Messages of a run that fails, and the failure itself.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <string>

struct TipoNo;

// A node as a run's message names it: by the name the plan and the node
// sheet show, "(sem nome)" for a node whose name is blank.
std::string NomeDoNoNaMensagem(const TipoNo& no);

// Shows `mensagem`; returns the outcome of the step that fails with it.
DesfechoCalculo FalhaCalculo(const MensagemCatalogo& mensagem);

// Series that would pass 32767 steps.
MensagemCatalogo MensagemSerieLongaBacia(const std::string& idBacia);
MensagemCatalogo MensagemSerieLongaNo(const std::string& nomeNo);
MensagemCatalogo MensagemSerieLongaTrecho(const std::string& idBacia);
