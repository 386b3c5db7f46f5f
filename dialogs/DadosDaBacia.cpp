/*
 * Turns the basin dialog's texts into a TipoBacia and back. TextosDaBacia formats a basin into box
 * and label texts. AplicaTextosBacia runs Confere, which rebuilds those texts from BaciaAtual to
 * recognise untouched boxes and reads the others through LeitorCaixas, stopping at the first
 * failure. Only when every check passes is a copy of BaciaAtual filled, moved in and handed to
 * AplicaBaciaAtual. TextosParaFormulasTc uses the same comparison so that the Tc formulas get
 * unrounded values.
 */
#include "dialogs/DadosDaBacia.h"

#include "base/Formatacao.h"
#include "base/GlobaisPlanta.h"
#include "dialogs/TextosNumericos.h"
#include "model/EdicaoElementos.h"
#include "model/TabelasRede.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

#include <optional>

namespace {

std::string Formata(double v, const char* mascara) { return FormataComPreenchimento(v, mascara); }

// Gives the trimmed name, or an empty string for an index outside 1 to NumNos (such as 0 for no
// node).
std::string NomeDoNo(int16_t no) { return no >= 1 && no <= NumNos ? SemBrancos(Nos[no].NomeNo) : std::string(); }

// The values "O&k" stores, in the order of its checks.
struct ValoresBacia {
    std::string nome;
    // True when box 0 still shows the stored name, so that the stored IdBacia is kept as it is.
    bool nomeIntocado = false;
    float area = 0, aimp = 0, adir = 0, tc = 0, comprimento = 0, velocidade = 0, x = 0, porcentagem = 0;
    int16_t cn = 0;
};

// Reads the boxes as the checks come to them, stopping at the first failure.
// A box whose text is the one the working copy shows gives the copy's own
// value: its rounded text is never stored over the value it stands for.
class LeitorCaixas {
public:
    // Keeps references only: `t` and `mostrados` must outlive the reader; in Confere both live for
    // the whole call.
    LeitorCaixas(const TextosBacia& t, const TextosBacia& mostrados, std::string_view decimal)
        : t_(t), mostrados_(mostrados), decimal_(decimal)
    {
    }

