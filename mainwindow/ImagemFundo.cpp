/*
 * Finds the file that a stored background-picture name stands for and loads it through the
 * installed reader. CarregaImagemDeFundo trims the name and calls ProcuraImagemDeFundo. That
 * search tries ProcuraArquivoImagem and, only when it fails and the user agrees, an open dialog.
 * The path found then goes to ImagemFundo().Carrega. Each candidate path is tried as written and
 * then by a case-insensitive match in its folder. The reader is one shared pointer, replaced by
 * InstalaLeitorImagemFundo. AdotaImagemDeFundo afterwards copies the name and the picture's twip
 * size into the project and view.
 */
#include "mainwindow/ImagemFundo.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "base/TransformacoesPlanta.h"
#include "platform/Dialogos.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cmath>

namespace {

// The default reader refuses every file. CarregaImagemDeFundo then shows its text as a read error,
// and sizes derived from it are 0.
class SemLeitor final : public LeitorImagemFundo {
public:
    bool Carrega(const std::string&, std::string& erro) override
    {
        erro = "Nenhum leitor de imagens instalado.";
        return false;
    }
    void Esvazia() override {}
    TamanhoImagem Tamanho() const override { return {}; }
};

SemLeitor semLeitor;
LeitorImagemFundo* leitorAtual = &semLeitor;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Strips only spaces, not tabs. An all-space text gives empty, and "  a.bmp " gives "a.bmp".
std::string Aparado(const std::string& s)
{
    const auto i = s.find_first_not_of(' ');
    if (i == std::string::npos) return {};
    return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// The same file name in another letter case, in the folder of `caminho`.
std::string MesmoNomeOutraCaixa(const std::string& caminho)
{
    const QFileInfo info(Q(caminho));
    const QDir pasta = info.dir();
    if (!pasta.exists()) return {};
    // The first listed name equal except for letter case that also passes ExisteArquivo is
    // returned. Hidden files are included in the listing.
    for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden)) {
        if (nome.compare(info.fileName(), Qt::CaseInsensitive) != 0) continue;
        const std::string achado = pasta.filePath(nome).toStdString();
        if (ExisteArquivo(achado)) return achado;
    }
    return {};
}

std::string ComoEstaOuOutraCaixa(const std::string& caminho)
{
    if (caminho.empty()) return {};
    if (ExisteArquivo(caminho)) return caminho;
    return MesmoNomeOutraCaixa(caminho);
}

} // namespace

// A null reader brings back the default, so ImagemFundo() always has a reader to return.
void InstalaLeitorImagemFundo(LeitorImagemFundo* leitor) { leitorAtual = leitor ? leitor : &semLeitor; }
LeitorImagemFundo& ImagemFundo() { return *leitorAtual; }

std::string ProcuraArquivoImagem(const std::string& nome, const std::string& pastaDados,
                                 const std::string& pastaRede)
{
    // Any backslash marks a Windows path, even when it also holds slashes.
    const bool windows = nome.find('\\') != std::string::npos;
    const bool semPasta = !windows && nome.find('/') == std::string::npos;
    if (semPasta) {
        // The data folder, or beside the network file, where a picture whose
        // whole path did not fit in the file lies.
        if (std::string achado = ComoEstaOuOutraCaixa(ComBarraFinal(pastaDados) + nome); !achado.empty()) return achado;
        // With no network folder there is no second place to look.
        return pastaRede.empty() ? std::string() : ComoEstaOuOutraCaixa(ComBarraFinal(pastaRede) + nome);
    }
    if (!windows) return ComoEstaOuOutraCaixa(nome);
    // A path written on Windows: its file name beside the network file.
    const std::string arquivo = nome.substr(nome.rfind('\\') + 1);
    if (arquivo.empty() || pastaRede.empty()) return {};
    return ComoEstaOuOutraCaixa(ComBarraFinal(pastaRede) + arquivo);
}

std::string ProcuraImagemDeFundo(const std::string& nome, const std::string& pastaDados,
                                 const std::string& pastaRede, bool& escolhida)
{
    escolhida = false;
    const std::string pedido = Aparado(nome);
    if (pedido.empty()) return {};
    std::string caminho = ProcuraArquivoImagem(pedido, pastaDados, pastaRede);
    if (!caminho.empty()) return caminho;
    // A bare name is shown with the data folder, the first place it was looked for.
    const std::string mostrado = pedido.find_first_of("/\\") == std::string::npos
                                     ? ComBarraFinal(pastaDados) + pedido : pedido;
    // Any answer but Sim ends the search with nothing, and no dialog is opened.
    if (Mostra(Msg::ImagemNaoEncontrada, {mostrado}) != Resposta::Sim) return {};
    PedidoArquivo p;
    p.titulo = "Abrir Arquivo de Imagem de Fundo";
    p.extensaoPadrao = "BMP";
    p.filtro = FiltroImagens;
    p.pasta = SemBarraFinal(pastaDados);
    const auto escolhido = Dialogo().ArquivoParaAbrir(p);
    // A cancelled dialog leaves escolhida false.
    if (!escolhido || escolhido->caminho.empty()) return {};
    escolhida = true;
    return escolhido->caminho;
}

bool CarregaImagemDeFundo(std::string& nome, const std::string& pastaRede)
{
    // The stretched flag is cleared even when no picture ends up loaded.
    VistaPlanta.ImagemEsticada = 0;
    bool escolhida = false;
    const std::string caminho = ProcuraImagemDeFundo(nome, DiretorioDados, pastaRede, escolhida);
    // A file picked in the dialog marks the network as changed even if reading it then fails.
    if (escolhida) RedeAlterada = -1;
    if (caminho.empty()) {
        nome.clear();
        return false;
    }
    std::string erro;
    // On a read error the name is left as given, not cleared.
    if (!ImagemFundo().Carrega(caminho, erro)) {
        Mostra(Msg::ErroLeituraImagem, {erro});
        return false;
    }
    nome = caminho;
    return true;
}

// Pixels times TwipsPorPixel; 0 when the reader holds no picture.
int32_t LarguraImagemTwips() { return ImagemFundo().Tamanho().Largura * TwipsPorPixel; }
int32_t AlturaImagemTwips() { return ImagemFundo().Tamanho().Altura * TwipsPorPixel; }

void AdotaImagemDeFundo(const std::string& nome)
{
    ArquivoImagemFundo = nome;
    ImagemFundoProjeto = nome;
    VistaPlanta.LarguraImagemBase = LarguraImagemTwips();
    VistaPlanta.AlturaImagemBase = AlturaImagemTwips();
    VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraImagemBase;
    VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaImagemBase;
}

void ImagemDoTamanhoDoDesenho()
{
    VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraDesenho;
    VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaDesenho;
    // The base size is the drawing size rounded to whole twips.
    VistaPlanta.LarguraImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.LarguraImagemFundo));
    VistaPlanta.AlturaImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.AlturaImagemFundo));
}
