/*
 * Reads an old text network into a fresh TipoRedeTextoAntiga by walking the file's sections in
 * their fixed order: header, general data, nodes with drawing references, connectivity matrix,
 * basin outlines, reach records, reservoir tables and imported hydrographs. Every value is
 * positional, so each reader must leave the stream at the next one's label. The version text read
 * first decides which optional lines exist. The connectivity matrix creates the reaches, and one
 * TipoIndiceTrechos built from them then resolves the node numbers that outlines and reach records
 * name. A failed check goes through the reader's Falha, and a thrown TipoErroTextoAntigo becomes
 * LeRedeTextoAntiga's result.
 */
#include "model/LeRedeTextoAntiga.h"

#include "model/LeArquivoRede.h"

#include "model/ItensTextoAntigo.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {

// Pairs that follow every reservoir table label.
constexpr int ParesPorTabela = 30;
// Positive matrix entries of 1 beyond the declared reach count that are tolerated and dropped:
// with 3 declared, the 4th to the 23rd pass and the 24th fails.
constexpr int TrechosReserva = 20;
// Ceiling for the running total of outline vertices over all outlines together, not for each
// outline.
constexpr int MaximoInt16 = 32767;

using Leitor = TipoLeitorItensTexto;

// Version texts compare as text, byte by byte.
bool Desde(const std::string& versao, std::string_view limite) { return std::string_view(versao) >= limite; }

// Suffix for messages naming the reader's current line, such as " na linha 12.".
std::string NaLinha(const Leitor& leitor) { return " na linha " + std::to_string(leitor.Linha()) + "."; }

// A version text is a digit, a point and two digits, up to the highest known.
bool VersaoValida(const std::string& v)
{
    // "3.12" and "0.99" pass; "3.13" fails because it compares at or above the limit; "3.1" and
    // "10.1" fail the pattern.
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return v.size() == 4 && digito(v[0]) && v[1] == '.' && digito(v[2]) && digito(v[3]) &&
           !Desde(v, "3.13");
}

// The number at the start of a work-area line's value: blanks ignored, no
// number gives 0, whatever follows the number is ignored.
std::optional<double> ValorDaLinhaDeArea(const std::string& linha)
{
    // Only the text after the first "=" counts; a line without "=" is taken whole.
    const std::size_t igual = linha.find('=');
    std::string texto;
    for (char c : igual == std::string::npos ? linha : linha.substr(igual + 1))
        if (c != ' ' && c != '\t') texto += c;
    auto digito = [&](std::size_t i) { return i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; };
    std::size_t i = 0;
    // Trace: "Origem = - 12.5cm" loses its blanks after "=" to give "-12.5cm"; the sign, "12", the
    // point and "5" count 3 digits, fim stops at "c", and the value is -12.5.
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    int digitos = 0;
    while (digito(i)) { ++i; ++digitos; }
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        while (digito(i)) { ++i; ++digitos; }
    }
    // A value with no digits before any exponent, such as "." or "abc", gives 0 instead of
    // failing, so only LeNumeroEstrito's own refusal reaches the caller's error.
    if (digitos == 0) return 0.0;
    std::size_t fim = i;
    // A "D" or "d" exponent is rewritten to "e" only when digits follow it, so "1.5D3" reads 1500
    // while "2E" or "2e+" stop before the letter and read 2.
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E' || texto[i] == 'd' || texto[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) ++j;
        if (digito(j)) {
            texto[i] = 'e';
            while (digito(j)) ++j;
            fim = j;
        }
    }
    return LeNumeroEstrito(std::string_view(texto).substr(0, fim), ".");
}

// Metres as read, to whole centimetres (half to even).
int32_t Centimetros(Leitor& leitor, double metros)
{
    // Falha is reached when the rounded centimetres do not fit an int32.
    const std::optional<int32_t> cm = ArredondaInt32(metros * 100.0);
    if (!cm) leitor.Falha(ErroEstouro, "Coordenada fora dos limites" + NaLinha(leitor));
    return *cm;
}

