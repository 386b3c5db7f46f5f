/*
 * Assembles a binary network file section by section with ConstrutorBytes, recording in
 * FixtureRede::limites the offset where each section starts, so tests can cut the file at every
 * boundary. No, Bacia, Vertice and Aresta each write one record, and MontaFixtureRede calls them
 * in file order. The version string switches fields: "5.00" to "5.02" add a flag, "5.01" and
 * "5.02" a -1 before the counts, and "5.02" a rain percentage per reach. The embedded database
 * closes the file, padded to a multiple of 2048 bytes.
 */
#include "tests/model/FixturesRede.h"

namespace {

void Cabecalho(ConstrutorBytes& c, const std::string& versao)
{
    // Version, network path and stamp lines are blank-padded into a fixed 128-byte header.
    std::string h = versao + "\nRede: /dados/rede.PRJ\n14/dez/26 09:30:00\n";
    c.txt(h, 128);
}

void Layer(ConstrutorBytes& c, const std::string& nome, int excluido)
{
    // A 51-byte field holding the name's length in its first byte, then the name, then zeros.
    std::string n(51, '\0');
    n[0] = static_cast<char>(nome.size());
    n.replace(1, nome.size(), nome);
    c.raw(n).i16(0).i16(0).i16(0).i16(excluido).i32(7);
    // The line type uses the same layout; 10 is the length of "CONTINUOUS".
    std::string t(51, '\0');
    t[0] = 10;
    t.replace(1, 10, "CONTINUOUS");
    c.raw(t);
}

void No(ConstrutorBytes& c, int tipo, int numTrechos, int t1, int t2, int32_t e, int32_t n, const std::string& id)
{
    c.i16(-1).i16(numTrechos).i16(tipo).i16(1).i16(t1).i16(t2).i16(0).i16(0);
    c.i32(e).i32(n).f32(101.5f);
    // Only nodes with tipo above 0 carry these two floats and, below, five 8-byte texts.
    if (tipo > 0) c.f32(98.25f).f32(0.0f);
    c.f32(0).f32(0).f32(1.0f).f32(2.0f);
    c.txt(id, 6).txt("1", 6).txt("", 6).txt("", 6).txt("", 6);
    if (tipo > 0) c.txt("CD1", 8).txt("CV1", 8).txt("", 8).txt("", 8).txt("", 8);
    c.txt("QI1", 8).txt("NN", 30).txt("N\xf3 " + id, 40);
}

void Bacia(ConstrutorBytes& c, bool comPorcentagem, int ini, int fim, const std::string& id)
{
    // The end node is written before the start node, as in the id texts at the end of the record.
    c.i16(-1).i16(70).i16(0).i16(0).i16(fim).i16(ini).i16(1).i16(0);
    c.i32(15000).i32(25000);
    c.f32(10).f32(20).f32(2.5e6f).f32(0).f32(300).f32(310).f32(99).f32(100).f32(2).f32(0.5f).f32(1.5f).f32(0.2f);
    // Only the 5.02 layout has this field; the test reads it back as 80 and expects 100 for 5.00.
    if (comPorcentagem) c.f32(80.0f);
    c.f32(0).f32(0);
    c.txt(id, 6).txt("N" + std::to_string(fim), 6).txt("N" + std::to_string(ini), 6).txt("PR1", 8).txt("sp.idf", 20);
}

void Vertice(ConstrutorBytes& c, int32_t e, int32_t n, int a1, int a2, const std::string& id)
{
    c.i16(0).i16(2).i16(0).i16(a1).i16(a2).i16(0).i16(0);
    c.i32(e).i32(n).f32(0).f32(0).f32(0).f32(0).f32(0);
    c.txt(id, 6).txt("P1", 6).txt("", 6).txt("", 6).txt("", 6).txt("", 30).txt("", 40);
}

void Aresta(ConstrutorBytes& c, int ini, int fim, const std::string& id)
{
    // End before start, as in Bacia.
    c.i16(0).i16(0).i16(fim).i16(ini).i16(1).i32(0).i32(0);
    c.f32(100).f32(0).f32(0).f32(0).f32(0);
    c.txt(id, 6).txt("V" + std::to_string(fim), 6).txt("V" + std::to_string(ini), 6);
}

} // namespace

FixtureRede MontaFixtureRede(const std::string& versao, const std::string& banco)
{
    const bool moderna = versao == "5.00" || versao == "5.01" || versao == "5.02";
    ConstrutorBytes c;
    FixtureRede f;
    // Records the current size, which is where the next section begins.
    auto marca = [&] { f.limites.push_back(c.size()); };
    Cabecalho(c, versao);
    marca();
    c.i16(72).i16(1).i16(0).i16(0);
    if (moderna) c.i16(1);
    c.i16(25).f32(0.75f).f32(0.25f).f32(1.25f);
    marca();
    c.txt("/img/fundo.bmp", 255);
    marca();
    c.txt("1.00", 4).txt("  /dxf/topo.dxf  ", 255).i32(1);
    Layer(c, "CURVAS", 0);
    c.txt("", 255).i32(0).txt("", 255).i32(0);
    marca();
    // This section's bytes 16 to 19 hold the 600 width, after two i32s, a float and another i32.
    c.i32(100000).i32(200000).f32(150.0f).i32(50).f32(600.0f).f32(400.0f);
    marca();
    if (versao == "5.01" || versao == "5.02") c.i16(-1);
    c.i16(3).i16(2);
    marca();
    No(c, 0, 1, 1, 0, 100000, 200000, "N1");
    marca();
    No(c, 1, 2, 1, 2, 110000, 210000, "N2");
    marca();
    No(c, 0, 1, 2, 0, 120000, 220000, "N3");
    marca();
    Bacia(c, versao == "5.02", 1, 2, "R1");
    marca();
    Bacia(c, versao == "5.02", 2, 3, "R2");
    marca();
    c.i16(1).txt("1", 6).i16(3).i16(6).i16(1).i16(2).i16(3).i16(0);
    marca();
    c.i16(3).i16(3);
    Vertice(c, 0, 0, 1, 3, "V1");
    Vertice(c, 1000, 0, 1, 2, "V2");
    Vertice(c, 0, 1000, 2, 3, "V3");
    marca();
    Aresta(c, 1, 2, "A1");
    Aresta(c, 2, 3, "A2");
    Aresta(c, 3, 1, "A3");
    marca();
    c.i16(1).txt("P1", 6).i16(3).i16(6).i16(1).i16(2).i16(3).i16(-1);
    marca();
    // The last section: a 255-byte path, the database's length, then its bytes; an empty `banco`
    // writes length 0 and no padding.
    c.txt("/dados/DroxBco.mdb", 255).i32(static_cast<int32_t>(banco.size())).raw(banco);
    // A 3000-byte database leaves 952 bytes in its last 2048 block, so 1096 filler bytes follow.
    if (banco.size() % 2048) c.raw(std::string(2048 - banco.size() % 2048, '\xAA'));
    f.bytes = c.b;
    return f;
}
