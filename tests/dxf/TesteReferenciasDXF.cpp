// The DXF references block of the network file: its bytes, a byte-exact round
// trip, and the counts that mark a damaged file.
#include "tests/dxf/BibliotecaFalsa.h"

#include "model/FormatoRede.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes the whole network block with a fixed path and date, so two writes of the same content can
// be compared byte for byte.
std::string Bloco(const TipoConteudoRede& rede)
{
    GravadorBinario g;
    EscreveBlocoRede(g, rede, "/rede.PRJ", "01/jan/26 00:00:00");
    return g.Extrai();
}

// The work area's OrigemE gets a known marker, so a test can check that the work area starts right
// where the DXF block ends.
TipoConteudoRede RedeVazia()
{
    TipoConteudoRede r;
    r.AreaTrabalho.OrigemE = 0x12345678;
    return r;
}

// Where the block starts: "1.00" and the topography's 255-character path.
std::size_t InicioDXF(const std::string& bytes, const std::string& caminhoTopografia)
{
    // The key is "1.00" plus the path padded with spaces to 255 characters: an empty path gives
    // "1.00" and 255 spaces, 259 bytes in all.
    std::string procurado = "1.00" + caminhoTopografia;
    procurado.resize(4 + 255, ' ');
    const std::size_t p = bytes.find(procurado);
    EXPECT_NE(p, std::string::npos);
    return p;
}

int32_t Int32Em(const std::string& b, std::size_t p)
{
    // memcpy reads the 4 bytes in host byte order at any offset, with no alignment needed.
    int32_t v;
    std::memcpy(&v, b.data() + p, 4);
    return v;
}

TEST(ReferenciasDXF, SemDesenhosOBlocoTem781Bytes)
{
    const std::string b = Bloco(RedeVazia());
    const std::size_t p = InicioDXF(b, "");
    // Each of the three references is a 255-byte path and a 4-byte count, 259 bytes in all: 4 + 3
    // × 259 = 781, so with no layers the work area follows at p + 781.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.substr(p + 4 + k * 259, 255), std::string(255, ' '));
        EXPECT_EQ(Int32Em(b, p + 259 + k * 259), 0);
    }
    EXPECT_EQ(Int32Em(b, p + 781), 0x12345678);  // the work area follows
}

TEST(ReferenciasDXF, DozeLayersDaTopografiaEIdaEVoltaByteAByte)
{
    TipoConteudoRede r = RedeVazia();
    r.DXF[IndiceDXFTopografia].Caminho = "/dxf/topo.dxf";
    for (int i = 0; i < 12; ++i) {
        TipoLayerDXF l = LayerFalso("L" + std::to_string(i), i % 2 ? -1 : 0);
        l.Nome[40] = 0x5A;            // what lies after the name survives
        l.Reservado1 = 0x77;          // the padding never reaches the file
        r.DXF[IndiceDXFTopografia].Layers.push_back(l);
    }
    r.DXF[IndiceDXFPontosCotados].Caminho = "pontos.dxf";
    r.DXF[IndiceDXFPontosCotados].Layers = {LayerFalso("P1"), LayerFalso("P2")};
    const std::string b = Bloco(r);
    const std::size_t p = InicioDXF(b, "/dxf/topo.dxf");
    EXPECT_EQ(Int32Em(b, p + 259), 12);
    // The 12 topography layers and 2 spot-height layers, at 114 bytes each, push the work area 14
    // × 114 bytes further on.
    EXPECT_EQ(Int32Em(b, p + 781 + 14 * 114), 0x12345678);
    // Excluido of layer 2 (index 1) at record offset 57.
    EXPECT_EQ(static_cast<uint8_t>(b[p + 263 + 114 + 57]), 0xFF);

    LeitorBinario l(b);
    TipoConteudoRede lida;
    ASSERT_EQ(LeBlocoRede(l, lida, 0), TipoBlocoLido::Rede);
    EXPECT_EQ(lida.DXF[IndiceDXFTopografia].Caminho, "/dxf/topo.dxf");
    EXPECT_EQ(lida.DXF[IndiceDXFPontosCotados].Caminho, "pontos.dxf");
    ASSERT_EQ(lida.DXF[IndiceDXFTopografia].Layers.size(), 12u);
    EXPECT_EQ(lida.DXF[IndiceDXFTopografia].Layers[1].Excluido, -1);
    EXPECT_EQ(lida.DXF[IndiceDXFTopografia].Layers[0].Nome[40], 0x5A);
    lida.CaminhoBanco = r.CaminhoBanco;
    EXPECT_EQ(Bloco(lida), b);
}

TEST(ReferenciasDXF, ContagensInvalidasSaoArquivoDanificado)
{
    TipoConteudoRede r = RedeVazia();
    r.DXF[IndiceDXFRuas].Layers = {LayerFalso("R")};
    const std::string b = Bloco(r);
    const std::size_t p = InicioDXF(b, "");
    // With no topography layers the streets' count sits at p + 518; its one layer adds 114 bytes
    // before the spot heights' reference.
    struct Caso { std::size_t campo; int32_t valor; } casos[] = {
        {p + 259, -1},
        {p + 259, 40000},
        {p + 259, 1000000},           // beyond the file's end
        {p + 518, 0x7FFFFFFF},        // the streets' count
        {p + 518 + 114 + 259, -5},    // the spot heights'
    };
    // Each case writes one bad count into a fresh copy of the good block and expects the read to
    // throw.
    for (const Caso& c : casos) {
        std::string danificado = b;
        std::memcpy(danificado.data() + c.campo, &c.valor, 4);
        LeitorBinario l(danificado);
        TipoConteudoRede lida;
        EXPECT_THROW(LeBlocoRede(l, lida, 0), ErroLeituraBinaria) << c.valor;
    }
}

} // namespace
