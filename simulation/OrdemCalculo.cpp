#include "simulation/OrdemCalculo.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "base/GlobaisCalculo.h"
#include "simulation/MensagensCalculo.h"

#include <algorithm>
#include <numeric>
#include <vector>

// The order of calculation: sources and outlets in node order, one path from
// each source (the longest per outlet, first in source order among equals),
// outlets walked from the longest path down, and at each node either the
// unnumbered tributary whose source lies deepest (first source on ties) is
// computed from its source, or, all arrivals numbered, the leaving reach
// continues the branch of the lowest-numbered arrival. On a forest of trees
// this needs per node only the depth of its deepest source and that source,
// which adjacency lists give without scanning every path at every junction.

namespace {

struct Rede {
    int numNos = 0;
    int numTrechos = 0;
    std::vector<int16_t> inicio;             // by reach: start node (copied once; the records are large)
    std::vector<int16_t> fim;                // by reach: end node
    std::vector<char> trechoValido;          // by reach
    std::vector<int> inicioEntradas;         // CSR of arriving reaches by node, reach order
    std::vector<int16_t> entradas;
    std::vector<int16_t> saida;              // first leaving reach by node (reach order), 0 none
    std::vector<int> numSaidas;              // leaving reaches by node
    std::vector<int> numToques;              // reaches touching the node
    std::vector<int16_t> topologica;         // nodes whose upstream has no ring, sources first
    std::vector<char> ordenavel;             // by node: its tree has no fault

