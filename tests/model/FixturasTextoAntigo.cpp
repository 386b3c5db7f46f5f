/*
 * Builds old-format text network files line by line, with CRLF endings, a label line before each
 * value and decimal commas. ArquivoTextoAntigo lays the sections out in file order, calling
 * Registro for each reach record and Pares30 for each reservoir table. The switches of
 * TipoPartesArquivo drop the sections a given version lacks. Linhas and JuntaLinhas split a text
 * into CR-free lines and join them back, so a test can edit single lines. ArquivoComNoSolto is a
 * separate fixed file with short labels.
 */
#include "FixturasTextoAntigo.h"

#include <sstream>

namespace {

// One reach record between the nodes in `nos`; f3 adds the slope and drop lines and f11 the
// roughness line, so each switch changes the record's line count.
std::string Registro(const TipoPartesArquivo& p, const std::string& nos, const std::string& fonte,
                     const std::string& chuva, const std::string& cn)
{
    std::string r = "Trecho\r\n" + nos + "\r\n";
    if (p.f3) r += "Declividade\r\n0,01\r\nDesnivel\r\n5\r\n";
    r += "Area (km2)\r\n1,5\r\nArea impermeavel (%)\r\n20\r\nArea diretamente conectada (%)\r\n10\r\n"
         "Coeficiente\r\n0\r\nTc (h)\r\n0,75\r\nComprimento (km)\r\n2,25\r\nVelocidade (m/s)\r\n1,5\r\n";
    if (p.f11) r += "Rugosidade\r\n0,035\r\n";
    // `fonte`, `chuva` and `cn` go in as given; `chuva` may span several lines, as the manual-rain
    // caller passes a count line followed by value lines.
    r += "Amortece\r\n1\r\nX de Muskingum\r\n0,2\r\n"
         "a\r\n0\r\nb\r\n0\r\nc\r\n0\r\nd\r\n0\r\n"
         "Fonte da chuva\r\n" + fonte + "\r\nDuracao (h)\r\n2\r\nPerdas\r\n0\r\n"
         "Chuva\r\n" + chuva + "\r\nCoeficientes\r\n0 0 0\r\nOutros\r\n0 0\r\nCN\r\n" + cn +
         "\r\nFim\r\n0\r\n";
    return r;
}

} // namespace

// Always 30 pair lines: three given pairs get 27 "0 0" lines after them, and with 30 or more given
// the fill loop does not run.
std::string Pares30(const std::vector<std::string>& pares)
{
    std::string r = "Tabela\r\n";
    for (const std::string& par : pares) r += par + "\r\n";
    for (std::size_t i = pares.size(); i < 30; ++i) r += "0 0\r\n";
    return r;
}

