/*
 * Routes every dialog call to the Dialogos layer installed last, or to a file-local silent layer
 * when none is installed. The silent layer opens nothing, cancels every chooser and answers each
 * message box with its first button. InstalaDialogos only stores the pointer, so the installed
 * object must outlive its use, and installing nullptr brings the silent layer back.
 */
#include "platform/Dialogos.h"

Resposta PrimeiroBotao(Botoes botoes)
{
    switch (botoes) {
    case Botoes::Ok:
    case Botoes::OkCancela: return Resposta::Ok;
    case Botoes::AbortaRepeteIgnora: return Resposta::Aborta;
    case Botoes::SimNaoCancela:
    case Botoes::SimNao: return Resposta::Sim;
    case Botoes::RepeteCancela: return Resposta::Repete;
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum; Ok
    // keeps the function total.
    return Resposta::Ok;
}

namespace {

// MensagemCatalogo and EscolheImpressao are inherited here, so catalogue messages also answer with
// the first button, and printing gets one copy on the prepared printer.
class DialogosSilenciosos final : public Dialogos {
public:
    Resposta Mensagem(const std::string&, Botoes botoes, Icone, const std::string&, int) override
    {
        return PrimeiroBotao(botoes);
    }
    std::optional<std::string> EntradaTexto(const std::string&, const std::string&,
                                            const std::string&) override { return std::nullopt; }
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo&) override { return std::nullopt; }
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo&) override { return std::nullopt; }
    std::optional<std::string> EscolhePasta(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<uint32_t> EscolheCor(uint32_t) override { return std::nullopt; }
    void Bipe() override {}
    bool AbreEndereco(const std::string&) override { return false; }
};

DialogosSilenciosos silenciosos;
Dialogos* instalados = nullptr;

} // namespace

void InstalaDialogos(Dialogos* dialogos) { instalados = dialogos; }

Dialogos& Dialogo() { return instalados ? *instalados : silenciosos; }

void Bipe() { Dialogo().Bipe(); }

Resposta MsgBox(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                int botaoPadrao)
{
    return Dialogo().Mensagem(texto, botoes, icone, titulo, botaoPadrao);
}

