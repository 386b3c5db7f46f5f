/*
 * Turns an old text network file into a read document. The file is parsed, completed with default
 * general data and the current work area, and checked to fit the drawing. Its series are then
 * staged in a separate database file. The document is handed to ColocaDocumentoLido only after
 * every step succeeds.
 */
#include "model/ImportaRedeTexto.h"
#include "base/Mensagens.h"

#include "base/DadosGerais.h"
#include "base/GlobaisPlanta.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "model/BancoImportado.h"
#include "model/CompletaRedeTextoAntiga.h"
#include "model/ConteudoDaRede.h"
#include "model/DocumentoLido.h"
#include "model/ControleBancoSeries.h"
#include "model/ItensTextoAntigo.h"
#include "model/LeArquivoRede.h"
#include "model/LeRedeTextoAntiga.h"
#include "platform/Dialogos.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::optional<TipoDocumentoLido> PreparaImportacaoTexto(const std::string& caminho)
{
    TipoRedeTextoAntiga lida;
    if (const auto erro = LeArquivoTextoAntigo(caminho, lida)) {
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return std::nullopt;
    }
    TipoRedeImportada importada = CompletaRedeTextoAntiga(lida, DadosGeraisPadrao(), AreaTrabalho,
                                                          VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    // A file that gives no drawing size is checked against the drawing currently shown.
    const TamanhoDesenho desenho =
        importada.Desenho.value_or(TamanhoDesenho{VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho});
    // This check runs before the database is written, so a refused file stages no database.
    if (!PosicoesCabem(importada.Rede, desenho)) {
        MostraErroLeituraRede(ErroEstouro, "Coordenadas fora da área de trabalho.");
        return std::nullopt;
    }
    TipoDocumentoLido d;
    // The series are staged beside the working database, not into it, so a failure here does not
    // touch the database the open network uses.
    d.CaminhoBancoNovo = CaminhoBancoSeries() + ".importado";
    if (const auto erro = GravaBancoImportado(d.CaminhoBancoNovo, importada.Series,
                                              importada.Rede.DadosGerais.IntervaloCalculo)) {
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return std::nullopt;
    }
    d.Desenho = desenho;
    d.Importada = true;
    d.Rede = PreparaTabelasRede(std::move(importada.Rede));
    d.Resultados = ResultadosEmBranco(d.Rede.NumBacias);
    return d;
}

std::optional<TipoRedePosta> ImportaRedeTexto(const std::string& caminho)
{
    auto documento = PreparaImportacaoTexto(caminho);
    if (!documento) return std::nullopt;
    return ColocaDocumentoLido(std::move(*documento));
}
