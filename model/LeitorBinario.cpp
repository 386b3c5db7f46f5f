/*
 * Reads little-endian values from a borrowed byte view through one cursor. Every read first claims
 * its bytes through Reserva, so a short block throws ErroLeituraBinaria with the offset instead of
 * reading past the end.
 */
#include "model/LeitorBinario.h"

#include <cstring>

#include "platform/Win1252.h"

ErroLeituraBinaria::ErroLeituraBinaria(std::size_t deslocamento, const std::string& descricao)
    : std::runtime_error(descricao + " (byte " + std::to_string(deslocamento) + ")"),
      deslocamento_(deslocamento)
{
}

LeitorBinario::LeitorBinario(std::string_view dados, std::size_t inicio) : dados_(dados), pos_(0)
{
    VaiPara(inicio);
}

void LeitorBinario::VaiPara(std::size_t posicao)
{
    // An offset equal to the size is allowed and leaves nothing to read; past it, the error names
    // the data's size.
    if (posicao > dados_.size()) throw ErroLeituraBinaria(dados_.size(), "Fim de arquivo inesperado");
    pos_ = posicao;
}

void LeitorBinario::Pula(std::size_t n) { Reserva(n); }

const char* LeitorBinario::Reserva(std::size_t n)
{
    // Comparing with Restante, not pos_ + n with the size, keeps a huge n from wrapping around.
    if (n > Restante()) throw ErroLeituraBinaria(pos_, "Fim de arquivo inesperado");
    const char* p = dados_.data() + pos_;
    pos_ += n;
    return p;
}

int16_t LeitorBinario::LeInt16()
{
    const auto* p = reinterpret_cast<const unsigned char*>(Reserva(2));
    // Low byte first: bytes FE FF give 0xFFFE, which is -2.
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

int32_t LeitorBinario::LeInt32()
{
    const auto* p = reinterpret_cast<const unsigned char*>(Reserva(4));
    const uint32_t v = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    return static_cast<int32_t>(v);
}

float LeitorBinario::LeSingle()
{
    // A bit copy: NaN payloads and signed zeros come back as they were stored.
    const uint32_t bits = static_cast<uint32_t>(LeInt32());
    float valor;
    std::memcpy(&valor, &bits, sizeof valor);
    return valor;
}

bool LeitorBinario::LeFlag() { return LeInt16() != 0; }

std::string_view LeitorBinario::LeBytes(std::size_t n)
{
    const char* p = Reserva(n);
    return std::string_view(p, n);
}

std::string LeitorBinario::LeTexto(std::size_t largura) { return LeTextoFixo(LeBytes(largura)); }

void LeitorBinario::Falha(const std::string& descricao) const { throw ErroLeituraBinaria(pos_, descricao); }
