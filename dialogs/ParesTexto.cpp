#include "dialogs/ParesTexto.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/NomesTabelaPontos.h"
#include "dialogs/TextosNumericos.h"
#include "model/GravacaoSegura.h"
#include "platform/Dialogos.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// A pairs file is at most 10000 short lines; anything far larger is not one.
constexpr std::uintmax_t TamanhoMaximoArquivo = 64u << 20;

struct Trecho {
    std::size_t inicio, fim;
};

std::vector<Trecho> Linhas(std::string_view texto)
{
    std::vector<Trecho> linhas;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fim = texto.find_first_of("\r\n", i);
        if (fim == std::string_view::npos) fim = texto.size();
        linhas.push_back({i, fim});
        i = fim;
        if (i < texto.size() && texto[i] == '\r') ++i;
        if (i < texto.size() && texto[i] == '\n') ++i;
    }
    return linhas;
}

bool EmBranco(std::string_view linha) { return linha.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<float> Valor(std::string_view campo, std::string_view separador, std::string_view decimal)
{
    if (campo.find(separador) != std::string_view::npos) return std::nullopt;
    std::string descricao;
    const std::optional<float> v = LeSingle(campo, decimal, descricao);
    if (!v) return std::nullopt;
    return std::fabs(static_cast<double>(*v)) < 0.00001 ? 0.0f : *v;
}

std::string ComSinal(float v, std::string_view decimal)
{
    const std::string texto = FormaGeralSingle(v, decimal, false);
    return texto[0] == '-' ? texto : " " + texto;
}

void MostraErroLeitura(const std::string& caminho, const std::string& detalhe = {})
{
    Bipe();
    Mostra(Msg::ErroLeituraPares, {caminho, detalhe});
}

void MostraErroSeparador()
{
    Bipe();
    Mostra(Msg::SeparadorListaInvalido);
}

std::optional<std::string> LeArquivo(const std::string& caminho)
{
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) return std::nullopt;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    if (erro || tamanho > TamanhoMaximoArquivo) return std::nullopt;
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad()) return std::nullopt;
    return bytes;
}

} // namespace

LeituraPares LeParesDeTexto(std::string_view texto, std::string_view separador, std::string_view decimal)
{
    LeituraPares r;
    std::vector<Trecho> linhas = Linhas(texto);
    while (!linhas.empty() && EmBranco(texto.substr(linhas.back().inicio, linhas.back().fim - linhas.back().inicio)))
        linhas.pop_back();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string_view linha = texto.substr(linhas[i].inicio, linhas[i].fim - linhas[i].inicio);
        r.Linha = static_cast<int>(i) + 1;
        const std::size_t sep = separador.empty() ? std::string_view::npos : linha.find(separador);
        if (sep == std::string_view::npos) {
            r.Falha = FalhaPares::Separador;
            return r;
        }
        if (r.X.size() >= static_cast<std::size_t>(MaximoParesImportados)) {
            r.Falha = FalhaPares::Excesso;
            return r;
        }
        const std::optional<float> x = Valor(linha.substr(0, sep), separador, decimal);
        const std::optional<float> y = Valor(linha.substr(sep + separador.size()), separador, decimal);
        if (!x || !y) {
            r.Falha = FalhaPares::Numero;
            return r;
        }
        r.X.push_back(*x);
        r.Y.push_back(*y);
    }
    r.Linha = 0;
    return r;
}

std::string LinhaDePar(float x, float y, std::string_view separador, std::string_view decimal)
{
    return ComSinal(x, decimal) + " " + std::string(separador) + ComSinal(y, decimal) + " \r\n";
}

std::string NomeTabelaDoArquivo(const std::string& caminho)
{
    const std::string arquivo = std::filesystem::path(caminho).filename().string();
    return NomeDeTabela(arquivo.substr(0, arquivo.find('.')));
}

int MaximoAposImportacao(int n) { return std::min(128 * (n / 128 + 1), PlanilhaPares::LimiteMaximo); }

int16_t ImportaDadosTXT(const std::string& caminho, PlanilhaPares& planilha)
{
    const std::optional<std::string> texto = LeArquivo(caminho);
    if (!texto) {
        MostraErroLeitura(caminho);
        return 0;
    }
    const LeituraPares lidos = LeParesDeTexto(*texto, SeparadorLista, SeparadorDecimal);
    switch (lidos.Falha) {
    case FalhaPares::Separador: MostraErroSeparador(); return 0;
    case FalhaPares::Numero: MostraErroLeitura(caminho); return 0;
    case FalhaPares::Excesso:
        MostraErroLeitura(caminho, QuebraLinha + "Linha " + std::to_string(lidos.Linha) + ": mais de " +
                                       std::to_string(MaximoParesImportados) + " pares de dados.");
        return 0;
    case FalhaPares::Nenhuma: break;
    }
    const int n = static_cast<int>(lidos.X.size());
    if (n == 0) return 0;
    planilha.LimpaTudo();
    planilha.DefineMaximoLinhas(MaximoAposImportacao(n));
    XTabela.Redimensiona(n);
    YTabela.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        XTabela[k] = lidos.X[static_cast<std::size_t>(k - 1)];
        YTabela[k] = lidos.Y[static_cast<std::size_t>(k - 1)];
        planilha.DefineTexto(k, 1, FormaGeralSingle(XTabela[k], SeparadorDecimal));
        planilha.DefineTexto(k, 2, FormaGeralSingle(YTabela[k], SeparadorDecimal));
    }
    return static_cast<int16_t>(n);
}

bool ExportaDadosTXT(const std::string& caminho, const PlanilhaPares& planilha, int contagem)
{
    std::string texto;
    for (int i = 1; i <= contagem; ++i) {
        float valores[2] = {};
        for (int c = 1; c <= 2; ++c) {
            std::string descricao;
            const std::optional<float> v = LeSingle(planilha.Texto(i, c), SeparadorDecimal, descricao);
            if (!v) {
                Bipe();
                Mostra(Msg::ErroEditorPares, {descricao + NaCelula(i, c)});
                return false;
            }
            valores[c - 1] = *v;
        }
        texto += LinhaDePar(valores[0], valores[1], SeparadorLista, SeparadorDecimal);
    }
    const ResultadoGravacao r = GravaArquivoSeguro(caminho, texto);
    if (r.Ok()) return true;
    Bipe();
    // Out of space (a full disk, a quota, a file-size limit): the system's words.
    const bool semEspaco = r.numeroErro == ENOSPC || r.numeroErro == EFBIG || r.numeroErro == EDQUOT;
    if (r.etapa == EtapaGravacao::Escrita && semEspaco)
        Mostra(Msg::ErroEditorPares, {r.descricaoErro});
    else
        MostraErroLeitura(caminho);
    return false;
}
