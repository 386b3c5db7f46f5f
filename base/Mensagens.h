/*
 * Keeps every message the program shows as one row of the DROX_MENSAGENS list, expanded twice:
 * here into the Msg enum, and in Mensagens.cpp into the row table, so an id's value is its row's
 * index. The DROX_ string macros are fragments joined to neighbouring literals at compile time, so
 * shared wording is written once. TextoMensagem fills a row's markers from a vector of parts,
 * ComoFrase and DescricaoDaFalha turn failures into such parts, and Mostra sends text, buttons,
 * icon and title to the dialog layer. MensagemCatalogo carries an id and its parts from a check to
 * the code that shows them.
 */
#pragma once
// The program's message texts and titles, each written once. A message is
// named by its id; its row gives the text, the buttons, the icon and the
// title. "%1" to "%9" in a text stand for the parts given when it is shown
// (a path, an error's description); "\n" is the line break of messages.

#include "platform/Dialogos.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Product name with its year: message texts and most message-box titles.
#define DROX_PRODUTO "Drox 2002"
// The same text as DROX_PRODUTO, as a named pointer. Message texts use the macro, because only a
// literal can join the literals beside it, as in "Impossível sair do " DROX_PRODUTO " durante o
// cálculo."; a pointer cannot be joined that way. The title column of a row is stored as a const
// char*, so there the constant serves, and most rows name it. Texts and NomeProduto titles
// therefore both follow from DROX_PRODUTO.
inline constexpr const char* NomeProduto = DROX_PRODUTO;
// Title of warning and confirmation rows such as PrefixoInvalido, SalvaRedeAtual and
// RedeNaoSalvaAntesDoCalculo. A row's title is one of these constants, a literal written in place
// ("Atenção", "Importa dados"), or an empty string; TituloEditorPares below names the rows of the
// point-table editor, such as ItemModificado, EspecificacaoNula and PlanilhaVazia.
inline constexpr const char* TituloAviso = "Aviso";
// Title of a box that names none, and of the about box.
inline constexpr const char* TituloAplicacao = "Drox2002";
// Title of the point-table editor and of its boxes.
inline constexpr const char* TituloEditorPares = "Editor de Pares de Dados";