float Single(Leitor& leitor, double valor)
{
    // A value ParaSingle refuses ends the reading with an overflow error.
    const std::optional<float> s = ParaSingle(valor);
    if (!s) leitor.Falha(ErroEstouro, "Valor fora dos limites" + NaLinha(leitor));
    return *s;
}

int16_t LeContagem(Leitor& leitor, int minimo)
{
    // A count below `minimo` stops the reading before any vector is sized from it; nodes and
    // reaches need at least 1, while vertices, rain values and hydrograph values may be 0.
    const int16_t n = leitor.LeInteiro();
    if (n < minimo) leitor.Falha(ErroIndiceForaDosLimites, "Contagem fora dos limites" + NaLinha(leitor));
    return n;
}

double LeValorDaLinhaDeArea(Leitor& leitor)
{
    const std::optional<double> v = ValorDaLinhaDeArea(leitor.LeLinha());
    if (!v) leitor.Falha(ErroTipoIncompativel, "Valor numérico inválido" + NaLinha(leitor));
    return *v;
}

// Origins are already centimetres: only rounded to whole ones.
int32_t LeOrigem(Leitor& leitor)
{
    const std::optional<int32_t> cm = ArredondaInt32(LeValorDaLinhaDeArea(leitor));
    if (!cm) leitor.Falha(ErroEstouro, "Origem da área de trabalho fora dos limites" + NaLinha(leitor));
    return *cm;
}

// The drawing size is fitted by dividing by both lengths: neither may be 0,
// and a negative one would mirror the whole plan.
float LeComprimento(Leitor& leitor)
{
    // The test is written as !(metros > 0) so that a NaN length also fails.
    const float metros = Single(leitor, LeValorDaLinhaDeArea(leitor));
    if (!(metros > 0.0f))
        leitor.Falha(ErroDivisaoPorZero, "Comprimento nulo ou negativo da área de trabalho" + NaLinha(leitor));
    return metros;
}

// A: line 1, the work-area lines from "1.01" on, and a label.
void LeCabecalho(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    const std::string linha1 = leitor.LeLinha();
    rede.Versao = linha1.size() >= 4 ? linha1.substr(linha1.size() - 4) : linha1;
    if (linha1.rfind("Vers", 0) != 0 || !VersaoValida(rede.Versao))
        leitor.Falha(ErroTipoIncompativel,
                     "Versão de arquivo desconhecida na linha 1: \"" + DeWin1252(rede.Versao) + "\".");
    // Files before "1.01" have no work-area lines, and AreaTrabalho keeps its default.
    if (Desde(rede.Versao, "1.01")) {
        TipoAreaTrabalhoAntiga area;
        area.OrigemE = LeOrigem(leitor);
        area.OrigemN = LeOrigem(leitor);
        area.ComprimentoE = LeComprimento(leitor);
        area.ComprimentoN = LeComprimento(leitor);
        rede.AreaTrabalho = area;
    }
    leitor.PulaRotulo();
}

// B: general data.
void LeDadosGerais(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    rede.IntervaloCalculo = leitor.LeSingle();
    // An interval of 0 or less ends section B after this one value, so the return period and the
    // rest are neither read nor set.
    if (rede.IntervaloCalculo <= 0.0f) return;
    leitor.PulaRotulo();
    rede.PeriodoRetorno = leitor.LeInteiro();
    // Two labelled integers are read and dropped to stay in step.
    for (int i = 0; i < 2; ++i) {
        leitor.PulaRotulo();
        leitor.LeInteiro();
    }
    if (Desde(rede.Versao, "3.11")) {
        leitor.PulaRotulo();
        rede.ModeloDesagregacao = leitor.LeInteiro();
    }
}

// Label and flag; the path follows when the flag is 1.
bool LeReferencia(Leitor& leitor, std::string& caminho)
{
    leitor.PulaRotulo();
    // Any flag other than 1 means no path line follows, and `caminho` keeps what it held.
    const bool tem = leitor.LeInteiro() == 1;
    if (tem) caminho = DeWin1252(leitor.LeTexto());
    return tem;
}

