/*
 * Installs itself as the current dialog layer when constructed and puts the previous layer back
 * when destroyed. Until then it forwards every call, catalogue messages and the print dialog
 * included, to that previous layer. A derived class overrides only the calls it watches and
 * reaches the layer beneath through anterior_. Each destructor restores exactly the layer seen at
 * construction, so overlays must be destroyed in reverse order of creation for each restore to put
 * back a living layer.
 */
#pragma once
// A dialog layer laid over the one in place while it lives: it hands every
// call on to the layer beneath, and one that derives from it takes over only
// what it watches (the message boxes, say).

#include "platform/Dialogos.h"

class DialogosSobrepostos : public Dialogos {
public:
    // anterior_ is bound before InstalaDialogos(this) runs. It therefore refers to the layer in
    // place before, which is the silent one when none was installed, and never to this object.
    DialogosSobrepostos() : anterior_(Dialogo()) { InstalaDialogos(this); }
    // Restores by address. When the previous layer was the silent default, the stored pointer now
    // points at it instead of being null, which Dialogo() treats the same way.
    ~DialogosSobrepostos() override { InstalaDialogos(&anterior_); }
    DialogosSobrepostos(const DialogosSobrepostos&) = delete;
    DialogosSobrepostos& operator=(const DialogosSobrepostos&) = delete;

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int botaoPadrao) override
    {
        return anterior_.Mensagem(texto, botoes, icone, titulo, botaoPadrao);
    }
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        return anterior_.MensagemCatalogo(id, texto, botoes, icone, titulo);
    }
    std::optional<std::string> EntradaTexto(const std::string& pergunta, const std::string& titulo,
                                            const std::string& padrao) override
    {
        return anterior_.EntradaTexto(pergunta, titulo, padrao);
    }
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& p) override { return anterior_.ArquivoParaAbrir(p); }
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& p) override { return anterior_.ArquivoParaSalvar(p); }
    std::optional<std::string> EscolhePasta(const std::string& titulo, const std::string& inicial) override
    {
        return anterior_.EscolhePasta(titulo, inicial);
    }
    std::optional<uint32_t> EscolheCor(uint32_t inicial) override { return anterior_.EscolheCor(inicial); }
    std::optional<EscolhaImpressao> EscolheImpressao(const std::string& titulo, const std::string& arquivoPDF) override
    {
        return anterior_.EscolheImpressao(titulo, arquivoPDF);
    }
    void Bipe() override { anterior_.Bipe(); }
    bool AbreEndereco(const std::string& endereco) override { return anterior_.AbreEndereco(endereco); }

protected:
    // A reference taken at construction: the layer beneath must outlive this overlay.
    Dialogos& anterior_;
};
