#pragma once
// Growable array of fixed-size records kept in blocks: it never moves what it
// holds and wastes at most one block, so a large drawing needs no reallocation
// peak while it is read.

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

template <typename T, size_t kPorBloco = 16384>
class TabelaEmBlocos {
public:
    size_t Tamanho() const { return tamanho_; }
    bool Vazia() const { return tamanho_ == 0; }

    void Acrescenta(const T& registro)
    {
        if (tamanho_ == blocos_.size() * kPorBloco) blocos_.push_back(std::make_unique_for_overwrite<T[]>(kPorBloco));
        blocos_[tamanho_ / kPorBloco][tamanho_ % kPorBloco] = registro;
        ++tamanho_;
    }
    // Record i, counted from 0.
    const T& operator[](size_t i) const { return blocos_[i / kPorBloco][i % kPorBloco]; }
    T& operator[](size_t i) { return blocos_[i / kPorBloco][i % kPorBloco]; }

    // Copies every record, in order, to destino.
    void CopiaPara(T* destino) const
    {
        size_t restam = tamanho_;
        for (const auto& bloco : blocos_) {
            const size_t n = restam < kPorBloco ? restam : kPorBloco;
            std::memcpy(static_cast<void*>(destino), bloco.get(), n * sizeof(T));
            destino += n;
            restam -= n;
        }
    }
    void Limpa()
    {
        blocos_.clear();
        blocos_.shrink_to_fit();
        tamanho_ = 0;
    }

private:
    std::vector<std::unique_ptr<T[]>> blocos_;
    size_t tamanho_ = 0;
};
