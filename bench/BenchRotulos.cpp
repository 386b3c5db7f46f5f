// Node-label placement of the DXF export on a tree network of 10,000 nodes
// laid out as drawn networks are: the quadrant of every node in index order,
// with the neighbours found through the grid index and by measuring every
// pair. Prints both times and whether every choice agrees.

#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "dxf/IndiceRotulos.h"
#include "dxf/RotulosNosDXF.h"
#include "model/TabelasRede.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point desde) { return std::chrono::duration<double>(Relogio::now() - desde).count(); }

void Liga(int16_t a, int16_t b)
{
    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    Bacias[NumBacias].NoInicial = a;
    Bacias[NumBacias].NoFinal = b;
    for (const int16_t n : {a, b}) Nos[n].TrechosNo[++Nos[n].NumTrechosNo] = NumBacias;
}

// Nodes on a jittered grid `passo` metres apart, each draining to its left
// neighbour, the first of a row to the node below it: reaches of about
// `passo` metres, the layout of an urban drainage network.
void MontaRede(int nos, double passo, std::mt19937& sorteio)
{
    ZeraRede();
    const int colunas = static_cast<int>(std::ceil(std::sqrt(nos * 1.5)));
    std::uniform_real_distribution<double> desvio(-0.3, 0.3);
    Nos.Redimensiona(nos);
    Bacias.Redimensiona(nos);
    NumNos = static_cast<int16_t>(nos);
    for (int i = 1; i <= nos; ++i) {
        const int c = (i - 1) % colunas, l = (i - 1) / colunas;
        Nos[i].CoordE = static_cast<int32_t>(std::lround((c + desvio(sorteio)) * passo * 100));
        Nos[i].CoordN = static_cast<int32_t>(std::lround((l + desvio(sorteio)) * passo * 100));
        Nos[i].NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    }
    for (int i = 2; i <= nos; ++i)
        Liga(static_cast<int16_t>(i), static_cast<int16_t>((i - 1) % colunas != 0 ? i - 1 : i - colunas));
}

std::vector<int16_t> Rotula(const std::vector<int16_t>& lista, const IndiceRotulosNos* indice)
{
    QuadranteRotuloNo.assign(static_cast<std::size_t>(NumNos), 0);
    const PosicionamentoRedeDXF p;
    for (const int16_t no : lista)
        QuadranteRotuloNo[static_cast<std::size_t>(no - 1)] =
            indice ? EscolheQuadranteRotulo(no, *indice, p) : EscolheQuadranteRotulo(no, lista, p);
    return QuadranteRotuloNo;
}

} // namespace

int main()
{
    std::mt19937 sorteio(2002);
    std::printf("%-7s %-7s %-8s %12s %12s %12s %10s %9s %s\n", "nos", "passo", "escala", "indice ms", "rotulos ms",
                "completa ms", "aceleracao", "q1..q4 %", "iguais");
    for (const double passo : {40.0, 15.0}) {
        MontaRede(10000, passo, sorteio);
        std::vector<int16_t> lista(static_cast<std::size_t>(NumNos));
        for (int i = 1; i <= NumNos; ++i) lista[static_cast<std::size_t>(i - 1)] = static_cast<int16_t>(i);
        for (const int32_t escala : {1000, 2000}) {
            EscalaExportaDXF = escala;
            auto t = Relogio::now();
            const IndiceRotulosNos indice(lista);
            const double montagem = Segundos(t);
            t = Relogio::now();
            const std::vector<int16_t> indexada = Rotula(lista, &indice);
            const double rotulos = Segundos(t);
            t = Relogio::now();
            const std::vector<int16_t> completa = Rotula(lista, nullptr);
            const double tudo = Segundos(t);
            std::array<int, 4> conta{};
            for (const int16_t q : completa) ++conta[static_cast<std::size_t>(q - 1)];
            std::printf("%-7d %-7.0f %-8d %12.1f %12.1f %12.1f %9.0fx %2d/%2d/%2d/%2d %s\n", static_cast<int>(NumNos),
                        passo, escala, montagem * 1e3, rotulos * 1e3, tudo * 1e3, tudo / (montagem + rotulos),
                        conta[0] * 100 / NumNos, conta[1] * 100 / NumNos, conta[2] * 100 / NumNos,
                        conta[3] * 100 / NumNos, indexada == completa ? "sim" : "NAO");
            if (indexada != completa) return 1;
        }
    }
    return 0;
}
