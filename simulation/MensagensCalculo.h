#pragma once
// Messages of a run that fails, and the failure itself.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <string>
#include <vector>

struct TipoNo;

// A node as a run's message names it: by the name the plan and the node
// sheet show, "(sem nome)" for a node whose name is blank.
std::string NomeDoNoNaMensagem(const TipoNo& no);

// Shows `mensagem`; returns the outcome of the step that fails with it.
DesfechoCalculo FalhaCalculo(const MensagemCatalogo& mensagem);

// Series that would pass 32767 steps.
MensagemCatalogo MensagemSerieLongaBacia(const std::string& idBacia);
MensagemCatalogo MensagemSerieLongaNo(const std::string& nomeNo);

// What a run that completes says after it, in the order found: each series
// that ended at the step limit still holding more than a small share of the
// water that came in, and each reservoir that ends keeping such a share with
// no way out. Emptied as a run starts.
inline std::vector<MensagemCatalogo> AvisosDaRodada;

// A series that ended at the 32767-step limit still holding `retido_m3` of
// the `entrada_m3` that came in (its share left out when nothing came in).
MensagemCatalogo MensagemSerieNoLimiteNo(const std::string& nomeNo, double retido_m3, double entrada_m3);
MensagemCatalogo MensagemSerieNoLimiteTrecho(const std::string& idBacia, double retido_m3, double entrada_m3);
// A basin's runoff series that ended at the limit with `fora_m3` of its
// `escoamento_m3` of runoff still to come.
MensagemCatalogo MensagemSerieNoLimiteBacia(const std::string& idBacia, double fora_m3, double escoamento_m3);

// A reservoir that ends keeping `guardado_m3` of the `entrada_m3` that came
// in below the level at which it releases water.
MensagemCatalogo MensagemAguaGuardadaNo(const std::string& nomeNo, double guardado_m3, double entrada_m3);

// A run's notes in one message, one paragraph each; what the step limit cut
// is explained after them.
MensagemCatalogo MensagemAvisosDaRodada(const std::vector<MensagemCatalogo>& avisos);
