/*
 * Operations on the network tables: emptying the network, clearing records, unique ids and lookups
 * by name. Node ids, node names, reach ids and river names each have a name index built over an
 * accessor that picks the field. IdEmUso asks those indices whether an id is taken, and
 * GeraNomeUnico keeps trying numbered candidates against it. The index searches take the table and
 * the count of live elements, so only elements 1..count are searched.
 */
#include "model/TabelasRede.h"
#include "base/Mensagens.h"

#include "base/JanelaPrincipal.h"

#include "base/GlobaisApp.h"
#include "model/IndiceNomes.h"
#include "platform/Dialogos.h"
#include "base/DadosGerais.h"

namespace {

const TextoIndexado& IdDoNo(const TipoNo& no) { return no.IdNo; }
const TextoIndexado& NomeDoNo(const TipoNo& no) { return no.NomeNo; }
const TextoIndexado& IdDaBacia(const TipoBacia& bacia) { return bacia.IdBacia; }
const TextoIndexado& NomeDoRio(const TipoRio& rio) { return rio.NomeRio; }

// Nodes have two indices: ids (used for uniqueness) and names (used by ProcuraElementoPorNome).
// Reaches have only ids and rivers only names.
IndiceNomes<TipoNo> IndiceIdsNos(IdDoNo);
IndiceNomes<TipoNo> IndiceNomesNos(NomeDoNo);
IndiceNomes<TipoBacia> IndiceIdsBacias(IdDaBacia);
IndiceNomes<TipoRio> IndiceNomesRios(NomeDoRio);

template <typename T>
void RecriaComUmElemento(TabelaUm<T>& tabela)
{
    // Leaves the table with one blank element, so index 1 exists while the count kept beside the
    // table is set to 0.
    tabela.Limpa();
    tabela.Redimensiona(1);
}

// Lowest index among 1..count-1 holding `chave`, or, with a count of 1 or
// less, whether element 1 holds it: the elements an id must not repeat.
bool IdEmUso(int16_t tipo, int16_t contagem, const std::string& chave)
{
    // With a count of 0 or 1 the index is not consulted; element 1 is compared directly, guarded
    // by the table's size.
    if (contagem <= 1) {
        switch (tipo) {
        case ElementoNo: return Nos.Tamanho() >= 1 && ChaveNome(Nos[1].IdNo.str()) == chave;
        case ElementoTrecho: return Bacias.Tamanho() >= 1 && ChaveNome(Bacias[1].IdBacia.str()) == chave;
        // Any kind other than node or reach is treated as a river.
        default: return RiosDaRede.Tamanho() >= 1 && ChaveNome(RiosDaRede[1].NomeRio.str()) == chave;
        }
    }
    int indice = 0;
    switch (tipo) {
    case ElementoNo: indice = IndiceIdsNos.Procura(Nos, contagem, chave); break;
    case ElementoTrecho: indice = IndiceIdsBacias.Procura(Bacias, contagem, chave); break;
    default: indice = IndiceNomesRios.Procura(RiosDaRede, contagem, chave); break;
    }
    // The element just counted, at index `contagem`, is not a clash with itself.
    return indice >= 1 && indice <= contagem - 1;
}

} // namespace

void ZeraRede()
{
    // General data goes back to defaults first, then every count is zeroed along with its table.
    DefineDadosGeraisPadrao();
    NumNos = 0;
    RecriaComUmElemento(Nos);
    NumBacias = 0;
    RecriaComUmElemento(Bacias);
    NumTrechosMarcados = 0;
    NumVerticesArea = 0;
    RecriaComUmElemento(VerticesArea);
    NumArestasArea = 0;
    RecriaComUmElemento(ArestasArea);
    NumPoligonosArea = 0;
    NumRios = 0;
    RecriaComUmElemento(RiosDaRede);
    // The working mode is reset and the main window is told, so the window always shows the rivers
    // mode after an empty network.
    ModoTrabalho = ModoRios;
    Janela().MostraModo(ModoRios);
}

// A fresh record holds exactly the cleared values.
void LimpaNo(TipoNo& no) { no = TipoNo{}; }

void LimpaBacia(int16_t indice) { Bacias[indice] = TipoBacia{}; }

std::string GeraNomeUnico(int16_t tipo)
{
    // Rivers take no prefix, so their ids are bare numbers.
    const int16_t contagem = tipo == ElementoNo ? NumNos : tipo == ElementoTrecho ? NumBacias : NumRios;
    const std::string prefixo = tipo == ElementoNo ? "N" : tipo == ElementoTrecho ? "R" : "";
    // Each clash moves to a number not yet tried, and at most `contagem` ids
    // can clash, so this ends.
    for (int64_t k = contagem > 1 ? contagem - 1 : contagem;; ++k) {
        // The candidate is blank-padded to LarguraId before its key is taken, so it has the same
        // shape as a stored id.
        const std::string candidato = TextoCampo(prefixo + std::to_string(k), LarguraId);
        if (!IdEmUso(tipo, contagem, ChaveNome(candidato))) return candidato;
    }
}

int16_t ProcuraElementoPorNome(std::string_view nome, int16_t tipo)
{
    const std::string chave = ChaveNome(nome);
    // Nodes are found by their name field, not their id; reaches by their id. Only the first
    // NumNos or NumBacias elements are searched.
    if (tipo == ElementoNo) return static_cast<int16_t>(IndiceNomesNos.Procura(Nos, NumNos, chave));
    if (tipo == ElementoTrecho) return static_cast<int16_t>(IndiceIdsBacias.Procura(Bacias, NumBacias, chave));
    return 0;
}

int16_t IndiceDoRio(std::string_view nome)
{
    // Exact comparison over the whole table size, not just NumRios, so trailing blanks and case
    // must match.
    for (int i = 1; i <= RiosDaRede.Tamanho(); ++i)
        if (RiosDaRede[i].NomeRio == nome) return static_cast<int16_t>(i);
    Mostra(Msg::CanalInexistente, {std::string(nome)});
    return 0;
}

bool ExisteTrechoEntreNos(int16_t a, int16_t b)
{
    // Linear scan over the live reaches; either orientation counts.
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoBacia& trecho = Bacias[i];
        if ((trecho.NoInicial == a && trecho.NoFinal == b) || (trecho.NoInicial == b && trecho.NoFinal == a))
            return true;
    }
    return false;
}
