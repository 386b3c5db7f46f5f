#pragma once
// Georeferencing of the background image by two reference points: the user
// clicks P1 and P2 on the plan and types their world coordinates; the work
// area follows from the two pairs. The plan's clicks feed GeorreferenciaPonto
// while `MarcandoPontos` is set.

#include "base/GlobaisPlanta.h"

#include <cstdint>
#include <optional>
#include <string>

// The work area two reference points give: what the solve changes, all at once.
struct TipoAreaGeorreferenciada {
    int32_t OrigemE = 0;      // east at drawing x = 0, cm, cut down to whole metres
    int32_t OrigemN = 0;      // north at the drawing's bottom edge, cm, cut down to whole metres
    float ComprimentoE = 0;   // m
    float ComprimentoN = 0;   // m
};

// The work area from points 1 and 2 on a drawing of `largura` x `altura`
// twips. Nothing when an origin does not fit in 32 bits or an extent is not
// positive (coordinates typed against the picture would mirror the plan).
std::optional<TipoAreaGeorreferenciada> CalculaGeorreferencia(const TipoPontosMarcados& pontos, float largura,
                                                             float altura);

// A coordinate typed in metres as whole centimetres (nearest, halves to
// even); nothing for a text that is no number or a value beyond 32 bits.
std::optional<int32_t> CentimetrosDigitados(const std::string& texto);

// The window that asks the world coordinates of a reference point (formcoord).
struct CoordenadaDigitada {
    int32_t N = 0;  // north, cm
    int32_t E = 0;  // east, cm
};
class PerguntaCoordenadas {
public:
    virtual ~PerguntaCoordenadas() = default;
    // Point `ponto` (1 or 2); nothing when cancelled.
    virtual std::optional<CoordenadaDigitada> Pergunta(int16_t ponto) = 0;
};

enum class DesfechoPonto {
    Recusado,      // a message was shown; the picking goes on from the count it left
    Cancelado,     // the coordinates were not given: the count stepped back one
    PrimeiroPonto, // point 1 taken; the next click takes point 2
    Concluido,     // the work area and grid step are set and the picking ended
};

// One plan click at (x, y), picture twips at the present zoom. On Concluido
// the caller puts the network under the new work area (a new network or the
// present one's positions again).
DesfechoPonto GeorreferenciaPonto(float x, float y, PerguntaCoordenadas& pergunta);
