/*
 * Refuses Jet databases outright. Other bytes are written to a temporary file and opened through
 * the series connection, which gives a message only when that fails.
 */
#include "model/VerificaBancoSeries.h"

#include "model/BancoSeries.h"
#include "model/GravacaoSegura.h"

bool EBancoJet(std::string_view bytes)
{
    // The signature text sits at bytes 4 to 18, so anything shorter than 19 bytes is not Jet.
    return bytes.size() >= 19 && bytes.substr(4, 15) == "Standard Jet DB";
}

std::optional<std::string> ErroNoBancoSeries(std::string_view bytes, const std::string& caminhoTemporario)
{
    // Checked before any write, so a Jet file never reaches the disk here.
    if (EBancoJet(bytes))
        return std::string("O banco de dados de séries está no formato Jet (Microsoft Access), que este programa não lê");
    // A failed write is reported as not verifiable, not as damage.
    if (auto r = GravaArquivoSeguro(caminhoTemporario, bytes); !r.Ok())
        return "Não foi possível verificar o banco de dados de séries: " + r.descricaoErro;
    std::string erro;
    bool danificado = false;
    // What the system could not do is no fault of the file's bytes.
    if (!ConexaoSeries::Abre(caminhoTemporario, erro, danificado))
        return (danificado ? "O banco de dados de séries está danificado: "
                           : "Não foi possível verificar o banco de dados de séries: ") + erro;
    return std::nullopt;
}
