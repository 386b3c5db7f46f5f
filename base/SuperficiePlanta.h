#pragma once
// The plan picture PicBase as every plan layer draws on it, without widgets:
// the picture box's pen state and its primitives. Positions are in twips of
// the picture at the present zoom (lines, boxes, circles) or in its pixels
// (texts, sprite copies); the surface subtracts the picture's scroll offset
// and clips to the viewport, so a layer draws as if the whole picture were
// there. Nothing is antialiased: a line drawn twice with the XOR pen leaves
// every pixel as it was.
//
// The window installs its surface (a viewport-sized image); until then a
// stand-in draws nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A colour as the settings keep it: 0x00BBGGRR.
using CorRGB = uint32_t;
constexpr CorRGB RGB(int r, int g, int b)
{
    return static_cast<CorRGB>(r & 0xFF) | static_cast<CorRGB>(g & 0xFF) << 8 | static_cast<CorRGB>(b & 0xFF) << 16;
}
constexpr int Vermelho(CorRGB c) { return static_cast<int>(c & 0xFF); }
constexpr int Verde(CorRGB c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int Azul(CorRGB c) { return static_cast<int>(c >> 16 & 0xFF); }

// The 16 basic colours by number; a number outside 0..15 gives black.
CorRGB CorBasica(int codigo);

// Draw modes of the picture box: 13 copy pen, 7 XOR pen.
inline constexpr int16_t ModoCopiaCaneta = 13;
inline constexpr int16_t ModoXorCaneta = 7;

// Fill styles of the picture box (the stored hatch codes).
inline constexpr int16_t PreenchimentoSolido = 0;
inline constexpr int16_t PreenchimentoTransparente = 1;
inline constexpr int16_t PreenchimentoCruzado = 6;          // horizontal and vertical lines
inline constexpr int16_t PreenchimentoDiagonalCruzado = 7;

// The pen state of the picture, as the picture box keeps it between calls.
struct TipoCaneta {
    int16_t ModoDesenho = ModoCopiaCaneta;
    int16_t Largura = 1;                          // px, 1 or more
    CorRGB CorFrente = 0;                         // lines without a colour of their own, texts
    int16_t EstiloPreenchimento = PreenchimentoTransparente;
    CorRGB CorPreenchimento = 0;
    bool FonteNegrito = true;                     // texts in the font's bold face, the plan's usual one
};

// A picture of sprites drawn in code (node rings, arrows): RGB per pixel,
// row by row.
struct TipoFolhaSprites {
    int Largura = 0;
    int Altura = 0;
    std::vector<CorRGB> Pixels;
    CorRGB Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Largura + x)]; }
};

class SuperficiePlanta {
public:
    virtual ~SuperficiePlanta() = default;

    TipoCaneta Caneta;

    // Picture size in twips, and the part of it the viewport shows (twips).
    virtual double LarguraPicture() const = 0;
    virtual double AlturaPicture() const = 0;
    struct Retangulo {
        double Esquerda = 0, Topo = 0, Direita = 0, Baixo = 0;
    };
    virtual Retangulo AreaVisivel() const = 0;

    // Clears the picture to white (cls).
    virtual void Limpa() = 0;
    // A line in `cor` with the pen's width and draw mode; the end point is
    // not drawn.
    virtual void Linha(float x1, float y1, float x2, float y2, CorRGB cor) = 0;
    // A box between two corners: filled in `cor` when `cheia`, else outlined
    // in `cor` and filled by the pen's fill style.
    virtual void Caixa(float x1, float y1, float x2, float y2, CorRGB cor, bool cheia) = 0;
    // A circle outlined in `cor` and filled by the pen's fill style.
    virtual void Circulo(float x, float y, float raio, CorRGB cor) = 0;

    // Text with its top-left corner at a picture pixel, in the pen's
    // foreground colour, transparent background.
    virtual void Texto(int px, int py, std::string_view texto) = 0;
    // Width of a text in twips, in the picture's font.
    virtual float LarguraTexto(std::string_view texto) const = 0;
    // Copies a block of a sprite picture, opaque, to a picture pixel.
    virtual void CopiaBloco(const TipoFolhaSprites& folha, int sx, int sy, int largura, int altura, int dx,
                            int dy) = 0;
};

void InstalaSuperficiePlanta(SuperficiePlanta* superficie);
SuperficiePlanta& Superficie();

// Pixel of a text position: the twips divided by 15 per pixel, rounded
// halves to even. Pixel of a sprite position: the twips rounded, then divided
// by 15 truncating. Both give nothing but a clamped value far outside the
// picture for positions no pixel can hold.
int PixelTexto(float twips);
int PixelSprite(float twips);
