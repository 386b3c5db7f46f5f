/*
 * Builds the catalogue messages a run shows when it fails or ends with notes. Each maker pairs a
 * message id with its text parts, and the retention notes share one helper that formats the volume
 * and, where water came in, its share. MensagemAvisosDaRodada joins notes already built into one
 * message.
 */
#include "simulation/MensagensCalculo.h"

#include "base/Formatacao.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"

std::string NomeDoNoNaMensagem(const TipoNo& no)
{
    std::string nome = SemBrancos(no.NomeNo.str());
    // The name is trimmed first, so a name made only of blanks counts as empty.
    return nome.empty() ? "(sem nome)" : nome;
}

DesfechoCalculo FalhaCalculo(const MensagemCatalogo& mensagem)
{
    Mostra(mensagem);
    return DesfechoCalculo::Falhou;
}

MensagemCatalogo MensagemSerieLongaBacia(const std::string& idBacia) { return {Msg::SerieLongaBacia, {idBacia}}; }

MensagemCatalogo MensagemSerieLongaNo(const std::string& nomeNo) { return {Msg::SerieLongaNo, {nomeNo}}; }

namespace {

std::vector<std::string> PartesRetidas(const std::string& nome, double retido_m3, double entrada_m3,
                                       Msg textoDaParcela = Msg::ParcelaRetida)
{
    // With no inflow the share part is an empty string, which avoids dividing by zero. For
    // example, 250 m³ held of 10000 m³ gives 100 × 250 / 10000 = 2.5 for the share text.
    const std::string parcela =
        entrada_m3 > 0.0 ? TextoMensagem(textoDaParcela, {SemBrancos(FormataComPreenchimento(100.0 * retido_m3 / entrada_m3, "0.0"))})
                         : std::string();
    return {nome, SemBrancos(FormataComPreenchimento(retido_m3, "0")), parcela};
}

} // namespace

MensagemCatalogo MensagemSerieNoLimiteNo(const std::string& nomeNo, double retido_m3, double entrada_m3)
{
    return {Msg::SerieNoLimiteNo, PartesRetidas(nomeNo, retido_m3, entrada_m3)};
}

MensagemCatalogo MensagemSerieNoLimiteTrecho(const std::string& idBacia, double retido_m3, double entrada_m3)
{
    return {Msg::SerieNoLimiteTrecho, PartesRetidas(idBacia, retido_m3, entrada_m3)};
}

MensagemCatalogo MensagemAguaGuardadaNo(const std::string& nomeNo, double guardado_m3, double entrada_m3)
{
    return {Msg::AguaGuardadaNo, PartesRetidas(nomeNo, guardado_m3, entrada_m3)};
}

MensagemCatalogo MensagemAvisosDaRodada(const std::vector<MensagemCatalogo>& avisos)
{
    std::string texto;
    bool limite = false;
    for (const MensagemCatalogo& a : avisos) {
        if (!texto.empty()) texto += '\n';
        texto += a.Texto();
        // The limit wording is chosen as soon as any note is not a reservoir's kept water. A list
        // of only AguaGuardadaNo notes uses AvisosDaRodadaSemLimite.
        limite = limite || a.Id != Msg::AguaGuardadaNo;
    }
    return {limite ? Msg::AvisosDaRodada : Msg::AvisosDaRodadaSemLimite, {texto}};
}

MensagemCatalogo MensagemSerieNoLimiteBacia(const std::string& idBacia, double fora_m3, double escoamento_m3)
{
    // A basin's runoff uses ParcelaDoEscoamento for its share text, where the other notes use
    // ParcelaRetida.
    return {Msg::SerieNoLimiteBacia, PartesRetidas(idBacia, fora_m3, escoamento_m3, Msg::ParcelaDoEscoamento)};
}
