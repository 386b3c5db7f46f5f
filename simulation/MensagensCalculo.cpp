#include "simulation/MensagensCalculo.h"

DesfechoCalculo FalhaCalculo(const MensagemCatalogo& mensagem)
{
    Mostra(mensagem);
    return DesfechoCalculo::Falhou;
}

MensagemCatalogo MensagemSerieLongaBacia(const std::string& idBacia) { return {Msg::SerieLongaBacia, {idBacia}}; }

MensagemCatalogo MensagemSerieLongaNo(const std::string& nomeNo) { return {Msg::SerieLongaNo, {nomeNo}}; }

MensagemCatalogo MensagemSerieLongaTrecho(const std::string& idBacia) { return {Msg::SerieLongaTrecho, {idBacia}}; }
