/*
 * Writes binary fields through one buffer. With no destination, the buffer grows and holds the
 * whole file. With a destination, the buffer is a fixed piece that is sent to DestinoBytes each
 * time it fills. entregues_ counts the bytes sent and Posicao adds the bytes still held. Reescreve
 * splits a rewrite along entregues_.
 */
#include "model/GravadorBinario.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Win1252.h"

GravadorBinario::GravadorBinario(DestinoBytes& destino) : destino_(&destino)
{
    // The buffer is sized to a whole piece once. In this mode AbreEspaco only flushes and never
    // resizes, so Texto and PoeLE have a full piece free after a flush.
    buffer_.resize(TamanhoPeca);
}

namespace {
void SoEmMemoria(const DestinoBytes* destino)
{
    if (destino != nullptr) throw std::logic_error("GravadorBinario: os bytes foram para o destino");
}
}

const std::string& GravadorBinario::Bytes()
{
    SoEmMemoria(destino_);
    // The in-memory buffer grows ahead of use. Cutting it to usados_ drops the unwritten tail, so
    // the next write grows it again.
    buffer_.resize(usados_);
    return buffer_;
}

std::string GravadorBinario::Extrai()
{
    SoEmMemoria(destino_);
    buffer_.resize(usados_);
    usados_ = 0;
    return std::move(buffer_);
}

void GravadorBinario::Descarrega()
{
    if (destino_ == nullptr || usados_ == 0) return;
    destino_->Recebe(std::string_view(buffer_.data(), usados_));
    entregues_ += usados_;
    usados_ = 0;
}

void GravadorBinario::AbreEspaco(std::size_t n)
{
    if (destino_ != nullptr) {
        Descarrega();
        return;
    }
    // Example: 256 bytes held, 250 used, 100 needed gives max(512, 350, 256) = 512.
    buffer_.resize(std::max({buffer_.size() * 2, usados_ + n, std::size_t{256}}));
}

void GravadorBinario::Texto(std::string_view utf8, std::size_t largura)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Non-ASCII text needs TextoFixo's conversion. A width above TamanhoPeca would not fit even a
    // freshly flushed piece, so it also goes through Bruto.
    if (!ascii || largura > TamanhoPeca) {
        Bruto(TextoFixo(utf8, largura));
        return;
    }
    // Plain ASCII is the same in Windows-1252: cut or padded in place.
    if (Livres() < largura) AbreEspaco(largura);
    const std::size_t n = std::min(utf8.size(), largura);
    char* p = buffer_.data() + usados_;
    std::memcpy(p, utf8.data(), n);
    // Example: "AB" at width 5 gives "AB" and three blanks; a longer text keeps only its first
    // largura bytes.
    std::memset(p + n, ' ', largura - n);
    usados_ += largura;
}

void GravadorBinario::Bruto(std::string_view bytes)
{
    while (!bytes.empty()) {
        // A run longer than a piece goes out as it is, without a copy.
        if (destino_ != nullptr && usados_ == 0 && bytes.size() >= TamanhoPeca) {
            destino_->Recebe(bytes);
            entregues_ += bytes.size();
            return;
        }
        // A piece fills up before it goes out; in memory the buffer grows once.
        if (Livres() == 0 || (destino_ == nullptr && Livres() < bytes.size())) {
            AbreEspaco(bytes.size());
            continue;
        }
        const std::size_t n = std::min(Livres(), bytes.size());
        std::memcpy(buffer_.data() + usados_, bytes.data(), n);
        usados_ += n;
        bytes.remove_prefix(n);
    }
}

void GravadorBinario::Reescreve(std::size_t posicao, const char* bytes, std::size_t n)
{
    if (posicao + n > Posicao()) throw std::out_of_range("GravadorBinario: reescrita além do que foi escrito");
    // The part already handed over is rewritten at the destination, the rest in the buffer.
    const std::size_t entregue = posicao < entregues_ ? std::min(n, entregues_ - posicao) : 0;
    if (entregue > 0) destino_->Reescreve(posicao, std::string_view(bytes, entregue));
    if (entregue < n) std::memcpy(buffer_.data() + (posicao + entregue - entregues_), bytes + entregue, n - entregue);
}

void GravadorBinario::Int16Em(std::size_t posicao, int16_t valor)
{
    const auto v = static_cast<uint16_t>(valor);
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    Reescreve(posicao, b, 2);
}

void GravadorBinario::Int32Em(std::size_t posicao, int32_t valor)
{
    const auto v = static_cast<uint32_t>(valor);
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    Reescreve(posicao, b, 4);
}
