#include "app/LigacaoArquivos.h"

#include "app/Ganchos.h"
#include "platform/Dialogos.h"

namespace {

void Indisponivel()
{
    MsgBox("Erro: arquivos de rede ainda não disponíveis nesta versão.", Botoes::Ok, Icone::Critico, "Drox 2002");
}

} // namespace

bool LeRedeDoArquivo(const std::string&)
{
    Indisponivel();
    return false;
}

int16_t GravaRedeNoArquivo(const std::string&)
{
    Indisponivel();
    return 2;
}

bool LeResultadosDoArquivo(const std::string&)
{
    Indisponivel();
    return false;
}

void EsvaziaRede() {}

void ControlaBanco(int16_t acao)
{
    if (GanchosApp.ControlaBancoSeries) GanchosApp.ControlaBancoSeries(acao);
}