// C: nodes and drawing references.
void LeNos(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    leitor.PulaRotulo();
    const int16_t n = LeContagem(leitor, 1);
    rede.Nos.assign(static_cast<std::size_t>(n), TipoNoTextoAntigo{});
    leitor.PulaRotulo();
    for (TipoNoTextoAntigo& no : rede.Nos) {
        // Each node line starts with its number, read and dropped: nodes take their numbers from
        // file order.
        leitor.LeInteiro();
        no.CoordE = Centimetros(leitor, leitor.LeDouble());
        no.CoordN = Centimetros(leitor, leitor.LeDouble());
        const int16_t tipo = leitor.LeInteiro();
        // Kinds 1 to 3 are passage, in-line and off-line reservoir; 0 marks a node no reach uses.
        if (tipo < 0 || tipo > 3)
            leitor.Falha(ErroIndiceForaDosLimites, "Tipo de nó desconhecido" + NaLinha(leitor));
        // File kinds 0 to 3 are stored one lower, -1 to 2, so TipoDoNo 1 is an in-line and 2 an
        // off-line reservoir, the values LeReservatorios picks.
        no.TipoDoNo = static_cast<int16_t>(tipo - 1);
    }
    // Files before "1.03" have no background-image reference.
    if (Desde(rede.Versao, "1.03")) LeReferencia(leitor, rede.ArquivoImagemFundo);
    rede.TemDXFTopografia = LeReferencia(leitor, rede.ArqDXFTopografia);
    // Ground levels are present from "1.02" on, or in older files that declare a topography DXF.
    if (Desde(rede.Versao, "1.02") || rede.TemDXFTopografia) {
        leitor.PulaRotulo();
        for (TipoNoTextoAntigo& no : rede.Nos) {
            leitor.LeInteiro();
            no.CotaTerreno = leitor.LeSingle();
        }
    }
    rede.TemDXFRuas = LeReferencia(leitor, rede.ArqDXFRuas);
}

// D: reaches from the connectivity matrix, row by row, column by column.
void LeConectividade(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    leitor.PulaRotulo();
    const int16_t m = LeContagem(leitor, 1);
    rede.Trechos.assign(static_cast<std::size_t>(m), TipoTrechoTextoAntigo{});
    const int n = static_cast<int>(rede.Nos.size());
    int criados = 0;
    // Each matrix row starts with an integer that is read and dropped; entries are scanned row by
    // row, so the k-th positive entry, at row i and column j, becomes reach k from node i to node
    // j.
    for (int i = 1; i <= n; ++i) {
        leitor.LeInteiro();
        for (int j = 1; j <= n; ++j) {
            const int16_t entrada = leitor.LeInteiro();
            if (entrada <= 0) continue;
            ++criados;
            // Spare records past the count take entries of 1 and nothing else.
            if (criados > m + TrechosReserva || (entrada == 2 && criados > m))
                leitor.Falha(ErroIndiceForaDosLimites,
                             "A matriz de conectividade tem mais trechos que os " + std::to_string(m) +
                                 " declarados" + NaLinha(leitor));
            // Tolerated spares are counted but stored nowhere.
            if (criados > m) continue;
            TipoTrechoTextoAntigo& trecho = rede.Trechos[static_cast<std::size_t>(criados - 1)];
            trecho.NoInicial = static_cast<int16_t>(i);
            trecho.NoFinal = static_cast<int16_t>(j);
            // An entry of 2 marks a reach without basin outline, which TipoIndiceTrechos leaves
            // out of the outline lookup.
            trecho.SemContorno = entrada == 2 ? 1 : 0;
        }
    }
    // A reach without end nodes cannot be placed.
    if (criados < m)
        leitor.Falha(ErroIndiceForaDosLimites, "A matriz de conectividade tem menos trechos que os " +
                                                   std::to_string(m) + " declarados" + NaLinha(leitor));
}