    int16_t Inicio(int r) const { return inicio[static_cast<std::size_t>(r)]; }
    int16_t Fim(int r) const { return fim[static_cast<std::size_t>(r)]; }
    const int16_t* EntradasDe(int v) const { return entradas.data() + inicioEntradas[v]; }
    int NumEntradas(int v) const { return inicioEntradas[v + 1] - inicioEntradas[v]; }
};

bool NoNaTabela(int16_t no) { return no >= 1 && no <= NumNos && no <= Nos.Tamanho(); }

Rede MontaRede()
{
    Rede rede;
    rede.numNos = NumNos;
    rede.numTrechos = NumBacias;
    const std::size_t n = static_cast<std::size_t>(rede.numNos) + 1;
    rede.trechoValido.assign(static_cast<std::size_t>(rede.numTrechos) + 1, 0);
    rede.inicio.assign(static_cast<std::size_t>(rede.numTrechos) + 1, 0);
    rede.fim.assign(static_cast<std::size_t>(rede.numTrechos) + 1, 0);
    for (int r = 1; r <= rede.numTrechos; ++r) {
        rede.inicio[static_cast<std::size_t>(r)] = Bacias[r].NoInicial;
        rede.fim[static_cast<std::size_t>(r)] = Bacias[r].NoFinal;
    }
    rede.saida.assign(n, 0);
    rede.numSaidas.assign(n, 0);
    rede.numToques.assign(n, 0);
    rede.inicioEntradas.assign(n + 1, 0);
    for (int r = 1; r <= rede.numTrechos; ++r) {
        const int16_t a = rede.Inicio(r), b = rede.Fim(r);
        if (!NoNaTabela(a) || !NoNaTabela(b)) continue;
        rede.trechoValido[r] = 1;
        ++rede.numToques[a];
        ++rede.numToques[b];
        if (rede.numSaidas[a]++ == 0) rede.saida[a] = static_cast<int16_t>(r);
        ++rede.inicioEntradas[b + 1];
    }
    std::partial_sum(rede.inicioEntradas.begin(), rede.inicioEntradas.end(), rede.inicioEntradas.begin());
    rede.entradas.assign(static_cast<std::size_t>(rede.inicioEntradas[n]), 0);
    std::vector<int> cheio(rede.inicioEntradas.begin(), rede.inicioEntradas.end() - 1);
    for (int r = 1; r <= rede.numTrechos; ++r)
        if (rede.trechoValido[r]) rede.entradas[cheio[rede.Fim(r)]++] = static_cast<int16_t>(r);
    return rede;
}

// Nodes in an order where every node follows all nodes upstream of it;
// nodes on a ring, or downstream of one, are left out.
void OrdenaTopologicamente(Rede& rede)
{
    std::vector<int> pendentes(static_cast<std::size_t>(rede.numNos) + 1);
    for (int v = 1; v <= rede.numNos; ++v) {
        pendentes[v] = rede.NumEntradas(v);
        if (pendentes[v] == 0) rede.topologica.push_back(static_cast<int16_t>(v));
    }
    // Every reach leaving a node is followed, so a node with two exits still
    // releases both of its downstream nodes.
    std::vector<int> inicioSaidas(static_cast<std::size_t>(rede.numNos) + 2, 0);
    for (int r = 1; r <= rede.numTrechos; ++r)
        if (rede.trechoValido[r]) ++inicioSaidas[rede.Inicio(r) + 1];
    std::partial_sum(inicioSaidas.begin(), inicioSaidas.end(), inicioSaidas.begin());
    std::vector<int16_t> saidas(static_cast<std::size_t>(inicioSaidas.back()));
    std::vector<int> cheio(inicioSaidas.begin(), inicioSaidas.end() - 1);
    for (int r = 1; r <= rede.numTrechos; ++r)
        if (rede.trechoValido[r]) saidas[cheio[rede.Inicio(r)]++] = static_cast<int16_t>(r);
    for (std::size_t k = 0; k < rede.topologica.size(); ++k) {
        const int v = rede.topologica[k];
        for (int i = inicioSaidas[v]; i < inicioSaidas[v + 1]; ++i) {
            const int w = rede.Fim(saidas[i]);
            if (--pendentes[w] == 0) rede.topologica.push_back(static_cast<int16_t>(w));
        }
    }
}

// Elements as the plan shows them: a node by its name, a reach by its id (its label).
std::string NomeDoNo(int v) { return v <= Nos.Tamanho() ? NomeDoNoNaMensagem(Nos[v]) : std::to_string(v); }
std::string IdDoTrecho(int r) { return r <= Bacias.Tamanho() ? SemBrancos(Bacias[r].IdBacia.str()) : std::to_string(r); }

ResultadoOrdemCalculo FalhaDoNo(FalhaRede falha, int v, Msg mensagem)
{
    return {falha, static_cast<int16_t>(v), 0, {mensagem, {NomeDoNo(v)}}};
}

ResultadoOrdemCalculo FalhaDoTrecho(FalhaRede falha, int r, Msg mensagem)
{
    return {falha, 0, static_cast<int16_t>(r), {mensagem, {IdDoTrecho(r)}}};
}

// A reach on a ring: from a node the topological order left out, go upstream
// through left-out nodes (each has one) until a node repeats; the ring is
// what lies between; its lowest reach is named.
int TrechoDoCircuito(const Rede& rede, const std::vector<char>& ordenado)
{
    int inicio = 0;
    for (int v = 1; v <= rede.numNos && inicio == 0; ++v)
        if (!ordenado[v]) inicio = v;
    std::vector<int> passo(static_cast<std::size_t>(rede.numNos) + 1, 0);
    std::vector<int16_t> chegada;  // reach used to reach each step's node
    int v = inicio, contador = 0;
    while (passo[v] == 0) {
        passo[v] = ++contador;
        int16_t anterior = 0;
        for (int i = 0; i < rede.NumEntradas(v) && anterior == 0; ++i)
            if (!ordenado[rede.Inicio(rede.EntradasDe(v)[i])]) anterior = rede.EntradasDe(v)[i];
        chegada.push_back(anterior);
        v = rede.Inicio(anterior);
    }
    int menor = 0;
    for (std::size_t k = static_cast<std::size_t>(passo[v] - 1); k < chegada.size(); ++k)
        if (menor == 0 || chegada[k] < menor) menor = chegada[k];
    return menor;
}

ResultadoOrdemCalculo PrimeiraFalha(const Rede& rede, const std::vector<char>& ordenado)
{
    for (int r = 1; r <= rede.numTrechos; ++r)
        if (!rede.trechoValido[r]) return FalhaDoTrecho(FalhaRede::TrechoSemNos, r, Msg::TrechoSemNos);
    for (int v = 1; v <= rede.numNos; ++v) {
        if (rede.numToques[v] == 0)
            return FalhaDoNo(FalhaRede::NoIsolado, v, Msg::NoIsolado);
        if (rede.numSaidas[v] > 1)
            return FalhaDoNo(FalhaRede::DuasSaidas, v, Msg::NoComDuasSaidas);
    }
    for (int v = 1; v <= rede.numNos; ++v)
        if (!ordenado[v])
            return FalhaDoTrecho(FalhaRede::Circuito, TrechoDoCircuito(rede, ordenado), Msg::TrechoEmCircuito);
    return {};
}

std::vector<char> NosOrdenados(const Rede& rede)
{
    std::vector<char> ordenado(static_cast<std::size_t>(rede.numNos) + 1, 0);
    for (const int16_t v : rede.topologica) ordenado[v] = 1;
    return ordenado;
}

// Trees (sets of nodes joined by reaches) that hold no fault.
std::vector<char> NosOrdenaveis(const Rede& rede, const std::vector<char>& ordenado)
{
    std::vector<int> pai(static_cast<std::size_t>(rede.numNos) + 1);
    std::iota(pai.begin(), pai.end(), 0);
    auto raiz = [&pai](int v) {
        while (pai[v] != v) v = pai[v] = pai[pai[v]];
        return v;
    };
    for (int r = 1; r <= rede.numTrechos; ++r)
        if (rede.trechoValido[r]) pai[raiz(rede.Inicio(r))] = raiz(rede.Fim(r));
    std::vector<char> falho(static_cast<std::size_t>(rede.numNos) + 1, 0);
    for (int v = 1; v <= rede.numNos; ++v)
        if (!ordenado[v] || rede.numSaidas[v] > 1) falho[raiz(v)] = 1;
    std::vector<char> ordenavel(static_cast<std::size_t>(rede.numNos) + 1, 0);
    for (int v = 1; v <= rede.numNos; ++v) ordenavel[v] = !falho[raiz(v)] && rede.numToques[v] > 0;
    return ordenavel;
}

// Depth of the deepest source upstream of each node (in reaches) and that
// source, the lowest-numbered among equals.
struct Profundidades {
    std::vector<int> profundidade;
    std::vector<int16_t> fonte;
};

Profundidades CalculaProfundidades(const Rede& rede)
{
    Profundidades p;
    p.profundidade.assign(static_cast<std::size_t>(rede.numNos) + 1, -1);
    p.fonte.assign(static_cast<std::size_t>(rede.numNos) + 1, 0);
    for (const int16_t v : rede.topologica) {
        if (!rede.ordenavel[v]) continue;
        if (rede.NumEntradas(v) == 0) {
            p.profundidade[v] = 0;
            p.fonte[v] = v;
        }
        const int16_t r = rede.saida[v];
        if (r == 0) continue;
        const int w = rede.Fim(r);
        const int candidata = p.profundidade[v] + 1;
        if (candidata > p.profundidade[w] || (candidata == p.profundidade[w] && p.fonte[v] < p.fonte[w])) {
            p.profundidade[w] = candidata;
            p.fonte[w] = p.fonte[v];
        }
    }
    return p;
}

// Numbers the reaches in compact arrays; Grava copies them into the records.
class Caminhada {
public:
    Caminhada(Rede& rede, const Profundidades& p) : rede_(rede), p_(p)
    {
        const std::size_t nos = static_cast<std::size_t>(rede.numNos) + 1;
        const std::size_t trechos = static_cast<std::size_t>(rede.numTrechos) + 1;
        faltam_.resize(nos);
        proxima_.assign(nos, -1);
        ramo_.assign(trechos, 0);
        posicaoNoRamo_.assign(trechos, 0);
        posicaoNaOrdem_.assign(trechos, 0);
        for (int v = 1; v <= rede.numNos; ++v) faltam_[static_cast<std::size_t>(v)] = rede.NumEntradas(v);
    }

