// The network editor on comb networks of 1,000, 10,000 and 32,000 reaches
// (rivers of 100 reaches flowing into a trunk): erasing 100 marked reaches,
// dividing one reach, the click that creates a node and its reach, the click
// that joins a node, one mouse move with a rubber band, and the mean click of
// a new river of 200 nodes drawn click by click. Prints each in milliseconds.
// The single edits are timed after a first lookup, as every edit but the
// first after a network is read finds the name indexes; the first edit after
// a read ("1a edição") is timed apart. A node click and a division on 32,000
// reaches should stay within 5 ms and no edit should grow with the network.

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "editor/ApagaTrechos.h"
#include "editor/ControlePlanta.h"
#include "editor/DivideTrecho.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

struct Copia {
    TabelaUm<TipoNo> nos;
    TabelaUm<TipoBacia> bacias;
    TabelaUm<TipoRio> rios;
    int16_t n = 0, b = 0, r = 0;
    void Guarda() { nos = Nos; bacias = Bacias; rios = RiosDaRede; n = NumNos; b = NumBacias; r = NumRios; }
    void Restaura() const
    {
        Nos = nos; Bacias = bacias; RiosDaRede = rios; NumNos = n; NumBacias = b; NumRios = r;
        NumTrechosMarcados = 0;
        ZeraEstadoEditor();
    }
};

// Node at plan point (x, y) twips.
int16_t No(float x, float y)
{
    AbreEspacoNaTabela(Nos, NumNos);
    ++NumNos;
    TipoNo& n = Nos[NumNos];
    n.XPlanta = x;
    n.YPlanta = y;
    n.CoordE = ConverteTelaParaX(x);
    n.CoordN = ConverteTelaParaY(y);
    n.IdNo = TextoCampo("N" + std::to_string(NumNos), LarguraId);
    n.NomeNo = TextoCampo("N" + std::to_string(NumNos), LarguraNomeNo);
    return NumNos;
}

void Trecho(int16_t a, int16_t b)
{
    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    TipoBacia& t = Bacias[NumBacias];
    t.NoInicial = a;
    t.NoFinal = b;
    t.IdNoInicial = Nos[a].IdNo.str();
    t.IdNoFinal = Nos[b].IdNo.str();
    t.IdBacia = TextoCampo("R" + std::to_string(NumBacias), LarguraId);
    t.XRotulo = (Nos[a].XPlanta + Nos[b].XPlanta) / 2;
    t.YRotulo = (Nos[a].YPlanta + Nos[b].YPlanta) / 2 + 30;
    t.MeioE = ConverteTelaParaX(t.XRotulo);
    t.MeioN = ConverteTelaParaY(t.YRotulo);
}

// About `alvo` reaches: a trunk along y = 100 and rivers of 100 reaches
// going up from y = 400 to a trunk node.
void MontaPente(int alvo)
{
    ZeraRede();
    ZeraEstadoEditor();
    const int rios = std::max(1, (alvo + 100) / 101);
    const float passo = 300;
    int16_t anterior = No(100, 100);
    std::vector<int16_t> tronco{anterior};
    for (int i = 1; i <= rios + 1; ++i) {
        const int16_t n = No(100 + i * passo, 100);
        Trecho(anterior, n);
        tronco.push_back(n);
        anterior = n;
    }
    for (int r = 0; r < rios; ++r) {
        const float x = 100 + (r + 1) * passo;
        int16_t a = No(x, 400 + 100 * passo);
        for (int k = 99; k >= 1; --k) {
            const int16_t b = No(x, 400 + k * passo);
            Trecho(a, b);
            a = b;
        }
        Trecho(a, tronco[static_cast<std::size_t>(r + 1)]);
    }
    MontaRios();
    MontaNomesNosDosRios();
}

// A lookup in each name index, as any edit before the timed one makes.
void AqueceIndices()
{
    ProcuraElementoPorNome("", ElementoNo);
    GeraNomeUnico(ElementoNo);
    GeraNomeUnico(ElementoTrecho);
    GeraNomeUnico(ElementoRio);
}

double Ms(const std::function<void()>& preparo, const std::function<void()>& passo, int repeticoes = 5)
{
    double melhor = 1e300;
    for (int i = 0; i < repeticoes; ++i) {
        preparo();
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, d.count());
    }
    return melhor;
}

} // namespace

int main()
{
    AreaTrabalho.OrigemE = 0;
    AreaTrabalho.OrigemN = 0;
    AreaTrabalho.ComprimentoE = 100000;
    AreaTrabalho.ComprimentoN = 100000;
    VistaPlanta.LarguraDesenho = 10000000;
    VistaPlanta.AlturaDesenho = 10000000;
    FatorZoom = 1;
    ModoTrabalho = ModoRios;
    std::printf("%8s %8s %10s %10s %10s %10s %10s %12s %12s\n", "trechos", "nos", "apaga100", "divide", "cria no",
                "junta no", "move", "200 cliques", "1a edição");
    for (const int alvo : {1000, 10000, 32000}) {
        MontaPente(alvo);
        Copia copia;
        copia.Guarda();
        const double apaga = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                for (int i = 0; i < 100; ++i) MarcaTrecho(static_cast<int16_t>(1 + i * (NumBacias / 100)));
            },
            [] { ApagaTrechosMarcados(); });
        const double divide = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                MarcaTrecho(static_cast<int16_t>(NumBacias / 2));
            },
            [] { DivideTrechoMarcado(); });
        // A river started on empty plan, then the timed click: a node and its reach.
        const float xLivre = 50, yLivre = 9000000;
        const double cria = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] { TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600); });
        // The timed click joins the last river's source node (a merge).
        const double junta = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] {
                const TipoNo& alvoNo = Nos[RiosDaRede[NumRios].IndicesNosRio.front()];
                TrataMouseDownPlanta(1, 0, alvoNo.XPlanta, alvoNo.YPlanta);
            });
        const double move = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] { TrataMouseMovePlanta(0, 0, xLivre + 900, yLivre + 900); }, 50);
        // A river drawn click by click on the large network: the mean click.
        const int cliques = 200;
        const double rio = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] {
                for (int k = 1; k <= cliques; ++k) TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600.0f * k);
            }, 3) / cliques;
        // The first edit after the tables were put in place (a river's first two
        // clicks): the indexes are built once.
        const double primeira = Ms([&] { copia.Restaura(); },
                                   [&] {
                                       TrataMouseDownPlanta(2, 0, xLivre, yLivre);
                                       TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600);
                                   });
        std::printf("%8d %8d %10.3f %10.3f %10.3f %10.3f %10.4f %12.3f %12.3f\n", copia.b, copia.n, apaga, divide, cria,
                    junta, move, rio, primeira);
    }
    return 0;
}
