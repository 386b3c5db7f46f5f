#include "dialogs/ConteudoGrafico.h"

#include <algorithm>
#include <cmath>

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

int DecimaisDasMarcas(const EixoEspec& eixo)
{
    if (eixo.Decimais < 0) return eixo.Decimais;
    const MarcasEixo m = MarcasDoEixo(eixo.Minimo, eixo.Maximo, eixo.Passo);
    const double passo = (m.Maximo - m.Minimo) / (m.Marcas - 1);
    const double escala = std::max(std::fabs(m.Minimo), std::fabs(m.Maximo));
    int d = eixo.Decimais;
    for (; d < 6; ++d) {
        const double fator = std::pow(10.0, d);
        bool exatas = true;
        for (int k = 0; k < m.Marcas && exatas; ++k) {
            const double v = m.Minimo + k * passo;
            exatas = std::fabs(std::round(v * fator) / fator - v) <= 1e-6 * std::max(1.0, escala);  // single-precision data
        }
        if (exatas) break;
    }
    return d;
}

int MarcasQueCabem(int marcas, double larguraRotulo, double largura)
{
    for (int k = marcas; k > 2; --k)
        if ((marcas - 1) % (k - 1) == 0 && largura / (k - 1) >= larguraRotulo) return k;
    return std::min(marcas, 2);
}
