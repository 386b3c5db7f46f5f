/*
 * Builds the grid shown for a stored series. It looks the named series up in the open series
 * database, picks column widths from a width code, sizes the grid from its row count and fills
 * each row with x and y texts formatted to three decimals.
 */
#include "model/PlanilhaSerie.h"
#include "base/Mensagens.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "model/BancoSeries.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

#include <algorithm>

namespace {

constexpr int Bordas = 30 + 15;       // twips around the rows
constexpr int SeparadorLinha = 15;    // twips between rows
constexpr int LarguraBarra = 225;     // twips of the vertical scroll bar

void Dimensiona(TipoPlanilhaSerie& p, int16_t linhasPadrao)
{
    // Rows beyond linhasPadrao scroll: 12 rows with 10 standard show 10 and add the bar, for a
    // height of AlturaCabecalho + 45 + (AlturaLinha + 15) × 10.
    const int visiveis = std::min<int>(p.Linhas, linhasPadrao);
    p.BarraVertical = p.Linhas > linhasPadrao;
    p.Altura = p.AlturaCabecalho + Bordas + (p.AlturaLinha + SeparadorLinha) * visiveis;
    // The width adds 60 twips of edges to both columns, plus the bar's 225 when it is shown.
    p.Largura = p.LarguraColuna1 + p.LarguraColuna2 + 30 + 15 + 15 + (p.BarraVertical ? LarguraBarra : 0);
}

} // namespace

std::optional<std::pair<int, int>> LargurasPlanilhaSerie(int16_t codigoLargura)
{
    if (codigoLargura == 0) return std::pair{1200, 1500};
    if (codigoLargura >= 1 && codigoLargura <= 5) return std::pair{1050, 1350};
    if (codigoLargura == 6) return std::pair{900, 1500};
    // Any other code gives nothing, and the caller's current widths are kept.
    return std::nullopt;
}

std::optional<TipoPlanilhaSerie> CarregaSerieNaPlanilha(int16_t codigoLargura, int16_t linhasPadrao,
                                                        const std::string& caminhoBanco, std::string_view tabela,
                                                        std::string_view /*indice*/, std::string_view nome,
                                                        std::string_view tituloX, std::string_view tituloY,
                                                        int larguraAtual1, int larguraAtual2)
{
    TipoSerieBanco serie;
    bool carregada = false;
    const std::string nomeProcurado = SemBrancos(nome);
    // A name that is empty after SemBrancos skips the database and gives an empty grid of
    // linhasPadrao rows, or 0 rows when that is negative.
    if (!nomeProcurado.empty()) {
        std::string erro;
        LeituraSerie leitura = LeituraSerie::Erro;
        if (BancoSeriesAberto) leitura = BancoSeriesAberto->LeSerie(tabela, nomeProcurado, serie, erro);
        else erro = "banco de dados de séries fechado";
        // Only a read error stops here: it beeps, shows the database message and returns nothing.
        if (leitura == LeituraSerie::Erro) {
            Bipe();
            Mostra(Msg::BancoNaoAbre, {ComoFrase(erro), caminhoBanco});
            return std::nullopt;
        }
        // A series that is not found gives the same empty grid as a blank name.
        carregada = leitura == LeituraSerie::Encontrada;
        // A stored series of 0 or 1 points is shown as two rows of zeros.
        if (carregada && serie.NumPontos < 2) {
            serie.NumPontos = 2;
            serie.X.assign(2, 0.0f);
            serie.Y.assign(2, 0.0f);
        }
    }
    TipoPlanilhaSerie p;
    p.SerieCarregada = carregada;
    p.Linhas = carregada ? serie.NumPontos : std::max<int16_t>(linhasPadrao, 0);
    const auto larguras = LargurasPlanilhaSerie(codigoLargura);
    p.LarguraColuna1 = larguras ? larguras->first : larguraAtual1;
    p.LarguraColuna2 = larguras ? larguras->second : larguraAtual2;
    Dimensiona(p, linhasPadrao);
    p.TituloX = std::string(tituloX);
    p.TituloY = std::string(tituloY);
    p.Celulas.reserve(static_cast<std::size_t>(p.Linhas));
    for (int i = 0; i < p.Linhas; ++i) {
        const double x = carregada ? serie.X[static_cast<std::size_t>(i)] : 0.0;
        const double y = carregada ? serie.Y[static_cast<std::size_t>(i)] : 0.0;
        p.Celulas.emplace_back(FormataComPreenchimento(x, "0.000"), FormataComPreenchimento(y, "0.000"));
    }
    return p;
}
