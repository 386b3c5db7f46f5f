#pragma once
// Growable array of fixed-size records kept in blocks: it never moves what it
// holds and wastes at most one block, so a large drawing needs no reallocation
// peak while it is read.

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

template <typename T, size_t kPorBloco = 16384>
class TabelaEmBlocos {
public:
    size_t Tamanho() const { return tamanho_; }
    bool Vazia() const { return tamanho_ == 0; }

    void Acrescenta(const T& registro)
    {
        if (tamanho_ == capacidade_) NovoBloco();
        (*this)[tamanho_] = registro;
        ++tamanho_;
    }
    // Record i, counted from 0.
    const T& operator[](size_t i) const
    {
        if (i < kPrimeiro) return blocos_[0][i];
        i -= kPrimeiro;
        return blocos_[1 + i / kPorBloco][i % kPorBloco];
    }
    T& operator[](size_t i) { return const_cast<T&>(std::as_const(*this)[i]); }

    // Copies every record, in order, to destino.
    void CopiaPara(T* destino) const
    {
        size_t restam = tamanho_;
        for (size_t b = 0; b < blocos_.size() && restam > 0; ++b) {
            const size_t cabe = b == 0 ? kPrimeiro : kPorBloco;
            const size_t n = restam < cabe ? restam : cabe;
            std::memcpy(static_cast<void*>(destino), blocos_[b].get(), n * sizeof(T));
            destino += n;
            restam -= n;
        }
    }
    void Limpa()
    {
        blocos_.clear();
        blocos_.shrink_to_fit();
        tamanho_ = capacidade_ = 0;
    }

private:
    // The first block is small: a small drawing, or one of many small reads,
    // touches no megabytes of fresh memory.
    static constexpr size_t kPrimeiro = kPorBloco < 256 ? kPorBloco : 256;

    void NovoBloco()
    {
        const size_t n = blocos_.empty() ? kPrimeiro : kPorBloco;
        blocos_.push_back(std::make_unique_for_overwrite<T[]>(n));
        capacidade_ += n;
    }

    std::vector<std::unique_ptr<T[]>> blocos_;
    size_t tamanho_ = 0;
    size_t capacidade_ = 0;
};
