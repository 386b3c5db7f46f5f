#pragma once
// The dialog and message layer: every message box, input box and file, folder
// or colour chooser of the program goes through here, so the core never needs
// a window and tests can answer in order and read back what was asked.

#include <cstdint>
#include <optional>
#include <string>


enum class Botoes { Ok, OkCancela, AbortaRepeteIgnora, SimNaoCancela, SimNao, RepeteCancela };
enum class Icone { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class Resposta { Ok, Cancela, Aborta, Repete, Ignora, Sim, Nao };

struct PedidoArquivo {
    std::string titulo;
    std::string filtro;      // "Descrição|*.prj;*.PRJ|Outro|*.res"
    int indiceFiltro = 1;    // 1-based, as the filter list is given
    std::string pasta;       // initial folder
    std::string nome;        // initial file name
    // The extension (without the dot) given to a name typed without one:
    // before a save dialog's question about replacing an existing file, or
    // before an open dialog looks the file up. A filter chosen that does not
    // list it gives its own first extension.
    std::string extensaoPadrao;
    // Save dialogs: false when the caller asks itself about replacing the
    // file it writes (its name may still change), so that nobody is asked twice.
    bool perguntaSubstituir = true;
};

struct ArquivoEscolhido {
    std::string caminho;
    int indiceFiltro = 1;    // the filter the user left selected
};

// What the print dialog hands back.
struct EscolhaImpressao {
    std::string impressora;  // the printer chosen; empty keeps the one prepared
    int16_t copias = 1;      // copies, each printed as a job of its own
    std::string arquivoPDF;  // the PDF file chosen in place of a printer; empty: a printer
};

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // Message box; texts are UTF-8. An empty title stands for the application title
    // (TituloAplicacao of the catalogue, base/Mensagens.h).
    virtual Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo, int botaoPadrao = 1) = 0;
    // Input box; nothing when cancelled.
    virtual std::optional<std::string> EntradaTexto(const std::string& pergunta,
                                                    const std::string& titulo,
                                                    const std::string& padrao) = 0;
    virtual std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& pedido) = 0;
    virtual std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& pedido) = 0;
    virtual std::optional<std::string> EscolhePasta(const std::string& titulo,
                                                    const std::string& inicial) = 0;
    // Colours as 0x00BBGGRR, the way the stored files keep them.
    virtual std::optional<uint32_t> EscolheCor(uint32_t inicial) = 0;
    // A message of the program's catalogue, `id` naming it; shown as any message.
    virtual Resposta MensagemCatalogo(int /*id*/, const std::string& texto, Botoes botoes, Icone icone,
                                      const std::string& titulo)
    {
        return Mensagem(texto, botoes, icone, titulo);
    }
    // The print dialog titled `titulo`: printer and copies (one at first),
    // without choices of selection or page range; its PDF output proposes the
    // file `arquivoPDF`. Nothing when cancelled.
    virtual std::optional<EscolhaImpressao> EscolheImpressao(const std::string& /*titulo*/,
                                                             const std::string& /*arquivoPDF*/)
    {
        return EscolhaImpressao{};
    }
    // The computer's beep.
    virtual void Bipe() = 0;
    // Opens a web address or a local file ("file://...") with the desktop's
    // viewer; false when none could open it.
    virtual bool AbreEndereco(const std::string& endereco) = 0;
};

// The program installs its Qt implementation at start-up, tests a scripted one.
// Until one is installed a silent layer answers every box with its first button.
void InstalaDialogos(Dialogos* dialogos);
Dialogos& Dialogo();

// The answer of a box's first button, as a user pressing Enter would give it.
Resposta PrimeiroBotao(Botoes botoes);

// The computer's beep, through the installed layer.
void Bipe();

// Shortcut for the common message box.
Resposta MsgBox(const std::string& texto, Botoes botoes = Botoes::Ok, Icone icone = Icone::Nenhum,
                const std::string& titulo = {}, int botaoPadrao = 1);

