#include "dialogs/ConteudoGrafico.h"

#include "base/Formatacao.h"

#include <algorithm>
#include <cmath>
#include <limits>

MarcasEixo MarcasDoEixo(double minimo, double maximo, double passo)
{
    MarcasEixo m;
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) {
        minimo = 0;
        maximo = 10;
    }
    m.Minimo = minimo;
    m.Maximo = maximo > minimo ? maximo : minimo + 1;
    if (!(m.Maximo > m.Minimo)) {  // a minimum so large that adding 1 changes nothing
        m.Minimo = 0;
        m.Maximo = 10;
    }
    m.Marcas = MarcasPadraoEixo;
    if (passo > 0 && std::isfinite(passo)) {
        const double intervalos = (m.Maximo - m.Minimo) / passo;
        if (std::isfinite(intervalos) && intervalos < MaximoMarcasEixo) {
            const int marcas = static_cast<int>(std::lround(intervalos)) + 1;
            if (marcas <= MaximoMarcasEixo) m.Marcas = marcas < 2 ? 2 : marcas;
        }
    }
    return m;
}

namespace {

// Column of x among `colunas` over the axis, 0 left of it, colunas + 1 right of it.
struct Colunas {
    double minimo, largura;
    int n;
    int De(double x) const
    {
        if (!(x >= minimo)) return 0;
        const double c = (x - minimo) / largura;
        return c >= n ? n + 1 : static_cast<int>(c) + 1;
    }
};

std::vector<std::pair<double, double>> ReduzLinha(const std::vector<std::pair<double, double>>& pontos,
                                                  const Colunas& cols)
{
    std::vector<std::pair<double, double>> saida;
    std::size_t i = 0;
    while (i < pontos.size()) {
        const int c = cols.De(pontos[i].first);
        std::size_t fim = i;
        std::size_t menor = i, maior = i;
        while (fim < pontos.size() && cols.De(pontos[fim].first) == c) {
            if (pontos[fim].second < pontos[menor].second) menor = fim;
            if (pontos[fim].second > pontos[maior].second) maior = fim;
            ++fim;
        }
        std::size_t marcas[4] = {i, std::min(menor, maior), std::max(menor, maior), fim - 1};
        std::size_t anterior = pontos.size();
        for (const std::size_t m : marcas)
            if (m != anterior) saida.push_back(pontos[anterior = m]);
        i = fim;
    }
    return saida;
}

std::vector<std::pair<double, double>> ReduzBarras(const std::vector<std::pair<double, double>>& pontos,
                                                   const Colunas& cols)
{
    std::vector<double> altura(static_cast<std::size_t>(cols.n) + 2, 0.0);
    std::vector<bool> usada(altura.size(), false);
    for (const auto& [x, y] : pontos) {
        const auto c = static_cast<std::size_t>(cols.De(x));
        altura[c] = usada[c] ? std::max(altura[c], y) : y;
        usada[c] = true;
    }
    std::vector<std::pair<double, double>> saida;
    for (int c = 1; c <= cols.n; ++c)
        if (usada[static_cast<std::size_t>(c)])
            saida.emplace_back(cols.minimo + (c - 1) * cols.largura, altura[static_cast<std::size_t>(c)]);
    return saida;
}

} // namespace

SerieEspec SerieParaDesenho(const SerieEspec& serie, const EixoEspec& x, int colunas)
{
    const MarcasEixo eixo = MarcasDoEixo(x.Minimo, x.Maximo, x.Passo);
    const std::size_t porColuna = serie.Tipo == TipoSerieEspec::Barras ? 1 : 4;
    if (colunas < 1 || serie.Pontos.size() <= static_cast<std::size_t>(colunas) * porColuna) return serie;
    const Colunas cols{eixo.Minimo, (eixo.Maximo - eixo.Minimo) / colunas, colunas};
    SerieEspec reduzida = serie;
    if (serie.Tipo == TipoSerieEspec::Barras) {
        reduzida.Pontos = ReduzBarras(serie.Pontos, cols);
        reduzida.LarguraBarra = std::max(serie.LarguraBarra, cols.largura);
    } else {
        reduzida.Pontos = ReduzLinha(serie.Pontos, cols);
    }
    return reduzida;
}

