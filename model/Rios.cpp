#include "model/Rios.h"

#include "base/GlobaisRede.h"
#include "model/TabelasRede.h"

#include <array>
#include <vector>
#include <string>

namespace {

bool NoValido(int16_t no) { return no >= 1 && no <= NumNos && no <= Nos.Tamanho(); }

bool SoBrancos(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

// The build works on compact copies of what it reads and writes (the records
// are large), and writes the nodes and reaches back in one pass each.
struct Construcao {
    std::vector<int16_t> inicio, fim;             // by reach
    std::vector<char> visitado;                   // by reach
    std::vector<int16_t> numTrechos, classe;      // by node
    std::vector<std::array<int16_t, 4>> slots;    // by node: reach slots 1..4 at [0..3]
    std::vector<std::array<int16_t, 3>> rioNoSlot;  // by node: river for name slots 1..3, 0 = left as it was
    bool foraDosLimites = false;
};

int16_t ProximaPosicao(int posicao) { return static_cast<int16_t>(posicao >= NumBacias ? 1 : posicao + 1); }

// The reaches' nodes; false when one is not in the node table.
bool CopiaTrechos(Construcao& c)
{
    const auto trechos = static_cast<std::size_t>(NumBacias) + 1;
    c.inicio.assign(trechos, 0);
    c.fim.assign(trechos, 0);
    for (int r = 1; r <= NumBacias; ++r) {
        const TipoBacia& trecho = Bacias[r];
        if (!NoValido(trecho.NoInicial) || !NoValido(trecho.NoFinal)) return false;
        c.inicio[static_cast<std::size_t>(r)] = trecho.NoInicial;
        c.fim[static_cast<std::size_t>(r)] = trecho.NoFinal;
    }
    return true;
}

// Phase 1: each node lists its reaches in increasing index order. A fifth
// reach on a node is not listed (the network is beyond the builder).
void MontaAdjacencias(Construcao& c)
{
    const auto nos = static_cast<std::size_t>(NumNos) + 1, trechos = static_cast<std::size_t>(NumBacias) + 1;
    c.visitado.assign(trechos, 0);
    c.numTrechos.assign(nos, 0);
    c.classe.assign(nos, 0);
    c.slots.assign(nos, {0, 0, 0, 0});
    c.rioNoSlot.assign(nos, {0, 0, 0});
    for (int r = 1; r <= NumBacias; ++r) {
        for (const int16_t extremo : {c.inicio[static_cast<std::size_t>(r)], c.fim[static_cast<std::size_t>(r)]}) {
            int16_t& n = c.numTrechos[static_cast<std::size_t>(extremo)];
            if (n >= 4) {
                c.foraDosLimites = true;
                continue;
            }
            c.slots[static_cast<std::size_t>(extremo)][static_cast<std::size_t>(n)] = static_cast<int16_t>(r);
            ++n;
        }
    }
}

TipoRio& NovoRio()
{
    ++NumRios;
    if (NumRios % TabelaUm<TipoRio>::Passo == 0) RiosDaRede.Redimensiona(NumRios + TabelaUm<TipoRio>::Passo);
    RiosDaRede.GaranteIndice(NumRios);
    // The table was emptied, so the record is blank. On a table being
    // rebuilt, rivers 1..NumRios-1 hold "1".."NumRios-1", so the unique-name
    // rule gives the count itself.
    TipoRio& rio = RiosDaRede[NumRios];
    std::string nome = std::to_string(NumRios);
    nome.resize(LarguraId, ' ');
    rio.NomeRio = std::move(nome);
    return rio;
}

// Phase 2, one river from source reach `fonte`: walks downstream, adding
// every unvisited reach that leaves the current end node. Returns the last
// reach added. Two reaches to add at one node, or a chain that comes back
// to one of its own nodes (a ring), put the network beyond the builder.
// `rioDoNo` holds, per node, the last river whose chain took it.
int16_t MontaCadeia(Construcao& c, int16_t fonte, int& visitados, std::vector<int16_t>& rioDoNo)
{
    TipoRio& rio = NovoRio();
    c.visitado[static_cast<std::size_t>(fonte)] = 1;
    ++visitados;
    const int16_t a = c.inicio[static_cast<std::size_t>(fonte)];
    int16_t b = c.fim[static_cast<std::size_t>(fonte)];
    rio.NumNosRio = 2;
    rio.IndicesNosRio = {a, b};
    rioDoNo[static_cast<std::size_t>(a)] = rioDoNo[static_cast<std::size_t>(b)] = NumRios;
    int16_t ultimo = fonte;
    // Every pass marks at least one more reach, so the walk ends.
    while (c.numTrechos[static_cast<std::size_t>(b)] > 1) {
        int acrescentados = 0;
        const auto& slots = c.slots[static_cast<std::size_t>(b)];
        for (int s = 0; s < c.numTrechos[static_cast<std::size_t>(b)]; ++s) {
            const auto t = static_cast<std::size_t>(slots[static_cast<std::size_t>(s)]);
            if (c.visitado[t] || c.inicio[t] != b) continue;
            const int16_t fimT = c.fim[t];
            ++rio.NumNosRio;
            rio.IndicesNosRio.push_back(fimT);
            if (rioDoNo[static_cast<std::size_t>(fimT)] == NumRios) c.foraDosLimites = true;
            rioDoNo[static_cast<std::size_t>(fimT)] = NumRios;
            c.visitado[t] = 1;
            ++visitados;
            ultimo = static_cast<int16_t>(t);
            ++acrescentados;
        }
        if (acrescentados == 0) break;
        if (acrescentados > 1) c.foraDosLimites = true;
        b = c.fim[static_cast<std::size_t>(ultimo)];
    }
    return ultimo;
}

// The source reaches not yet taken, with "the next one at or after a
// position, circularly" in near-constant time: each taken source points past
// itself, and the pointers are shortened as they are followed.
class FontesPendentes {
public:
    explicit FontesPendentes(const Construcao& c) : proxima_(static_cast<std::size_t>(NumBacias) + 2)
    {
        for (int r = 1; r <= NumBacias + 1; ++r) {
            const bool fonte = r <= NumBacias &&
                               c.numTrechos[static_cast<std::size_t>(c.inicio[static_cast<std::size_t>(r)])] == 1;
            proxima_[static_cast<std::size_t>(r)] = fonte || r == NumBacias + 1 ? r : r + 1;
            restantes_ += fonte ? 1 : 0;
        }
    }

    // Takes the next source at or after `posicao` (wrapping); 0 when none is left.
    int16_t Retira(int posicao)
    {
        if (restantes_ == 0) return 0;
        int r = Busca(posicao);
        if (r > NumBacias) r = Busca(1);
        proxima_[static_cast<std::size_t>(r)] = r + 1;
        --restantes_;
        return static_cast<int16_t>(r);
    }

private:
    int Busca(int r)
    {
        int raiz = r;
        while (proxima_[static_cast<std::size_t>(raiz)] != raiz) raiz = proxima_[static_cast<std::size_t>(raiz)];
        while (proxima_[static_cast<std::size_t>(r)] != raiz) {
            const int seguinte = proxima_[static_cast<std::size_t>(r)];
            proxima_[static_cast<std::size_t>(r)] = raiz;
            r = seguinte;
        }
        return raiz;
    }

    std::vector<int> proxima_;  // 1..NumBacias + 1; NumBacias + 1 is the end
    int restantes_ = 0;
};

// Phase 2: rivers start at the reaches whose start node touches nothing
// else, met in a circular scan from reach 1 that resumes two places after
// the last reach of each river. Such source reaches are visited only by
// their own river, so the scan reduces to "the next unvisited source at or
// after the scan position". Reaches that no source reaches put the network
// beyond the builder.
void MontaCadeias(Construcao& c)
{
    RiosDaRede.Limpa();
    RiosDaRede.Redimensiona(TabelaUm<TipoRio>::Passo);
    NumRios = 0;
    std::vector<int16_t> rioDoNo(static_cast<std::size_t>(NumNos) + 1, 0);
    FontesPendentes fontes(c);
    int visitados = 0;
    int16_t posicao = 1;
    while (visitados < NumBacias) {
        const int16_t fonte = fontes.Retira(posicao);
        if (fonte == 0) {
            c.foraDosLimites = true;
            return;
        }
        const int16_t ultimo = MontaCadeia(c, fonte, visitados, rioDoNo);
        // The scan moves to one after the last reach added, then one further.
        posicao = ultimo == fonte ? ProximaPosicao(fonte) : ProximaPosicao(ProximaPosicao(ultimo));
    }
}

// Phase 3.
void DefineClasses(Construcao& c)
{
    static constexpr int16_t ClassePorTrechos[5] = {0, 1, 2, 4, 6};
    for (int r = 1; r <= NumBacias; ++r) {
        const auto v = static_cast<std::size_t>(c.inicio[static_cast<std::size_t>(r)]);
        c.classe[v] = ClassePorTrechos[c.numTrechos[v]];
    }
    for (int r = 1; r <= NumBacias; ++r) {
        const auto v = static_cast<std::size_t>(c.fim[static_cast<std::size_t>(r)]);
        if (c.numTrechos[v] == 1 || (c.numTrechos[v] == 2 && c.classe[v] == 0)) c.classe[v] = 3;
    }
}

// Phase 4, on the compact slots: which river's name each node slot takes.
void DefineRiosNosNos(Construcao& c)
{
    for (int i = 1; i <= NumRios; ++i) {
        const auto& cadeia = RiosDaRede[i].IndicesNosRio;
        const auto rio = static_cast<int16_t>(i);
        for (std::size_t k = 0; k + 1 < cadeia.size(); ++k) {
            const auto a = static_cast<std::size_t>(cadeia[k]);
            const auto b = static_cast<std::size_t>(cadeia[k + 1]);
            const bool ultimoDoRio = k + 2 == cadeia.size();
            auto& slots = c.rioNoSlot[b];
            if (c.classe[a] == 1) c.rioNoSlot[a][0] = rio;
            switch (c.classe[b]) {
            case 2:
            case 3: slots[0] = rio; break;
            case 4: slots[ultimoDoRio ? 1 : 0] = rio; break;
            case 6: {
                const bool slot2Vazio = slots[1] == 0 && SoBrancos(Nos[static_cast<int>(b)].RiosNo[2]);
                slots[!ultimoDoRio ? 0 : slot2Vazio ? 1 : 2] = rio;
                break;
            }
            default: break;
            }
        }
    }
}

void GravaNosETrechos(const Construcao& c)
{
    for (int v = 1; v <= NumNos; ++v) {
        const auto i = static_cast<std::size_t>(v);
        TipoNo& no = Nos[v];
        no.NumTrechosNo = c.numTrechos[i];
        no.ClasseNo = c.classe[i];
        for (int s = 1; s <= 4; ++s) no.TrechosNo[s] = c.slots[i][static_cast<std::size_t>(s - 1)];
        for (int s = 1; s <= 3; ++s)
            if (const int16_t rio = c.rioNoSlot[i][static_cast<std::size_t>(s - 1)]; rio != 0)
                no.RiosNo[s] = RiosDaRede[rio].NomeRio.str();
    }
    for (int r = 1; r <= NumBacias; ++r) Bacias[r].Visitado = c.visitado[static_cast<std::size_t>(r)] ? -1 : 0;
}

} // namespace

bool MontaRios()
{
    Construcao c;
    if (!CopiaTrechos(c)) return false;
    MontaAdjacencias(c);
    MontaCadeias(c);
    DefineClasses(c);
    DefineRiosNosNos(c);
    GravaNosETrechos(c);
    return !c.foraDosLimites;
}

void CriaRio()
{
    if (NumRios < 1) return;
    RiosDaRede.Redimensiona(NumRios);
    RiosDaRede[NumRios] = TipoRio{};
    RiosDaRede[NumRios].NomeRio = GeraNomeUnico(ElementoRio);
}

void MontaNomesNosDosRios() { MontaNomesNosDosRios(RiosDaRede, NumRios, Nos); }

void MontaNomesNosDosRios(TabelaUm<TipoRio>& rios, int numRios, const TabelaUm<TipoNo>& nos)
{
    for (int i = 1; i <= numRios; ++i) {
        TipoRio& rio = rios[i];
        rio.IdsNosRio.clear();
        for (const int16_t no : rio.IndicesNosRio)
            rio.IdsNosRio += no >= 1 && no <= nos.Tamanho() ? nos[no].IdNo.str() : std::string(LarguraId, ' ');
    }
}

int16_t RioDoTrecho(int16_t trecho)
{
    const int16_t inicio = Bacias[trecho].NoInicial;
    const int16_t fim = Bacias[trecho].NoFinal;
    for (int i = 1; i <= NumRios; ++i) {
        const auto& cadeia = RiosDaRede[i].IndicesNosRio;
        for (std::size_t j = 0; j + 1 < cadeia.size(); ++j)
            if (cadeia[j] == inicio && cadeia[j + 1] == fim) return static_cast<int16_t>(i);
    }
    return 0;
}
