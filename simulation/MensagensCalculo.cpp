#include "simulation/MensagensCalculo.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"

std::string NomeDoNoNaMensagem(const TipoNo& no)
{
    std::string nome = SemBrancos(no.NomeNo.str());
    return nome.empty() ? "(sem nome)" : nome;
}

DesfechoCalculo FalhaCalculo(const MensagemCatalogo& mensagem)
{
    Mostra(mensagem);
    return DesfechoCalculo::Falhou;
}

MensagemCatalogo MensagemSerieLongaBacia(const std::string& idBacia) { return {Msg::SerieLongaBacia, {idBacia}}; }

MensagemCatalogo MensagemSerieLongaNo(const std::string& nomeNo) { return {Msg::SerieLongaNo, {nomeNo}}; }

MensagemCatalogo MensagemSerieLongaTrecho(const std::string& idBacia) { return {Msg::SerieLongaTrecho, {idBacia}}; }