    void CaminhaExutorio(int exutorio)
    {
        int v = IniciaRamo(p_.fonte[static_cast<std::size_t>(exutorio)]);
        // Each pass numbers one reach, so the walk ends within the reach count.
        for (int passos = 0; passos <= rede_.numTrechos; ++passos) {
            if (faltam_[static_cast<std::size_t>(v)] > 0) {
                v = IniciaRamo(p_.fonte[static_cast<std::size_t>(rede_.Inicio(ProximoAfluente(v)))]);
                continue;
            }
            if (v == exutorio) return;
            const auto chegada = static_cast<std::size_t>(ChegadaDeMenorRamo(v));
            const int16_t saida = rede_.saida[static_cast<std::size_t>(v)];
            Numera(saida, ramo_[chegada], static_cast<int16_t>(posicaoNoRamo_[chegada] + 1));
            v = rede_.Fim(saida);
        }
    }

    // Writes the three fields of every record and OrdemCalculo; the first
    // reach left unplaced, 0 when none.
    int Grava() const
    {
        OrdemCalculo.Limpa();
        OrdemCalculo.Redimensiona(rede_.numTrechos);
        int naoOrdenado = 0;
        for (int r = 1; r <= rede_.numTrechos; ++r) {
            TipoResultadoBacia& res = ResultadosBacias[r];
            const auto i = static_cast<std::size_t>(r);
            res.Ramo = ramo_[i];
            res.PosicaoNoRamo = posicaoNoRamo_[i];
            res.PosicaoNaOrdem = posicaoNaOrdem_[i];
            // Each place is taken once, so "the first reach at place k" is the one.
            if (res.PosicaoNaOrdem >= 1) OrdemCalculo[res.PosicaoNaOrdem] = static_cast<int16_t>(r);
            else if (naoOrdenado == 0) naoOrdenado = r;
        }
        return naoOrdenado;
    }

private:
    int IniciaRamo(int fonte)
    {
        const int16_t r = rede_.saida[static_cast<std::size_t>(fonte)];
        Numera(r, ++ramo_[0], 1);
        return rede_.Fim(r);
    }

