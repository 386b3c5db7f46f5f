#include "model/GravaArquivoRede.h"
#include "base/Mensagens.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "base/GlobaisApp.h"
#include "model/CaminhosNoArquivoRede.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "model/GravacaoSegura.h"
#include "model/LeArquivoRede.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

namespace {

// Closes the series database for the copy and opens it again however the
// copy ends. `Reabre` on the way out lets a failure to reopen (no memory)
// go on to the caller, after one more try; a copy that threw gets it
// reopened quietly, since a destructor must not throw.
class BancoFechadoGuarda {
public:
    BancoFechadoGuarda() { ControlaBancoSeries(3); }
    ~BancoFechadoGuarda()
    {
        if (reaberto_) return;
        try {
            ControlaBancoSeries(4);
        } catch (...) {
            // The copy's own failure is the one told.
        }
    }
    void Reabre()
    {
        ControlaBancoSeries(4);
        reaberto_ = true;
    }
    BancoFechadoGuarda(const BancoFechadoGuarda&) = delete;
    BancoFechadoGuarda& operator=(const BancoFechadoGuarda&) = delete;

private:
    bool reaberto_ = false;
};

// The database's bytes into `rede`, read while it is closed.
std::optional<TipoConteudoRede> ComBytesDoBanco(TipoConteudoRede rede, std::string& erro)
{
    if (!std::filesystem::exists(rede.CaminhoBanco)) return rede;  // no file yet: an empty database
    ErroArquivo erroArquivo;
    auto bytes = LeArquivoBinario(rede.CaminhoBanco, erroArquivo);
    if (!bytes) {
        erro = erroArquivo.descricao;
        return std::nullopt;
    }
    rede.Banco = std::move(*bytes);
    return rede;
}

void MostraResultadoGravacao(const ResultadoGravacao& r, const std::string& caminho, const std::string& backup)
{
    const std::string numero = std::to_string(r.numeroErro);
    switch (r.etapa) {
    case EtapaGravacao::ApagaBackup:
        Mostra(Msg::BackupNaoApagado, {backup, numero, r.descricaoErro});
        break;
    case EtapaGravacao::RenomeiaParaBackup:
        Mostra(Msg::ArquivoNaoRenomeado, {caminho, numero, r.descricaoErro});
        break;
    default:
        MostraErroGravacaoRede(r.descricaoErro);
        break;
    }
}

} // namespace

std::string CaminhoBackup(const std::string& caminho)
{
    std::filesystem::path p(caminho);
    const std::string nome = p.filename().string();
    const std::size_t ponto = nome.rfind('.');
    const std::string base = ponto == std::string::npos ? nome : nome.substr(0, ponto);
    return (p.parent_path() / (base + ".BAK")).string();
}

void MostraErroGravacaoRede(const std::string& descricao)
{
    Mostra(Msg::ErroGravacaoRede, {SemBrancos(SemBrancosFinais(descricao))});
}

std::optional<TipoConteudoRede> CapturaRedeComBanco(std::string& erro)
{
    TipoConteudoRede rede = CapturaRede();
    rede.CaminhoBanco = CaminhoBancoSeries();
    BancoFechadoGuarda fechado;
    std::optional<TipoConteudoRede> capturada = ComBytesDoBanco(std::move(rede), erro);
    fechado.Reabre();
    return capturada;
}

int32_t GravaArquivoRede(const std::string& caminho, int16_t& status)
{
    status = StatusGravacaoFalhou;
    std::string erro;
    auto rede = CapturaRedeComBanco(erro);
    if (!rede) {
        MostraErroGravacaoRede(erro);
        return 0;
    }
    const std::vector<CaminhoQueNaoCabe> naoCabem = AjustaCaminhosParaArquivoRede(*rede, caminho);
    // Saving over the backup's own name keeps no backup rather than delete the file.
    std::string backup = CaminhoBackup(caminho);
    if (backup == caminho) backup.clear();
    ResultadoGravacao r;
    std::size_t tamanho = 0;
    try {
        GravacaoSegura gravacao(caminho, backup);
        EscreveBlocoRede(gravacao.Gravador(), *rede, caminho, CarimboAgora());
        tamanho = gravacao.Gravador().Posicao();
        r = gravacao.Conclui();
    } catch (const std::length_error& e) {
        MostraErroGravacaoRede(e.what());
        return 0;
    } catch (const ErroGravacao& e) {
        r = e.Resultado();
    }
    if (!r.Ok()) {
        MostraResultadoGravacao(r, caminho, backup);
        return 0;
    }
    RedeAlterada = 0;
    status = StatusGravacaoOk;
    for (const CaminhoQueNaoCabe& p : naoCabem) Mostra(p.Aviso, {p.Caminho});
    return static_cast<int32_t>(tamanho);
}
