#pragma once
// A 1-based table of records, as the program's global tables are: index 1 to
// Tamanho(), grown by re-dimensioning (contents kept). An index outside the
// table throws std::out_of_range instead of reading past the end.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
class TabelaUm {
public:
    // Step in which the program's tables grow.
    static constexpr int Passo = 20;

    int Tamanho() const { return static_cast<int>(itens_.size()); }
    bool Vazia() const { return itens_.empty(); }

    // New size; existing entries are kept, new ones value-initialised.
    void Redimensiona(int tamanho) { itens_.resize(tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0); }
    // Grows in steps of 20 until index `indice` fits.
    void GaranteIndice(int indice)
    {
        if (indice <= Tamanho()) return;
        int novo = Tamanho();
        while (novo < indice) novo += Passo;
        Redimensiona(novo);
    }
    void Limpa() { itens_.clear(); }

    T& operator[](int indice) { return itens_[Posicao(indice)]; }
    const T& operator[](int indice) const { return itens_[Posicao(indice)]; }

    // The entries 1..n as a contiguous range, for kernels that take spans.
    T* Dados() { return itens_.data(); }
    const T* Dados() const { return itens_.data(); }

private:
    std::size_t Posicao(int indice) const
    {
        if (indice < 1 || indice > Tamanho())
            throw std::out_of_range("índice " + std::to_string(indice) + " fora da tabela de " +
                                    std::to_string(Tamanho()));
        return static_cast<std::size_t>(indice - 1);
    }
    std::vector<T> itens_;
};
