// The message catalogue: parts put in once, the row's buttons, icon and title
// shown, the id recorded.

#include "base/Mensagens.h"
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>

namespace {

// Each part goes into its mark once and its text is not scanned again, so "%2" given as a part
// stays literal, and a mark with no part left becomes empty.
TEST(Mensagens, PartesEntramUmaVezNoLugarMarcado)
{
    struct Caso { Msg id; std::vector<std::string> partes; std::string esperado; };
    const std::vector<Caso> casos = {
        {Msg::SalvaRedeAtual, {}, "Salva rede atual?"},
        {Msg::ResultadosNaoEncontrados, {"/d/x.RES"}, "Arquivo: /d/x.RES não encontrado."},
        {Msg::BancoNaoAbre, {"sem espaço. ", "/d/DroxBco.mdb"},
         "Erro: sem espaço. Abertura da tabela de dados do banco de dados /d/DroxBco.mdb"},
        // A part that looks like a mark stays as it is; a missing part is empty.
        {Msg::ErroLeituraRede, {"%2", "fim"}, "Erro durante leitura:%2 / fim"},
        {Msg::ErroLeituraRede, {"5"}, "Erro durante leitura:5 / "},
        {Msg::AjudaNaoExibida, {},
         "O Drox 2002 não encontrou os arquivos necessários para exibir a ajuda.\r\nVerifique a instalação do Drox 2002."},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoMensagem(c.id, c.partes), c.esperado);
}

// ComoFrase trims the text and ends it with exactly ". ": a text already ending in "." only gains
// the space, one ending in ". " is kept, and a blank text gives "" so nothing is added to a
// message.
TEST(Mensagens, DescricaoComoFraseFechadaPorPonto)
{
    struct Caso { const char* descricao; const char* frase; };
    const Caso casos[] = {
        {"no such table: Precip", "no such table: Precip. "},
        {"disco ilegível. ", "disco ilegível. "},
        {"disco ilegível.", "disco ilegível. "},
        {"", ""},
        {"  ", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(ComoFrase(c.descricao), c.frase) << c.descricao;
}

TEST(Mensagens, MostraComALinhaDoCatalogoERegistraOId)
{
    DialogosRoteiroInstalado dialogos;
    // Queues Cancela as the answer to the next dialog, and Mostra must return it unchanged.
    dialogos.roteiro.Responde(Resposta::Cancela);
    EXPECT_EQ(Mostra(Msg::SalvaRedeAtual), Resposta::Cancela);
    // No answer is queued for this call; only its record is checked.
    Mostra(Msg::ResultadosIncompletos);
    const auto& r = dialogos.roteiro.Registros();
    // Buttons, icon and title come from the message's catalogue row, so the two rows here differ
    // in title: "Aviso" for one and "Drox 2002" for the other.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].id, static_cast<int>(Msg::SalvaRedeAtual));
    EXPECT_EQ(r[0].botoes, Botoes::SimNaoCancela);
    EXPECT_EQ(r[0].icone, Icone::Pergunta);
    EXPECT_EQ(r[0].titulo, "Aviso");
    EXPECT_EQ(r[1].id, static_cast<int>(Msg::ResultadosIncompletos));
    EXPECT_EQ(r[1].icone, Icone::Informacao);
    EXPECT_EQ(r[1].titulo, "Drox 2002");
}

} // namespace
