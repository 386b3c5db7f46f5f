#pragma once
// A plan surface for the DXF tests: counts the lines, keeps the circles and
// texts (with their face), and can fail as a drawing without memory.

#include "base/SuperficiePlanta.h"

#include <new>
#include <string>
#include <vector>

// A plan surface that keeps the circles drawn: "mode colour".
class SuperficieGravadora final : public SuperficiePlanta {
public:
    SuperficieGravadora() { InstalaSuperficiePlanta(this); }
    ~SuperficieGravadora() override { InstalaSuperficiePlanta(nullptr); }
    std::vector<std::string> circulos;
    int linhas = 0;
    std::vector<std::string> textos;
    std::vector<bool> negritos;  // each text's face: bold or not
    bool semMemoria = false;     // every line fails as an allocation that found no memory
    double LarguraPicture() const override { return 1e6; }
    double AlturaPicture() const override { return 1e6; }
    Retangulo AreaVisivel() const override { return {0, 0, 1e6, 1e6}; }
    void Limpa() override {}
    void Linha(float, float, float, float, CorRGB) override
    {
        if (semMemoria) throw std::bad_alloc();
        ++linhas;
    }
    void Caixa(float, float, float, float, CorRGB, bool) override {}
    void Circulo(float, float, float raio, CorRGB cor) override
    {
        circulos.push_back(std::to_string(Caneta.ModoDesenho) + " " + std::to_string(cor) + " "
                           + std::to_string(static_cast<int>(raio)));
    }
    void Texto(int, int, std::string_view t) override
    {
        textos.emplace_back(t);
        negritos.push_back(Caneta.FonteNegrito);
    }
    float LarguraTexto(std::string_view) const override { return 0; }
    void CopiaBloco(const TipoFolhaSprites&, int, int, int, int, int, int) override {}
};