// The reaches that records and outlines name, looked up by their nodes: the
// lowest-numbered one wins, as a scan from the first reach would find it.
class TipoIndiceTrechos {
public:
    explicit TipoIndiceTrechos(const std::vector<TipoTrechoTextoAntigo>& trechos)
    {
        // Walking from the last reach to the first lets lower numbers overwrite higher ones, so
        // each key ends on its lowest reach number.
        for (int k = static_cast<int>(trechos.size()); k >= 1; --k) {
            const TipoTrechoTextoAntigo& t = trechos[static_cast<std::size_t>(k - 1)];
            porNos_[Chave(t.NoInicial, t.NoFinal)] = k;
            if (t.SemContorno == 0) comContornoPorNoFinal_[t.NoFinal] = k;
        }
    }
    // 0 when none.
    int TrechoEntre(int16_t inicial, int16_t final) const { return Procura(porNos_, Chave(inicial, final)); }
    int TrechoComContornoQueTerminaEm(int16_t no) const { return Procura(comContornoPorNoFinal_, no); }

private:
    // Nodes 3 and 7 give 3*65536+7 = 196615; the pair is ordered, so 7 to 3 is a different key.
    static int32_t Chave(int16_t a, int16_t b) { return static_cast<int32_t>(a) * 65536 + b; }
    static int Procura(const std::unordered_map<int32_t, int>& mapa, int32_t chave)
    {
        const auto achado = mapa.find(chave);
        return achado == mapa.end() ? 0 : achado->second;
    }
    std::unordered_map<int32_t, int> porNos_;
    std::unordered_map<int32_t, int> comContornoPorNoFinal_;
};

// E: basin outlines, each tied to the first reach that ends at its node.
void LePoligonos(Leitor& leitor, TipoRedeTextoAntiga& rede, const TipoIndiceTrechos& indices)
{
    leitor.PulaRotulo();
    // A negative outline count reads as no outlines.
    const int16_t p = std::max<int16_t>(leitor.LeInteiro(), 0);
    int vertices = 0;
    for (int i = 1; i <= p; ++i) {
        leitor.PulaRotulo();
        TipoPoligonoTextoAntigo poligono;
        poligono.NoBacia = leitor.LeInteiro();
        const int16_t c = LeContagem(leitor, 0);
        const double areaKm2 = leitor.LeDouble();
        // Outlines attach through their basin node; two outlines on the same node land on the same
        // reach, which keeps the later outline's number.
        const int indice = indices.TrechoComContornoQueTerminaEm(poligono.NoBacia);
        if (indice == 0)
            leitor.Falha(ErroIndiceForaDosLimites, "Nenhum trecho termina no nó " +
                                                       std::to_string(poligono.NoBacia) + " do contorno" +
                                                       NaLinha(leitor));
        TipoTrechoTextoAntigo& trecho = rede.Trechos[static_cast<std::size_t>(indice - 1)];
        trecho.PoligonoBacia = static_cast<int16_t>(i);
        // Areas are read in km² and multiplied by 10^6, so 0.25 becomes 250000.
        trecho.AreaPoligono = Single(leitor, areaKm2 * 1000000.0);
        poligono.Trecho = static_cast<int16_t>(indice);
        vertices += c;
        if (vertices > MaximoInt16)
            leitor.Falha(ErroEstouro, "Vértices de contorno demais" + NaLinha(leitor));
        // Each vertex is an E then an N coordinate in metres, stored as centimetres.
        for (int k = 0; k < c; ++k) {
            poligono.VerticesE.push_back(Centimetros(leitor, leitor.LeDouble()));
            poligono.VerticesN.push_back(Centimetros(leitor, leitor.LeDouble()));
        }
        rede.Poligonos.push_back(std::move(poligono));
    }
}

void PulaValores(Leitor& leitor, int quantos)
{
    for (int i = 0; i < quantos; ++i) leitor.LeDouble();
}

double LeRotuladoDouble(Leitor& leitor)
{
    leitor.PulaRotulo();
    return leitor.LeDouble();
}

float LeRotuladoSingle(Leitor& leitor)
{
    leitor.PulaRotulo();
    return leitor.LeSingle();
}

