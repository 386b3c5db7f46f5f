#pragma once
// Index from the key of an id or name (ChaveNome) to the lowest table index
// holding it, over elements 1..count. It rebuilds itself whenever an indexed
// text changed anywhere, the count changed or the table was re-dimensioned or
// replaced, so a lookup never answers from a stale index.

#include "base/TextosRede.h"
#include "platform/TabelaUm.h"

#include <cstdint>
#include <string>
#include <unordered_map>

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
        // A table emptied and re-created in the same place holds new records
        // without any assignment: a hit that no longer matches rebuilds.
        if (indice != 0 && ChaveNome(campo_(tabela[indice]).str()) != chave) {
            geracao_ = ~uint64_t{0};
            Atualiza(tabela, num);
            indice = Acha(chave);
        }
        return indice;
    }

private:
    int Acha(const std::string& chave) const
    {
        const auto achado = menor_.find(chave);
        return achado == menor_.end() ? 0 : achado->second;
    }

    void Atualiza(const TabelaUm<T>& tabela, int num)
    {
        if (geracao_ == GeracaoTextosIndexados && dados_ == tabela.Dados() &&
            tamanho_ == tabela.Tamanho() && num_ == num)
            return;
        menor_.clear();
        const int ultimo = num < tabela.Tamanho() ? num : tabela.Tamanho();
        menor_.reserve(static_cast<std::size_t>(ultimo > 0 ? ultimo : 0));
        for (int i = 1; i <= ultimo; ++i) menor_.emplace(ChaveNome(campo_(tabela[i]).str()), i);
        geracao_ = GeracaoTextosIndexados;
        dados_ = tabela.Dados();
        tamanho_ = tabela.Tamanho();
        num_ = num;
    }

    Campo campo_;
    std::unordered_map<std::string, int> menor_;
    uint64_t geracao_ = ~uint64_t{0};
    const void* dados_ = nullptr;
    int tamanho_ = -1;
    int num_ = -1;
};
