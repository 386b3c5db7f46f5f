#include "model/LeArquivoRede.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "model/ConteudoDaRede.h"
#include "model/GanchosArquivos.h"
#include "model/VerificaBancoSeries.h"
#include "platform/Dialogos.h"
#include "base/GlobaisCalculo.h"

namespace {

// Number shown for a file whose content is wrong (truncated, damaged, out of range).
constexpr int ErroConteudo = EIO;

// Redraws stay off while the tables are replaced, and come back however the read ends.
class RedesenhoSuspensoGuarda {
public:
    RedesenhoSuspensoGuarda() : anterior_(RedesenhoSuspenso) { RedesenhoSuspenso = -1; }
    ~RedesenhoSuspensoGuarda() { RedesenhoSuspenso = anterior_; }
    void Encerra() { anterior_ = 0; }
private:
    int16_t anterior_;
};

// The work area must give a drawing: extents of 0 (or not numbers) refuse the file.
std::optional<std::string> ConfereAreaTrabalho(const TipoAreaTrabalho& a)
{
    if (!(std::isfinite(a.ComprimentoE) && a.ComprimentoE > 0 && std::isfinite(a.ComprimentoN) && a.ComprimentoN > 0))
        return std::string("Área de trabalho sem dimensões");
    return std::nullopt;
}

void HabilitaMenusAposLeitura(bool autonomo)
{
    for (const char* menu : {NomeMenu::mnTreErase, NomeMenu::mnTreMark, NomeMenu::mnTreOffset, NomeMenu::mnTreDivide})
        HabilitaMenu(menu, false);
    HabilitaMenu(NomeMenu::mnarqSalva, autonomo);
    HabilitaMenu(NomeMenu::mnzoom, true);
    HabilitaMenu(NomeMenu::mnzoomjan, true);
    HabilitaMenu(NomeMenu::mntracado, false);
    for (const char* menu : {NomeMenu::mnplan, NomeMenu::mndimen, NomeMenu::mnarqdxf, NomeMenu::mnarqDXFruas,
                             NomeMenu::mnarqdxfpto, NomeMenu::mnarqImpimir})
        HabilitaMenu(menu, true);
}

// The staging database takes the working one's place; a block without
// database bytes leaves an empty database.
bool TrocaBancoSeries(const std::string& caminhoLido)
{
    if (caminhoLido.empty()) {
        ExecutaControleBancoSeries(1);
        return true;
    }
    const std::string caminho = CaminhoDoBancoSeries();
    ExecutaControleBancoSeries(5);
    const bool ok = std::rename(caminhoLido.c_str(), caminho.c_str()) == 0;
    ExecutaControleBancoSeries(4);
    return ok;
}

} // namespace

bool PosicoesCabem(const TipoConteudoRede& r, const TamanhoDesenho& d)
{
    const TipoAreaTrabalho& a = r.AreaTrabalho;
    auto cabe = [&](int32_t e, int32_t n) {
        return CalculaXParaTela(e, a.OrigemE, a.ComprimentoE, d.largura).has_value() &&
               CalculaYParaTela(n, a.OrigemN, a.ComprimentoN, d.altura).has_value();
    };
    for (const TipoNo& no : r.Nos)
        if (!cabe(no.CoordE, no.CoordN)) return false;
    for (const TipoBacia& b : r.Bacias)
        if (!cabe(b.MeioE, b.MeioN)) return false;
    for (const TipoNo& v : r.VerticesArea)
        if (!cabe(v.CoordE, v.CoordN)) return false;
    for (const TipoBacia& e : r.ArestasArea)
        if (!cabe(e.MeioE, e.MeioN)) return false;
    return true;
}

TipoRedeLida::TipoRedeLida(TipoRedeLida&& outro) noexcept
    : Conteudo(std::move(outro.Conteudo)), CaminhoBancoLido(std::move(outro.CaminhoBancoLido)),
      Desenho(outro.Desenho), TextoAntigo(outro.TextoAntigo)
{
    outro.CaminhoBancoLido.clear();
}

TipoRedeLida& TipoRedeLida::operator=(TipoRedeLida&& outro) noexcept
{
    if (this != &outro) {
        if (!CaminhoBancoLido.empty() && CaminhoBancoLido != outro.CaminhoBancoLido)
            std::remove(CaminhoBancoLido.c_str());
        Conteudo = std::move(outro.Conteudo);
        CaminhoBancoLido = std::move(outro.CaminhoBancoLido);
        outro.CaminhoBancoLido.clear();
        Desenho = outro.Desenho;
        TextoAntigo = outro.TextoAntigo;
    }
    return *this;
}

TipoRedeLida::~TipoRedeLida()
{
    if (!CaminhoBancoLido.empty()) std::remove(CaminhoBancoLido.c_str());
}