// F2 to F22: one reach data record.
void LeRegistroTrecho(Leitor& leitor, TipoRedeTextoAntiga& rede, const TipoIndiceTrechos& indices)
{
    leitor.PulaRotulo();
    const int16_t s = leitor.LeInteiro();
    const int16_t e = leitor.LeInteiro();
    // Records name their reach by start and end node; with repeated pairs, every such record lands
    // on the lowest-numbered reach.
    const int alvo = indices.TrechoEntre(s, e);
    if (alvo == 0)
        leitor.Falha(ErroIndiceForaDosLimites, "Nenhum trecho liga os nós " + std::to_string(s) + " e " +
                                                   std::to_string(e) + NaLinha(leitor));
    TipoTrechoTextoAntigo& t = rede.Trechos[static_cast<std::size_t>(alvo - 1)];
    // Values whose result is unused here and below are still read to keep the stream in step.
    if (Desde(rede.Versao, "1.04")) {
        LeRotuladoDouble(leitor);
        LeRotuladoDouble(leitor);
    }
    t.AreaCalculo = Single(leitor, LeRotuladoDouble(leitor) * 1000000.0);
    t.Aimp = LeRotuladoSingle(leitor);
    t.Adir = LeRotuladoSingle(leitor);
    LeRotuladoDouble(leitor);
    t.Tc = LeRotuladoSingle(leitor);
    // The length is multiplied by 1000 before it is narrowed to float.
    t.ComprimentoCalculo = Single(leitor, LeRotuladoDouble(leitor) * 1000.0);
    t.Velocidade = LeRotuladoSingle(leitor);
    if (Desde(rede.Versao, "3.10")) LeRotuladoDouble(leitor);
    leitor.PulaRotulo();
    t.Amortece = leitor.LeInteiro();
    t.XMuskingum = LeRotuladoSingle(leitor);
    for (int i = 0; i < 4; ++i) LeRotuladoDouble(leitor);
    leitor.PulaRotulo();
    const std::string fonte = leitor.LeTexto();
    // The literal "Entrada manual" means rain entered by hand, with FonteChuva 0 and no file name;
    // any other text is kept through DeWin1252 as the IDF file name.
    t.FonteChuva = fonte == "Entrada manual" ? 0 : 1;
    t.NomeArquivoIDF = t.FonteChuva == 0 ? std::string() : DeWin1252(fonte);
    t.DuracaoChuva = LeRotuladoSingle(leitor);
    LeRotuladoDouble(leitor);
    leitor.PulaRotulo();
    // A count of 0 leaves ValoresPtot empty.
    const int16_t q = LeContagem(leitor, 0);
    t.ValoresPtot.clear();
    for (int i = 0; i < q; ++i) t.ValoresPtot.push_back(leitor.LeSingle());
    // Three and then two values under their labels are skipped to reach CN.
    leitor.PulaRotulo();
    PulaValores(leitor, 3);
    leitor.PulaRotulo();
    PulaValores(leitor, 2);
    leitor.PulaRotulo();
    t.CN = leitor.LeInteiro();
    LeRotuladoDouble(leitor);
}

// A label and 30 pairs: the first pair always counts, a later one only with a level above 0.
void LeTabelaDePares(Leitor& leitor, std::vector<float>& x, std::vector<float>& y)
{
    leitor.PulaRotulo();
    x.clear();
    y.clear();
    for (int par = 1; par <= ParesPorTabela; ++par) {
        const double nivel = leitor.LeDouble();
        const double valor = leitor.LeDouble();
        // All 30 pairs are consumed to stay in step; pairs (0,0), (1.5,10), (0,12), (2,20) keep x
        // = 0, 1.5, 2 and y = 0, 10, 20.
        if (par > 1 && !(nivel > 0.0)) continue;
        x.push_back(Single(leitor, nivel));
        y.push_back(Single(leitor, valor));
    }
}

