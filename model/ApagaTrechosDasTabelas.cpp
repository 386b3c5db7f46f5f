#include "model/ApagaTrechosDasTabelas.h"

#include "base/GlobaisRede.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The tables an erase changes, kept to put back when it finds the network inconsistent.
struct TipoCopiaRede {
    TabelaUm<TipoNo> nos = Nos;
    int16_t numNos = NumNos;
    TabelaUm<TipoBacia> bacias = Bacias;
    int16_t numBacias = NumBacias;
    TabelaUm<TipoRio> rios = RiosDaRede;
    int16_t numRios = NumRios;
    TabelaUm<TipoRio> poligonos = PoligonosArea;
    int16_t numTrechosMarcados = NumTrechosMarcados;

    void Restaura() const
    {
        Nos = nos;
        NumNos = numNos;
        Bacias = bacias;
        NumBacias = numBacias;
        RiosDaRede = rios;
        NumRios = numRios;
        PoligonosArea = poligonos;
        NumTrechosMarcados = numTrechosMarcados;
    }
};

// A table whose count fell to a multiple of 20 keeps 20 spare records.
template <typename T>
void AjustaTamanho(TabelaUm<T>& tabela, int mantidos)
{
    if (mantidos % TabelaUm<T>::Passo == 0) tabela.Redimensiona(mantidos + TabelaUm<T>::Passo);
}

bool NoValido(int16_t no) { return no >= 1 && no <= NumNos && no <= Nos.Tamanho(); }

// Moves the kept reaches up; the freed records are cleared.
void CompactaTrechos(bool apagaMarcados)
{
    int mantidos = 0;
    for (int i = 1; i <= NumBacias; ++i) {
        if (apagaMarcados && Bacias[i].Marcado == -1) {
            const int16_t p = Bacias[i].PoligonoBacia;
            if (p > 0 && p <= NumPoligonosArea && p <= PoligonosArea.Tamanho()) PoligonosArea[p].RioAtivo = 0;
            continue;
        }
        ++mantidos;
        if (mantidos != i) Bacias[mantidos] = Bacias[i];
    }
    const int antes = NumBacias;
    NumBacias = static_cast<int16_t>(mantidos);
    for (int i = mantidos + 1; i <= antes && i <= Bacias.Tamanho(); ++i) LimpaBacia(static_cast<int16_t>(i));
    AjustaTamanho(Bacias, mantidos);
}

// Moves the nodes some kept reach touches up and ties the reaches to their
// new positions; the freed records are cleared.
void CompactaNos()
{
    std::vector<int16_t> novaPosicao(static_cast<std::size_t>(NumNos) + 1, 0);
    for (int i = 1; i <= NumBacias; ++i) {
        novaPosicao[static_cast<std::size_t>(Bacias[i].NoInicial)] = 1;
        novaPosicao[static_cast<std::size_t>(Bacias[i].NoFinal)] = 1;
    }
    int mantidos = 0;
    for (int j = 1; j <= NumNos; ++j) {
        if (!novaPosicao[static_cast<std::size_t>(j)]) continue;
        ++mantidos;
        novaPosicao[static_cast<std::size_t>(j)] = static_cast<int16_t>(mantidos);
        if (mantidos != j) Nos[mantidos] = Nos[j];
    }
    for (int j = mantidos + 1; j <= NumNos && j <= Nos.Tamanho(); ++j) LimpaNo(Nos[j]);
    NumNos = static_cast<int16_t>(mantidos);
    AjustaTamanho(Nos, mantidos);
    for (int i = 1; i <= NumBacias; ++i) {
        Bacias[i].NoInicial = novaPosicao[static_cast<std::size_t>(Bacias[i].NoInicial)];
        Bacias[i].NoFinal = novaPosicao[static_cast<std::size_t>(Bacias[i].NoFinal)];
    }
}

// The first node with each id (all 6 characters compared), built once per pass.
class TipoNosPorId {
public:
    TipoNosPorId()
    {
        for (int j = NumNos; j >= 1; --j) primeiro_[Nos[j].IdNo.str()] = static_cast<int16_t>(j);
    }
    // 0 when no node has the id.
    int16_t No(const std::string& id) const
    {
        const auto achado = primeiro_.find(id);
        return achado == primeiro_.end() ? int16_t{0} : achado->second;
    }

private:
    std::unordered_map<std::string, int16_t> primeiro_;
};

// Every reach's end nodes are the nodes its stored ids name.
bool IdsConferem()
{
    const TipoNosPorId nos;
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoBacia& b = Bacias[i];
        if (nos.No(b.IdNoInicial) != b.NoInicial || nos.No(b.IdNoFinal) != b.NoFinal) return false;
    }
    return true;
}

} // namespace

bool ResolveNosDosTrechos()
{
    const TipoNosPorId nos;
    for (int i = 1; i <= NumBacias; ++i) {
        TipoBacia& b = Bacias[i];
        const int16_t inicial = nos.No(b.IdNoInicial);
        if (inicial == 0) return false;
        b.NoInicial = inicial;
        const int16_t final = nos.No(b.IdNoFinal);
        if (final == 0) return false;
        b.NoFinal = final;
    }
    return true;
}

bool ApagaTrechosDasTabelas(bool apagaMarcados)
{
    for (int i = 1; i <= NumBacias; ++i)
        if (!NoValido(Bacias[i].NoInicial) || !NoValido(Bacias[i].NoFinal)) return false;
    const TipoCopiaRede copia;
    CompactaTrechos(apagaMarcados);
    CompactaNos();
    // Positions follow the compaction; the stored ids must still name the same nodes.
    if (!IdsConferem()) {
        copia.Restaura();
        return false;
    }
    for (int i = 1; i <= NumBacias; ++i) Bacias[i].Marcado = 0;
    NumTrechosMarcados = 0;
    bool rios = true;
    if (NumBacias > 0) {
        rios = MontaRios();
    } else {
        // Rivers of erased reaches would otherwise be saved with the network.
        NumRios = 0;
    }
    MontaNomesNosDosRios();
    return rios;
}
