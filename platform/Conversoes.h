#pragma once
// Number conversions of the stored 16-bit, 32-bit and single fields, each
// range-checked: a value out of range (or NaN) gives nothing, and the caller
// takes its error path.

#include <cstdint>
#include <optional>

// Round half to even (2.5 gives 2, 3.5 gives 4), then range-checked.
std::optional<int16_t> ArredondaInt16(double valor);
std::optional<int32_t> ArredondaInt32(double valor);
// Floor (toward minus infinity), then range-checked.
std::optional<int16_t> PisoInt16(double valor);
std::optional<int32_t> PisoInt32(double valor);
// Truncation toward zero, then range-checked.
std::optional<int16_t> TruncaInt16(double valor);
std::optional<int32_t> TruncaInt32(double valor);
// Double to single precision, to nearest: out of the float range gives nothing.
std::optional<float> ParaSingle(double valor);

// Flags as stored: -1 true, 0 false.
constexpr int16_t FlagParaInt16(bool valor) { return valor ? int16_t{-1} : int16_t{0}; }
constexpr bool Int16ParaFlag(int16_t valor) { return valor != 0; }
