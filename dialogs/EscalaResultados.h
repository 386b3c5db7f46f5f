#pragma once
// Scales of the node dialog's two result charts and what the scale dialog
// "Escala do gráfico de resultados" does with its boxes: the texts it shows,
// its checks on "O&k" in their order, and storing into the record of the
// chart it was opened for. Flags are int16 holding -1 (true) or 0 (false).

#include "base/Mensagens.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TipoEscalaGrafPrecip {
    int16_t EscalaAutoY = -1;  // flag: Y axis scaled from the data
    int16_t DivisoesY = 5;     // Y-axis divisions
    float Ymax = 0;            // Y-axis maximum, mm
    float Ymin = 0;            // Y-axis minimum, mm
};

struct TipoEscalaGrafVazao {
    int16_t EscalaAutoX = -1;  // flag: X axis scaled from the data
    int16_t EscalaAutoY = -1;  // flag: Y axis scaled from the data
    int16_t DivisoesX = 10;    // X-axis divisions
    int16_t DivisoesY = 5;     // Y-axis divisions
    float Xmax = 0;            // X-axis maximum, h
    float Xmin = 0;            // X-axis minimum, h
    float Ymax = 0;            // Y-axis maximum, m³/s
    float Ymin = 0;            // Y-axis minimum, m³/s
};

// Stored in no file; every node-dialog load with results resets them.
inline TipoEscalaGrafPrecip EscalaGrafPrecip;
inline TipoEscalaGrafVazao EscalaGrafVazao;
// Which chart the scale dialog edits: 0 precipitation, 1 discharge.
inline int16_t GraficoEscalaResul = 0;
// Reaches ending at the node the node dialog shows.
inline int16_t NumBaciasChegam = 0;

inline constexpr int16_t GraficoPrecipitacao = 0;
inline constexpr int16_t GraficoVazao = 1;

// The dialog's boxes: per axis minimum, maximum and divisions, and the two
// automatic boxes.
struct TextosEscalaResul {
    std::array<std::string, 3> EixoX{"0", "0", "0"};
    std::array<std::string, 3> EixoY{"0", "0", "0"};
    bool AutoX = false;
    bool AutoY = false;
};

// The boxes at load from the record of `grafico`: limits "0.000" and
// divisions "0" with the locale's decimal symbol; for the precipitation chart
// the X row keeps "0" and its box unticked.
TextosEscalaResul TextosDaEscalaResul(int16_t grafico);

// Box the dialog puts the focus into.
enum class CaixaEscala { Nenhuma, XMinimo, XMaximo, XDivisoes, YMinimo, YMaximo, YDivisoes };

struct ValidacaoEscalaResul {
    Msg mensagem = Msg::Nenhuma;   // Msg::Nenhuma: accepted and stored
    std::string descricao;         // part of ConversaoInvalida: "Tipos incompatíveis" or "Estouro"
    CaixaEscala caixa = CaixaEscala::Nenhuma;
};

// "O&k" with a change: every box read first (limits as singles, divisions
// rounded half to even into 16 bits; a box that does not convert gives
// ConversaoInvalida), then the checks in order (X only for the discharge chart).
// A box whose text is still the one TextosDaEscalaResul gives stands for the
// record's value, not its three decimals. When all pass, the record of
// `grafico` takes the boxes.
ValidacaoEscalaResul AplicaEscalaResul(int16_t grafico, const TextosEscalaResul& textos, std::string_view decimal);
