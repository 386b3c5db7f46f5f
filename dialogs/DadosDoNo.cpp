/*
 * The node dialog counterpart: it holds the six table buttons' editor texts, maps a button index
 * to the record's table field, formats a node into texts and converts them back. AplicaTextosNo
 * runs Converte, which compares each box with TextosDoNo(NoAtual) to keep untouched values, reads
 * the rest, checks a reservoir's level and recomputes the plan position only when the coordinates
 * moved. Only then is a copy of NoAtual filled, moved in and passed to AplicaNoAtual.
 */
#include "dialogs/DadosDoNo.h"

#include "base/AreaDeTrabalho.h"
#include "base/Formatacao.h"
#include "base/GlobaisPlanta.h"
#include "dialogs/TextosNumericos.h"
#include "model/EdicaoElementos.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

#include <optional>

// Entries 1 and 3 share the stage-volume texts, and 2, 4 and 5 the stage-discharge ones; they
// differ only in their row counts.
const std::array<BotaoTabelaNo, 6> BotoesTabelaNo = {{
    {"Qimport", "Vazão importada", "Tempo (h)", "Vazão (m³/s)", "Tempo x Vazão", 10, 10},
    {"CotaVol", "Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume", 11, 8},
    {"CotaDesc", "Cota x Descarga", "Cota (m)", "Descarga (m³/s)", "Cota x Descarga", 11, 8},
    {"CotaVol", "Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume", 9, 7},
    {"CotaDesc", "Cota x Descarga", "Cota (m)", "Descarga (m³/s)", "Cota x Descarga", 9, 7},
    {"CotaDesc", "Cota x Descarga", "Cota (m)", "Descarga (m³/s)", "Cota x Descarga", 9, 7},
}};

namespace {

// Coordinates are stored in whole centimetres and shown in metres; 123456 cm shows as 1234.56 m at
// three places.
std::string Metros(int32_t cm) { return FormataComPreenchimento(static_cast<double>(cm) / 100, "0.000"); }
std::string Tres(float v) { return FormataComPreenchimento(v, "0.000"); }

// A template, so that the const and non-const overloads share one mapping. Any index outside 1 to
// 5, including 0, selects TabQimport.
template <typename No>
auto& Tabela(No& no, int indice)
{
    switch (indice) {
    case 1: return no.TabCotaVolInLine;
    case 2: return no.TabCotaDescInLine;
    case 3: return no.TabCotaVolOffLine;
    case 4: return no.TabCotaDescCaptacao;
    case 5: return no.TabCotaDescSoleira;
    default: return no.TabQimport;
    }
}

// The values "O&k" stores, all converted before any is stored.
struct ValoresNo {
    int32_t norte = 0;
    int32_t este = 0;
    float xPlanta = 0;
    float yPlanta = 0;
    float cota = 0;
    float nivel = 0;
    bool nomeIntocado = false;
};

ResultadoOkNo ConversaoInvalida(std::string descricao, int caixa)
{
    ResultadoOkNo r;
    r.mensagem = Msg::ConversaoInvalida;
    r.parte = std::move(descricao);
    r.caixa = caixa;
    return r;
}

// A coordinate in metres as whole centimetres, halves to even.
std::optional<int32_t> Centimetros(const std::string& texto, std::string_view decimal, std::string& descricao)
{
    // Metres are multiplied by 100 before rounding; for example, 0.125 m gives 12.5, which rounds
    // to 12.
    const std::optional<double> m = LeNumeroEstrito(texto, decimal);
    if (!m) {
        descricao = "Tipos incompatíveis";
        return std::nullopt;
    }
    const std::optional<int32_t> cm = ArredondaInt32(*m * 100);
    // A value outside the 32-bit range gives "Estouro".
    if (!cm) descricao = "Estouro";
    return cm;
}

// A box whose text is the one the working copy shows keeps the copy's value:
// its rounded text is never stored over the value it stands for.
std::optional<ResultadoOkNo> Converte(const TextosNo& t, std::string_view decimal, ValoresNo& v)
{
    const TextosNo mostrados = TextosDoNo(NoAtual);
    const auto intocada = [&](int caixa) {
        const auto k = static_cast<std::size_t>(caixa);
        return t.Caixas[k] == mostrados.Caixas[k];
    };
    std::string descricao;
    v.norte = NoAtual.CoordN;
    v.este = NoAtual.CoordE;
    // When either coordinate changed, both are read again from their texts. North is read first,
    // so a failure there is reported on box 1.
    if (!intocada(1) || !intocada(2)) {
        const std::optional<int32_t> norte = Centimetros(t.Caixas[1], decimal, descricao);
        if (!norte) return ConversaoInvalida(descricao, 1);
        const std::optional<int32_t> este = Centimetros(t.Caixas[2], decimal, descricao);
        if (!este) return ConversaoInvalida(descricao, 2);
        v.norte = *norte;
        v.este = *este;
    }
    // Elevation is read as a single. An untouched box keeps the stored value unrounded.
    const std::optional<float> cota = intocada(3) ? NoAtual.CotaTerreno : LeSingle(t.Caixas[3], decimal, descricao);
    if (!cota) return ConversaoInvalida(descricao, 3);
    // A level is read only for the two reservoir kinds: box 4 for in-line, box 5 for off-line.
    if (t.Tipo == NoReservatorioInLine || t.Tipo == NoReservatorioOffLine) {
        const int caixa = t.Tipo == NoReservatorioInLine ? 4 : 5;
        std::optional<float> nivel = caixa == 4 ? NoAtual.NivelInicialInLine : NoAtual.NivelInicialOffLine;
        if (!intocada(caixa)) nivel = LeSingle(t.Caixas[static_cast<std::size_t>(caixa)], decimal, descricao);
        if (!nivel) return ConversaoInvalida(descricao, caixa);
        // A level refused by ValidaNivelInicial gives a result with mensagem still Nenhuma but
        // nivelNegativo set, so Guardado is false; focus goes to the level box on tab 1.
        if (const std::optional<std::string> m = ValidaNivelInicial(*nivel)) {
            ResultadoOkNo r;
            r.nivelNegativo = *m;
            r.caixa = caixa;
            r.aba = 1;
            return r;
        }
        v.nivel = *nivel;
    }
    // Compares the converted centimetres, so coordinates retyped to the same values count as
    // unmoved.
    if (v.norte == NoAtual.CoordN && v.este == NoAtual.CoordE) {
        // Unmoved: the plan position stays as it is drawn.
        v.yPlanta = NoAtual.YPlanta;
        v.xPlanta = NoAtual.XPlanta;
    } else {
        try {
            v.yPlanta = ConverteYParaTela(v.norte);
            v.xPlanta = ConverteXParaTela(v.este);
        } catch (const ErroTransformacao& e) {
            // The transformation's own message is returned, with focus on the north box.
            return ConversaoInvalida(e.what(), 1);
        }
    }
    v.cota = *cota;
    v.nomeIntocado = intocada(0);
    return std::nullopt;
}

} // namespace

