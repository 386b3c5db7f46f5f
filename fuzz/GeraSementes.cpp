// Writes the seed corpora of the binary and old text readers from the test
// fixtures and the program's own writer:
//   gera_sementes_fuzz <fuzz/corpus folder>
// (fuzz/gera_sementes.py writes the others.)

#include "base/GlobaisRede.h"
#include "model/FormatoRede.h"
#include "model/FormatoResultados.h"
#include "tests/model/FixturesRede.h"
#include "tests/model/FixturasTextoAntigo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Creates the corpus subfolder on demand before each file is written.
void Grava(const std::filesystem::path& pasta, const std::string& nome, const std::string& bytes)
{
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / nome, std::ios::binary) << bytes;
}

// Fills a series indexed from 1 with base+1 up to base+n; for example, n=3 and base=1 give 2, 3,
// 4.
template <typename T>
void Serie(T& serie, int n, float base)
{
    serie.Redimensiona(n);
    for (int i = 1; i <= n; ++i) serie[i] = base + static_cast<float>(i);
}

// A record for every reach, with short series; reservoir tables at reservoir nodes.
std::string Resultados(const TipoConteudoRede& rede, bool completo)
{
    // This start of a results file, ending in its status flag, is the whole incomplete seed.
    std::string bytes = MontaInicioResultados(rede, "/dados/SIM001.RES", "/dados/rede.PRJ", "14/dez/26 10:00:00");
    if (!completo) return bytes;
    bytes.resize(bytes.size() - 2);  // the status flag, now complete
    GravadorBinario g;
    g.Int16(StatusCompleto);
    // Reaches are numbered 1, 2, 3… in table order; that number is both their position in the
    // branch and their position in the order, all on branch 1.
    int16_t posicao = 0;
    for (const TipoBacia& b : rede.Bacias) {
        TipoResultadoBacia r;
        r.NumPassosChuva = 2;
        Serie(r.ChuvaTotal, 2, 1);
        Serie(r.ChuvaExcedente, 2, 0);
        r.NumPassosBacia = r.NumPassosEfluente = r.NumPassosAfluente = 3;
        Serie(r.HidrogramaBacia, 3, 1);
        Serie(r.HidrogramaEfluente, 3, 2);
        Serie(r.HidrogramaAfluente, 3, 0);
        r.Ramo = 1;
        r.PosicaoNoRamo = r.PosicaoNaOrdem = ++posicao;
        // Each reservoir table has two points: for example, levels Serie(…, 2, 98) give 99 and
        // 100, and discharges Serie(…, 2, 0) give 1 and 2.
        r.NumCotaDescIn = r.NumCotaVolIn = r.NumCaptacao = r.NumSoleira = r.NumCotaVolOff = 2;
        Serie(r.CotaDescInNivel, 2, 98);
        Serie(r.CotaDescInDescarga, 2, 0);
        Serie(r.CotaVolInNivel, 2, 98);
        Serie(r.CotaVolInVolume, 2, 0);
        Serie(r.CaptacaoNivel, 2, 98);
        Serie(r.CaptacaoDescarga, 2, 0);
        Serie(r.SoleiraNivel, 2, 99);
        Serie(r.SoleiraDescarga, 2, 0);
        Serie(r.CotaVolOffNivel, 2, 97);
        Serie(r.CotaVolOffVolume, 2, 0);
        r.NivelReservIn = r.VolumeReservIn = r.NivelReservOff = r.NivelRio = r.VolumeReservOff = {1, 2, 3, 4};
        // NoInicial counts from 1, so it is shifted by one to index the 0-based node vector; that
        // node's type is passed to the writer.
        EscreveResultadoBacia(g, r, rede.Nos[static_cast<std::size_t>(b.NoInicial) - 1].TipoDoNo);
    }
    return bytes + g.Extrai();
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with code 2, distinct from the 0 of a run that completes.
    if (argc != 2) {
        std::fprintf(stderr, "uso: gera_sementes_fuzz <pasta fuzz/corpus>\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    // One network seed for each format version of the test fixture.
    for (const char* versao : {"5.02", "5.01", "5.00", "4.00"})
        Grava(corpus / "rede", std::string("fixture_") + versao + ".prj", MontaFixtureRede(versao, "").bytes);

    // The 5.02 fixture is read back into a network so that both results seeds carry its network
    // block.
    const std::string bloco = MontaFixtureRede("5.02", "").bytes;
    LeitorBinario l(bloco);
    TipoConteudoRede rede;
    LeBlocoRede(l, rede, 0);
    Grava(corpus / "resultados", "completo.res", Resultados(rede, true));
    Grava(corpus / "resultados", "incompleto.res", Resultados(rede, false));

    // One file per version gate, with the sections that version has.
    struct Versao { const char* texto; int portoes; };
    // portoes counts the version gates passed, and each gate adds one section; for example, 3.00
    // (5) has work area, elevations always, image, f3 and imported sections.
    for (const Versao v : {Versao{"1.00", 0}, Versao{"1.01", 1}, Versao{"1.02", 2}, Versao{"1.03", 3},
                           Versao{"1.04", 4}, Versao{"3.00", 5}, Versao{"3.10", 6}, Versao{"3.11", 7},
                           Versao{"3.12", 8}}) {
        TipoPartesArquivo p;
        p.areaTrabalho = v.portoes >= 1;
        p.cotasSempre = v.portoes >= 2;
        p.imagem = v.portoes >= 3;
        p.f3 = v.portoes >= 4;
        p.importados = v.portoes >= 5;
        p.f11 = v.portoes >= 6;
        p.desagregacao = v.portoes >= 7;
        p.offLine = v.portoes >= 8;
        Grava(corpus / "textoantigo", std::string("versao_") + v.texto + ".txt", ArquivoTextoAntigo(v.texto, p));
    }
    Grava(corpus / "textoantigo", "no_solto.txt", ArquivoComNoSolto(false));
    return 0;
}