namespace {

// Multiples of a round step between the limits, each computed from its own
// index (no running sum to drift), the ends taken with a hair's tolerance;
// none when they would be too many to draw (limits far beyond the step).
std::vector<double> MarcasRedondas(const MarcasEixo& m, double passo)
{
    const double folga = 1e-9 * (m.Maximo - m.Minimo);
    const double primeira = std::ceil((m.Minimo - folga) / passo);
    const double ultima = std::floor((m.Maximo + folga) / passo);
    std::vector<double> v;
    if (!(ultima - primeira < 3.0 * MaximoMarcasEixo)) return v;
    for (int i = 0; primeira + i <= ultima; ++i) {
        const double k = primeira + i;
        v.push_back(k == 0 ? 0.0 : k * passo);
    }
    return v;
}

// The round steps are 1, 2, 2.5 and 5 times each power of ten, numbered in
// increasing order, four to a power (place 0 is 1, place 4 is 10).
double PassoDoLugar(int lugar)
{
    constexpr double Mantissas[] = {1, 2, 2.5, 5};
    const int potencia = lugar >= 0 ? lugar / 4 : -((3 - lugar) / 4);
    return Mantissas[lugar - 4 * potencia] * std::pow(10.0, potencia);
}

// The round step nearest to `bruto` by ratio, then `acima` places up.
double PassoRedondo(double bruto, int acima)
{
    const int primeiro = 4 * static_cast<int>(std::floor(std::log10(bruto)));
    int melhor = primeiro;
    double razao = std::numeric_limits<double>::infinity();
    for (int lugar = primeiro; lugar < primeiro + 8; ++lugar) {
        const double c = PassoDoLugar(lugar);
        if (std::max(c, bruto) / std::min(c, bruto) < razao) {
            razao = std::max(c, bruto) / std::min(c, bruto);
            melhor = lugar;
        }
    }
    return PassoDoLugar(melhor + acima);
}

// Fixed lines: the full set, or every k-th of it, k dividing the intervals.
std::vector<double> MarcasFixas(const MarcasEixo& m, int maximo)
{
    int n = std::min(m.Marcas, 2);
    for (int k = m.Marcas; k > 2; --k)
        if ((m.Marcas - 1) % (k - 1) == 0 && k <= maximo) {
            n = k;
            break;
        }
    std::vector<double> v;
    // lerp: exact at both ends, and finite when the range itself is not.
    for (int k = 0; k < n; ++k) v.push_back(std::lerp(m.Minimo, m.Maximo, static_cast<double>(k) / (n - 1)));
    return v;
}

// The fewest decimals, up to six, that show every value to a millionth of
// the axis's largest magnitude (of 1 when all are smaller): a round step's
// multiples as they are, and a typed scale's lines whole (0 to 45 in four
// reads 11,25, not 11). Single-precision limits are exact to that millionth.
int Decimais(const std::vector<double>& valores)
{
    constexpr int MaximoDecimais = 6;
    double escala = 1;
    for (const double v : valores) escala = std::max(escala, std::fabs(v));
    for (int d = 0; d < MaximoDecimais; ++d) {
        const double fator = std::pow(10.0, d);
        const bool exatas = std::all_of(valores.begin(), valores.end(), [&](double v) {
            return std::fabs(std::round(v * fator) / fator - v) <= 1e-6 * escala;
        });
        if (exatas) return d;
    }
    return MaximoDecimais;
}

std::vector<RotuloEixo> Rotula(const std::vector<double>& valores)
{
    std::vector<RotuloEixo> r;
    for (int d = Decimais(valores); d <= 9; ++d) {
        const std::string mascara = d == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(d), '0');
        r.clear();
        for (const double v : valores) r.push_back({v, FormataComPreenchimento(v, mascara)});
        bool distintos = true;
        for (std::size_t i = 1; i < r.size(); ++i) distintos = distintos && r[i].Texto != r[i - 1].Texto;
        if (distintos) break;
    }
    return r;
}

} // namespace

std::vector<RotuloEixo> RotulosDoEixo(const EixoEspec& eixo, int maximoMarcas)
{
    const MarcasEixo m = MarcasDoEixo(eixo.Minimo, eixo.Maximo, eixo.Passo);
    const int maximo = std::max(maximoMarcas, 2);
    const double bruto = (m.Maximo - m.Minimo) / (m.Marcas - 1);
    if (!eixo.Fixo && bruto > 0 && std::isfinite(bruto)) {
        for (int acima = 0; acima < 40; ++acima) {
            const double passo = PassoRedondo(bruto, acima);
            if ((m.Maximo - m.Minimo) / passo > 3.0 * MaximoMarcasEixo) continue;  // too many yet
            const std::vector<double> v = MarcasRedondas(m, passo);
            if (v.size() < 2) break;  // fewer than two round values: the ends instead
            if (static_cast<int>(v.size()) <= maximo) return Rotula(v);
        }
    }
    return Rotula(MarcasFixas(m, maximo));
}
