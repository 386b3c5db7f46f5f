#pragma once
// What the basin dialog "Dados da Bacia Hidrográfica" does without its
// window: the texts it shows at load, "O&k"'s ten checks in their order with
// the conversions inside them, and the store through the reach's edit step.

#include "base/GlobaisRede.h"
#include "base/Mensagens.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The dialog's controls as texts. Box and label indices are the dialog's.
struct TextosBacia {
    // TextDad: 0 name, 1 area used (km²), 2 total impervious (%), 3 directly
    // connected (%), 4 CN, 5 Tc (h), 6 length used (km), 7 velocity (m/s),
    // 8 Muskingum X, 9 rain percentage.
    std::array<std::string, 10> Caixas;
    // LabelDad: 0 start node, 1 end node, 2 outline area (km²), 3 plan length
    // (km), 4 start elevation, 5 end elevation, 6 difference (m), 7 rainfall
    // table, 8 IDF file, 9 locality.
    std::array<std::string, 10> Rotulos;
    bool Amortece = false;   // CheckAmort
    int16_t FonteChuva = 0;  // the OptionPrecip switched on
};

// BaciaAtual := Bacias(indice) with the present ground elevations of its two
// nodes; false (nothing loaded) for an index outside the table.
bool CarregaDadosDaBacia(int16_t indice);

// The texts at load of `bacia` (the locality label is left empty: it comes
// from reading the IDF file).
TextosBacia TextosDaBacia(const TipoBacia& bacia);

struct ResultadoOkBacia {
    Msg mensagem = Msg::Nenhuma;  // Nenhuma: stored
    std::string parte;            // BaciaJaExiste: the name as typed; ConversaoInvalida: the description
    int caixa = -1;               // TextDad to focus
    bool Guardado() const { return mensagem == Msg::Nenhuma; }
};

// "O&k" with a change: the checks in order (a box is converted when its
// check comes; X only with damping on), then BaciaAtual takes the boxes (the
// calculation length only when the layout is not georeferenced, the name of
// the chosen rain source only) and the edit step applies it. A box whose
// text is still the one TextosDaBacia gives for BaciaAtual keeps
// BaciaAtual's value, unrounded; so does X while damping stays off (X goes
// to 0 only when this OK switches damping off), and a damping flag or rain
// source left as shown keeps its stored code. When the reach comes out as it is stored,
// nothing is applied: the network is not marked changed and its results
// stay. A renamed basin asks for a full redraw so that its old label goes.
ResultadoOkBacia AplicaTextosBacia(const TextosBacia& textos, std::string_view decimal);

// The area (km²) and length (km) the Tc formulas take from the boxes: a box
// still showing the text TextosDaBacia gives for BaciaAtual stands for the
// value held, written whole (a 400 m² basin shows "0,000" but is 0,0004
// km²); a changed box as typed.
struct TextosFormulasTc {
    std::string area_km2;
    std::string comprimento_km;
};
TextosFormulasTc TextosParaFormulasTc(const TextosBacia& textos, std::string_view decimal);

