#include "dialogs/ParesTexto.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/NomesTabelaPontos.h"
#include "dialogs/TextosNumericos.h"
#include "model/GravacaoSegura.h"
#include "platform/Dialogos.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <optional>

namespace {

// No number is anywhere near this long; a longer line is not a pair.
constexpr std::size_t LinhaMaxima = 1000;

// Lines of a stream one at a time, with CR LF, LF or CR ends; a line longer
// than LinhaMaxima is kept cut and flagged, the rest of it skipped, so that
// memory stays small whatever the stream holds.
class LeitorLinhas {
public:
    explicit LeitorLinhas(std::istream& entrada) : buffer_(entrada.rdbuf()) {}
    // The next line into `linha`; false at the end.
    bool Proxima(std::string& linha, bool& longa)
    {
        linha.clear();
        longa = false;
        if (!buffer_) return false;
        using T = std::char_traits<char>;
        T::int_type c = buffer_->sbumpc();
        if (T::eq_int_type(c, T::eof())) return false;
        while (!T::eq_int_type(c, T::eof()) && c != '\r' && c != '\n') {
            if (linha.size() < LinhaMaxima) linha.push_back(T::to_char_type(c));
            else longa = true;
            c = buffer_->sbumpc();
        }
        if (c == '\r' && buffer_->sgetc() == '\n') buffer_->sbumpc();
        return true;
    }

private:
    std::streambuf* buffer_;
};

// "1.500" where "." groups thousands: 1.5 to one reader, 1500 to another.
bool Agrupado(std::string_view campo, std::string_view milhar, std::string_view decimal)
{
    if (milhar.empty() || milhar == decimal) return false;
    const std::size_t ini = campo.find_first_not_of(" \t");
    if (ini == std::string_view::npos) return false;
    std::string_view t = campo.substr(ini);
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    std::size_t digitos = 0;
    while (digitos < t.size() && std::isdigit(static_cast<unsigned char>(t[digitos]))) ++digitos;
    // A leading 0 never starts a grouped number: "0.500" is a half.
    if (digitos < 1 || digitos > 3 || t[0] == '0') return false;
    t.remove_prefix(digitos);
    bool grupo = false;
    while (t.substr(0, milhar.size()) == milhar) {
        t.remove_prefix(milhar.size());
        std::size_t n = 0;
        while (n < t.size() && std::isdigit(static_cast<unsigned char>(t[n]))) ++n;
        if (n != 3) return false;
        t.remove_prefix(3);
        grupo = true;
    }
    return grupo;
}

std::optional<float> Valor(std::string_view campo, const ConvencaoPares& c)
{
    if (campo.find(c.Lista) != std::string_view::npos) return std::nullopt;
    std::string descricao;
    const std::optional<float> v = LeSingle(campo, c.Decimal, descricao);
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

} // namespace

LeituraPares LeParesDeFluxo(std::istream& entrada, const ConvencaoPares& c)
{
    LeituraPares r;
    LeitorLinhas leitor(entrada);
    std::string linha;
    bool longa = false;
    // Blank lines end the data: only more blank lines may follow them.
    int primeiraEmBranco = 0;
    for (int i = 1; leitor.Proxima(linha, longa); ++i) {
        r.Linha = i;
        if (!longa && linha.find_first_not_of(" \t") == std::string::npos) {
            if (primeiraEmBranco == 0) primeiraEmBranco = i;
            continue;
        }
        if (primeiraEmBranco != 0) {
            r.Linha = primeiraEmBranco;
            r.Falha = FalhaPares::Separador;
            return r;
        }
        const std::size_t sep = c.Lista.empty() ? std::string::npos : linha.find(c.Lista);
        if (sep == std::string::npos && !longa) {
            r.Falha = FalhaPares::Separador;
            return r;
        }
        if (r.X.size() >= static_cast<std::size_t>(MaximoParesImportados)) {
            r.Falha = FalhaPares::Excesso;
            return r;
        }
        const std::string_view texto(linha);
        if (!longa && (Agrupado(texto.substr(0, sep), c.Milhar, c.Decimal) ||
                       Agrupado(texto.substr(sep + c.Lista.size()), c.Milhar, c.Decimal))) {
            r.Falha = FalhaPares::Agrupamento;
            return r;
        }
        const std::optional<float> x = longa ? std::nullopt : Valor(texto.substr(0, sep), c);
        const std::optional<float> y = longa ? std::nullopt : Valor(texto.substr(sep + c.Lista.size()), c);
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

LeituraPares LeParesDeTexto(std::string_view texto, const ConvencaoPares& c)
{
    std::istringstream entrada{std::string(texto)};
    return LeParesDeFluxo(entrada, c);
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

namespace {

// Reads the file's pairs; false when it cannot be opened.
bool LeArquivoPares(const std::string& caminho, LeituraPares& lidos)
{
    std::error_code erro;
    std::ifstream arquivo;
    if (std::filesystem::is_regular_file(caminho, erro)) arquivo.open(caminho, std::ios::binary);
    if (!arquivo.is_open()) return false;
    lidos = LeParesDeFluxo(arquivo, {SeparadorLista, SeparadorDecimal, SeparadorMilhar});
    return true;
}

void PreenchePlanilha(const LeituraPares& lidos, PlanilhaPares& planilha)
{
    const int n = static_cast<int>(lidos.X.size());
    planilha.LimpaTudo();
    planilha.DefineMaximoLinhas(MaximoAposImportacao(n));
    XTabela.Redimensiona(n);
    YTabela.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        XTabela[k] = lidos.X[static_cast<std::size_t>(k - 1)];
        YTabela[k] = lidos.Y[static_cast<std::size_t>(k - 1)];
        planilha.DefineValor(k, 1, XTabela[k], FormaGeralSingle(XTabela[k], SeparadorDecimal));
        planilha.DefineValor(k, 2, YTabela[k], FormaGeralSingle(YTabela[k], SeparadorDecimal));
    }
}

// Rows 1 to `contagem` as the file's text; false with the cell at fault.
bool TextoDosPares(const PlanilhaPares& planilha, int contagem, std::string& texto, std::string& falha)
{
    for (int i = 1; i <= contagem; ++i) {
        float valores[2] = {};
        for (int c = 1; c <= 2; ++c) {
            std::string descricao;
            const std::optional<float> v = LeCelula(planilha, i, c, SeparadorDecimal, descricao);
            if (!v) {
                falha = descricao + NaCelula(i, c);
                return false;
            }
            valores[c - 1] = *v;
        }
        texto += LinhaDePar(valores[0], valores[1], SeparadorLista, SeparadorDecimal);
    }
    return true;
}

} // namespace

int16_t ImportaDadosTXT(const std::string& caminho, PlanilhaPares& planilha)
{
    LeituraPares lidos;
    bool aberto = false;
    {
        // The hourglass while the file is read and the sheet filled, gone
        // before any message. The sheet is data the window shows only when
        // told, so it is redrawn once, after the whole fill.
        AmpulhetaNaTela ampulheta;
        aberto = LeArquivoPares(caminho, lidos);
        if (aberto && lidos.Falha == FalhaPares::Nenhuma && !lidos.X.empty()) PreenchePlanilha(lidos, planilha);
    }
    if (!aberto) {
        MostraErroLeitura(caminho);
        return 0;
    }
    switch (lidos.Falha) {
    case FalhaPares::Separador: MostraErroSeparador(); return 0;
    case FalhaPares::Numero: MostraErroLeitura(caminho); return 0;
    case FalhaPares::Agrupamento:
        MostraErroLeitura(caminho, QuebraLinha + "Linha " + std::to_string(lidos.Linha) +
                                       ": número com separador de milhares.");
        return 0;
    case FalhaPares::Excesso:
        MostraErroLeitura(caminho, QuebraLinha + "Linha " + std::to_string(lidos.Linha) + ": mais de " +
                                       std::to_string(MaximoParesImportados) + " pares de dados.");
        return 0;
    case FalhaPares::Nenhuma: break;
    }
    if (lidos.X.empty()) {
        // Nothing to put in its place: the sheet keeps what it shows.
        Mostra(Msg::ArquivoParesVazio, {caminho});
        return 0;
    }
    return static_cast<int16_t>(lidos.X.size());
}

bool ExportaDadosTXT(const std::string& caminho, const PlanilhaPares& planilha, int contagem)
{
    std::string texto, falha;
    bool convertido = false;
    ResultadoGravacao r;
    {
        // The hourglass while the pairs are converted and written, gone before any message.
        AmpulhetaNaTela ampulheta;
        convertido = TextoDosPares(planilha, contagem, texto, falha);
        if (convertido) r = GravaArquivoSeguro(caminho, texto);
    }
    if (!convertido) {
        Bipe();
        Mostra(Msg::ErroEditorPares, {falha});
        return false;
    }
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