std::string& TabelaDoBotao(TipoNo& no, int indice) { return Tabela(no, indice); }
const std::string& TabelaDoBotao(const TipoNo& no, int indice) { return Tabela(no, indice); }

TextosNo TextosDoNo(const TipoNo& no)
{
    TextosNo t;
    t.Caixas = {SemBrancos(no.NomeNo), Metros(no.CoordN), Metros(no.CoordE), Tres(no.CotaTerreno),
                Tres(no.NivelInicialInLine), Tres(no.NivelInicialOffLine)};
    // Table names are kept as stored, untrimmed, in button order.
    for (int i = 0; i < 6; ++i) t.Tabelas[static_cast<std::size_t>(i)] = TabelaDoBotao(no, i);
    t.Tipo = no.TipoDoNo;
    // The box is ticked when the imported hydrograph's name is not blank.
    t.UsaQimport = !SemBrancos(no.TabQimport).empty();
    return t;
}

CriteriosCota EntradasCriterioCota(bool curvasNivel, bool pontosCotados)
{
    // With both drawings there are three criteria plus an empty entry and two parameter entries,
    // and the combined criterion at index 2 is selected. With one drawing, its single criterion at
    // 0 is selected.
    if (curvasNivel && pontosCotados)
        return {{"Interpola nas Curvas Nível", "Interpola nos Pontos Cotados", "Interp. nas C. Nível + P. Cotados", "",
                 "Parâmetros para Curvas de Nível", "Parâmetros para Pontos Cotados"},
                2};
    if (curvasNivel) return {{"Interpola nas Curvas Nível", "", "Parâmetros para Curvas de Nível"}, 0};
    if (pontosCotados) return {{"Interpola nos Pontos Cotados", "", "Parâmetros para Pontos Cotados"}, 0};
    // Neither drawing loaded gives an empty list with the selection at -1.
    return {};
}

ResultadoOkNo AplicaTextosNo(const TextosNo& t, float cotaCarregada, const std::string& nomeCarregado,
                             std::string_view decimal)
{
    ValoresNo v;
    // A conversion or level failure returns before NoAtual is copied or touched.
    if (const std::optional<ResultadoOkNo> falha = Converte(t, decimal, v)) return *falha;
    // Built apart and moved in: a failure part-way leaves NoAtual and the tables as they were.
    TipoNo no = NoAtual;
    const std::string nome = SemBrancos(t.Caixas[0]);
    if (!v.nomeIntocado) no.NomeNo = TextoCampo(nome, LarguraNomeNo);
    no.CoordN = v.norte;
    no.CoordE = v.este;
    no.YPlanta = v.yPlanta;
    no.XPlanta = v.xPlanta;
    no.CotaTerreno = v.cota;
    // The imported hydrograph's name is always taken from button 0, whatever the node's kind.
    no.TabQimport = TextoCampo(SemBrancos(t.Tabelas[0]), LarguraNomeTabela);
    // A kind the dialog shows as another (a negative one as a passage node)
    // stays as stored while its option is left as it was.
    const int16_t mostrado = NoAtual.TipoDoNo >= NoPassagem && NoAtual.TipoDoNo <= NoReservatorioOffLine
                                 ? NoAtual.TipoDoNo
                                 : NoPassagem;
    // The comparison is with the kind shown, not the kind stored, so only a real change of option
    // writes a new code.
    if (t.Tipo != mostrado) no.TipoDoNo = t.Tipo;
    const auto nomeTabela = [&](int i) { return TextoCampo(SemBrancos(t.Tabelas[static_cast<std::size_t>(i)]), LarguraNomeTabela); };
    // Only the selected reservoir kind's level and table names are written; the other kind's
    // fields keep their stored values.
    if (t.Tipo == NoReservatorioInLine) {
        no.NivelInicialInLine = v.nivel;
        for (int i = 1; i <= 2; ++i) TabelaDoBotao(no, i) = nomeTabela(i);
    } else if (t.Tipo == NoReservatorioOffLine) {
        no.NivelInicialOffLine = v.nivel;
        for (int i = 3; i <= 5; ++i) TabelaDoBotao(no, i) = nomeTabela(i);
    }
    // The old label is cleared by a full redraw rather than painted over.
    const bool renomeado = nome != SemBrancos(nomeCarregado);
    NoAtual = std::move(no);
    if (renomeado) NivelRedesenho = 2;
    // The elevation at load goes to the edit step along with the new node.
    AplicaNoAtual(cotaCarregada);
    return {};
}
