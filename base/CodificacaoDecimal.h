#pragma once
// Raw bytes as decimal digits, three per byte ("000" to "255"), the way the
// settings keep numbers.

#include <optional>
#include <string>
#include <string_view>

// Each byte as its code in three digits, in order; "" gives "".
std::string CodificaBytesDecimal(std::string_view bytes);
// One byte per complete group of three digits; trailing digits that do not
// complete a group are ignored. A group that is not three digits or is above
// 255 gives nothing.
std::optional<std::string> DecodificaBytesDecimal(std::string_view digitos);
