#pragma once
// Checks of the general calculation parameters, in the order and with the
// messages of the "Definições Gerais" dialog, as pure functions: the dialog
// and the check before a run share them.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts of the dialog's boxes and the state of its options.
struct TextosDadosGerais {
    std::string Intervalo;           // TextDad(0): time step, h
    std::string Periodo;             // TextDad(1): return period, years
    std::string CN;                  // TextDad(2): default curve number
    std::string Tc;                  // TextDad(3): default time of concentration, h
    std::string Velocidade;          // TextDad(4): default velocity, m/s
    std::string Duracao;             // TextDurChuva: general storm duration, h
    int16_t ModeloDesagregacao = 0;  // 0 OptPrecip(0) selected, 1 OptPrecip(1)
    int16_t FormulaTempoPico = 0;    // 0 OptTp(0) selected, 1 OptTp(1)
    int16_t AplicaDuracao = 0;       // Duracheck, 0 or 1
};

// The box a check refers to (where the dialog puts the focus).
enum class CampoDadosGerais { Nenhum, Intervalo, Periodo, CN, Tc, Velocidade, Duracao };

enum class AvaliacaoDadosGerais {
    Aceita,          // every check passed; `dados` holds the values to store
    Recusada,        // a check failed (the message has the information icon)
    Pergunta,        // a time step under 10 minutes: ask (Yes/No); Yes checks again with it accepted
    ErroConversao,   // a box is not a number (the message has the critical icon)
};

struct ValidacaoDadosGerais {
    AvaliacaoDadosGerais avaliacao = AvaliacaoDadosGerais::Aceita;
    CampoDadosGerais campo = CampoDadosGerais::Nenhum;
    MensagemCatalogo mensagem;
    TipoDadosGerais dados;
};

// The dialog's checks on "O&k", in order, converting each box when its check
// comes: `decimal` is the locale's decimal symbol; `intervaloCurtoAceito`
// is true once the user answered Yes to the short-time-step question. A box
// or option still as the dialog shows `atuais` (TextosDeDadosGerais) stands
// for the value held, whatever its format rounded; a changed one is read as
// typed. When accepted, `dados` is `atuais` with the nine edited fields
// stored (the two method fields untouched).
ValidacaoDadosGerais ValidaDadosGerais(const TextosDadosGerais& textos, const TipoDadosGerais& atuais,
                                       std::string_view decimal, bool intervaloCurtoAceito);

// The same checks on values already held (no question, no conversion): the
// first that fails, or Aceita.
ValidacaoDadosGerais VerificaDadosGerais(const TipoDadosGerais& dados);

// Rules 1 and 3 alone, as the check before a run asks them: the message of a
// refused time step (h) or return period (years); nothing when accepted.
std::optional<MensagemCatalogo> VerificaIntervaloCalculo(float intervalo);
std::optional<MensagemCatalogo> VerificaPeriodoRetorno(int16_t periodo);
