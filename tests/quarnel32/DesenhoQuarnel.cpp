/*
 * Reads a DXF drawing through the library interface, with each call depending on counts from an
 * earlier one, and leaves the handle open until FechaDesenho destroys it and nulls it. Also loads,
 * once, the fixtures' expected values from a text file keyed by fixture name.
 */
#include "tests/quarnel32/DesenhoQuarnel.h"

#include <fstream>
#include <sstream>

DesenhoLido LeDesenho(const std::string& caminho)
{
    InterfaceQuarnel& q = Quarnel();
    DesenhoLido d;
    d.h = q.cria(caminho);
    q.Identifica2(&d.id, d.h);
    d.numLayers = q.Conta_Layers(d.h);
    // Conta_Layers must run before CopiaLayers fills the vector. A negative count is taken as
    // zero, and one spare record is added.
    d.layers.resize(static_cast<size_t>(std::max(d.numLayers, 0)) + 1);
    q.CopiaLayers(d.h, d.layers.data());
    float progresso = 0;
    q.Le_DXF3(&d.contagem, d.h, &progresso, &d.xmin, &d.xmax, &d.ymin, &d.ymax, &d.zmin, &d.zmax);
    d.estado = q.Estado_Leitura(d.h);
    const TipoContagemDXF& c = d.contagem;
    // These sizes come from the counts Le_DXF3 has just filled, so Le_Entidades can only follow
    // it.
    d.polilinhas.resize(static_cast<size_t>(std::max(c.NumPolilinhas, 0)) + 1);
    d.arcos.resize(static_cast<size_t>(std::max(c.NumArcos, 0)) + 1);
    d.linhas.resize(static_cast<size_t>(std::max(c.NumLinhas, 0)) + 1);
    d.circulos.resize(static_cast<size_t>(std::max(c.NumCirculos, 0)) + 1);
    d.textos.resize(static_cast<size_t>(std::max(c.NumTextos, 0)) + 1);
    d.vertices.resize(static_cast<size_t>(std::max(c.NumVertices, 0)) + 1);
    d.pontos.resize(static_cast<size_t>(std::max(c.NumPontos, 0)) + 1);
    q.Le_Entidades(d.h, d.polilinhas.data(), d.arcos.data(), d.linhas.data(), d.circulos.data(), d.textos.data(),
                   d.vertices.data(), d.pontos.data());
    q.Limpa(d.h);
    // One spare record each, so an empty array still has an address; drop it.
    d.layers.pop_back();
    return d;
}

void FechaDesenho(DesenhoLido& d)
{
    Quarnel().Destroi(d.h);
    d.h = nullptr;
}

std::string Fixture(const std::string& nome) { return std::string(DROX_DADOS_TESTE) + "/dxf/" + nome; }

// The first byte is the length and the text follows it, so the bytes 3,'a','b','c' give "abc".
std::string TextoCurto(const uint8_t* campo) { return std::string(reinterpret_cast<const char*>(campo + 1), campo[0]); }

namespace {

// Reads up to fixos whitespace-separated fields, then the rest of the line, minus one leading
// space, as a last field that may hold spaces. With fixos 2, "1 2 nome longo" gives "1", "2",
// "nome longo".
std::vector<std::string> Campos(std::istringstream& linha, size_t fixos)
{
    std::vector<std::string> campos;
    std::string c;
    for (size_t i = 0; i < fixos && linha >> c; ++i) campos.push_back(c);
    std::string resto;
    std::getline(linha, resto);
    if (!resto.empty() && resto.front() == ' ') resto.erase(0, 1);
    campos.push_back(resto);
    return campos;
}

std::map<std::string, EsperadoDXF> LeEsperados()
{
    std::map<std::string, EsperadoDXF> todos;
    std::ifstream arquivo(Fixture("esperado.txt"));
    std::string texto, atual;
    while (std::getline(arquivo, texto)) {
        std::istringstream linha(texto);
        std::string tipo;
        linha >> tipo;
        if (tipo == "arquivo") {
            linha >> atual;
            continue;
        }
        // Each other line adds to the fixture named by the last "arquivo" line. An unknown type
        // still creates that fixture's entry but adds nothing.
        EsperadoDXF& e = todos[atual];
        if (tipo == "versao") linha >> e.versao;
        else if (tipo == "binario") linha >> e.binario;
        else if (tipo == "layer") e.layers.push_back(Campos(linha, 4));
        else if (tipo == "bloco") e.blocos.push_back(Campos(linha, 3));
        else if (tipo == "contagem" || tipo == "contagem_b1") {
            auto& v = tipo == "contagem" ? e.contagem : e.contagemB1;
            long long n;
            while (linha >> n) v.push_back(n);
        } else if (tipo == "polilinha") e.polilinhas.push_back(Campos(linha, 3));
        else if (tipo == "arco") e.arcos.push_back(Campos(linha, 6));
        else if (tipo == "linha") e.linhas.push_back(Campos(linha, 5));
        else if (tipo == "circulo") e.circulos.push_back(Campos(linha, 4));
        else if (tipo == "texto") e.textos.push_back(Campos(linha, 5));
        else if (tipo == "vertice") e.vertices.push_back(Campos(linha, 2));
        else if (tipo == "ponto") e.pontos.push_back(Campos(linha, 3));
    }
    return todos;
}

} // namespace

const std::map<std::string, EsperadoDXF>& Esperados()
{
    // The file is read on the first call only, and later calls return the same map.
    static const std::map<std::string, EsperadoDXF> todos = LeEsperados();
    return todos;
}
