#pragma once
// While it lives, the dialog layer in place is wrapped so that the message
// boxes it shows are counted: what a caller needs to tell a refusal the user
// was told about from one that went by in silence.

#include "platform/DialogosSobrepostos.h"

class ContaMensagens final : public DialogosSobrepostos {
public:
    int Mostradas() const { return mostradas_; }

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int botaoPadrao) override
    {
        ++mostradas_;
        return DialogosSobrepostos::Mensagem(texto, botoes, icone, titulo, botaoPadrao);
    }
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        ++mostradas_;
        return DialogosSobrepostos::MensagemCatalogo(id, texto, botoes, icone, titulo);
    }

private:
    int mostradas_ = 0;
};
