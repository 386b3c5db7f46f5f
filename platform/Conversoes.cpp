/*
 * Converts doubles to integers or float. Each conversion returns nothing for NaN or a result
 * outside the target type's range.
 */
#include "platform/Conversoes.h"

#include <cmath>
#include <limits>

namespace {

template <typename Inteiro>
std::optional<Inteiro> NoIntervalo(double valor)
{
    if (std::isnan(valor)) return std::nullopt;
    // The range check runs after rounding. For example, 32767.5 rounds to 32768 and is refused for
    // int16.
    if (valor < static_cast<double>(std::numeric_limits<Inteiro>::min()) ||
        valor > static_cast<double>(std::numeric_limits<Inteiro>::max()))
        return std::nullopt;
    return static_cast<Inteiro>(valor);
}

// Rounds half to even. 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
double MeioParaPar(double valor)
{
    const double baixo = std::floor(valor);
    const double fracao = valor - baixo;
    if (fracao > 0.5) return baixo + 1.0;
    if (fracao < 0.5) return baixo;
    return std::fmod(baixo, 2.0) == 0.0 ? baixo : baixo + 1.0;
}

} // namespace

std::optional<int16_t> ArredondaInt16(double valor) { return NoIntervalo<int16_t>(MeioParaPar(valor)); }
std::optional<int32_t> ArredondaInt32(double valor) { return NoIntervalo<int32_t>(MeioParaPar(valor)); }
// Floor goes toward minus infinity: -0.5 gives -1.
std::optional<int16_t> PisoInt16(double valor) { return NoIntervalo<int16_t>(std::floor(valor)); }
std::optional<int32_t> PisoInt32(double valor) { return NoIntervalo<int32_t>(std::floor(valor)); }
// Truncation goes toward zero: -0.5 gives 0.
std::optional<int16_t> TruncaInt16(double valor) { return NoIntervalo<int16_t>(std::trunc(valor)); }
std::optional<int32_t> TruncaInt32(double valor) { return NoIntervalo<int32_t>(std::trunc(valor)); }

std::optional<float> ParaSingle(double valor)
{
    if (std::isnan(valor)) return std::nullopt;
    // A magnitude beyond the largest float, including infinity, returns nothing; smaller values
    // are narrowed by the cast.
    if (std::fabs(valor) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(valor);
}
