#include "base/FormatosLocais.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "platform/Dialogos.h"

std::string LeSeparadorLista() { return LeSimbolosLocale().lista; }
std::string LeSeparadorDecimal() { return LeSimbolosLocale().decimal; }
std::string LeSeparadorMilhar() { return LeSimbolosLocale().milhar; }
std::string LeSeparadorDecimalMoeda() { return LeSimbolosLocale().monetario; }

namespace {

const std::string Produto = NomeProduto;

std::string InicioMensagemLocale()
{
    return "Erro: \n\nO " + Produto + " detectou um problema na configuração do seu computador \n"
           "e será interrompido. Para executar o " + Produto + " corretamente, certifique-se \n";
}

} // namespace

std::optional<std::string> VerificaSimbolosLocale(const SimbolosLocale& simbolos)
{
    if (simbolos.monetario != simbolos.decimal)
        return InicioMensagemLocale() + "que os Símbolos Decimais para Número e Moeda localizados no \n"
                                        "Painel de Controle/Configurações Regionais sejam coincidentes.";
    if (simbolos.decimal == simbolos.milhar)
        return InicioMensagemLocale() + "que os Símbolos Decimais e o Símbolo de Agrupamento de Dígitos localizados no\n"
                                        "Painel de Controle/Configurações Regionais sejam diferentes.";
    return std::nullopt;
}

bool AplicaSeparadoresLocale()
{
    const SimbolosLocale simbolos = LeSimbolosLocale();
    SeparadorLista = simbolos.lista;
    SeparadorDecimal = simbolos.decimal;
    SeparadorMilhar = simbolos.milhar;
    if (const auto mensagem = VerificaSimbolosLocale(simbolos)) {
        MsgBox(*mensagem, Botoes::Ok, Icone::Critico, {});
        return false;
    }
    return true;
}