void MostraErroLeituraRede(int numero, const std::string& descricao)
{
    MsgBox("Erro durante leitura:" + std::to_string(numero) + " / " + descricao, Botoes::Ok, Icone::Nenhum, "");
}

std::optional<std::string> LeArquivoBinario(const std::string& caminho, ErroArquivo& erro)
{
    std::ifstream f(caminho, std::ios::binary);
    if (!f) {
        erro = {errno ? errno : ENOENT, std::strerror(errno ? errno : ENOENT)};
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        erro = {EIO, std::strerror(EIO)};
        return std::nullopt;
    }
    return bytes;
}

std::optional<TipoRedeLida> PreparaLeituraRede(std::string_view dados, std::size_t inicio)
{
    TipoRedeLida lida;
    try {
        LeitorBinario l(dados, inicio);
        if (LeBlocoRede(l, lida.Conteudo, DadosGerais.FormulaTempoPico) == TipoBlocoLido::TextoAntigo) {
            lida.TextoAntigo = true;
            return lida;
        }
    } catch (const ErroLeituraBinaria& e) {
        MostraErroLeituraRede(ErroConteudo, e.what());
        return std::nullopt;
    }
    if (auto erro = ConfereAreaTrabalho(lida.Conteudo.AreaTrabalho)) {
        MostraErroLeituraRede(ErroConteudo, *erro);
        return std::nullopt;
    }
    lida.Desenho = CalculaTamanhoDesenho(lida.Conteudo.AreaTrabalho.ComprimentoE, lida.Conteudo.AreaTrabalho.ComprimentoN,
                                         VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    if (!PosicoesCabem(lida.Conteudo, lida.Desenho)) {
        MostraErroLeituraRede(ErroConteudo, "Coordenadas fora da área de trabalho");
        return std::nullopt;
    }
    if (!lida.Conteudo.Banco.empty()) {
        lida.CaminhoBancoLido = CaminhoDoBancoSeries() + ".lido";
        if (auto erro = ErroNoBancoSeries(lida.Conteudo.Banco, lida.CaminhoBancoLido)) {
            MostraErroLeituraRede(ErroConteudo, *erro);
            return std::nullopt;
        }
        lida.Conteudo.Banco.clear();
        lida.Conteudo.Banco.shrink_to_fit();
    }
    return lida;
}

void ConfirmaLeituraRede(TipoRedeLida&& lida, const std::string& caminhoRede, bool autonomo)
{
    RedesenhoSuspensoGuarda suspenso;
    Janela().DefineTextoStatus(4, "Aguarde...");
    TemDXFTopografia = 0;
    TemDXFPontosCotados = 0;
    TemDXFRuas = 0;
    AplicaRede(std::move(lida.Conteudo));
    const bool bancoOk = TrocaBancoSeries(lida.CaminhoBancoLido);
    lida.CaminhoBancoLido.clear();
    ArquivoRede = caminhoRede;
    VistaPlanta.LarguraDesenho = lida.Desenho.largura;
    VistaPlanta.AlturaDesenho = lida.Desenho.altura;
    HabilitaMenusAposLeitura(autonomo);
    if (GanchosArquivos.AtualizaJanelaAposLeitura) GanchosArquivos.AtualizaJanelaAposLeitura(autonomo);
    RecalculaPosicoesPlanta();
    RedeAlterada = 0;
    if (GanchosArquivos.ReabreArquivosDXF) GanchosArquivos.ReabreArquivosDXF(true);
    suspenso.Encerra();
    if (!Janela().TimerAtivo(TimerJanela::DrawTimer)) Janela().IniciaTimer(TimerJanela::DrawTimer);
    Janela().DefineTextoStatus(4, "");
    Janela().DefineTextoStatus(9, "TR = " + std::to_string(DadosGerais.PeriodoRetorno) + " anos");
    if (!bancoOk)
        MostraErroLeituraRede(EIO, "Não foi possível substituir o banco de dados de séries " + CaminhoDoBancoSeries());
}

bool LeArquivoRede(const std::string& caminho)
{
    ErroArquivo erro;
    const auto dados = LeArquivoBinario(caminho, erro);
    if (!dados) {
        MostraErroLeituraRede(erro.numero, erro.descricao);
        return false;
    }
    auto lida = PreparaLeituraRede(*dados, 0);
    if (!lida) return false;
    if (lida->TextoAntigo) {
        if (GanchosArquivos.ImportaRedeTexto) return GanchosArquivos.ImportaRedeTexto(caminho);
        MostraErroLeituraRede(ErroConteudo, "Arquivo de rede em formato texto antigo");
        return false;
    }
    ConfirmaLeituraRede(std::move(*lida), caminho, true);
    return true;
}
