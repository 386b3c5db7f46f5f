#pragma once
// Scripted dialog layer for tests: answers in the order given and records
// every box and chooser that was shown (raw text, as the core wrote it).

#include "platform/Dialogos.h"

#include <deque>
#include <string>
#include <variant>
#include <vector>

struct RegistroDialogo {
    std::string tipo;   // "Mensagem", "EntradaTexto", "ArquivoParaAbrir", "ArquivoParaSalvar", "EscolhePasta", "EscolheCor", "EscolheImpressao"
    std::string titulo;
    std::string texto;  // message text, question, the file request's filter, or the colour a chooser opens on
    Icone icone = Icone::Nenhum;
    Botoes botoes = Botoes::Ok;
    std::string pasta;  // initial folder of a chooser
    int id = 0;         // the catalogue's id of a message (Msg); 0 for a text of its own
    std::string nome;   // the name a file chooser or the print dialog's PDF output proposes
    std::string extensao{};  // the extension a file chooser gives a name typed without one
};

class DialogosRoteiro final : public Dialogos {
public:
    using Resposta_t = std::variant<Resposta, std::string, ArquivoEscolhido, uint32_t, EscolhaImpressao, std::monostate>;

    // Queue answers: a Resposta for a box, a string for an input box or a
    // folder, an ArquivoEscolhido for a file chooser, a colour, an
    // EscolhaImpressao for the print dialog, or monostate for "cancelled".
    void Responde(Resposta_t r);

    const std::vector<RegistroDialogo>& Registros() const { return registros_; }
    // Message texts only, in order.
    std::vector<std::string> Textos() const;
    void Limpa() { registros_.clear(); respostas_.clear(); }
    // Answers queued but never asked for.
    std::size_t RespostasSobrando() const { return respostas_.size(); }

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone,
                      const std::string& titulo, int botaoPadrao) override;
    std::optional<std::string> EntradaTexto(const std::string& pergunta, const std::string& titulo,
                                            const std::string& padrao) override;
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& pedido) override;
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& pedido) override;
    std::optional<std::string> EscolhePasta(const std::string& titulo, const std::string& inicial) override;
    std::optional<uint32_t> EscolheCor(uint32_t inicial) override;
    std::optional<EscolhaImpressao> EscolheImpressao(const std::string& titulo, const std::string& arquivoPDF) override;
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        const Resposta r = Mensagem(texto, botoes, icone, titulo, 1);
        registros_.back().id = id;
        return r;
    }
    void Bipe() override { ++bipes; }
    bool AbreEndereco(const std::string& endereco) override
    {
        enderecos.push_back(endereco);
        return abreEnderecos;
    }

    int bipes = 0;
    // The command guard's "Erro inesperado" fails the test unless the test
    // says it expects one: the guard must not hide a fault in any window test.
    bool esperaErroInesperado = false;
    std::vector<std::string> enderecos;  // addresses asked to open, in order
    bool abreEnderecos = true;           // what AbreEndereco answers

private:
    std::optional<Resposta_t> Proxima();
    std::deque<Resposta_t> respostas_;
    std::vector<RegistroDialogo> registros_;
};

// Installs a scripted layer for the life of a test and removes it after.
class DialogosRoteiroInstalado {
public:
    DialogosRoteiroInstalado() { InstalaDialogos(&roteiro); }
    ~DialogosRoteiroInstalado() { InstalaDialogos(nullptr); }
    DialogosRoteiro roteiro;
};
