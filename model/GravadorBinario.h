#pragma once
// Field-by-field writing of the program's binary files: little-endian int16,
// int32 and single, int16 flags (-1/0), fixed-width Windows-1252 texts.
// Either the whole file gathers in memory (Bytes, Extrai), or it goes out in
// pieces of a fixed size, through one reused buffer, to a destination (a file
// being saved): then the memory a save needs does not grow with the file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the files are little-endian, as this machine");

// Where the pieces of a GravadorBinario go; both calls throw on failure.
class DestinoBytes {
public:
    virtual ~DestinoBytes() = default;
    // The next bytes of the file.
    virtual void Recebe(std::string_view bytes) = 0;
    // Bytes already received rewritten from `posicao`, counted from the first byte received.
    virtual void Reescreve(std::size_t posicao, std::string_view bytes) = 0;
};

class GravadorBinario {
public:
    static constexpr bool Lendo = false;  // see LeitorBinario: the same calls read
    static constexpr std::size_t TamanhoPeca = std::size_t{1} << 20;

    GravadorBinario() = default;                      // the whole file in memory
    explicit GravadorBinario(DestinoBytes& destino);  // in pieces of TamanhoPeca to `destino`
    GravadorBinario(const GravadorBinario&) = delete;
    GravadorBinario& operator=(const GravadorBinario&) = delete;

    std::size_t Posicao() const { return entregues_ + usados_; }
    // The whole file so far (in memory only).
    const std::string& Bytes();
    std::string Extrai();
    // Hands the bytes still held to the destination; nothing in memory. Never
    // done on destruction: a write abandoned half-way sends nothing more.
    void Descarrega();

    void Int16(int16_t valor) { PoeLE<2>(static_cast<uint16_t>(valor)); }
    void Int32(int32_t valor) { PoeLE<4>(static_cast<uint32_t>(valor)); }
    void Single(float valor) { PoeLE<4>(std::bit_cast<uint32_t>(valor)); }
    // `n` singles in a row, as n calls of Single write them.
    void Singles(const float* valores, std::size_t n)
    {
        Bruto(std::string_view(reinterpret_cast<const char*>(valores), n * sizeof(float)));
    }
    void Flag(bool valor) { Int16(valor ? int16_t{-1} : int16_t{0}); }
    void Texto(std::string_view utf8, std::size_t largura); // cut or blank-padded to `largura`
    void Bruto(std::string_view bytes);                      // bytes as they are
    template <std::size_t N>
    void Bytes(const uint8_t (&campo)[N]) { Bruto(std::string_view(reinterpret_cast<const char*>(campo), N)); }

    // Rewrites an int16/int32 already written at `posicao` (for offsets known only later).
    void Int16Em(std::size_t posicao, int16_t valor);
    void Int32Em(std::size_t posicao, int32_t valor);

private:
    std::size_t Livres() const { return buffer_.size() - usados_; }
    // Room for `n` more bytes: the buffer grows in memory; in pieces, a
    // piece holding anything goes out.
    void AbreEspaco(std::size_t n);
    void Reescreve(std::size_t posicao, const char* bytes, std::size_t n);

    template <int N>
    void PoeLE(uint32_t valor)
    {
        if (Livres() < N) AbreEspaco(N);
        char* p = buffer_.data() + usados_;
        for (int i = 0; i < N; ++i) p[i] = static_cast<char>((valor >> (8 * i)) & 0xFF);
        usados_ += N;
    }

    DestinoBytes* destino_ = nullptr;
    std::string buffer_;          // the bytes held; only [0, usados_) is written
    std::size_t usados_ = 0;
    std::size_t entregues_ = 0;   // bytes handed to destino_
};
