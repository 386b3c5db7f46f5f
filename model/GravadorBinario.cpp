#include "model/GravadorBinario.h"

#include <cstring>
#include <stdexcept>

#include "platform/Win1252.h"

namespace {
void PoeLE(char* destino, uint32_t valor, int n)
{
    for (int i = 0; i < n; ++i) destino[i] = static_cast<char>((valor >> (8 * i)) & 0xFF);
}
}

void GravadorBinario::Int16(int16_t valor)
{
    char b[2];
    PoeLE(b, static_cast<uint16_t>(valor), 2);
    bytes_.append(b, 2);
}

void GravadorBinario::Int32(int32_t valor)
{
    char b[4];
    PoeLE(b, static_cast<uint32_t>(valor), 4);
    bytes_.append(b, 4);
}

void GravadorBinario::Single(float valor)
{
    uint32_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    Int32(static_cast<int32_t>(bits));
}

void GravadorBinario::Texto(std::string_view utf8, std::size_t largura) { bytes_ += TextoFixo(utf8, largura); }

void GravadorBinario::Bruto(std::string_view bytes) { bytes_.append(bytes); }

void GravadorBinario::Int16Em(std::size_t posicao, int16_t valor)
{
    if (posicao + 2 > bytes_.size()) throw std::out_of_range("GravadorBinario::Int16Em");
    PoeLE(bytes_.data() + posicao, static_cast<uint16_t>(valor), 2);
}

void GravadorBinario::Int32Em(std::size_t posicao, int32_t valor)
{
    if (posicao + 4 > bytes_.size()) throw std::out_of_range("GravadorBinario::Int32Em");
    PoeLE(bytes_.data() + posicao, static_cast<uint32_t>(valor), 4);
}
