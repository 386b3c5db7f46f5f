/*
 * Thin adapters between the document commands and the network model: each one forwards a single
 * model call, turning the writer's status out-parameter into a return value and the results
 * reader's enum into the app's own enum.
 */
#include "app/LigacaoArquivos.h"

#include "model/ArquivoResultados.h"
#include "model/GanchosArquivos.h"
#include "model/GravaArquivoRede.h"
#include "model/LeArquivoRede.h"
#include "model/TabelasRede.h"

bool LeRedeDoArquivo(const std::string& caminho) { return LeArquivoRede(caminho); }

int16_t GravaRedeNoArquivo(const std::string& caminho)
{
    // Starts at the failure status, so a writer that leaves it untouched reports a failure.
    int16_t status = StatusGravacaoFalhou;
    GravaArquivoRede(caminho, status);
    return status;
}

ResultadoLeituraResultados LeResultadosDoArquivo(const std::string& caminho)
{
    switch (LeArquivoResultados(caminho)) {
    case LeituraResultados::Completa: return ResultadoLeituraResultados::Completa;
    case LeituraResultados::ApenasRede: return ResultadoLeituraResultados::ApenasRede;
    case LeituraResultados::Falhou: break;
    }
    return ResultadoLeituraResultados::Falhou;
}

void EsvaziaRede() { ZeraRede(); }

void ControlaBanco(int16_t acao) { ExecutaControleBancoSeries(acao); }
