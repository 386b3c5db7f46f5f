/*
 * Reads a rain equation file, by name, from the IDF folder and loads its locality, equation type
 * and coefficients into the program's globals; it also builds hyetographs from those globals.
 * LeArquivoIDF passes the folder to LeArquivoIDFNaPasta. That calls BytesIDF, which serves the
 * bytes from the run's store or reads them through LeBytesIDF, matching the name without regard to
 * case. InterpretaArquivoIDF then walks the comma-separated items with LeitorItens: a skipped
 * text, the locality, a skipped text, the type, two skipped texts, then the per-type coefficients.
 * MontaHietogramaHuff and MontaHietogramaBlocos read the equation back from the globals through
 * EquacaoIDFAtual.
 */
#include "simulation/ArquivoIDF.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "base/GlobaisCalculo.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"
#include "model/LeArquivoRede.h"
#include "simulation/LeiturasDaRodada.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Items of the file in order: separated by commas or line ends; blanks before
// an item are skipped; a text in double quotes may hold commas.
class LeitorItens {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit LeitorItens(std::string_view bytes) : texto_(bytes) {}

    std::optional<std::string> Texto()
    {
        PulaBrancosELinhas();
        // Blanks and blank lines are skipped, so an empty line is never an item, and only blanks
        // left means no item.
        if (pos_ >= texto_.size()) return std::nullopt;
        std::string item;
        if (texto_[pos_] == '"') {
            const std::size_t fim = texto_.find('"', pos_ + 1);
            // A quote with no closing quote ends the reading. A quote is never doubled inside a
            // text: the next quote closes it.
            if (fim == std::string_view::npos) return std::nullopt;
            item = std::string(texto_.substr(pos_ + 1, fim - pos_ - 1));
            pos_ = fim + 1;
            // Anything up to the separator after the closing quote is dropped.
            while (pos_ < texto_.size() && !FimDeItem(texto_[pos_])) ++pos_;
        } else {
            const std::size_t inicio = pos_;
            while (pos_ < texto_.size() && !FimDeItem(texto_[pos_])) ++pos_;
            item = SemBrancos(texto_.substr(inicio, pos_ - inicio));
        }
        // Only a comma is consumed; a line end is left for the next call's skip. So "a,,b" yields
        // an empty item between a and b.
        if (pos_ < texto_.size() && texto_[pos_] == ',') ++pos_;
        return DeWin1252(item);
    }

    std::optional<float> Numero()
    {
        const auto item = Texto();
        if (!item) return std::nullopt;
        const auto valor = LeNumeroEstrito(*item, ".");
        // Values beyond float's largest finite magnitude are refused rather than turned into
        // infinity.
        if (!valor || std::fabs(*valor) > 3.4028234663852886e38) return std::nullopt;
        return static_cast<float>(*valor);
    }

