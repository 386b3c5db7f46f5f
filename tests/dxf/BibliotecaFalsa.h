#pragma once
// A computation library for the DXF tests: the layers and entities of the
// "file" are set by the test; calls are counted; handles are distinct.

#include "dxf/BibliotecaQuarnel.h"
#include "dxf/EscolhaLayersDXF.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Builds a layer record whose name is stored with its length in the first byte and the characters
// after it, for example "CURVAS" becomes 6 followed by the six letters. The colour is 7, and the
// layer is read unless `excluido` is nonzero.
inline TipoLayerDXF LayerFalso(const std::string& nome, int16_t excluido = 0)
{
    TipoLayerDXF l{};
    l.Nome[0] = static_cast<uint8_t>(nome.size());
    std::memcpy(l.Nome + 1, nome.data(), nome.size());
    l.Excluido = excluido;
    l.Cor = 7;
    return l;
}

class BibliotecaFalsa final : public InterfaceQuarnel {
public:
    BibliotecaFalsa() { InstalaQuarnel(this); }
    ~BibliotecaFalsa() override { InstalaQuarnel(nullptr); }

    // The "file".
    std::vector<TipoLayerDXF> layers;
    int32_t numLayers = -2;               // what Conta_Layers answers; -2: layers.size()
    std::vector<TipoPolilinhaDXF> polilinhas;
    std::vector<TipoVerticeDXF> vertices;
    std::vector<TipoLinhaDXF> linhas;
    std::vector<TipoCirculoDXF> circulos;
    std::vector<TipoTextoDXF> textos;
    std::vector<TipoPontoDXF> pontos;
    int32_t estado = 0;                   // Estado_Leitura after the parse
    std::function<bool(int32_t, int32_t, float&)> cota;  // ChecaCotaD3

    // What the program did.
    std::set<QuarnelDXF> destruidos;
    std::vector<std::string> lidosNoParse;  // layers read (Excluido 0) at the last parse
    int parses = 0;
    int buscas = 0;
    // Runs as each reading call starts, with its name ("cria", "Identifica2", ...).
    std::function<void(const std::string&)> aoChamar;
    // The host's turn as the program last set it (null: none).
    void (*processa)(void*) = nullptr;
    void* contextoProcessa = nullptr;

