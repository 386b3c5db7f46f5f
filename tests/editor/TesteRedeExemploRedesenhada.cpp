// The example network's shape drawn anew by mouse clicks: the same nodes and
// reaches, and tables that save and read back equal.

#include "FixtureEditor.h"

#include "app/ComandosDocumento.h"
#include "model/GravaArquivoRede.h"
#include "tests/support/PastaTemporaria.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace {

using Ponto = std::pair<float, float>;
using Ligacao = std::pair<Ponto, Ponto>;

// Each reach becomes a pair of plan end points, independent of numbering and ids. A redrawn
// network that numbers things differently still compares equal when its shape matches.
std::set<Ligacao> Ligacoes()
{
    std::set<Ligacao> s;
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoNo& a = Nos[Bacias[i].NoInicial];
        const TipoNo& b = Nos[Bacias[i].NoFinal];
        s.insert({{a.XPlanta, a.YPlanta}, {b.XPlanta, b.YPlanta}});
    }
    return s;
}

class RedeExemplo : public EditorTeste {};

TEST_F(RedeExemplo, RedesenhadaPeloMouseGravaELeIgual)
{
    // The example is copied into a temporary folder, and DiretorioDados points there, so reading
    // and saving never touch the shipped file.
    PastaTemporaria pasta;
    const std::string exemplo = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", exemplo);
    DiretorioDados = pasta.ComBarra();
    ASSERT_TRUE(LeDocumento(exemplo));
    ASSERT_GT(NumBacias, 0);
    // Taken before the reset, as the reference the redrawn network must match.
    const std::set<Ligacao> original = Ligacoes();
    const int16_t nos = NumNos;
    // Rivers as chains of plan points; a river that ends on another is drawn after it.
    std::vector<std::vector<Ponto>> rios;
    for (int r = 1; r <= NumRios; ++r) {
        std::vector<Ponto> cadeia;
        for (const int16_t n : RiosDaRede[r].IndicesNosRio) cadeia.push_back({Nos[n].XPlanta, Nos[n].YPlanta});
        rios.push_back(cadeia);
    }
    // Kept and set back after the resets below, so the same plan points are drawn in the same
    // view.
    const float largura = VistaPlanta.LarguraDesenho, altura = VistaPlanta.AlturaDesenho;
    const TipoAreaTrabalho area = AreaTrabalho;

    ZeraRede();
    ZeraEstadoEditor();
    VistaPlanta.LarguraDesenho = largura;
    VistaPlanta.AlturaDesenho = altura;
    AreaTrabalho = area;
    FatorZoom = 1;
    ModoTrabalho = ModoRios;
    std::vector<bool> desenhado(rios.size(), false);
    // Passes repeat until every river is drawn, capped at n² passes (9 for three rivers), so a
    // river that can never qualify cannot loop forever.
    for (std::size_t feitos = 0, volta = 0; feitos < rios.size() && volta < rios.size() * rios.size(); ++volta) {
        for (std::size_t r = 0; r < rios.size(); ++r) {
            if (desenhado[r]) continue;
            // The river's last point must already exist unless it is the outlet's river.
            const Ponto fim = rios[r].back();
            const bool fimExiste = ProcuraNoNoPonto(fim.first, fim.second, 1) != 0;
            // A river counts as the outlet's when no other river's chain contains its last point.
            // The address test skips the river itself.
            const bool ehExutorio = std::none_of(rios.begin(), rios.end(), [&](const auto& outro) {
                return &outro != &rios[r] && std::find(outro.begin(), outro.end(), fim) != outro.end();
            });
            // A tributary waits until the river it ends on has been drawn.
            if (!fimExiste && !ehExutorio) continue;
            DesenhaRio(rios[r], false);
            // If the drawing is still open after the last point, a right click ends the river.
            if (ElasticoAtivo) Clique(Direito, SemTecla, 1, 1);
            desenhado[r] = true;
            ++feitos;
        }
    }
    ASSERT_TRUE(std::all_of(desenhado.begin(), desenhado.end(), [](bool b) { return b; }));
    // Drawing from the same points must give the same node count and the same set of connections.
    EXPECT_EQ(NumNos, nos);
    EXPECT_EQ(Ligacoes(), original);

    // Snapshots of the drawn tables, compared field by field after saving and reading back.
    const TabelaUm<TipoNo> nosDesenhados = Nos;
    const TabelaUm<TipoBacia> baciasDesenhadas = Bacias;
    const std::string copia = pasta.Arquivo("redesenhada.PRJ");
    int16_t status = 0;
    GravaArquivoRede(copia, status);
    ASSERT_EQ(status, 6);
    ASSERT_TRUE(LeDocumento(copia));
    ASSERT_EQ(NumNos, nos);
    // Reading places labels and nodes again from their world positions: the
    // plan positions agree to rounding, everything else exactly.
    for (int i = 1; i <= NumNos; ++i) {
        TipoNo a = Nos[i], b = nosDesenhados[i];
        EXPECT_NEAR(a.XPlanta, b.XPlanta, 0.01) << "nó " << i;
        EXPECT_NEAR(a.YPlanta, b.YPlanta, 0.01) << "nó " << i;
        // Plan fields are copied across after the near-check, so the whole-struct equality tests
        // only the remaining fields.
        a.XPlanta = b.XPlanta;
        a.YPlanta = b.YPlanta;
        EXPECT_EQ(a, b) << "nó " << i;
    }
    for (int i = 1; i <= NumBacias; ++i) {
        TipoBacia a = Bacias[i], b = baciasDesenhadas[i];
        EXPECT_NEAR(a.XRotulo, b.XRotulo, 0.01) << "trecho " << i;
        EXPECT_NEAR(a.YRotulo, b.YRotulo, 0.01) << "trecho " << i;
        a.XRotulo = b.XRotulo;
        a.YRotulo = b.YRotulo;
        EXPECT_EQ(a, b) << "trecho " << i;
    }
}

// A mark stored in the file is cleared on reading, and the mark count starts at zero.
TEST_F(RedeExemplo, MarcasGravadasNaoVoltamNaLeitura)
{
    PastaTemporaria pasta;
    DiretorioDados = pasta.ComBarra();
    DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}, {4000, 1000}});
    Bacias[3].Marcado = -1;  // as a file saved with a mark holds it
    const std::string arquivo = pasta.Arquivo("marcada.PRJ");
    int16_t status = 0;
    GravaArquivoRede(arquivo, status);
    ASSERT_EQ(status, 6);
    ASSERT_TRUE(LeDocumento(arquivo));
    EXPECT_EQ(Bacias[3].Marcado, 0);
    EXPECT_EQ(NumTrechosMarcados, 0);
}

} // namespace