    // An exact string comparison, so a trailing space added to a box counts as a change and sends
    // the box through conversion.
    bool Intocada(int caixa) const { return Texto(caixa) == mostrados_.Caixas[static_cast<std::size_t>(caixa)]; }
    std::optional<float> Single(int caixa, float guardado)
    {
        if (Intocada(caixa)) return guardado;
        const std::optional<float> v = LeSingle(Texto(caixa), decimal_, descricao_);
        // With no description given, Falha takes the one LeSingle left in descricao_.
        if (!v) Falha(caixa);
        return v;
    }
    // A value typed in one unit and stored in another (km² as m², km as m).
    std::optional<float> Escalado(int caixa, double fator, float guardado, double& digitado)
    {
        // `digitado` gets the value in the unit typed, so the caller's sign check tests what the
        // user sees. For an untouched box it is derived back from storage: an area of 2500000 m²
        // with factor 1e6 gives 2.5.
        if (Intocada(caixa)) {
            digitado = guardado / fator;
            return guardado;
        }
        const std::optional<double> v = LeNumeroEstrito(Texto(caixa), decimal_);
        // The comma expression records the failure first and then yields nullopt.
        if (!v) return Falha(caixa, "Tipos incompatíveis"), std::nullopt;
        const std::optional<float> s = ParaSingle(*v * fator);
        // Both the scaled and the typed value must fit a single; if either overflows, the result
        // is "Estouro".
        if (!s || !ParaSingle(*v)) return Falha(caixa, "Estouro"), std::nullopt;
        digitado = *v;
        return s;
    }
    std::optional<int16_t> Inteiro(int caixa, int16_t guardado)
    {
        if (Intocada(caixa)) return guardado;
        const std::optional<double> v = LeNumeroEstrito(Texto(caixa), decimal_);
        if (!v) return Falha(caixa, "Tipos incompatíveis"), std::nullopt;
        // Rounds to a 16-bit integer; an out-of-range value gives "Estouro" rather than "Tipos
        // incompatíveis".
        const std::optional<int16_t> i = ArredondaInt16(*v);
        if (!i) Falha(caixa, "Estouro");
        return i;
    }
    const ResultadoOkBacia& Resultado() const { return falha_; }

private:
    const std::string& Texto(int caixa) const { return t_.Caixas[static_cast<std::size_t>(caixa)]; }
    void Falha(int caixa, std::string descricao = {})
    {
        // Each failure overwrites falha_. Because every check in Confere stops at the first
        // failure, Resultado holds that one.
        falha_ = {Msg::ConversaoInvalida, descricao.empty() ? descricao_ : descricao, caixa};
    }
    const TextosBacia& t_;
    const TextosBacia& mostrados_;
    std::string_view decimal_;
    std::string descricao_;
    ResultadoOkBacia falha_;
};

ResultadoOkBacia Recusa(Msg m, int caixa) { return {m, {}, caixa}; }

// The ten checks on the values `b` would take; fills `v` as it goes.
std::optional<ResultadoOkBacia> Confere(const TextosBacia& t, const TipoBacia& b, std::string_view decimal,
                                        ValoresBacia& v)
{
    // The texts BaciaAtual would show, which are the reference for telling untouched boxes from
    // typed ones.
    const TextosBacia mostrados = TextosDaBacia(b);
    LeitorCaixas l(t, mostrados, decimal);
    v.nomeIntocado = l.Intocada(0);
    // Names are unique by what is stored: the first six characters.
    v.nome = SemBrancos(TextoCampo(SemBrancos(t.Caixas[0]), LarguraId));
    // A match at another index rejects the name. Finding the current basin itself is allowed, so
    // an unchanged name passes.
    const int16_t outra = ProcuraElementoPorNome(v.nome, 1);
    if (outra > 0 && outra != IndiceBaciaAtual) return ResultadoOkBacia{Msg::BaciaJaExisteDialogo, t.Caixas[0], 0};
    double digitado = 0;
    const std::optional<float> area = l.Escalado(1, 1'000'000, b.AreaCalculo, digitado);
    if (!area) return l.Resultado();
    // The sign is tested on the typed km² value, not on the stored m² value.
    if (digitado < 0) return Recusa(Msg::AreaBaciaNegativa, 1);
    // Adir is read before Aimp because the Aimp check compares the two: Aimp must lie between Adir
    // and 100. For example, Adir 30 with Aimp 20 is refused, with focus on box 2.
    const std::optional<float> adir = l.Single(3, b.Adir);
    if (!adir) return l.Resultado();
    if (*adir < 0) return Recusa(Msg::AreaConectadaNegativa, 3);
    const std::optional<float> aimp = l.Single(2, b.Aimp);
    if (!aimp) return l.Resultado();
    if (*adir > *aimp || *aimp > 100) return Recusa(Msg::AimpForaDosLimites, 2);
    const std::optional<int16_t> cn = l.Inteiro(4, b.CN);
    if (!cn) return l.Resultado();
    // CN must be an integer from 0 to 99 after rounding.
    if (*cn > 99 || *cn < 0) return Recusa(Msg::CNForaDosLimites, 4);
    const std::optional<float> tc = l.Single(5, b.Tc);
    if (!tc) return l.Resultado();
    if (*tc < 0) return Recusa(Msg::TcNegativo, 5);
    const std::optional<float> comprimento = l.Escalado(6, 1000, b.ComprimentoCalculo, digitado);
    if (!comprimento) return l.Resultado();
    if (digitado < 0) return Recusa(Msg::ComprimentoNegativo, 6);
    const std::optional<float> velocidade = l.Single(7, b.Velocidade);
    if (!velocidade) return l.Resultado();
    if (*velocidade < 0) return Recusa(Msg::VelocidadeNegativa, 7);
    // X is read and checked only with damping ticked. Otherwise box 8 is ignored even if
    // unreadable, and v.x stays 0.
    if (t.Amortece) {
        const std::optional<float> x = l.Single(8, b.XMuskingum);
        if (!x) return l.Resultado();
        if (*x < 0 || *x > 0.5f) return Recusa(Msg::XMuskingumForaDosLimites, 8);
        v.x = *x;
    }
    const std::optional<float> porcentagem = l.Single(9, b.PorcentagemChuva);
    if (!porcentagem) return l.Resultado();
    if (*porcentagem < 0 || *porcentagem > 100) return Recusa(Msg::PorcentagemChuvaForaDosLimites, 9);
    // The numeric fields of `v` are set only after every check has passed; on failure they stay at
    // their defaults.
    v.area = *area;
    v.adir = *adir;
    v.aimp = *aimp;
    v.cn = *cn;
    v.tc = *tc;
    v.comprimento = *comprimento;
    v.velocidade = *velocidade;
    v.porcentagem = *porcentagem;
    // Nothing returned means that every check passed and `v` is complete.
    return std::nullopt;
}

} // namespace

bool CarregaDadosDaBacia(int16_t indice)
{
    // Ground elevations are refreshed from Nos only for node indices in range; others keep what
    // the record holds.
    if (!CarregaBaciaAtual(indice)) return false;
    if (BaciaAtual.NoInicial >= 1 && BaciaAtual.NoInicial <= NumNos)
        BaciaAtual.CotaNoInicial = Nos[BaciaAtual.NoInicial].CotaTerreno;
    if (BaciaAtual.NoFinal >= 1 && BaciaAtual.NoFinal <= NumNos)
        BaciaAtual.CotaNoFinal = Nos[BaciaAtual.NoFinal].CotaTerreno;
    return true;
}