// The prefix rule of results files, said where a prefix is typed or used.
#define DROX_TEXTO_PREFIXO "Prefixo inválido. Não use os caracteres \\ / : * ? \" < > | nem caracteres de controle."
// One sentence shared by AreaDadosErrados and CoordenadaErrada, which differ only in their icon,
// Exclamacao against Critico. GeorreferenciaErrada and ErroDadosDeslocamento word the same request
// differently and keep their own literals, so editing this macro changes only the first two rows.
// It fills a whole text column, with nothing joined to it.
#define DROX_ERRO_DIGITACAO "Erro nos dados. Verifique erros de digitação e valores fora dos limites."
// Starts with "\r\n", so it is joined straight after a sentence's full stop and puts the
// installation hint on the next line, as AjudaNaoEncontrada and AjudaNaoExibida do. The other
// fragments' first characters also decide where they may go: DROX_CORRIGIR opens with a space and
// follows a closed sentence, as in ChuvaNegativa, while DROX_REDE_INCERTA opens with "; " and
// continues the sentence ending in "O comando foi interrompido", which the three
// ComandoInterrompido rows share.
#define DROX_VERIFIQUE_INSTALACAO "\r\nVerifique a instalação do " DROX_PRODUTO "."
// What a run's refused table asks for.
#define DROX_CORRIGIR " Para efetuar os cálculos é necessário corrigir."
// What an interrupted command may have left: the network is saved only under a name the user confirms.
#define DROX_REDE_INCERTA "; a rede pode ter ficado alterada em parte e só será salva no arquivo que for confirmado."
// Shared by SalvaAlteracoes, with SimNao buttons and the product's title, and
// SalvaAlteracoesOuCancela, with SimNaoCancela and the point-table editor's title, so only the
// second lets the user cancel. The space before the question mark is part of both texts.
#define DROX_SALVA_ALTERACOES "Deseja salvar as alterações ?"
// Opens a startup error and stops mid-sentence at "certifique-se \n", so it only reads right when
// followed by a clause starting with "que": LocaleMoedaDifere finishes it asking that the number
// and currency decimal symbols match, LocaleMilharIgual that the decimal and digit-grouping
// symbols differ. Both are Ok rows with the Critico icon and an empty title. Each line of the
// macro ends in a backslash that continues it, and the literals on the continued lines join into
// one string wherever the macro is used.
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
    X(BaciaJaExisteDialogo, "A bacia %1 já existe.", Ok, Informacao, NomeProduto) \
    X(AreaConectadaNegativa, "A área diretamente conectada não pode ser negativa.", Ok, Informacao, NomeProduto) \
    X(EscalaXNegativa, "Os valores mínimos e máximos do Eixo X não podem ser negativos.", Ok, Informacao, NomeProduto) \
    X(EscalaXSemDivisoes, "O número de divisões do Eixo X deve ser maior do que zero.", Ok, Informacao, NomeProduto) \
    X(EscalaXMinimoNaoMenor, "O valor mínimo do Eixo X deve ser menor do que o valor máximo.", Ok, Informacao, NomeProduto) \
    X(EscalaYNegativa, "Os valores mínimos e máximos do Eixo Y não podem ser negativos.", Ok, Informacao, NomeProduto) \
    X(EscalaYSemDivisoes, "O número de divisões do Eixo Y deve ser maior do que zero.", Ok, Informacao, NomeProduto) \
    X(EscalaYMinimoNaoMenor, "O valor mínimo do Eixo Y deve ser menor do que o valor máximo.", Ok, Informacao, NomeProduto) \
    X(ImagemSeraRetirada, "A imagem de fundo será retirada. Continua?", SimNao, Pergunta, "Atenção")               \
    X(AreaDadosErrados, DROX_ERRO_DIGITACAO, Ok, Exclamacao, TituloAviso)                                           \
    X(AreaComprimentosInvalidos, "Valores de Compr. Direção N ou E não podem ser negativos ou nulos.", Ok,          \
      Exclamacao, TituloAviso)                                                                                     \
    X(CoordenadaErrada, DROX_ERRO_DIGITACAO, Ok, Critico, TituloAviso)                                             \
    X(MarqueDoisPontos, "Marque dois pontos (P1 e P2) na tela e em seguida forneça suas coordenadas.\n\n Escolha "  \
      "os pontos de modo que o segmento P1P2 NÃO seja horizontal ou vertical.\n\n Uma melhor precisão é obtida "   \
      "quando a inclinação do segmento P1P2 fica em torno de 45 graus.", Ok, Nenhum, "")                           \
    X(PontoForaDaJanela, "Ponto inválido. Escolha pontos internos à janela.", Ok, Exclamacao, TituloAviso)         \
    X(SegmentoHorizontalOuVertical, "Ponto inválido. O segmento NÃO pode ser vertical nem horizontal. Tente outra " \
      "vez.", Ok, Exclamacao, TituloAviso)                                                                         \
    X(CoordenadasIguais, "Ponto inválido. Coordenada(s) igual(is) para P1 ou P2. Tente outra vez.", Ok, Exclamacao,  \
      TituloAviso)                                                                                                 \
    X(GeorreferenciaErrada, "Erro nos dados. Pode ter sido erro de digitação ou valores fora dos limites. Tente "    \
      "outra vez.", Ok, Critico, TituloAviso)                                                                      \
    X(ImagemNaoEncontrada, "Arquivo de Imagem de Fundo não encontrado: %1\nDeseja selecionar um arquivo agora?",    \
      SimNao, Exclamacao, NomeProduto)                                                                             \
    X(ErroLeituraImagem, "Erro na leitura da imagem de fundo: \r%1", Ok, Nenhum, "")                                \
    X(ImpressaoInterrompida, "Erro: %1\nImpressão interrompida", Ok, Nenhum, "")                                   \
    X(AjudaNaoEncontrada, "O arquivo de ajuda não foi encontrado." DROX_VERIFIQUE_INSTALACAO, Ok, Critico,         \
      NomeProduto)                                                                                                 \
    X(AjudaNaoExibida, "O " DROX_PRODUTO " não encontrou os arquivos necessários para exibir a ajuda."                    \
      DROX_VERIFIQUE_INSTALACAO, Ok, Critico, NomeProduto)                                                         \
    X(PaginaNaoAberta, "Não foi possível abrir a página %1.\nVerifique se há um navegador instalado.", Ok,     \
      Exclamacao, NomeProduto)                                                                                     \
    X(ComandoInterrompido, "Erro inesperado em \"%1\": %2.\nO comando foi interrompido" DROX_REDE_INCERTA, Ok,      \
      Critico, NomeProduto)                                                                                        \
    X(ComandoInterrompidoSemMemoria, "Erro inesperado: memória insuficiente.\nO comando foi interrompido"          \
      DROX_REDE_INCERTA, Ok, Critico, NomeProduto)                                                                 \
    X(LeituraInterrompidaSemMemoria, "Erro inesperado: memória insuficiente.\nO comando foi interrompido; a rede "  \
      "ficou como estava.", Ok, Critico, NomeProduto)                                                              \
    X(LeituraInterrompida, "Erro inesperado em \"%1\": %2.\nO comando foi interrompido; a rede ficou como estava.", \
      Ok, Critico, NomeProduto)                                                                                    \
    X(ComandoInterrompidoSemNome, "Erro inesperado: %1.\nO comando foi interrompido" DROX_REDE_INCERTA, Ok, Critico, \
      NomeProduto)                                                                                                 \
    X(LeituraInterrompidaSemNome, "Erro inesperado: %1.\nO comando foi interrompido; a rede ficou como estava.", Ok, \
      Critico, NomeProduto)                                                                                        \
    X(ProgramaEncerradoPorErro, "Erro inesperado: %1.\nO " DROX_PRODUTO " será encerrado.", Ok, Critico,           \
      NomeProduto)                                                                                                 \
    X(SaidaDuranteCalculo, "Impossível sair do " DROX_PRODUTO " durante o cálculo.", Ok, Informacao, TituloAviso)         \
    X(RegistroComDefeito, "Erro: %1\rRegistro não encontrado ou com defeito.\rReinstale o " DROX_PRODUTO, Ok,          \
      Critico, NomeProduto)                                                                                        \
    X(RegistroNaoGravado, "Erro: %1\nGravação do Registro do " DROX_PRODUTO, Ok, Critico, NomeProduto)                 \
    X(RedeNaoSalvaAntesDoCalculo, "O arquivo de rede não está salvo.\nSalva a rede antes de iniciar a simulação?", \
      SimNaoCancela, Pergunta, TituloAviso)                                                                        \
    X(BibliotecaNaoCarregada, "Não foi possível carregar a biblioteca quarnel32: %1", Ok, Exclamacao, NomeProduto) \
    /* The DXF drawings. */                                                                                       \
    X(ArquivoDXFComErro, "Arquivo DXF com erro: %1", Ok, Exclamacao, NomeProduto)                                \
    X(CaminhoDXFNaoCabe, "O caminho do arquivo DXF não cabe no arquivo de rede: %1", Ok, Exclamacao, NomeProduto) \
    X(CaminhoImagemNaoCabe, "O caminho da imagem de fundo não cabe no arquivo de rede: %1", Ok, Exclamacao,    \
      NomeProduto)                                                                                                 \
    X(EntidadesDXFIgnoradas, "Entidades com coordenadas fora do limite foram ignoradas: %1", Ok, Exclamacao,     \
      NomeProduto)                                                                                                 \
    X(TextosNaoNumericosPontosCotados, "Textos não numéricos ignorados nos pontos cotados: %1", Ok, Exclamacao,  \
      NomeProduto)                                                                                                 \
    X(DXFTopografiaNaoEncontrado, "Arquivo de Topografia não encontrado: %1\nDeseja selecionar um arquivo agora?", \
      SimNao, Exclamacao, NomeProduto)                                                                             \
    X(DXFRuasNaoEncontrado, "Arquivo de Ruas não encontrado: %1\nDeseja selecionar um arquivo agora?", SimNao,    \
      Exclamacao, NomeProduto)                                                                                     \
    X(DXFPontosNaoEncontrado, "Arquivo de Pontos Cotados não encontrado: %1\nDeseja selecionar um arquivo agora?", \
      SimNao, Exclamacao, NomeProduto)                                                                             \
    X(ValorInvalidoCota, "Preencha um valor válido.", Ok, Nenhum, "")                                             \
    X(SalvaAlteracoes, DROX_SALVA_ALTERACOES, SimNao, Pergunta, NomeProduto)                                      \
    X(SalvaAlteracoesOuCancela, DROX_SALVA_ALTERACOES, SimNaoCancela, Pergunta, TituloEditorPares)                \
    X(ConversaoInvalida, "%1. Verifique erros de digitação e valores fora dos limites.", Ok, Critico, NomeProduto) \
    X(EscalaDXFInvalida, "Preencha um valor válido.", Ok, Informacao, NomeProduto)                               \
    X(ErroGravacaoDXF, "Erro na gravação do arquivo %1", Ok, Critico, "")                                         \
    X(PlantaSemResultados, "A planta não foi exportada: não há resultados de cálculo da rede atual.", Ok,       \
      Exclamacao, NomeProduto)                                                                                     \
    X(PlantaNaoExportada, "Erro na exportação da planta: %1.\nO arquivo %2 não foi gravado.", Ok, Critico, "")     \
    X(ErroDesenhoDXF, "Erro:%1\n%2", Ok, Critico, TituloAviso)                                                      \
    X(ErroAtribuiCotas, "Erro: %1\n\nLeitura de arquivo DXF.", Ok, Nenhum, NomeProduto)                          \
    /* The general data. */                                                                                       \
    X(IntervaloNaoPositivo, "O intervalo de discretização dos cálculos deve ser maior do que zero.", Ok,           \
      Informacao, NomeProduto)                                                                                     \
    X(PeriodoRetornoCurto, "O período de retorno da precipitação deve ser maior ou igual a dois anos.", Ok,       \
      Informacao, NomeProduto)                                                                                     \
    X(CNGeralForaDosLimites, "O CN deve ser maior do que zero e menor ou igual a 99.", Ok, Informacao, NomeProduto) \
    X(TcGeralNaoPositivo, "O tempo de concentraçao deve ser maior do que zero.", Ok, Informacao, NomeProduto)     \
    X(VelocidadeGeralNaoPositiva, "A velocidade deve ser maior do que zero.", Ok, Informacao, NomeProduto)        \
    X(DuracaoGeralForaDosLimites, "A duração da chuva deve ser maior do que zero e menor que 48horas.", Ok,       \
      Informacao, NomeProduto)                                                                                     \
    X(IntervaloCurto, "O intervalo de discretização dos cálculos não deve ser menor do que 10 minutos "           \
      "(0,167 h), porque a maioria das Equações IDF foram desenvolvidas para durações "                            \
      "superiores a esta. Se continuar, os valores de chuva estarão fora do intervalo de "                         \
      "validade das Equações IDF. Deseja continuar?", SimNao, Pergunta, NomeProduto)                              \
    /* IDF equations. */                                                                                          \
    X(ArquivoIDFInvalido, "Erro:\nNão encontrado arquivo com curva IDF:\n\n%1\n\nSelecione um arquivo válido " \
      "na opção de banco de dados.", Ok, Nenhum, NomeProduto)                                                      \
    X(PastaIDFNaoEncontrada, "Diretório das equações IDF não encontrado. É necessário fornecer a localização "   \
      "correta.", Ok, Informacao, NomeProduto)                                                                     \
    X(PastaSemEquacoesIDF, "O diretório indicado não contém as equações IDF. É necessário fornecer a "            \
      "localização correta.", Ok, Informacao, NomeProduto)                                                         \
    X(NenhumaCurvaIDF, "Não existe nenhuma Curva IDF selecionada.", Ok, Informacao, NomeProduto)                  \
    X(DuracaoNegativa, "A duração da precipitação não pode ser negativa.", Ok, Informacao, NomeProduto)           \
    /* The check before a run and the run's failures. */                                                          \
    X(MetodoNaoSuportado, "Método de chuva excedente não suportado.", Ok, Informacao, NomeProduto)                \
    X(CNDaBacia, "Na bacia %1 o CN deve ser maior do que zero e menor ou igual a 100.", Ok, Informacao,          \
      NomeProduto)                                                                                                 \
    X(TempoPicoDaBacia, "Na bacia %1 o tempo de pico calculado não é positivo; verifique o tempo de "            \
      "concentração.", Ok, Informacao, NomeProduto)                                                                \
    X(DuracaoDaBacia, "Na bacia %1 a duração da chuva deve ser maior do que zero.", Ok, Informacao, NomeProduto)  \
    X(PercursoLongo, "No trecho %1 o tempo de percurso é longo demais para o intervalo de cálculo.", Ok,         \
      Informacao, NomeProduto)                                                                                     \
    X(CurvaDeUmPonto, "No nó %1 a tabela %2 precisa de pelo menos dois pontos.", Ok, Informacao, NomeProduto)     \
    X(ValorForaDosLimitesBacia, "Na bacia %1 o valor de %2 está fora dos limites.", Ok, Informacao, NomeProduto)  \
    X(ValorForaDosLimitesTrecho, "No trecho %1 o valor de %2 está fora dos limites.", Ok, Informacao,             \
      NomeProduto)                                                                                                \
    X(ValorForaDosLimitesNo, "No nó %1 o valor de %2 está fora dos limites.", Ok, Informacao, NomeProduto)        \
    X(ValorForaDosLimitesGeral, "Nas definições gerais o valor de %1 está fora dos limites.", Ok, Informacao,     \
      NomeProduto)                                                                                                \
    X(TrechoSemNos, "Rede inconsistente: o trecho %1 não liga dois nós da rede.", Ok, Informacao, NomeProduto)    \
    X(NoIsolado, "Rede inconsistente: o nó %1 não está ligado a nenhum trecho.", Ok, Informacao, NomeProduto)     \
    X(NoComDuasSaidas, "Rede inconsistente: o nó %1 tem mais de um trecho de saída.", Ok, Informacao,            \
      NomeProduto)                                                                                                 \
    X(TrechoEmCircuito, "Rede inconsistente: o trecho %1 faz parte de um circuito fechado.", Ok, Informacao,     \
      NomeProduto)                                                                                                 \
    X(TrechoNaoOrdenado, "Rede inconsistente: o trecho %1 não pode ser ordenado.", Ok, Informacao, NomeProduto)   \
    X(IDFNaoSuportada, "Na bacia %1 a equação IDF do arquivo %2 é de um tipo não suportado.", Ok, Informacao,    \
      NomeProduto)                                                                                                 \
    X(IDFForaDosLimites, "Na bacia %1 a duração da chuva ou o intervalo de cálculo está fora dos limites da "     \
      "equação IDF do arquivo %2.", Ok, Informacao, NomeProduto)                                                   \
    X(IDFAlturaDecrescente, "Na bacia %1 a altura de chuva da equação IDF do arquivo %2 só cresce até a "         \
      "duração de %3 h: a chuva de projeto deve durar no máximo %3 h.", Ok, Informacao, NomeProduto)               \
    X(SerieLongaBacia, "Na bacia %1 a série de vazões excede 32767 passos.", Ok, Informacao, NomeProduto)        \
    X(SerieLongaNo, "No nó %1 a série de vazões excede 32767 passos.", Ok, Informacao, NomeProduto)              \
    X(SerieNoLimiteNo, "No nó %1 a série de vazões terminou no limite de 32767 passos com %2 m³ ainda "           \
      "retidos%3.", Ok, Informacao, NomeProduto)                                                                   \
    X(SerieNoLimiteTrecho, "No trecho %1 a série de vazões terminou no limite de 32767 passos com %2 m³ ainda "   \
      "retidos%3.", Ok, Informacao, NomeProduto)                                                                   \
    X(ParcelaRetida, " (%1% da água que entrou)", Ok, Informacao, NomeProduto)                                     \
    X(AguaGuardadaNo, "No nó %1 o reservatório termina guardando %2 m³ que não têm por onde sair%3.", Ok,          \
      Informacao, NomeProduto)                                                                                     \
    X(SerieNoLimiteBacia, "Na bacia %1 a série de vazões terminou no limite de 32767 passos com %2 m³ de "        \
      "escoamento ainda retidos%3.", Ok, Informacao, NomeProduto)                                                  \
    X(ParcelaDoEscoamento, " (%1% do escoamento da bacia)", Ok, Informacao, NomeProduto)                           \
    X(AvisosDaRodada, "Cálculo concluído.\n\n%1\n\nA água retida não chega a jusante nesta simulação. Com um "     \
      "intervalo de cálculo maior, a série cobre um tempo maior.", Ok, Informacao, NomeProduto)                    \
    X(AvisosDaRodadaSemLimite, "Cálculo concluído.\n\n%1", Ok, Informacao, NomeProduto)                          \
    X(ChuvaNegativa, "Os valores de tempo e/ou precipitação na bacia %1 não podem ser negativos." DROX_CORRIGIR, \
      Ok, Informacao, NomeProduto)                                                                                 \
    X(VazaoImportadaNegativa, "Os valores de tempo e/ou vazão importada no nó %1 não podem ser negativos."       \
      DROX_CORRIGIR, Ok, Informacao, NomeProduto)                                                                  \
    X(CurvaNegativa, "Os valores da tabela %1 no nó %2 não podem ser negativos." DROX_CORRIGIR, Ok, Informacao,  \
      NomeProduto)                                                                                                 \
    X(ChuvaInicialNaoZero, "Na bacia %1 o valor de precipitação no instante zero deve ser zero, mas é igual a "  \
      "%2 mm." DROX_CORRIGIR, Ok, Informacao, NomeProduto)                                                         \
    X(VazaoInicialNaoZero, "No nó %1 o valor de vazão importada no instante zero deve ser zero, mas é igual a "   \
      "%2 m³/s." DROX_CORRIGIR, Ok, Informacao, NomeProduto)                                                       \
    X(TempoChuvaNaoCrescente, "Os valores de tempo da precipitação na bacia %1 não são estritamente crescentes." \
      DROX_CORRIGIR, Ok, Informacao, NomeProduto)                                                                  \
    X(TempoVazaoNaoCrescente, "Os valores de tempo da vazão importada no nó %1 não são estritamente "            \
      "crescentes." DROX_CORRIGIR, Ok, Informacao, NomeProduto)                                                    \
    X(CurvaNaoCrescente, "Os valores da tabela %1 no nó %2 não são estritamente crescentes." DROX_CORRIGIR, Ok,  \
      Informacao, NomeProduto)                                                                                     \
    /* The point-table editor. */                                                                                 \
    X(ErroLeituraPares, "Erro na leitura do arquivo %1%2", Ok, Critico, "")                                        \
    X(SeparadorListaInvalido, "Erro: Separador de lista inválido\n\nVerifique se o separador de lista do "        \
      "arquivo\né igual ao definido no Painel de Controle do\nWindows.", Ok, Critico, "Importa dados")            \
    X(ArquivoParesVazio, "O arquivo %1 está vazio.", Ok, Informacao, "Importa dados")                              \
    X(ErroEditorPares, "Erro:%1", Ok, Critico, TituloEditorPares)                                                 \
    X(BancoEmUso, "Erro: %1\nBanco de dados em uso", Ok, Critico, NomeProduto)                                    \
    X(ItemModificado, "Item [%1] foi modificado. Grava em cima do existente?", SimNaoCancela, Pergunta,           \
      TituloEditorPares)                                                                                           \
    X(ItemJaExisteGrava, "Item %1 já existe. Grava em cima?", SimNaoCancela, Pergunta, TituloEditorPares)         \
    X(EspecificacaoNula, "Problema no campo Especificação: valor nulo", Ok, Critico, TituloEditorPares)           \
    X(PlanilhaVazia, "Planilha de dados vazia.", Ok, Critico, TituloEditorPares)                                  \
    X(ItemDefaultNaoRemovido, "Impossível remover Item Default", Ok, Exclamacao, TituloEditorPares)               \
    X(ConfirmaRemocaoItem, "Atenção! Esta opção removerá o item [%1]\ndo banco de dados. Confirma?", SimNao,     \
      Critico, TituloAviso)                                                                                        \
    X(BancoParesNaoAbre, "Erro: %1Abertura do banco de dados %2", Ok, Critico, TituloAviso)                       \
    X(RegistroNaoExiste, "Registro [%1] não existe no banco de dados. Cria um novo registro?", SimNao,           \
      Exclamacao, NomeProduto)                                                                                     \
    X(ItemJaExisteCarrega, "Item %1 já existe. Carrega?", SimNao, Pergunta, TituloEditorPares)                    \
    X(EscalaInvalida, "Erro: %1", Ok, Critico, "Editor de dados")                                                  \
    /* The data sheets. */                                                                                         \
    X(BaciaJaExiste, "A bacia %1 já existe.\nNão será alterada!", Ok, Exclamacao, NomeProduto)                    \
    X(NomeBaciaEmBranco, "O nome da bacia não pode ficar em branco.\nNão será alterada!", Ok, Exclamacao,         \
      NomeProduto)                                                                                                 \
    X(ValoresRecusados, "Valores recusados: %1.\nO primeiro, na linha %2, coluna \"%3\":\n\n%4", Ok, Exclamacao,  \
      NomeProduto)                                                                                                 \
    X(NumeroNaoReconhecido, "\"%1\" não é um número. Digite-o sem separador de milhares, com vírgula ou ponto "   \
      "decimal: \"12,5\" ou \"12.5\".", Ok, Informacao, NomeProduto)                                                \
    X(CaixaNaoAceitaTexto, "\"%1\" não marca nem desmarca a caixa: cole 1 para marcá-la ou 0 para desmarcá-la.",  \
      Ok, Informacao, NomeProduto)                                                                                 \
    X(AreaBaciaNegativa, "A área da bacia hidrográfica não pode ser negativa.", Ok, Informacao, NomeProduto)       \
    X(AimpForaDosLimites, "A área total impermeável não pode ser menor do que a área diretamente conectada e "      \
      "nem maior do que 100%.", Ok, Informacao, NomeProduto)                                                       \
    X(AdirForaDosLimites, "A área diretamente conectada não pode ser negativa e nem maior do que a área "          \
      "impermeável.", Ok, Informacao, NomeProduto)                                                                 \
    X(CNForaDosLimites, "O CN não pode ser negativo e nem maior do que 99.", Ok, Informacao, NomeProduto)          \
    X(TcNegativo, "O tempo de concentraçao não pode ser negativo.", Ok, Informacao, NomeProduto)                   \
    X(ComprimentoNegativo, "O comprimento do curso d`água principal não pode ser negativo.", Ok, Informacao,       \
      NomeProduto)                                                                                                 \
    X(VelocidadeNegativa, "A velocidade no curso d`água principal não pode ser negativa.", Ok, Informacao,         \
      NomeProduto)                                                                                                 \
    X(XMuskingumForaDosLimites, "O coeficiente de amortecimento X não pode ser negativo e nem maior do que 0,5.",  \
      Ok, Informacao, NomeProduto)                                                                                 \
    X(PorcentagemChuvaForaDosLimites, "A porcentagem da chuva na bacia deve ser um valor entre 0% e 100%.", Ok,    \
      Informacao, NomeProduto)                                                                                     \
    X(DuracaoChuvaNegativa, "A duração da precipitação não pode ser negativa.", Ok, Informacao, NomeProduto)       \
    X(NivelInicialNegativo, "O nível d'água inicial no reservatório não pode ser negativo.", Ok, Informacao,       \
      NomeProduto)                                                                                                 \
    X(ColagemDeFormaDiferente, "Os valores não podem ser colados porque a região copiada e a área de colagem não " \
      "possuem o mesmo tamanho e forma. Tente uma das seguintes opções:\r\r     - Clique em uma única célula e "   \
      "cole\r     - Selecione um retângulo com o mesmo tamanho e forma e cole", Ok, Critico, NomeProduto)          \
    X(PlanilhaNaoEncontrado, "Não encontrado.", Ok, Nenhum, "")                                                    \
    X(PlanilhaProximaNaoEncontrada, "Não encontrado", Ok, Nenhum, "")                                              \
    X(ErroVisualizacaoImpressao, "Erro na visualização da impressão.\r\nVerifique se a impressora está "           \
      "instalada corretamente.", Ok, Critico, TituloAviso)                                                         \
    X(SubstituiArquivoExportado, "Deseja substituir o %1 existente?", SimNao, Exclamacao, NomeProduto)            \
    X(ExcelConcluida, "Concluída.", Ok, Nenhum, "Exportação para MS Excel")                                        \
    X(ExcelNaoConcluida, "Não concluída.", Ok, Nenhum, "Exportação para MS Excel")                                 \
    X(HtmlConcluida, "Concluída.", Ok, Nenhum, "Exportação para HTML")                                             \
    X(HtmlNaoConcluida, "Não concluída.", Ok, Nenhum, "Exportação para HTML")                                      \
    /* The plan. */                                                                                               \
    X(ErroTrechoDosNos, "Erro na TrechoDosNos.", Ok, Critico, NomeProduto)                                          \
    X(EspacamentoGridInvalido, "Erro no valor do espaçamento do grid.", Ok, Critico, NomeProduto)                 \
    X(MudaParaEsquematico, "Atenção!\n\nA mudança para Traçado Esquemático desvincula os Comprimentos de Cálculo " \
      "dos Comprimentos em Planta dos trechos.\n\nConfirma?", SimNao, Exclamacao, TituloAviso)                    \
    X(MudaParaGeorreferenciado, "Atenção!\n\nA mudança para Traçado Georreferenciado irá recalcular os "         \
      "Comprimentos de Cálculo dos trechos.\n\nConfirma?", SimNao, Exclamacao, TituloAviso)                       \
    X(DesejaApagarTrechos, "Deseja apagar trechos?", SimNao, Nenhum, NomeProduto)                                  \
    X(ErroCriaNo, "Erro:%1\nErro na CriaNo.", Ok, Critico, NomeProduto)                                         \
    X(ConsistenciaRede, "Erro de consistência na rede.", Ok, Nenhum, NomeProduto)                                 \
    X(NoSemCanal, "Erro de consistência na rede. Não existe canal associado a este nó.", Ok, Critico, NomeProduto) \
    X(ZeraBaciaDividida, "A bacia hidrográfica do rio a ser dividido vai ser zerada. Deseja continuar?", SimNao,   \
      Nenhum, NomeProduto)                                                                                         \
    X(SemTrechoMarcado, "Não há trecho de rio marcado.", Ok, Nenhum, NomeProduto)                                 \
    X(NomeDoElemento, "Forneça o nome do Elemento:", Ok, Nenhum, NomeProduto)                                     \
    X(ElementoNaoExiste, "Elemento não existe.", Ok, Critico, NomeProduto)                                        \
    X(ErroNaPlanta, "Erro:%1. Verifique consistência da rede", Ok, Critico, NomeProduto)                          \
    X(ErroCalculandoArea, "Erro nº %1 %2 - Erro calculando área.", Ok, Critico, NomeProduto)                      \
    X(PontoInvalido, "Ponto inválido. Escolha pontos internos à janela.", Ok, Exclamacao, NomeProduto)           \
    X(LadoDoDeslocamento, "Clique no lado em que será feito o deslocamento.", Ok, Nenhum, "Drox2002")              \
    X(DistanciaDeslocamento, "Forneça a distância\npara deslocamento a partir\ndo ponto base:", Ok, Nenhum,        \
      NomeProduto)                                                                                                 \
    X(ErroDadosDeslocamento, "Erro nos dados. Pode ter sido erro de digitação ou valores fora dos limites. "       \
      "Tente outra vez.", Ok, Critico, NomeProduto)

