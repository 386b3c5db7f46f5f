#pragma once
// The program's message texts and titles, each written once. A message is
// named by its id; its row gives the text, the buttons, the icon and the
// title. "%1" to "%9" in a text stand for the parts given when it is shown
// (a path, an error's description); "\n" is the line break of messages.

#include "platform/Dialogos.h"

#include <string>
#include <string_view>
#include <vector>

// Product name with its year: message texts and most message-box titles.
#define DROX_PRODUTO "Drox 2002"
inline constexpr const char* NomeProduto = DROX_PRODUTO;
inline constexpr const char* TituloAviso = "Aviso";

// The prefix rule of results files, said where a prefix is typed or used.
#define DROX_TEXTO_PREFIXO "Prefixo inválido. Não use os caracteres \\ / : * ? \" < > | nem caracteres de controle."
#define DROX_VERIFIQUE_INSTALACAO "\r\nVerifique a instalação do " DROX_PRODUTO "."
#define DROX_INICIO_LOCALE                                                                         \
    "Erro: \n\nO " DROX_PRODUTO " detectou um problema na configuração do seu computador \n"               \
    "e será interrompido. Para executar o " DROX_PRODUTO " corretamente, certifique-se \n"

// id, text, buttons, icon, title ("" the application's title).
#define DROX_MENSAGENS(X)                                                                                           \
    X(LocaleMoedaDifere, DROX_INICIO_LOCALE "que os Símbolos Decimais para Número e Moeda localizados no \n"       \
      "Painel de Controle/Configurações Regionais sejam coincidentes.", Ok, Critico, "")                            \
    X(LocaleMilharIgual, DROX_INICIO_LOCALE "que os Símbolos Decimais e o Símbolo de Agrupamento de Dígitos "      \
      "localizados no\nPainel de Controle/Configurações Regionais sejam diferentes.", Ok, Critico, "")             \
    X(ContadorNaoCriado, "Erro: %1\nCriação do arquivo de resultados.", Ok, Nenhum, "")                            \
    X(ContadorSemNumeroLivre, "Não há número livre para o arquivo de resultados.", Ok, Nenhum, "")                 \
    X(ContadorReajustado, "Contador %1 reajustado para 001", Ok, Nenhum, "")                                       \
    X(ChamadaIlegal, "Illegal Function Call", Ok, Nenhum, "")                                                      \
    X(CanalInexistente, "Erro de consistência na rede. Não existe canal com nome%1.", Ok, Nenhum, "")              \
    X(BancoNaoAbre, "Erro: %1Abertura da tabela de dados do banco de dados %2", Ok, Critico, TituloAviso)          \
    X(ErroLeituraRede, "Erro durante leitura:%1 / %2", Ok, Nenhum, "")                                            \
    X(ErroGravacaoResultados, "Erro:%1\nGravação do arquivo de resultados.", Ok, Nenhum, "")                       \
    X(ErroLeituraResultados, "Erro:%1\nLeitura do arquivo de resultados.", Ok, Critico, "Arquivo - Lê")            \
    X(PrefixoInvalido, DROX_TEXTO_PREFIXO, Ok, Exclamacao, TituloAviso)                                            \
    X(ResultadosNaoEncontrados, "Arquivo: %1 não encontrado.", Ok, Critico, TituloAviso)                           \
    X(ResultadosIncompletos, "O arquivo de resultados está incompleto: apenas a rede foi lida.", Ok, Informacao,    \
      NomeProduto)                                                                                                 \
    X(BackupNaoApagado, "Não foi possível apagar o arquivo %1/Erro: %2 %3", Ok, Critico, NomeProduto)              \
    X(ArquivoNaoRenomeado, "Não foi possível renomear o arquivo %1/Erro %2 %3", Ok, Critico, NomeProduto)          \
    X(ErroGravacaoRede, "Erro:\n%1. Durante gravação.", Ok, Critico, NomeProduto)                                  \
    X(RedeInconsistente, "ApagaTrechos:  Erro de consistência na Rede.", Ok, Nenhum, "")                          \
    X(ProgramaJaAberto, DROX_PRODUTO " já está sendo executado.\r\nUse ALT+Tab para acessá-lo.", Ok, Exclamacao,       \
      TituloAviso)                                                                                                 \
    X(PastaDadosInexistente, "Diretório '%1'\n\nnão existe. Selecione um novo diretório de dados.", Ok,           \
      Exclamacao, "")                                                                                              \
    X(SalvaRedeAtual, "Salva rede atual?", SimNaoCancela, Pergunta, TituloAviso)                                   \
    X(AjudaNaoEncontrada, "O arquivo de ajuda não foi encontrado." DROX_VERIFIQUE_INSTALACAO, Ok, Critico,         \
      NomeProduto)                                                                                                 \
    X(AjudaNaoExibida, "O " DROX_PRODUTO " não encontrou os arquivos necessários para exibir a ajuda."                    \
      DROX_VERIFIQUE_INSTALACAO, Ok, Critico, NomeProduto)                                                         \
    X(SaidaDuranteCalculo, "Impossível sair do " DROX_PRODUTO " durante o cálculo.", Ok, Informacao, TituloAviso)         \
    X(RegistroComDefeito, "Erro: %1\rRegistro não encontrado ou com defeito.\rReinstale o " DROX_PRODUTO, Ok,          \
      Critico, NomeProduto)                                                                                        \
    X(RegistroNaoGravado, "Erro: %1\nGravação do Registro do " DROX_PRODUTO, Ok, Critico, NomeProduto)                 \
    X(RedeNaoSalvaAntesDoCalculo, "O arquivo de rede não está salvo.\nSalva a rede antes de iniciar a simulação?", \
      SimNaoCancela, Pergunta, TituloAviso)                                                                        \
    X(BibliotecaNaoCarregada, "Não foi possível carregar a biblioteca quarnel32: %1", Ok, Exclamacao, NomeProduto)

enum class Msg : int {
    Nenhuma = 0,
#define DROX_ID_MENSAGEM(id, texto, botoes, icone, titulo) id,
    DROX_MENSAGENS(DROX_ID_MENSAGEM)
#undef DROX_ID_MENSAGEM
};

// The text of `id` with its parts put in.
std::string TextoMensagem(Msg id, const std::vector<std::string>& partes = {});

// An error's description as the part of a text that goes on after it: closed
// by a full stop and a space, whether it came bare ("no such table: Precip")
// or closed already ("disco ilegível. "); an empty one stays empty.
std::string ComoFrase(std::string_view descricao);

// Shows message `id` with its parts through the dialog layer; the answer.
Resposta Mostra(Msg id, const std::vector<std::string>& partes = {});
