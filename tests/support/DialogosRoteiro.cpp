/*
 * Every dialog method here follows the same path: it first appends a RegistroDialogo describing
 * what was asked, then takes the next queued answer from the front of respostas_ through Proxima.
 * It uses that answer only if it holds the alternative the method returns. Otherwise, or when the
 * queue is empty or holds monostate, the method gives its cancelled result, or a message box's
 * first button. An answer of the wrong kind is still used up, so a test must queue answers in
 * exactly the order the dialogs are raised.
 */
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>

std::vector<std::string> DialogosRoteiro::Textos() const
{
    std::vector<std::string> t;
    // Only "Mensagem" records count, and MensagemCatalogo also records under that type because it
    // calls Mensagem.
    for (const auto& r : registros_)
        if (r.tipo == "Mensagem") t.push_back(r.texto);
    return t;
}

std::optional<DialogosRoteiro::Resposta_t> DialogosRoteiro::Proxima()
{
    // An empty queue is not an error: the caller falls back to its unscripted default.
    if (respostas_.empty()) return std::nullopt;
    // First in, first out: the answer is moved out before it is popped, so the deque never holds
    // it twice.
    Resposta_t r = std::move(respostas_.front());
    respostas_.pop_front();
    return r;
}

Resposta DialogosRoteiro::Mensagem(const std::string& texto, Botoes botoes, Icone icone,
                                   const std::string& titulo, int)
{
    // The record is pushed before the check below, so a failing message still appears in
    // Registros. Its id stays 0 until MensagemCatalogo sets it.
    registros_.push_back({"Mensagem", titulo, texto, icone, botoes, {}});
    // rfind with position 0 is a prefix test, so only texts starting with "Erro inesperado" fail
    // the test. Even then the box still gets its answer.
    if (!esperaErroInesperado && texto.rfind("Erro inesperado", 0) == 0) ADD_FAILURE() << "Mensagem não esperada: " << texto;
    if (auto r = Proxima())
        if (auto* resp = std::get_if<Resposta>(&*r)) return *resp;
    // Reached both when no answer is queued and when the queued one was not a Resposta.
    return PrimeiroBotao(botoes);  // unscripted
}

std::optional<std::string> DialogosRoteiro::EntradaTexto(const std::string& pergunta, const std::string& titulo,
                                                         const std::string&)
{
    // The default text is not recorded, and the icon and buttons are fixed values, not anything
    // the caller passed.
    registros_.push_back({"EntradaTexto", titulo, pergunta, Icone::Nenhum, Botoes::OkCancela, {}});
    if (auto r = Proxima())
        if (auto* s = std::get_if<std::string>(&*r)) return *s;
    return std::nullopt;
}

std::optional<ArquivoEscolhido> DialogosRoteiro::ArquivoParaAbrir(const PedidoArquivo& pedido)
{
    // The filter goes into texto and the proposed name into nome. The extension is set separately
    // on the next line because the braced list ends at nome.
    registros_.push_back({"ArquivoParaAbrir", pedido.titulo, pedido.filtro, Icone::Nenhum, Botoes::OkCancela,
                          pedido.pasta, 0, pedido.nome});
    registros_.back().extensao = pedido.extensaoPadrao;
    if (auto r = Proxima())
        if (auto* a = std::get_if<ArquivoEscolhido>(&*r)) return *a;
    return std::nullopt;
}

std::optional<ArquivoEscolhido> DialogosRoteiro::ArquivoParaSalvar(const PedidoArquivo& pedido)
{
    registros_.push_back({"ArquivoParaSalvar", pedido.titulo, pedido.filtro, Icone::Nenhum, Botoes::OkCancela,
                          pedido.pasta, 0, pedido.nome});
    registros_.back().extensao = pedido.extensaoPadrao;
    if (auto r = Proxima())
        if (auto* a = std::get_if<ArquivoEscolhido>(&*r)) return *a;
    return std::nullopt;
}

std::optional<std::string> DialogosRoteiro::EscolhePasta(const std::string& titulo, const std::string& inicial)
{
    registros_.push_back({"EscolhePasta", titulo, {}, Icone::Nenhum, Botoes::OkCancela, inicial});
    if (auto r = Proxima())
        if (auto* s = std::get_if<std::string>(&*r)) return *s;
    return std::nullopt;
}

std::optional<uint32_t> DialogosRoteiro::EscolheCor(uint32_t inicial)
{
    // The starting colour is stored as decimal text in texto, since a record has no numeric colour
    // field.
    registros_.push_back({"EscolheCor", {}, std::to_string(inicial), Icone::Nenhum, Botoes::OkCancela, {}});
    if (auto r = Proxima())
        if (auto* c = std::get_if<uint32_t>(&*r)) return *c;
    return std::nullopt;
}

std::optional<EscolhaImpressao> DialogosRoteiro::EscolheImpressao(const std::string& titulo, const std::string& arquivoPDF)
{
    // The proposed PDF output goes into nome, as a file chooser's proposed name does.
    registros_.push_back({"EscolheImpressao", titulo, {}, Icone::Nenhum, Botoes::OkCancela, {}, 0, arquivoPDF});
    if (auto r = Proxima())
        if (auto* e = std::get_if<EscolhaImpressao>(&*r)) return *e;
    return std::nullopt;
}

// Out of line: inlined into a test, the variant's move draws a false
// "may be used uninitialized" from GCC 12.
void DialogosRoteiro::Responde(Resposta_t r) { respostas_.push_back(std::move(r)); }
