#pragma once
// Old text network files of our own, laid out as the format has them: one
// label line before each item, decimal commas. The sections a
// version lacks are left out by the switches of `TipoPartesArquivo`, so one
// file per version gate can be built.

#include <string>
#include <vector>

struct TipoPartesArquivo {
    bool areaTrabalho = true;      // lines 2 to 5
    bool cotasSempre = true;       // node elevations without a topography drawing
    bool imagem = true;            // background-image item
    bool f3 = true;                // two ignored values in every reach record
    bool importados = true;        // imported hydrographs
    bool f11 = true;               // third ignored value in every reach record
    bool desagregacao = true;      // rainfall disaggregation model
    bool offLine = true;           // off-line reservoir tables
    bool topografia = true;        // the file names a topography drawing
    std::string intervalo = "0,5"; // time step as written
};

// Four nodes: 1 passage at (100.125, 200) m, 2 in-line reservoir, 3 off-line
// reservoir, 4 passage; reaches 1->2, 2->3 (matrix entry 2), 3->4; one outline
// around the basin ending at node 4; records for 1->2 (manual rain 1,5 2,5
// 3,5) and 3->4 (IDF "sp.idf"); imported flows 4 and 5,5 at node 4.
std::string ArquivoTextoAntigo(const std::string& versao, const TipoPartesArquivo& partes);

// A table label and 30 pairs: the pairs given, then "0 0".
std::string Pares30(const std::vector<std::string>& pares);

// Lines of a text, numbered from 1, and the text back from lines.
std::vector<std::string> Linhas(const std::string& texto);
std::string JuntaLinhas(const std::vector<std::string>& linhas);

// Version "3.00", four nodes: N1 -> N2 -> N4, node 3 on no reach (kind 0 in
// the file), node 4 an in-line reservoir; imported flows at nodes 3 and 4.
// `malformado` swaps the kinds of nodes 2 and 3: the kind-0 node is then on a
// reach and the untouched one is a passage.
std::string ArquivoComNoSolto(bool malformado);