std::string ArquivoTextoAntigo(const std::string& versao, const TipoPartesArquivo& p)
{
    std::string a = "Versao do arquivo " + versao + "\r\n";
    if (p.areaTrabalho) a += "OrigemE= 1234,5 cm\r\nOrigemN=200000\r\nComprE=600\r\nComprN=400\r\n";
    // The time step is written as given; "0" also leaves out the return period and disaggregation
    // lines below.
    a += "DADOS GERAIS\r\n" + p.intervalo + "\r\n";
    if (p.intervalo != "0") {
        a += "Periodo de retorno\r\n25\r\nValor\r\n3\r\nValor\r\n4\r\n";
        if (p.desagregacao) a += "Modelo de desagregacao\r\n1\r\n";
    }
    // Node 1's E of 100,125 and node 2's N of 200,375 use decimal commas.
    a += "NOS\r\n4\r\nNumero, E, N, Tipo\r\n1 100,125 200 1\r\n2 300 200,375 2\r\n3 500 200 3\r\n4 700 100 1\r\n";
    if (p.imagem) a += "Imagem de fundo\r\n1\r\nC:\\mapas\\fundo,v2.bmp\r\n";
    // The topography name carries blanks on both sides; the elevation lines follow whenever either
    // switch is on.
    a += p.topografia ? "Topografia\r\n1\r\n  topo.dxf  \r\n" : "Topografia\r\n0\r\n";
    if (p.cotasSempre || p.topografia) a += "Cotas\r\n1 10,5\r\n2 9\r\n3 8\r\n4 7\r\n";
    // The drawing name is quoted and followed by more text on the same line.
    a += "Ruas\r\n1\r\n\"ruas.dxf\" resto\r\n";
    a += "TRECHOS\r\n3\r\n1 0 1 0 0\r\n2 0 0 2 0\r\n3 0 0 0 1\r\n4 0 0 0 0\r\n";
    a += "CONTORNOS\r\n1\r\nPoligono 1\r\n4 3 2,5\r\n0 0\r\n10 0\r\n10 10\r\n";
    a += "REGISTROS\r\n2\r\n";
    a += Registro(p, "1 2", "Entrada manual", "3\r\n1,5 2,5\r\n3,5", "75");
    a += Registro(p, "3 4", "sp.idf", "0", "80");
    // The in-line reservoir gets two tables; the second holds a "0 99" pair after nonzero pairs
    // and a decimal-comma pair.
    a += "Reservatorio\r\nno 2\r\nem linha\r\n1,5\r\n" + Pares30({"0 0", "1 100", "2 300"}) +
         Pares30({"0 0", "1 5", "2 15", "3 30", "0 99", "12,5 40"});
    // The off-line reservoir block has three tables instead of two.
    if (p.offLine)
        a += "Reservatorio\r\nno 3\r\nfora de linha\r\n2,25\r\n" + Pares30({"1 10", "2 20"}) +
             Pares30({"1 0", "2 7"}) + Pares30({"1 0", "3 9"});
    // One entry per node: flag 0 for nodes 1 to 3, and for node 4 flag 1 followed by its two
    // flows.
    if (p.importados) {
        a += "HIDROGRAMAS\r\n";
        for (int no = 1; no <= 4; ++no) {
            a += "No\r\n" + std::to_string(no) + "\r\nimporta\r\n";
            a += no == 4 ? "1\r\nValores\r\n2\r\nVazoes\r\n4 5,5\r\n" : "0\r\n";
        }
    }
    return a;
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream s(texto);
    // getline splits on LF only, so the CR is removed by hand; a text ending in CRLF gives no
    // empty last line.
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

std::string JuntaLinhas(const std::vector<std::string>& linhas)
{
    std::string r;
    // Every line, the last included, gets CRLF, so JuntaLinhas(Linhas(t)) gives t back for a text
    // whose every line ends in CRLF.
    for (const std::string& l : linhas) r += l + "\r\n";
    return r;
}

std::string ArquivoComNoSolto(bool malformado)
{
    std::string a = "Versao 3.00\r\nx=0\r\ny=0\r\nE=1000\r\nN=1000\r\nGERAL\r\n1\r\nTR\r\n10\r\nv\r\n0\r\nv\r\n0\r\n";
    a += "NOS\r\n4\r\nn E N t\r\n";
    // The two layouts differ only in the kinds of nodes 2 and 3, which swap 0 and 1.
    a += malformado ? "1 0 0 1\r\n2 100 0 0\r\n3 50 50 1\r\n4 200 0 2\r\n"
                    : "1 0 0 1\r\n2 100 0 1\r\n3 50 50 0\r\n4 200 0 2\r\n";
    a += "Imagem\r\n0\r\nTopografia\r\n0\r\nCotas\r\n1 0\r\n2 0\r\n3 0\r\n4 0\r\nRuas\r\n0\r\n";
    a += "TRECHOS\r\n2\r\n1 0 1 0 0\r\n2 0 0 0 1\r\n3 0 0 0 0\r\n4 0 0 0 0\r\nCONTORNOS\r\n0\r\n";
    a += "REGISTROS\r\n1\r\nTrecho\r\n1 2\r\nDecl\r\n0\r\nDesn\r\n0\r\n"
         "A\r\n1\r\nAi\r\n0\r\nAd\r\n0\r\nC\r\n0\r\nTc\r\n1\r\nL\r\n1\r\nV\r\n1\r\n"
         "Am\r\n0\r\nX\r\n0\r\na\r\n0\r\nb\r\n0\r\nc\r\n0\r\nd\r\n0\r\n"
         "Fonte\r\nEntrada manual\r\nD\r\n1\r\nP\r\n0\r\nChuva\r\n2 5 6\r\nCo\r\n0 0 0\r\nOu\r\n0 0\r\nCN\r\n70\r\nF\r\n0\r\n";
    a += "Res\r\nno 4\r\nin\r\n0\r\n" + Pares30({"0 0", "1 50"}) + Pares30({"0 0", "1 2"});
    a += "HIDROGRAMAS\r\n";
    for (int no = 1; no <= 4; ++no) {
        a += "No\r\n" + std::to_string(no) + "\r\nimporta\r\n";
        // Nodes 3 and 4 each import one flow, equal to the node number; nodes 1 and 2 import none.
        a += no >= 3 ? "1\r\nN\r\n1\r\nQ\r\n" + std::to_string(no) + "\r\n" : "0\r\n";
    }
    return a;
}