    void Numera(int16_t r, int16_t ramo, int16_t posicao)
    {
        const auto i = static_cast<std::size_t>(r);
        ramo_[i] = ramo;
        posicaoNoRamo_[i] = posicao;
        posicaoNaOrdem_[i] = ++posicaoNaOrdem_[0];
        --faltam_[static_cast<std::size_t>(rede_.Fim(r))];
    }

    // The unnumbered arriving reach whose source lies deepest (lowest source
    // on ties). The node's arrivals are sorted so the first time it is asked.
    int ProximoAfluente(int v)
    {
        const auto iv = static_cast<std::size_t>(v);
        int16_t* lista = rede_.entradas.data() + rede_.inicioEntradas[iv];
        if (proxima_[iv] < 0) {
            std::sort(lista, lista + rede_.NumEntradas(v), [this](int16_t a, int16_t b) {
                const auto va = static_cast<std::size_t>(rede_.Inicio(a)), vb = static_cast<std::size_t>(rede_.Inicio(b));
                if (p_.profundidade[va] != p_.profundidade[vb]) return p_.profundidade[va] > p_.profundidade[vb];
                return p_.fonte[va] < p_.fonte[vb];
            });
            proxima_[iv] = 0;
        }
        while (ramo_[static_cast<std::size_t>(lista[proxima_[iv]])] > 0) ++proxima_[iv];
        return lista[proxima_[iv]];
    }

    int ChegadaDeMenorRamo(int v) const
    {
        int melhor = 0;
        for (int i = 0; i < rede_.NumEntradas(v); ++i) {
            const int r = rede_.EntradasDe(v)[i];
            if (melhor == 0 || ramo_[static_cast<std::size_t>(r)] < ramo_[static_cast<std::size_t>(melhor)]) melhor = r;
        }
        return melhor;
    }

    Rede& rede_;
    const Profundidades& p_;
    std::vector<int> faltam_;    // arriving reaches not yet numbered, by node
    std::vector<int> proxima_;   // by node, first candidate among its sorted arrivals; -1 not sorted yet
    // By reach; entry 0 holds the branch and order counters.
    std::vector<int16_t> ramo_;
    std::vector<int16_t> posicaoNoRamo_;
    std::vector<int16_t> posicaoNaOrdem_;
};

std::vector<int> ExutoriosEmOrdem(const Rede& rede, const Profundidades& p)
{
    std::vector<int> exutorios;
    for (int v = 1; v <= rede.numNos; ++v)
        if (rede.ordenavel[v] && rede.numSaidas[v] == 0) exutorios.push_back(v);
    std::stable_sort(exutorios.begin(), exutorios.end(),
                     [&p](int a, int b) { return p.profundidade[a] > p.profundidade[b]; });
    return exutorios;
}

} // namespace

ResultadoOrdemCalculo ValidaRede()
{
    Rede rede = MontaRede();
    OrdenaTopologicamente(rede);
    return PrimeiraFalha(rede, NosOrdenados(rede));
}

ResultadoOrdemCalculo DefineOrdemCalculo()
{
    Rede rede = MontaRede();
    OrdenaTopologicamente(rede);
    const std::vector<char> ordenado = NosOrdenados(rede);
    rede.ordenavel = NosOrdenaveis(rede, ordenado);
    ResultadoOrdemCalculo resultado = PrimeiraFalha(rede, ordenado);

    if (ResultadosBacias.Tamanho() < NumBacias) ResultadosBacias.Redimensiona(NumBacias);
    const Profundidades profundidades = CalculaProfundidades(rede);
    Caminhada caminhada(rede, profundidades);
    for (const int exutorio : ExutoriosEmOrdem(rede, profundidades)) caminhada.CaminhaExutorio(exutorio);
    const int naoOrdenado = caminhada.Grava();
    if (resultado.Ok() && naoOrdenado != 0)
        resultado = FalhaDoTrecho(FalhaRede::TrechoNaoOrdenado, naoOrdenado, Msg::TrechoNaoOrdenado);
    return resultado;
}
