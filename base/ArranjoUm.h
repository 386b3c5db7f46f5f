#pragma once
// A fixed array indexed 1..N, as the records' small arrays are (the four
// reach slots of a node, its four river names). An index outside 1..N throws
// std::out_of_range instead of touching a neighbouring field.

#include <array>
#include <stdexcept>
#include <string>

template <typename T, int N>
struct ArranjoUm {
    std::array<T, N> itens{};

    static constexpr int Tamanho() { return N; }

    T& operator[](int indice) { return itens[Posicao(indice)]; }
    const T& operator[](int indice) const { return itens[Posicao(indice)]; }

    bool operator==(const ArranjoUm&) const = default;

private:
    static std::size_t Posicao(int indice)
    {
        if (indice < 1 || indice > N)
            throw std::out_of_range("posição " + std::to_string(indice) + " fora de 1.." + std::to_string(N));
        return static_cast<std::size_t>(indice - 1);
    }
};
