#pragma once
// Index from the key of an id or name (ChaveNome) to the lowest table index
// holding it, over elements 1..count. It follows every change: the texts
// changed since the last lookup (RegistroTextosMudados) are re-keyed and a
// count that grew or shrank adds or drops the elements at the end, so an
// edit costs the same on any network; it rebuilds when the table moved in
// memory or more texts changed than the register holds. A lookup never
// answers from a stale index.

#include "base/TextosRede.h"
#include "platform/TabelaUm.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

template <typename T>
class IndiceNomes {
public:
    using Campo = const TextoIndexado& (*)(const T&);
    explicit IndiceNomes(Campo campo) : campo_(campo) {}

    // Lowest index in 1..num whose text has the key `chave`; 0 when none.
    int Procura(const TabelaUm<T>& tabela, int num, const std::string& chave)
    {
        Atualiza(tabela, num);
        int indice = Acha(chave);
        // Cannot happen while every change is registered; a hit that no
        // longer matches rebuilds rather than answer wrong.
        if (indice != 0 && ChaveNome(campo_(tabela[indice]).str()) != chave) {
            Reconstroi(tabela, num);
            indice = Acha(chave);
        }
        return indice;
    }

private:
    int Acha(const std::string& chave) const
    {
        const auto [inicio, fim] = porChave_.equal_range(chave);
        int menor = 0;
        for (auto i = inicio; i != fim; ++i)
            if (menor == 0 || i->second < menor) menor = i->second;
        return menor;
    }

    static int Ultimo(const TabelaUm<T>& tabela, int num) { return std::max(0, std::min(num, tabela.Tamanho())); }

    void Atualiza(const TabelaUm<T>& tabela, int num)
    {
        const int ultimo = Ultimo(tabela, num);
        if (geracao_ == GeracaoTextosIndexados && dados_ == tabela.Dados() && ultimo == Indexados()) return;
        if (dados_ != tabela.Dados() || GeracaoTextosIndexados - geracao_ > TamanhoRegistroTextos) {
            Reconstroi(tabela, num);
            return;
        }
        AplicaMudancas(tabela, std::min(ultimo, Indexados()));
        while (Indexados() > ultimo) Retira();
        while (Indexados() < ultimo) Acrescenta(ChaveNome(campo_(tabela[Indexados() + 1]).str()));
        geracao_ = GeracaoTextosIndexados;
    }

    // Re-keys the elements among 1..ate whose text changed since the last lookup.
    void AplicaMudancas(const TabelaUm<T>& tabela, int ate)
    {
        if (ate < 1) return;
        const auto primeiro = reinterpret_cast<std::uintptr_t>(&campo_(tabela[1]));
        for (uint64_t g = geracao_ + 1; g <= GeracaoTextosIndexados; ++g) {
            const auto texto = reinterpret_cast<std::uintptr_t>(RegistroTextosMudados[g % TamanhoRegistroTextos]);
            if (texto < primeiro || (texto - primeiro) % sizeof(T) != 0) continue;
            const std::uintptr_t posicao = (texto - primeiro) / sizeof(T);
            if (posicao >= static_cast<std::uintptr_t>(ate)) continue;
            const int i = static_cast<int>(posicao) + 1;
            std::string chave = ChaveNome(campo_(tabela[i]).str());
            if (chave == chaves_[static_cast<std::size_t>(i - 1)]) continue;
            Apaga(i);
            porChave_.emplace(chave, i);
            chaves_[static_cast<std::size_t>(i - 1)] = std::move(chave);
        }
    }

    int Indexados() const { return static_cast<int>(chaves_.size()); }

    void Acrescenta(std::string chave)
    {
        porChave_.emplace(chave, Indexados() + 1);
        chaves_.push_back(std::move(chave));
    }

    void Retira()
    {
        Apaga(Indexados());
        chaves_.pop_back();
    }

    // Drops element i's entry under its indexed key.
    void Apaga(int i)
    {
        const auto [inicio, fim] = porChave_.equal_range(chaves_[static_cast<std::size_t>(i - 1)]);
        for (auto e = inicio; e != fim; ++e)
            if (e->second == i) {
                porChave_.erase(e);
                return;
            }
    }

    void Reconstroi(const TabelaUm<T>& tabela, int num)
    {
        const int ultimo = Ultimo(tabela, num);
        porChave_.clear();
        chaves_.clear();
        porChave_.reserve(static_cast<std::size_t>(ultimo));
        chaves_.reserve(static_cast<std::size_t>(ultimo));
        for (int i = 1; i <= ultimo; ++i) Acrescenta(ChaveNome(campo_(tabela[i]).str()));
        geracao_ = GeracaoTextosIndexados;
        dados_ = tabela.Dados();
    }

    Campo campo_;
    std::unordered_multimap<std::string, int> porChave_;
    std::vector<std::string> chaves_;  // [i - 1]: the key element i is indexed under
    uint64_t geracao_ = 0;
    const void* dados_ = nullptr;
};
