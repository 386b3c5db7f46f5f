#pragma once
// Numbers to and from the text of their raw little-endian bytes, as the
// network file, the series database and the settings keep them. The texts
// are byte strings (never UTF-8 text): byte 0 and bytes above 127 are valid.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string MKI(int16_t valor);  // 2 bytes
std::string MKL(int32_t valor);  // 4 bytes
std::string MKS(float valor);    // 4 bytes, IEEE single, bit for bit

// The reverse conversions take exactly 2 (CVI) or 4 bytes. Any other length
// shows "Illegal Function Call" and gives no value: the caller takes its error
// path and never goes on with a made-up number.
std::optional<int16_t> CVI(std::string_view bytes);
std::optional<int32_t> CVL(std::string_view bytes);
std::optional<float> CVS(std::string_view bytes);