// G and H: reservoir tables, in node order.
void LeReservatorios(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    for (TipoNoTextoAntigo& no : rede.Nos) {
        if (no.TipoDoNo != 1) continue;
        // Each reservoir block opens with three labels before its initial level.
        leitor.PulaRotulos(3);
        no.NivelInicialInLine = leitor.LeSingle();
        LeTabelaDePares(leitor, no.Tabelas.XRiCV, no.Tabelas.YRiCV);
        LeTabelaDePares(leitor, no.Tabelas.XRiCD, no.Tabelas.YRiCD);
    }
    // Off-line reservoir tables exist only from "3.12" on.
    if (!Desde(rede.Versao, "3.12")) return;
    for (TipoNoTextoAntigo& no : rede.Nos) {
        if (no.TipoDoNo != 2) continue;
        leitor.PulaRotulos(3);
        no.NivelInicialOffLine = leitor.LeSingle();
        LeTabelaDePares(leitor, no.Tabelas.XRoCV, no.Tabelas.YRoCV);
        LeTabelaDePares(leitor, no.Tabelas.XRoCD1, no.Tabelas.YRoCD1);
        LeTabelaDePares(leitor, no.Tabelas.XRoCD2, no.Tabelas.YRoCD2);
    }
}

// I: imported hydrographs.
void LeHidrogramasImportados(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    // Files before "3.00" have no imported-hydrograph section.
    if (!Desde(rede.Versao, "3.00")) return;
    leitor.PulaRotulo();
    for (TipoNoTextoAntigo& no : rede.Nos) {
        // Every node, reservoir or not, has a flag, and only a 1 is followed by a count and its
        // values.
        leitor.PulaRotulos(3);
        if (leitor.LeInteiro() != 1) continue;
        leitor.PulaRotulo();
        const int16_t c = LeContagem(leitor, 0);
        leitor.PulaRotulo();
        no.Tabelas.VazoesQimp.clear();
        for (int i = 0; i < c; ++i) no.Tabelas.VazoesQimp.push_back(leitor.LeSingle());
    }
}

void LeSecoes(Leitor& leitor, TipoRedeTextoAntiga& rede)
{
    LeCabecalho(leitor, rede);
    LeDadosGerais(leitor, rede);
    LeNos(leitor, rede);
    LeConectividade(leitor, rede);
    // The index is built after LeConectividade has filled every reach, and only once: outlines
    // change PoligonoBacia and AreaPoligono, which it does not key on.
    const TipoIndiceTrechos indices(rede.Trechos);
    LePoligonos(leitor, rede, indices);
    leitor.PulaRotulo();
    const int16_t registros = leitor.LeInteiro();
    // No reach records: the reading ends here.
    if (registros <= 0) return;
    for (int i = 0; i < registros; ++i) LeRegistroTrecho(leitor, rede, indices);
    // The reservoir and hydrograph sections follow the reach records and are read only when there
    // were some.
    LeReservatorios(leitor, rede);
    LeHidrogramasImportados(leitor, rede);
}

} // namespace

std::string TrocaVirgulaPorPonto(std::string bytes)
{
    // Every comma becomes a point, including one inside a path or other text.
    std::replace(bytes.begin(), bytes.end(), ',', '.');
    return bytes;
}

std::optional<TipoErroTextoAntigo> LeRedeTextoAntiga(std::string bytesConvertidos, TipoRedeTextoAntiga& rede)
{
    // The reset makes every field the file does not reach hold its default instead of an earlier
    // read's value.
    rede = TipoRedeTextoAntiga{};
    Leitor leitor(std::move(bytesConvertidos));
    try {
        LeSecoes(leitor, rede);
    } catch (const TipoErroTextoAntigo& erro) {
        return erro;
    }
    return std::nullopt;
}

std::optional<TipoErroTextoAntigo> LeArquivoTextoAntigo(const std::string& caminho, TipoRedeTextoAntiga& rede)
{
    ErroArquivo erro;
    auto bytes = LeArquivoBinario(caminho, erro);
    if (!bytes)
        return TipoErroTextoAntigo{ErroArquivoNaoEncontrado, "Não foi possível abrir o arquivo " + caminho + ".", 0};
    return LeRedeTextoAntiga(TrocaVirgulaPorPonto(std::move(*bytes)), rede);
}
