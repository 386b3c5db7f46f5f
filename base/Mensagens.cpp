/*
 * Builds the message row table from the same DROX_MENSAGENS list as the Msg enum, fills the %1 to
 * %9 markers with the caller's parts, and hands text, buttons, icon and title to Dialogo().
 */
#include "base/Mensagens.h"

#include <array>
#include <new>

namespace {

struct LinhaMensagem {
    const char* texto;
    Botoes botoes;
    Icone icone;
    const char* titulo;
};

// The empty first row sits at index 0 for Msg::Nenhuma, so each id's value is its row's index.
constexpr std::array Catalogo = {
    LinhaMensagem{"", Botoes::Ok, Icone::Nenhum, ""},
#define DROX_LINHA_MENSAGEM(id, texto, botoes, icone, titulo) \
    LinhaMensagem{texto, Botoes::botoes, Icone::icone, titulo},
    DROX_MENSAGENS(DROX_LINHA_MENSAGEM)
#undef DROX_LINHA_MENSAGEM
};

const LinhaMensagem& Linha(Msg id)
{
    const auto i = static_cast<std::size_t>(id);
    // An id outside the table falls back to that empty row.
    return i < Catalogo.size() ? Catalogo[i] : Catalogo[0];
}

} // namespace

std::string TextoMensagem(Msg id, const std::vector<std::string>& partes)
{
    const std::string modelo = Linha(id).texto;
    std::string texto;
    // One pass: a part that holds "%2" is put in as it is.
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        // With parts {"a"}, "x%1%3" gives "xa": a missing part adds nothing, and a '%' not
        // followed by 1 to 9 is copied as it is.
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(modelo[i + 1] - '1');
            if (n < partes.size()) texto += partes[n];
            ++i;
        } else {
            texto += c;
        }
    }
    return texto;
}

std::string ComoFrase(std::string_view descricao)
{
    while (!descricao.empty() && descricao.back() == ' ') descricao.remove_suffix(1);
    if (descricao.empty()) return {};
    std::string frase(descricao);
    if (frase.back() != '.') frase += '.';
    return frase + ' ';
}

Resposta Mostra(Msg id, const std::vector<std::string>& partes)
{
    const LinhaMensagem& linha = Linha(id);
    return Dialogo().MensagemCatalogo(static_cast<int>(id), TextoMensagem(id, partes), linha.botoes, linha.icone,
                                      linha.titulo);
}

Resposta Mostra(const MensagemCatalogo& mensagem) { return Mostra(mensagem.Id, mensagem.Partes); }

std::string DescricaoDaFalha(const std::exception* falha)
{
    if (!falha) return "erro desconhecido";
    if (dynamic_cast<const std::bad_alloc*>(falha)) return "memória insuficiente";
    return falha->what();
}