TextosBacia TextosDaBacia(const TipoBacia& b)
{
    TextosBacia t;
    // Area and length are shown in km (m² / 1e6, m / 1000). These exact strings are what
    // LeitorCaixas::Intocada compares against.
    t.Caixas = {SemBrancos(b.IdBacia),
                Formata(b.AreaCalculo / 1e6, "0.000"),
                Formata(b.Aimp, "0.00"),
                Formata(b.Adir, "0.00"),
                Formata(b.CN, "0"),
                Formata(b.Tc, "0.000"),
                Formata(b.ComprimentoCalculo / 1000.0, "0.000"),
                Formata(b.Velocidade, "0.00"),
                Formata(b.XMuskingum, "0.00"),
                Formata(b.PorcentagemChuva, "0.0")};
    t.Rotulos = {NomeDoNo(b.NoInicial),
                 NomeDoNo(b.NoFinal),
                 Formata(b.AreaPoligono / 1e6, "0.000"),
                 Formata(b.ComprimentoPlanta / 1000.0, "0.000"),
                 Formata(b.CotaNoInicial, "0.000"),
                 Formata(b.CotaNoFinal, "0.000"),
                 Formata(static_cast<double>(b.CotaNoInicial) - b.CotaNoFinal, "0.000"),
                 b.TabPrecip,
                 SemBrancos(b.NomeArquivoIDF),
                 {}};
    t.Amortece = b.Amortece != 0;
    // Any nonzero source code is shown as option 1.
    t.FonteChuva = b.FonteChuva == 0 ? 0 : 1;
    return t;
}

ResultadoOkBacia AplicaTextosBacia(const TextosBacia& t, std::string_view decimal)
{
    ValoresBacia v;
    // A failed check returns before BaciaAtual or anything else is touched.
    if (const std::optional<ResultadoOkBacia> falha = Confere(t, BaciaAtual, decimal, v)) return *falha;
    TipoBacia b = BaciaAtual;
    // Compares the checked name (cut to LarguraId and trimmed) with the stored trimmed name.
    const bool renomeada = v.nome != SemBrancos(b.IdBacia);
    if (!v.nomeIntocado) b.IdBacia = TextoCampo(v.nome, LarguraId);
    b.AreaCalculo = v.area;
    b.Aimp = v.aimp;
    b.Adir = v.adir;
    b.CN = v.cn;
    b.Tc = v.tc;
    // With a georeferenced layout the length box is still checked, but its value is not stored.
    if (!OpcoesTracado.TracadoGeorreferenciado) b.ComprimentoCalculo = v.comprimento;
    b.Velocidade = v.velocidade;
    // A flag or an option left as it was keeps the value it was stored with
    // (a damping flag of -1, a rain source of 2 both read as "on").
    const bool amortecia = b.Amortece != 0;
    if (amortecia != t.Amortece) b.Amortece = t.Amortece ? 1 : 0;
    // X counts only while damping is on: switched off here, it goes to 0;
    // left off, the X stored with it stays.
    if (t.Amortece) b.XMuskingum = v.x;
    else if (amortecia) b.XMuskingum = 0;
    b.PorcentagemChuva = v.porcentagem;
    // The code is replaced only when the on/off state changes; for example, a stored 2 shown as
    // option 1 and left there stays 2.
    if ((b.FonteChuva != 0) != (t.FonteChuva != 0)) b.FonteChuva = t.FonteChuva;
    // Only the chosen source's name is written; the other source's name stays as stored.
    if (t.FonteChuva == 0) b.TabPrecip = TextoCampo(SemBrancos(t.Rotulos[7]), LarguraNomeTabela);
    else b.NomeArquivoIDF = TextoCampo(SemBrancos(t.Rotulos[8]), LarguraArquivoIDF);
    BaciaAtual = std::move(b);
    // The old label is cleared by a full redraw rather than painted over.
    if (renomeada) NivelRedesenho = 2;
    AplicaBaciaAtual();
    // A default result carries Msg::Nenhuma, which Guardado reads as stored.
    return {};
}

TextosFormulasTc TextosParaFormulasTc(const TextosBacia& textos, std::string_view decimal)
{
    const TextosBacia mostrados = TextosDaBacia(BaciaAtual);
    // An untouched box is replaced by the held value in full single form. A stored length of
    // 1234.5 m shows as 1.235 at three places but passes to the formulas as 1.2345. A changed box
    // is passed as typed.
    const auto inteiro = [&](int caixa, double valor) {
        const auto i = static_cast<std::size_t>(caixa);
        return textos.Caixas[i] == mostrados.Caixas[i] ? FormaGeralSingle(static_cast<float>(valor), decimal)
                                                       : textos.Caixas[i];
    };
    return {inteiro(1, BaciaAtual.AreaCalculo / 1e6), inteiro(6, BaciaAtual.ComprimentoCalculo / 1000.0)};
}

