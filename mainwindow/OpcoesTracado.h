#pragma once
// The drawing options dialog without its window: what it shows when it
// opens, the question when the layout option changes, and what "O&k" applies.

#include <cstdint>
#include <string>

// Option indices as the dialog lays them out.
enum class OpcaoNomes { ComNomes = 0, SemNomes = 1, SoLinhas = 2 };
inline constexpr int EsquemaGeorreferenciado = 0;
inline constexpr int EsquemaEsquematico = 1;
// Hatch options "&1".."&4" and the fill-style codes they stand for.
inline constexpr int16_t CodigosHachura[4] = {0, 6, 7, 1};

struct TipoEstadoTracado {
    int Esquema = EsquemaEsquematico;     // the option chosen (EsquemaEscolhido)
    OpcaoNomes Nomes = OpcaoNomes::ComNomes;
    bool ComGrid = true;
    std::string TextoGrid;                // the spacing box
    bool Grosso = false;
    int Hachura = 0;                      // option index 0..3
    bool CamadaImagemFundo = true;
    bool CamadaHidrografia = true;
    bool CamadaBacias = true;
};

// The dialog's state from the present options.
TipoEstadoTracado CarregaEstadoTracado();

// A click on layout option `escolhido`: asks when the network has reaches
// and the option differs from the stored layout; gives the option selected
// at the end (the other one after a No).
int EscolheEsquemaTracado(int escolhido);

// "O&k": applies the state. False when the spacing is not a 16-bit number
// (its message shown, nothing applied). A changed layout or grid spacing
// marks the network changed; lengths copied from the plan invalidate the
// results.
bool AplicaEstadoTracado(const TipoEstadoTracado& estado);
