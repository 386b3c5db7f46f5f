#pragma once
// The background image under the plan: the picture itself is decoded and
// held by the window (LeitorImagemFundo, installed at start-up); here are the
// search for its file and the loading procedure the commands and the network
// readers call.

#include <cstdint>
#include <string>

// The pictures the open dialogs offer (what Qt reads of them is read).
inline constexpr const char* FiltroImagens =
    "Arq. Imagem |*.bmp;*.rle;*.wmf;*.jpg;*.jpeg;*.png;*.BMP;*.RLE;*.WMF;*.JPG;*.JPEG;*.PNG";

struct TamanhoImagem {
    int32_t Largura = 0;  // pixels
    int32_t Altura = 0;
};

class LeitorImagemFundo {
public:
    virtual ~LeitorImagemFundo() = default;
    // Makes the file at `caminho` the picture under the plan. On failure the
    // previous picture stays and `erro` tells why.
    virtual bool Carrega(const std::string& caminho, std::string& erro) = 0;
    // No picture under the plan.
    virtual void Esvazia() = 0;
    // The picture's own size; 0 x 0 when there is none.
    virtual TamanhoImagem Tamanho() const = 0;
    // Decodes the file into a picture held apart, the one under the plan
    // unchanged; for a document built apart. Stand-ins that hold no picture
    // take it at once.
    virtual bool Prepara(const std::string& caminho, std::string& erro) { return Carrega(caminho, erro); }
    virtual TamanhoImagem TamanhoPreparada() const { return Tamanho(); }
    // The picture held apart goes under the plan; it cannot fail.
    virtual void AdotaPreparada() noexcept {}
    // The picture held apart is dropped.
    virtual void DescartaPreparada() noexcept {}
    // The picture under the plan is kept aside (shared, not copied) so that a
    // command that replaces it can put it back; stand-ins keep nothing.
    virtual void GuardaAtual() noexcept {}
    virtual void RestauraGuardada() noexcept {}
    virtual void EsqueceGuardada() noexcept {}
};

// The window installs its reader once it exists (nullptr removes it). Until
// then a stand-in refuses every file and holds no picture.
void InstalaLeitorImagemFundo(LeitorImagemFundo* leitor);
LeitorImagemFundo& ImagemFundo();

// Where a stored image name is found: as written (a bare name in the data
// folder `pastaDados`, then beside the network file in `pastaRede`); a
// Windows path by its file name in `pastaRede`; then the same name in another
// letter case in its folder. Empty when none exists.
std::string ProcuraArquivoImagem(const std::string& nome, const std::string& pastaDados,
                                 const std::string& pastaRede);

// The file the stored picture name `nome` stands for (trimmed): searched
// for, and when missing offered to be chosen (`escolhida` then true). Empty
// when there is none. Changes nothing but what the user is asked.
std::string ProcuraImagemDeFundo(const std::string& nome, const std::string& pastaDados,
                                 const std::string& pastaRede, bool& escolhida);

// Loads the picture named `nome` (trimmed). A missing file is searched for
// and then offered to be chosen; the name becomes the file used, empty when
// none. True when a picture was loaded; otherwise the previous picture
// stays, and after a read error (its message shown) the name too.
// `pastaRede` is where the network file lies.
bool CarregaImagemDeFundo(std::string& nome, const std::string& pastaRede);

// The picture's own size in twips at zoom 1, as the plan's base size.
int32_t LarguraImagemTwips();
int32_t AlturaImagemTwips();

// The loaded picture `nome` becomes the project's: its name is kept and the
// plan's base and picture sizes take the picture's own.
void AdotaImagemDeFundo(const std::string& nome);
// Without a background image the picture takes the drawing's size.
void ImagemDoTamanhoDoDesenho();
