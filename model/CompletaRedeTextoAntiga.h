#pragma once
// Completes an old text network as read into the records of the current
// model, still outside the program's tables: ids, names, midpoints, plan
// lengths, end elevations, the outline tables, and the inline tables turned
// into named series. Nothing here touches a global.

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "model/FormatoRede.h"
#include "model/RedeTextoAntiga.h"
#include "base/GlobaisCalculo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Kinds of series, as the series database's writer takes them.
enum TipoSerieAntiga : int16_t {
    SeriePtot = 0, SerieRiCV = 1, SerieRiCD = 2, SerieRoCV = 3, SerieRoCD1 = 4, SerieRoCD2 = 5, SerieQimp = 6
};

// One inline table of the old file as a named series.
struct TipoSerieImportada {
    int16_t Tipo = 0;           // TipoSerieAntiga
    std::string Tabela;         // "Precip", "CotaVol", "CotaDesc" or "Qimport"
    std::string Nome;           // 8 characters, blank-padded, as the element's field holds it
    std::vector<float> X;       // levels, m; empty for rainfall and imported flows (made from the time step)
    std::vector<float> Y;       // rain mm, storage m³, discharge or flow m³/s

    bool operator==(const TipoSerieImportada&) const = default;
};

struct TipoRedeImportada {
    // Tables before the rebuild: every node of the file, reaches, outlines,
    // general data, work area, image and drawing paths.
    TipoConteudoRede Rede;
    // The drawing size fitted to the file's work area; none when the file has none.
    std::optional<TamanhoDesenho> Desenho;
    // The series, in the order they are stored, named by the positions the
    // elements take once the nodes no reach touches are dropped.
    std::vector<TipoSerieImportada> Series;
};

// Name of a series: the element's number and the key, in 8 characters.
// Where number and key do not fit, the key's short form keeps names of one
// table apart ("1000RoCD1" and "1000RoCD2" would both be cut to "1000RoCD").
std::string NomeSerieImportada(int numero, TipoSerieAntiga tipo);

// The completion. `dadosPadrao` are the general data to start from,
// `areaAtual` the work area that a file without one keeps, and the largest
// viewport (twips) fits the drawing to a work area read from the file.
TipoRedeImportada CompletaRedeTextoAntiga(const TipoRedeTextoAntiga& lida, const TipoDadosGerais& dadosPadrao,
                                          const TipoAreaTrabalho& areaAtual, int32_t larguraMaxJanela,
                                          int32_t alturaMaxJanela);