    std::optional<int16_t> Inteiro()
    {
        const auto item = Texto();
        if (!item) return std::nullopt;
        const auto valor = LeNumeroEstrito(*item, ".");
        // Only whole numbers in int16_t's range pass: "3.5" and "40000" both fail.
        if (!valor || *valor != std::floor(*valor) || *valor < -32768.0 || *valor > 32767.0) return std::nullopt;
        return static_cast<int16_t>(*valor);
    }

private:
    static bool FimDeItem(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void PulaBrancosELinhas()
    {
        while (pos_ < texto_.size() &&
               (texto_[pos_] == ' ' || texto_[pos_] == '\t' || texto_[pos_] == '\r' || texto_[pos_] == '\n'))
            ++pos_;
    }
    std::string_view texto_;
    std::size_t pos_ = 0;
};

// Reads `n` numbers into the given fields, in order.
bool LeNumeros(LeitorItens& l, std::initializer_list<float*> campos)
{
    for (float* campo : campos) {
        const auto v = l.Numero();
        // Fields before the failing item have already been written.
        if (!v) return false;
        *campo = *v;
    }
    return true;
}

// Reads one item and discards it; false only at the end of the items or on an unclosed quote.
bool PulaTexto(LeitorItens& l) { return l.Texto().has_value(); }

bool LeTipo1e2(LeitorItens& l, TipoCoeficientesIDF& c, int conjuntos)
{
    for (int s = 0; s < conjuntos; ++s)
        if (!LeNumeros(l, {&c.K[s], &c.m[s], &c.b[s], &c.n[s]})) return false;
    if (conjuntos == 1) {
        // Type 1 has a single set, copied into the second slot so that both slots hold the same
        // coefficients.
        c.K[1] = c.K[0]; c.m[1] = c.m[0]; c.b[1] = c.b[0]; c.n[1] = c.n[0];
    }
    return true;
}

bool LeTipo3(LeitorItens& l, TipoCoeficientesIDF& c)
{
    // Two blocks of ten numbers fill A[0..9][0] and then A[0..9][1], each block followed by one
    // text; three more numbers then go to A[4..6][2].
    for (int entrada = 0; entrada < 2; ++entrada) {
        for (int a = 0; a < 10; ++a)
            if (!LeNumeros(l, {&c.A[a][entrada]})) return false;
        if (!PulaTexto(l)) return false;
    }
    return LeNumeros(l, {&c.A[4][2], &c.A[5][2], &c.A[6][2]});
}

bool LeTipo4(LeitorItens& l, TipoCoeficientesIDF& c)
{
    return LeNumeros(l, {&c.a4, &c.b4, &c.c4}) && PulaTexto(l) &&
           LeNumeros(l, {&c.beta[0], &c.beta[1], &c.beta[2], &c.beta[3]});
}

bool LeTipo5(LeitorItens& l, TipoCoeficientesIDF& c)
{
    // Four groups, each a text followed by four numbers.
    for (int k = 0; k < 4; ++k)
        if (!PulaTexto(l) || !LeNumeros(l, {&c.a5[k], &c.b5[k], &c.c5[k], &c.d5[k]})) return false;
    return true;
}

bool LeTipo7(LeitorItens& l, TipoCoeficientesIDF& c)
{
    const auto faixas = l.Inteiro();
    // One or two ranges. Each range is three texts, an integer limit, a text and eight numbers.
    if (!faixas || *faixas < 1 || *faixas > 2) return false;
    c.NumFaixas = *faixas;
    for (int r = 0; r < *faixas; ++r) {
        if (!PulaTexto(l) || !PulaTexto(l) || !PulaTexto(l)) return false;
        const auto limite = l.Inteiro();
        if (!limite) return false;
        c.Limite[static_cast<std::size_t>(r)] = *limite;
        if (!PulaTexto(l)) return false;
        if (!LeNumeros(l, {&c.a7[r], &c.b7[r], &c.c7[r], &c.d7[r], &c.e7[r], &c.f7[r], &c.g7[r], &c.h7[r]}))
            return false;
    }
    return true;
}

bool LeCoeficientes(LeitorItens& l, int16_t tipo, TipoCoeficientesIDF& c)
{
    switch (tipo) {
    case 1: return LeTipo1e2(l, c, 1);
    case 2: return LeTipo1e2(l, c, 2);
    case 3: return LeTipo3(l, c);
    case 4: return LeTipo4(l, c);
    case 5: return LeTipo5(l, c);
    case 7: return LeTipo7(l, c);
    case 8: return LeNumeros(l, {&c.A8, &c.B8, &c.C8, &c.D8, &c.E8, &c.F8});
    case 9: return LeNumeros(l, {&c.P1, &c.CV, &c.a9, &c.b9, &c.c9});
    case 10: return LeNumeros(l, {&c.a10, &c.b10, &c.c10, &c.d10, &c.e10});
    // Any other type, 6 among them, reads no coefficients and counts as complete.
    default: return true;
    }
}

// The same types LeCoeficientes reads coefficients for; only these have the two texts before their
// numbers.
bool TemCoeficientes(int16_t tipo) { return (tipo >= 1 && tipo <= 5) || (tipo >= 7 && tipo <= 10); }

bool IguaisSemCaixa(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The file of that name in the folder: as written, else one whose name
// differs only in case (networks store the names in any case, while the
// folder's file system tells case apart). A name that
// would leave the folder is no IDF file.
std::optional<std::string> LeBytesIDF(const std::string& pasta, const std::string& nome)
{
    // A backslash is not checked here; only '/', ".", ".." and an empty name are refused.
    if (nome.empty() || nome.find('/') != std::string::npos || nome == "." || nome == "..") return std::nullopt;
    // The folder is joined without a separator, so it must end with one or be empty; an empty
    // folder means the working directory.
    std::string caminho = pasta + nome;
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) {
        // When several names match without regard to case, the first one the directory listing
        // gives is taken.
        for (const auto& entrada : std::filesystem::directory_iterator(pasta.empty() ? "." : pasta, erro)) {
            if (entrada.is_regular_file(erro) && IguaisSemCaixa(entrada.path().filename().string(), nome)) {
                caminho = entrada.path().string();
                break;
            }
        }
    }
    // The failure detail is not passed on; the caller reports only the path.
    ErroArquivo falha;
    return LeArquivoBinario(caminho, falha);
}

// The file's bytes, once per run while the run's store is open.
std::optional<std::string> BytesIDF(const std::string& pasta, const std::string& nome)
{
    // The store is keyed by the path as asked, not by the case-matched file. A failed read is not
    // stored, so it is tried again next time.
    const std::string caminho = pasta + nome;
    if (const std::string* guardados = BytesIDFGuardados(caminho)) return *guardados;
    std::optional<std::string> bytes = LeBytesIDF(pasta, nome);
    if (bytes) GuardaBytesIDF(caminho, *bytes);
    return bytes;
}

} // namespace