// Nenhuma is 0 and each list row follows in order, so LocaleMoedaDifere is 1, LocaleMilharIgual 2
// and so on, the index of the same row in the table Mensagens.cpp builds with its empty row first.
// Since both come from one list they stay aligned whatever is added, but a row inserted before
// others shifts every later value, and Mostra passes that value as an int to
// Dialogo().MensagemCatalogo. An id written twice fails to compile, since two enumerators cannot
// share a name.
enum class Msg : int {
    // The value of a default MensagemCatalogo. Linha maps it to the empty first row, so
    // TextoMensagem(Msg::Nenhuma) is an empty string whatever the parts, and Mostra(Msg::Nenhuma)
    // still calls the dialog layer, with that empty text, Ok buttons, no icon and an empty title.
    Nenhuma = 0,
// Keeps the first of a row's five arguments and adds a comma. Only the row-table expansion in
// Mensagens.cpp reads the rest, prefixing the bare buttons (Ok, SimNao, SimNaoCancela) with
// Botoes:: and the bare icons (Nenhum, Critico, Exclamacao, Informacao, Pergunta) with Icone::, so
// a misspelt one fails to compile there rather than here. A text may be several adjacent literals
// and fragment macros, as ColagemDeFormaDiferente is; commas inside quotes do not split arguments,
// but a comma outside quotes would.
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

// What failed, as a message says it: "memória insuficiente" for an
// allocation, the exception's own text otherwise; "erro desconhecido"
// without one.
std::string DescricaoDaFalha(const std::exception* falha);

// Shows message `id` with its parts through the dialog layer; the answer.
Resposta Mostra(Msg id, const std::vector<std::string>& partes = {});

// A message of the catalogue with its parts: what a check found, for its
// caller to show; Nenhuma (an empty text) when it found nothing.
struct MensagemCatalogo {
    // Nenhuma by default, so a default-built value means nothing was found. Every listed row has
    // words beyond its markers, so Texto() is empty only for Nenhuma or an id outside the table;
    // testing Id against Msg::Nenhuma and testing Texto() for emptiness therefore give the same
    // answer for any listed id.
    Msg Id = Msg::Nenhuma;
    // Partes[0] fills %1, Partes[1] fills %2, up to Partes[8] for %9; a marker with no part behind
    // it adds nothing, and parts past the highest marker are never read. Where a marker touches
    // the next word, as in BancoNaoAbre's "Erro: %1Abertura", the part must carry its own closing,
    // such as ComoFrase gives: "falha" becomes "falha. ", so the text reads "Erro: falha.
    // Abertura...".
    std::vector<std::string> Partes;
    // Builds the text afresh on each call, so changing Id or Partes after a check changes what
    // Texto() returns; it shows nothing on screen, unlike Mostra. In a row's text a '%' is a
    // marker only before a digit 1 to 9: the percent signs of PorcentagemChuvaForaDosLimites ("0%
    // e 100%.") pass through as they stand, and in ParcelaRetida "%1% " becomes the part then "%
    // ". A marker may repeat, as %3 does in IDFAlturaDecrescente, each use getting the same part,
    // and "%10" would read as %1 followed by 0.
    std::string Texto() const { return TextoMensagem(Id, Partes); }
};

// Same as calling Mostra with the message's Id and Partes, so a MensagemCatalogo left at Nenhuma
// still reaches the dialog layer, with an empty text and Ok buttons; the answer is whatever the
// dialog layer returns.
Resposta Mostra(const MensagemCatalogo& mensagem);
