#pragma once
// While it lives, the dialog layer in place is wrapped so that the message
// boxes it shows are counted: what a caller needs to tell a refusal the user
// was told about from one that went by in silence.

#include "platform/Dialogos.h"

class ContaMensagens final : public Dialogos {
public:
    ContaMensagens() : anterior_(Dialogo()) { InstalaDialogos(this); }
    ~ContaMensagens() override { InstalaDialogos(&anterior_); }
    ContaMensagens(const ContaMensagens&) = delete;
    ContaMensagens& operator=(const ContaMensagens&) = delete;

    int Mostradas() const { return mostradas_; }

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int botaoPadrao) override
    {
        ++mostradas_;
        return anterior_.Mensagem(texto, botoes, icone, titulo, botaoPadrao);
    }
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        ++mostradas_;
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
    std::optional<EscolhaImpressao> EscolheImpressao(const std::string& titulo) override
    {
        return anterior_.EscolheImpressao(titulo);
    }
    void Bipe() override { anterior_.Bipe(); }
    bool AbreEndereco(const std::string& endereco) override { return anterior_.AbreEndereco(endereco); }

private:
    Dialogos& anterior_;
    int mostradas_ = 0;
};
