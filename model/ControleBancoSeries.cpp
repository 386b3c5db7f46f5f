/*
 * Keeps the series database connection and the path of its file, with a fallback to the per-user
 * folder. ControlaBancoSeries maps an integer code to closing, deleting, creating or reopening the
 * database. Each step runs through PassoComReserva: when a step fails, the data folder switches to
 * the per-user folder for the rest of the run and the step is tried again there. The other
 * functions write, read and ensure tables through the open connection held in BancoSeriesAberto.
 */
#include "model/ControleBancoSeries.h"
#include "base/Mensagens.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "platform/Dialogos.h"
#include "platform/Pastas.h"
#include "base/GlobaisCalculo.h"

#include <filesystem>
#include <system_error>

namespace {

// The file the last create or open made; empty before any.
std::string CaminhoEmUso;

// Empty while there is no data folder: nothing is then made or deleted
// relative to the working folder.
std::string CaminhoNaPastaDeDados() { return DiretorioDados.empty() ? std::string() : DiretorioDados + NomeArquivoBancoSeries; }

bool ApagaArquivo(const std::string& caminho, std::string& erro)
{
    if (caminho.empty()) return true;
    std::error_code ec;
    // symlink_status does not follow links, so only a regular file is removed. A missing path, an
    // unreadable status, a link or a folder all count as success with nothing deleted.
    const auto estado = std::filesystem::symlink_status(caminho, ec);
    if (ec || !std::filesystem::is_regular_file(estado)) return true;
    if (std::filesystem::remove(caminho, ec)) return true;
    erro = ec.message();
    return false;
}

void Fecha() { BancoSeriesAberto.reset(); }

bool CriaNaPastaDeDados(std::string& erro)
{
    const std::string caminho = CaminhoNaPastaDeDados();
    if (caminho.empty()) {
        erro = "pasta de dados não definida";
        return false;
    }
    BancoSeriesAberto = ConexaoSeries::Cria(caminho, erro);
    if (!BancoSeriesAberto) return false;
    // The in-use path changes only when creation succeeds, so a failed create leaves the previous
    // path.
    CaminhoEmUso = caminho;
    return true;
}

bool AbreEmUso(std::string& erro)
{
    const std::string caminho = CaminhoBancoSeries();
    BancoSeriesAberto = ConexaoSeries::Abre(caminho, erro);
    if (!BancoSeriesAberto) return false;
    CaminhoEmUso = caminho;
    return true;
}

// After a step failed: the per-user folder becomes the data folder for the
// rest of the run, and the database's file is looked for there.
void MudaParaPastaUsuario()
{
    const std::string pasta = PastaUsuario();
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    // DiretorioDados is changed globally, so later steps and later runs of ControlaBancoSeries
    // also use the per-user folder.
    DiretorioDados = ComBarraFinal(pasta);
    // After the switch, a delete or open of the in-use file acts on the per-user copy.
    CaminhoEmUso = CaminhoNaPastaDeDados();
}

enum class Passo { Apaga, Cria, Abre };

bool ExecutaPasso(Passo passo, std::string& erro)
{
    switch (passo) {
    case Passo::Apaga: return ApagaArquivo(CaminhoBancoSeries(), erro);
    case Passo::Cria: return CriaNaPastaDeDados(erro);
    case Passo::Abre: return AbreEmUso(erro);
    }
    return false;
}

// A step, and once more in the per-user folder when it fails. There an open
// that finds no file makes an empty database, since the callers go on
// expecting one open.
bool PassoComReserva(Passo passo)
{
    std::string erro;
    if (ExecutaPasso(passo, erro)) return true;
    MudaParaPastaUsuario();
    std::string erroReserva;
    if (ExecutaPasso(passo, erroReserva)) return true;
    // An open that fails even in the per-user folder falls back to creating an empty database
    // there; the message is shown only when that also fails.
    if (passo == Passo::Abre && CriaNaPastaDeDados(erroReserva)) return true;
    Mostra(Msg::BancoNaoAbre, {ComoFrase(erroReserva), CaminhoBancoSeries()});
    return false;
}

bool Passos(std::initializer_list<Passo> passos)
{
    // Steps stop at the first that fails even after its fallback, so a failed delete skips the
    // create.
    for (const Passo passo : passos)
        if (!PassoComReserva(passo)) return false;
    return true;
}

} // namespace

