#pragma once
// Field-by-field writing of the program's binary files into a byte buffer:
// little-endian int16, int32 and single, int16 flags (-1/0), fixed-width
// Windows-1252 texts. The buffer reaches the disk in one piece through the
// safe save, so a failure never leaves half a file in place of a good one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class GravadorBinario {
public:
    static constexpr bool Lendo = false;  // see LeitorBinario: the same calls read
    std::size_t Posicao() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }
    std::string Extrai() { return std::move(bytes_); }
    void Reserva(std::size_t n) { bytes_.reserve(n); }

    void Int16(int16_t valor);
    void Int32(int32_t valor);
    void Single(float valor);
    void Flag(bool valor) { Int16(valor ? int16_t{-1} : int16_t{0}); }
    void Texto(std::string_view utf8, std::size_t largura); // cut or blank-padded to `largura`
    void Bruto(std::string_view bytes);                      // bytes as they are
    template <std::size_t N>
    void Bytes(const uint8_t (&campo)[N]) { Bruto(std::string_view(reinterpret_cast<const char*>(campo), N)); }

    // Rewrites an int16/int32 already written at `posicao` (for offsets known only later).
    void Int16Em(std::size_t posicao, int16_t valor);
    void Int32Em(std::size_t posicao, int32_t valor);

private:
    std::string bytes_;
};