    QuarnelDXF cria(const std::string&) override
    {
        Chamada("cria");
        // Handles are integers from 0x1001 upward, one per call, and are never dereferenced, so
        // each reader the program creates can be told apart in `destruidos`.
        return reinterpret_cast<QuarnelDXF>(++proximo_);
    }
    // Destroying a handle only records it, and destroying the same handle twice leaves a single
    // entry in the set.
    void Destroi(QuarnelDXF h) override { destruidos.insert(h); }
    void Identifica2(TipoIdentificacaoDXF* id, QuarnelDXF) override
    {
        Chamada("Identifica2");
        *id = TipoIdentificacaoDXF{};
        id->Versao = 12;
        const char* d = "AutoCAD R12";
        id->Descricao[0] = static_cast<uint8_t>(std::strlen(d));
        std::memcpy(id->Descricao + 1, d, std::strlen(d));
    }
    int32_t Conta_Layers(QuarnelDXF) override
    {
        Chamada("Conta_Layers");
        // With the default of -2 the answer is `layers.size()`, for example 3 layers gives 3,
        // while any other value is returned as set, so a test can report a count that does not
        // match the vector.
        return numLayers == -2 ? static_cast<int32_t>(layers.size()) : numLayers;
    }
    int32_t Le_Layers2(QuarnelDXF, void**) override { return 0; }
    void CopiaLayers(QuarnelDXF, TipoLayerDXF* l) override
    {
        Chamada("CopiaLayers");
        // Keeps the caller's array rather than a copy, so `Le_DXF3` sees any `Excluido` changes
        // the program makes after copying. `CopiaLayers` must therefore run before `Le_DXF3`, and
        // the array must still exist and hold at least `layers.size()` entries.
        guardados_ = l;
        for (std::size_t i = 0; i < layers.size(); ++i) l[i] = layers[i];
    }
    void PosicionaLayers(QuarnelDXF, const TipoLayerDXF*) override {}
    int32_t Conta_Blocks(QuarnelDXF) override { return 0; }
    void CopiaBlocks(QuarnelDXF, TipoBlocoDXF*) override {}
    void Le_DXF2(TipoContagemDXF*, QuarnelDXF, const QuarnelProgresso*, int32_t*, int32_t*, int32_t*, int32_t*,
                 float*, float*) override {}
    void Le_DXF3(TipoContagemDXF* c, QuarnelDXF, float* progresso, int32_t* xmin, int32_t* xmax, int32_t* ymin,
                 int32_t* ymax, float* zmin, float* zmax) override
    {
        Chamada("Le_DXF3");
        ++parses;
        lidosNoParse.clear();
        bool algum = false;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // The loop is bounded by the test's `layers` vector, not by `numLayers`, and it reads
            // the flags from the program's saved array.
            if (guardados_[i].Excluido != 0) continue;
            algum = true;
            lidosNoParse.push_back(std::string(reinterpret_cast<const char*>(guardados_[i].Nome + 1), guardados_[i].Nome[0]));
        }
        *c = TipoContagemDXF{};
        c->NumLayers = static_cast<int32_t>(layers.size());
        // When no layer is included or `estado` is nonzero, every entity count stays zero and only
        // `NumLayers` is filled, which models an empty or failed read.
        if (algum && estado == 0) {
            c->NumPolilinhas = static_cast<int32_t>(polilinhas.size());
            c->NumVertices = static_cast<int32_t>(vertices.size());
            c->NumLinhas = static_cast<int32_t>(linhas.size());
            c->NumCirculos = static_cast<int32_t>(circulos.size());
            c->NumTextos = static_cast<int32_t>(textos.size());
            c->NumPontos = static_cast<int32_t>(pontos.size());
        }
        // Remembered so that `Le_Entidades` copies exactly what this parse reported.
        lida_ = *c;
        *progresso = 1;
        *xmin = 0; *xmax = 100000; *ymin = 0; *ymax = 50000;
        *zmin = 700; *zmax = 720;
    }
    void Le_DXF4(TipoContagemDXF*, QuarnelDXF, const TipoLayerDXF*, float*, int32_t*, int32_t*, int32_t*, int32_t*,
                 float*, float*) override {}
    void Le_DXFBlock(TipoContagemDXF*, QuarnelDXF, const std::string&, int32_t*, int32_t*, int32_t*,
                     int32_t*) override {}
    void Le_Entidades(QuarnelDXF, TipoPolilinhaDXF* p, TipoArcoDXF*, TipoLinhaDXF* l, TipoCirculoDXF* c,
                      TipoTextoDXF* t, TipoVerticeDXF* v, TipoPontoDXF* pt) override
    {
        Chamada("Le_Entidades");
        // Only what the last parse counted, as the library copies.
        Copia(polilinhas, p, lida_.NumPolilinhas);
        Copia(linhas, l, lida_.NumLinhas);
        Copia(circulos, c, lida_.NumCirculos);
        Copia(textos, t, lida_.NumTextos);
        Copia(vertices, v, lida_.NumVertices);
        Copia(pontos, pt, lida_.NumPontos);
    }
    void Limpa(QuarnelDXF) override {}
    int32_t ChecaCotaD3(QuarnelDXF, int32_t x, int32_t y, float, int32_t, float* z) override
    {
        ++buscas;
        // Every search is counted, even when `cota` is unset. The call returns -1 only when `cota`
        // exists and returns true, and `cota` may write the elevation through `z`.
        return cota && cota(x, y, *z) ? -1 : 0;
    }
    uint8_t ChecaCotaD2(QuarnelDXF, int32_t, int32_t, float, int32_t, float*) override { return 0; }
    int32_t Estado_Leitura(QuarnelDXF) override { return estado; }
    std::string Mensagem_Leitura(QuarnelDXF) override { return {}; }
    int32_t Entidades_Ignoradas(QuarnelDXF) override { return 0; }
    void Define_Processa_Mensagens(void (*p)(void*), void* ctx) override
    {
        processa = p;
        contextoProcessa = ctx;
    }
    float soma(float a, float b) override { return a + b; }
    std::string le_string(const std::string& t) override { return t; }
    void transposta(double*, int32_t, int32_t, const int16_t*) override {}
    int32_t LUDCMP1(double*, int32_t, int32_t, int16_t*) override { return 0; }
    std::function<void(TipoLetraVetorial*, int32_t)> letra;  // the stroke font
    void Letra_Coord(TipoLetraVetorial* l, int32_t codigo) override
    {
        *l = TipoLetraVetorial{};
        if (letra) letra(l, codigo);
    }
    int32_t bitsTela = 24;
    void Define_Bits_Tela(int32_t bits) override { bitsTela = bits; }
    // A depth of 8 bits gives 256 colours, and any other depth gives 16777216.
    int32_t GetColorsCount() override { return bitsTela == 8 ? 256 : 16777216; }

private:
    void Chamada(const std::string& nome)
    {
        if (aoChamar) aoChamar(nome);
    }
    template <class T>
    static void Copia(const std::vector<T>& de, T* para, int32_t n)
    {
        // The destination must have room for the smaller of the vector size and `n`. A negative
        // `n` becomes a very large unsigned bound, so the whole vector is copied.
        for (std::size_t i = 0; i < de.size() && i < static_cast<std::size_t>(n); ++i) para[i] = de[i];
    }
    TipoContagemDXF lida_{};
    uintptr_t proximo_ = 0x1000;
    TipoLayerDXF* guardados_ = nullptr;
};

// A layer dialog that answers as scripted and keeps what it was shown.
class EscolhaRoteiro final : public EscolhaLayersDXF {
public:
    EscolhaRoteiro() { InstalaEscolhaLayersDXF(this); }
    ~EscolhaRoteiro() override { InstalaEscolhaLayersDXF(nullptr); }
    bool confirma = true;
    std::function<void(PedidoLayers&)> marca;  // the user's ticks
    std::vector<PedidoLayers> mostrados;
    bool Escolhe(PedidoLayers& p) override
    {
        // The request is stored before `marca` changes it, so `mostrados` holds what the dialog
        // was shown rather than the user's ticks. Setting `confirma` to false makes the dialog act
        // as a cancel.
        mostrados.push_back(p);
        if (marca) marca(p);
        return confirma;
    }
};
