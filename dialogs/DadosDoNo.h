#pragma once
// What the node dialog "Dados do Nó" does without its window: the texts it
// shows at load, its six table buttons, the elevation criteria it offers,
// and "O&k": the conversions and the level check in their order, then the
// store through the node's edit step.

#include "base/GlobaisRede.h"
#include "base/Mensagens.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The dialog's controls as texts. Box and label indices are the dialog's.
struct TextosNo {
    std::array<std::string, 6> Caixas;   // TextDad: 0 name, 1 north (m), 2 east (m), 3 ground (m), 4 in-line level, 5 off-line level
    std::array<std::string, 6> Tabelas;  // LabelDad: table names by button (BotoesTabelaNo)
    int16_t Tipo = NoPassagem;           // the selected OptionTipo
    bool UsaQimport = false;             // CheckQimp
};

// The texts at load: the trimmed name, coordinates in metres and levels
// "0.000" in the locale's decimal symbol, table names as stored; the check
// box ticked when the imported hydrograph has a name.
TextosNo TextosDoNo(const TipoNo& no);

// One table button of the dialog: the series table it edits and the texts
// of the point-table editor; the sheet's rows shown at load and after the
// editor; the width code of the sheet is the button's index.
struct BotaoTabelaNo {
    const char* Tabela;
    const char* Moldura;
    const char* TituloX;
    const char* TituloY;
    const char* TituloGrafico;
    int16_t LinhasCarga;
    int16_t LinhasEditor;
};
// 0 imported hydrograph; 1, 2 in-line stage-volume and stage-discharge;
// 3, 4, 5 off-line reservoir stage-volume, intake and control-sill stage-discharge.
extern const std::array<BotaoTabelaNo, 6> BotoesTabelaNo;

// The node's table name that button `indice` edits (the record keeps them in
// another order).
std::string& TabelaDoBotao(TipoNo& no, int indice);
const std::string& TabelaDoBotao(const TipoNo& no, int indice);

// The entries of the elevation-criterion list for the drawings loaded, and
// the one selected (-1 with an empty list).
struct CriteriosCota {
    std::vector<std::string> Entradas;
    int Selecionada = -1;
};
CriteriosCota EntradasCriterioCota(bool curvasNivel, bool pontosCotados);

struct ResultadoOkNo {
    Msg mensagem = Msg::Nenhuma;  // Nenhuma: stored (or NivelNegativo set)
    std::string parte;            // ConversaoInvalida: the conversion error's description
    std::string nivelNegativo;    // the negative-level message; shown with the information icon
    int caixa = -1;               // TextDad to focus
    int aba = -1;                 // tab to bring to the front
    bool Guardado() const { return mensagem == Msg::Nenhuma && nivelNegativo.empty(); }
};

// "O&k" with a change: converts the coordinates (double) and the elevation
// (single), then the selected reservoir kind's level, which must not be
// negative; computes every new value before storing any, so a failure leaves
// NoAtual and Nos unchanged. Then NoAtual takes the texts (the other kinds'
// fields kept) and the edit step applies it; a changed name asks for a full
// redraw so that the old label goes. A box whose text is still the one
// TextosDoNo gives for NoAtual keeps NoAtual's value, unrounded (unmoved
// coordinates keep the plan position too; a kind left as shown keeps its
// stored code). When the node comes out as it is
// stored, nothing is applied: the network is not marked changed and its
// results stay.
ResultadoOkNo AplicaTextosNo(const TextosNo& textos, float cotaCarregada, const std::string& nomeCarregado,
                             std::string_view decimal);