TipoEquacaoIDF EquacaoIDFAtual() { return TipoEquacaoIDF{TipoEquacao, CoeficientesIDF}; }

TipoLeituraIDF InterpretaArquivoIDF(std::string_view bytes, int16_t modo, const TipoLeituraIDF& anterior)
{
    LeitorItens l(bytes);
    // Fields start from the current values with Completa false: a file that stops early leaves the
    // fields it never reached as they were.
    TipoLeituraIDF leitura{anterior.Localidade, anterior.Equacao, false};
    if (!PulaTexto(l)) return leitura;
    const auto localidade = l.Texto();
    if (!localidade) return leitura;
    leitura.Localidade = *localidade;
    // In locality mode the equation is not read at all.
    if (modo == ModoIDFLocalidade) {
        leitura.Completa = true;
        return leitura;
    }
    if (!PulaTexto(l)) return leitura;
    const auto tipo = l.Inteiro();
    if (!tipo) return leitura;
    leitura.Equacao.Tipo = *tipo;
    if (TemCoeficientes(*tipo) && (!PulaTexto(l) || !PulaTexto(l))) return leitura;
    leitura.Completa = LeCoeficientes(l, *tipo, leitura.Equacao.Coeficientes);
    return leitura;
}


bool LeArquivoIDFNaPasta(const std::string& pasta, const std::string& nome, int16_t modo)
{
    const std::string caminho = pasta + nome;
    const TipoLeituraIDF atual{LocalidadeIDF, EquacaoIDFAtual(), true};
    const auto bytes = BytesIDF(pasta, nome);
    // Without bytes, the globals are left untouched.
    const TipoLeituraIDF leitura = bytes ? InterpretaArquivoIDF(*bytes, modo, atual) : TipoLeituraIDF{};
    if (bytes) {
        // The globals take what was read even from an incomplete file: coefficients read before a
        // failure stay in, along with the new type.
        LocalidadeIDF = leitura.Localidade;
        TipoEquacao = leitura.Equacao.Tipo;
        CoeficientesIDF = leitura.Equacao.Coeficientes;
    }
    if (!bytes || !leitura.Completa) {
        // The message names the path as asked, even when a file differing only in case was read.
        Mostra(Msg::ArquivoIDFInvalido, {caminho});
        return false;
    }
    return true;
}

bool LeArquivoIDF(const std::string& nome, int16_t modo) { return LeArquivoIDFNaPasta(DiretorioIDF, nome, modo); }

namespace {

bool MontaHietograma(float duracao_h, bool huff)
{
    const TipoEquacaoIDF eq = EquacaoIDFAtual();
    const float dt = DadosGerais.IntervaloCalculo;
    // Out of limits, the hyetograph and its step count keep their previous values.
    if (!ChuvaIDFDentroDosLimites(eq, duracao_h, dt, huff)) return false;
    HietogramaIDF = huff ? MontaHietogramaHuff(eq, duracao_h, dt, DadosGerais.PeriodoRetorno)
                         : MontaHietogramaBlocos(eq, duracao_h, dt, DadosGerais.PeriodoRetorno);
    // The step count is cast to int16_t, so it assumes the hyetograph has at most 32767 steps.
    NumPassosIDF = static_cast<int16_t>(HietogramaIDF.size());
    return true;
}

} // namespace

bool MontaHietogramaHuff(float duracao_h) { return MontaHietograma(duracao_h, true); }

bool MontaHietogramaBlocos(float duracao_h) { return MontaHietograma(duracao_h, false); }
