#include "model/Rios.h"

#include "model/GlobaisRede.h"
#include "model/TabelasRede.h"

#include <set>
#include <vector>
#include <string>

namespace {

bool NoValido(int16_t no) { return no >= 1 && no <= NumNos && no <= Nos.Tamanho(); }

bool SoBrancos(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

int16_t ProximaPosicao(int posicao) { return static_cast<int16_t>(posicao >= NumBacias ? 1 : posicao + 1); }

// Phase 1: each node lists its reaches in increasing index order. A fifth
// reach on a node is not listed (the network is beyond the builder).
bool MontaAdjacencias()
{
    bool dentroDosLimites = true;
    for (int i = 1; i <= NumNos; ++i) {
        TipoNo& no = Nos[i];
        no.NumTrechosNo = 0;
        no.ClasseNo = 0;
        for (int s = 1; s <= 4; ++s) no.TrechosNo[s] = 0;
    }
    for (int r = 1; r <= NumBacias; ++r) {
        TipoBacia& trecho = Bacias[r];
        trecho.Visitado = 0;
        for (const int16_t extremo : {trecho.NoInicial, trecho.NoFinal}) {
            TipoNo& no = Nos[extremo];
            if (no.NumTrechosNo >= 4) {
                dentroDosLimites = false;
                continue;
            }
            ++no.NumTrechosNo;
            no.TrechosNo[no.NumTrechosNo] = static_cast<int16_t>(r);
        }
    }
    return dentroDosLimites;
}

void NovoRio()
{
    ++NumRios;
    if (NumRios % TabelaUm<TipoRio>::Passo == 0) RiosDaRede.Redimensiona(NumRios + TabelaUm<TipoRio>::Passo);
    RiosDaRede.GaranteIndice(NumRios);
    TipoRio& rio = RiosDaRede[NumRios];
    rio = TipoRio{};
    // On a table being rebuilt, rivers 1..NumRios-1 hold "1".."NumRios-1", so
    // the unique-name rule gives the count itself.
    rio.NomeRio = TextoCampo(std::to_string(NumRios), LarguraId);
}

// Phase 2, one river from source reach `fonte`: walks downstream, adding
// every unvisited reach that leaves the current end node. Returns the last
// reach added; `foraDosLimites` is set when a node had two reaches to add or
// the chain came back to one of its own nodes (a ring). `rioDoNo` holds, per
// node, the last river whose chain took it.
int16_t MontaCadeia(int16_t fonte, int& visitados, bool& foraDosLimites, std::vector<int16_t>& rioDoNo)
{
    NovoRio();
    TipoRio& rio = RiosDaRede[NumRios];
    TipoBacia& primeiro = Bacias[fonte];
    primeiro.Visitado = -1;
    ++visitados;
    rio.NumNosRio = 2;
    rio.IndicesNosRio = {primeiro.NoInicial, primeiro.NoFinal};
    rioDoNo[primeiro.NoInicial] = rioDoNo[primeiro.NoFinal] = NumRios;
    int16_t ultimo = fonte;
    int16_t b = primeiro.NoFinal;
    // Every pass marks at least one more reach, so the walk ends.
    while (Nos[b].NumTrechosNo > 1) {
        int acrescentados = 0;
        const TipoNo& no = Nos[b];
        for (int s = 1; s <= no.NumTrechosNo; ++s) {
            const int16_t t = no.TrechosNo[s];
            TipoBacia& trecho = Bacias[t];
            if (trecho.Visitado != 0 || trecho.NoInicial != b) continue;
            ++rio.NumNosRio;
            rio.IndicesNosRio.push_back(trecho.NoFinal);
            if (rioDoNo[trecho.NoFinal] == NumRios) foraDosLimites = true;
            rioDoNo[trecho.NoFinal] = NumRios;
            trecho.Visitado = -1;
            ++visitados;
            ultimo = t;
            ++acrescentados;
        }
        if (acrescentados == 0) break;
        if (acrescentados > 1) foraDosLimites = true;
        b = Bacias[ultimo].NoFinal;
    }
    return ultimo;
}

// Phase 2: rivers start at the reaches whose start node touches nothing
// else, met in a circular scan from reach 1 that resumes two places after
// the last reach of each river. Such source reaches are visited only by
// their own river, so the scan reduces to "the next unvisited source at or
// after the scan position". False when reaches remain that no source reaches.
bool MontaCadeias(bool& foraDosLimites)
{
    std::vector<int16_t> rioDoNo(static_cast<std::size_t>(NumNos) + 1, 0);
    RiosDaRede.Limpa();
    RiosDaRede.Redimensiona(TabelaUm<TipoRio>::Passo);
    NumRios = 0;
    std::set<int16_t> fontes;
    for (int r = 1; r <= NumBacias; ++r)
        if (Nos[Bacias[r].NoInicial].NumTrechosNo == 1) fontes.insert(static_cast<int16_t>(r));
    int visitados = 0;
    int16_t posicao = 1;
    while (visitados < NumBacias) {
        if (fontes.empty()) return false;
        auto proxima = fontes.lower_bound(posicao);
        if (proxima == fontes.end()) proxima = fontes.begin();
        const int16_t fonte = *proxima;
        fontes.erase(proxima);
        const int16_t ultimo = MontaCadeia(fonte, visitados, foraDosLimites, rioDoNo);
        // The scan moves to one after the last reach added, then one further.
        posicao = ultimo == fonte ? ProximaPosicao(fonte) : ProximaPosicao(ProximaPosicao(ultimo));
    }
    return true;
}

// Phase 3.
void DefineClasses()
{
    static constexpr int16_t ClassePorTrechos[5] = {0, 1, 2, 4, 6};
    for (int r = 1; r <= NumBacias; ++r) {
        TipoNo& inicio = Nos[Bacias[r].NoInicial];
        inicio.ClasseNo = ClassePorTrechos[inicio.NumTrechosNo];
    }
    for (int r = 1; r <= NumBacias; ++r) {
        TipoNo& fim = Nos[Bacias[r].NoFinal];
        if (fim.NumTrechosNo == 1 || (fim.NumTrechosNo == 2 && fim.ClasseNo == 0)) fim.ClasseNo = 3;
    }
}

// Phase 4.
void DefineNomesDosRiosNosNos()
{
    for (int i = 1; i <= NumRios; ++i) {
        const TipoRio& rio = RiosDaRede[i];
        const std::string& nome = rio.NomeRio.str();
        const auto& cadeia = rio.IndicesNosRio;
        for (std::size_t k = 0; k + 1 < cadeia.size(); ++k) {
            TipoNo& a = Nos[cadeia[k]];
            TipoNo& b = Nos[cadeia[k + 1]];
            const bool ultimoDoRio = k + 2 == cadeia.size();
            if (a.ClasseNo == 1) a.RiosNo[1] = nome;
            switch (b.ClasseNo) {
            case 2:
            case 3: b.RiosNo[1] = nome; break;
            case 4: b.RiosNo[ultimoDoRio ? 2 : 1] = nome; break;
            case 6: b.RiosNo[!ultimoDoRio ? 1 : SoBrancos(b.RiosNo[2]) ? 2 : 3] = nome; break;
            default: break;
            }
        }
    }
}

} // namespace

bool MontaRios()
{
    for (int r = 1; r <= NumBacias; ++r)
        if (!NoValido(Bacias[r].NoInicial) || !NoValido(Bacias[r].NoFinal)) return false;
    bool dentroDosLimites = MontaAdjacencias();
    bool foraDosLimites = false;
    dentroDosLimites = MontaCadeias(foraDosLimites) && dentroDosLimites;
    DefineClasses();
    DefineNomesDosRiosNosNos();
    return dentroDosLimites && !foraDosLimites;
}

void CriaRio()
{
    if (NumRios < 1) return;
    RiosDaRede.Redimensiona(NumRios);
    RiosDaRede[NumRios] = TipoRio{};
    RiosDaRede[NumRios].NomeRio = GeraNomeUnico(ElementoRio);
}

void MontaNomesNosDosRios()
{
    for (int i = 1; i <= NumRios; ++i) {
        TipoRio& rio = RiosDaRede[i];
        rio.IdsNosRio.clear();
        for (const int16_t no : rio.IndicesNosRio)
            rio.IdsNosRio += no >= 1 && no <= Nos.Tamanho() ? Nos[no].IdNo.str() : std::string(LarguraId, ' ');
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