// Before any create or open, the path in the data folder is used; that is empty when there is no
// data folder.
std::string CaminhoBancoSeries() { return CaminhoEmUso.empty() ? CaminhoNaPastaDeDados() : CaminhoEmUso; }

bool ControlaBancoSeries(int16_t codigo)
{
    switch (codigo) {
    case 0:
        Fecha();
        // Code 0 first points the in-use path back at the data folder, so the delete acts there;
        // code 1 deletes the file last in use and creates in the data folder.
        CaminhoEmUso = CaminhoNaPastaDeDados();
        return Passos({Passo::Apaga, Passo::Cria});
    case 1:
        Fecha();
        return Passos({Passo::Apaga, Passo::Cria});
    case 2:
    case 5:
        Fecha();
        return Passos({Passo::Apaga});
    case 3:
        Fecha();
        return true;
    case 4:
        Fecha();
        return Passos({Passo::Abre});
    // Unknown codes do nothing and report success.
    default:
        return true;
    }
}

void ApagaBancoSeries()
{
    std::string erro;
    ApagaArquivo(CaminhoBancoSeries(), erro);
}

bool CriaTabelaSeries(ConexaoSeries& banco, std::string_view tabela, std::string_view /*indice*/, std::string& erro)
{
    return banco.CriaTabela(tabela, erro);
}

namespace {

void Extremos(const std::vector<float>& valores, float& menor, float& maior)
{
    menor = 1e9f;
    maior = -1e9f;
    for (const float v : valores) {
        if (v < menor) menor = v;
        if (v > maior) maior = v;
    }
}

} // namespace

bool GravaSerieNoBanco(int16_t tipo, std::string_view tabela, std::string_view nome, int16_t numPontos,
                       const std::vector<float>& x, const std::vector<float>& y, int16_t xgrid, int16_t ygrid,
                       std::string& erro)
{
    if (!BancoSeriesAberto) {
        erro = "banco de dados de séries fechado";
        return false;
    }
    // Rainfall and imported hydrographs take X from the time step. With an interval of 5 and 3
    // points, X is 5, 10, 15, and any x passed in is ignored.
    const bool noTempo = tipo == SeriePrecipitacao || tipo == SerieHidrogramaImportado;
    const auto n = static_cast<std::size_t>(numPontos < 0 ? 0 : numPontos);
    // For those series only y must hold numPontos values; other series need x as well.
    if (numPontos < 0 || y.size() < n || (!noTempo && x.size() < n)) {
        erro = "número de pontos inválido";
        return false;
    }
    TipoSerieBanco serie;
    serie.Nome = std::string(nome);
    serie.NumPontos = numPontos;
    serie.X.resize(n);
    serie.Y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        serie.X[i] = noTempo ? static_cast<float>(i + 1) * DadosGerais.IntervaloCalculo : x[i];
    // With zero points the extremes stay at 1e9 and -1e9, since Extremos starts from those bounds.
    Extremos(serie.X, serie.Xmin, serie.Xmax);
    Extremos(serie.Y, serie.Ymin, serie.Ymax);
    serie.Xgrid = xgrid;
    serie.Ygrid = ygrid;
    return BancoSeriesAberto->AcrescentaSerie(tabela, serie, erro);
}

TipoSerieLida LeSerieDoBanco(const std::string& tabela, const std::string& nome)
{
    TipoSerieLida lida;
    if (!BancoSeriesAberto) {
        lida.Erro = "o banco de dados não está aberto. ";
        return lida;
    }
    TipoSerieBanco serie;
    std::string erro;
    switch (BancoSeriesAberto->LeSerie(tabela, nome, serie, erro)) {
    case LeituraSerie::Encontrada:
        // A series that exists with no points counts as not found, though its (empty) values are
        // still moved out; a missing series leaves Erro empty, unlike a read error.
        lida.Encontrada = serie.NumPontos >= 1;
        lida.X = std::move(serie.X);
        lida.Y = std::move(serie.Y);
        break;
    case LeituraSerie::NaoEncontrada: break;
    case LeituraSerie::Erro: lida.Erro = erro; break;
    }
    return lida;
}

void GaranteTabelaSeries(const std::string& tabela)
{
    // Nothing is done without an open database or when the table already exists.
    if (!BancoSeriesAberto || BancoSeriesAberto->ExisteTabela(tabela)) return;
    std::string erro;
    CriaTabelaSeries(*BancoSeriesAberto, tabela, "Nome", erro);
}
