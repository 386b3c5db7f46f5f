#pragma once
// Bounds-checked reading of the program's binary files: little-endian int16,
// int32 and single, int16 flags, fixed-width Windows-1252 texts. Every read
// past the end of the data throws ErroLeituraBinaria with the byte offset, so
// no caller ever indexes the raw bytes or reads a byte that is not there.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

class ErroLeituraBinaria : public std::runtime_error {
public:
    ErroLeituraBinaria(std::size_t deslocamento, const std::string& descricao);
    std::size_t Deslocamento() const { return deslocamento_; } // byte offset in the data
private:
    std::size_t deslocamento_;
};

class LeitorBinario {
public:
    // Reads from `dados` (not copied: the bytes must outlive the reader) from offset `inicio`.
    explicit LeitorBinario(std::string_view dados, std::size_t inicio = 0);

    std::size_t Posicao() const { return pos_; }
    std::size_t Tamanho() const { return dados_.size(); }
    std::size_t Restante() const { return dados_.size() - pos_; }
    void VaiPara(std::size_t posicao);
    void Pula(std::size_t n);

    int16_t LeInt16();
    int32_t LeInt32();
    float LeSingle();
    bool LeFlag();                                     // int16, non-zero is true
    std::string_view LeBytes(std::size_t n);           // the raw bytes, valid while the data lives
    std::string LeTexto(std::size_t largura);          // fixed-width text as UTF-8, blanks kept

    // An error at the current position, for checks of the values read.
    [[noreturn]] void Falha(const std::string& descricao) const;

    // GravadorBinario's calls, each reading into the field it names: one
    // description of a record, a template over the file, serves both ways.
    static constexpr bool Lendo = true;
    void Int16(int16_t& campo) { campo = LeInt16(); }
    void Int32(int32_t& campo) { campo = LeInt32(); }
    void Single(float& campo) { campo = LeSingle(); }
    template <class T>
    void Texto(T& campo, std::size_t largura) { campo = LeTexto(largura); }
    template <std::size_t N>
    void Bytes(uint8_t (&campo)[N]) { std::memcpy(campo, LeBytes(N).data(), N); }

private:
    const char* Reserva(std::size_t n);
    std::string_view dados_;
    std::size_t pos_;
};
