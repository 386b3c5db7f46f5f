/*
 * Reads the program's settings at start-up and writes them back to the user hive. LeConfiguracoes
 * needs the machine hive, and reads from the user hive instead only when that hive opens and its
 * InstKey matches the machine's. LeValores then fills the folders, recent files, prefix and
 * numeric globals. Each numeric setting is a ValorConfiguracao whose two closures hold a reference
 * to its global, so one table from ValoresNumericos serves both reading and writing.
 * GravaConfiguracoes writes the same values into the user hive and then calls
 * ControlaBancoSeries(2) whether or not the write succeeded.
 */
#include "app/Configuracoes.h"
#include "base/Mensagens.h"

#include "base/Caminhos.h"
#include "base/CodificacaoDecimal.h"
#include "base/EmpacotaNumeros.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "model/ControleBancoSeries.h"
#include "base/PrefixoResultados.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"
#include "platform/Pastas.h"
#include "platform/Registro.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {


// One numeric setting: how it is read into its global (the default when the
// stored text is absent or not valid) and written from it.
struct ValorConfiguracao {
    // The value's name under ChaveRegistro, used both for reading and for writing.
    const char* nome;
    // Takes the stored text, or nullopt when absent, and always sets the global, either to the
    // decoded value or to the default.
    std::function<void(const std::optional<std::string>&)> le;
    std::function<std::string()> grava;
};

// The bytes of a byte-coded value, when the text is exactly `largura` bytes coded.
std::optional<std::string> BytesCodificados(const std::optional<std::string>& texto, std::size_t largura)
{
    // Each byte takes three decimal digits, so a 4-byte float or int32 needs exactly 12 characters
    // and an int16 exactly 6. Any other length, or no text, fails before decoding.
    if (!texto || texto->size() != largura * 3) return std::nullopt;
    return DecodificaBytesDecimal(*texto);
}

bool Finito(float v) { return std::isfinite(v); }
// Rejects NaN, the infinities, zero and negatives, so a stored 0 for dxE reads as 600.
bool Positivo(float v) { return std::isfinite(v) && v > 0; }
bool QualquerFloat(float) { return true; }
bool QualquerInt16(int16_t) { return true; }

ValorConfiguracao ValorFloat(const char* nome, float& global, float padrao, bool (*valido)(float))
{
    return {nome,
            [&global, padrao, valido](const std::optional<std::string>& texto) {
                const auto bytes = BytesCodificados(texto, 4);
                const auto v = bytes ? CVS(*bytes) : std::nullopt;
                // A value that decodes but fails `valido` also takes the default, so a NaN stored
                // under "Larg" reads as 100.
                global = (v && valido(*v)) ? *v : padrao;
            },
            [&global] { return CodificaBytesDecimal(MKS(global)); }};
}

ValorConfiguracao ValorInt32(const char* nome, int32_t& global, int32_t padrao)
{
    return {nome,
            [&global, padrao](const std::optional<std::string>& texto) {
                const auto bytes = BytesCodificados(texto, 4);
                const auto v = bytes ? CVL(*bytes) : std::nullopt;
                // There is no range check: any four bytes that decode are kept.
                global = v ? *v : padrao;
            },
            [&global] { return CodificaBytesDecimal(MKL(global)); }};
}

ValorConfiguracao ValorInt16Codigo(const char* nome, int16_t& global, int16_t padrao, bool (*valido)(int16_t))
{
    return {nome,
            [&global, padrao, valido](const std::optional<std::string>& texto) {
                const auto bytes = BytesCodificados(texto, 2);
                const auto v = bytes ? CVI(*bytes) : std::nullopt;
                // Example: a Hachura that decodes to 9 fails the 0..7 check and becomes 0.
                global = (v && valido(*v)) ? *v : padrao;
            },
            [&global] { return CodificaBytesDecimal(MKI(global)); }};
}

ValorConfiguracao ValorDecimal(const char* nome, int16_t& global, int16_t padrao, bool (*valido)(int16_t))
{
    return {nome,
            [&global, padrao, valido](const std::optional<std::string>& texto) {
                // The text is parsed strictly with "." as the separator and then rounded to int16.
                // A text that fails either step, or fails `valido`, leaves the default.
                const auto numero = texto ? LeNumeroEstrito(*texto, ".") : std::nullopt;
                const auto v = numero ? ArredondaInt16(*numero) : std::nullopt;
                global = (v && valido(*v)) ? *v : padrao;
            },
            [&global] { return std::to_string(global); }};
}

// Values 10 to 29, in the order they are written.
std::vector<ValorConfiguracao> ValoresNumericos()
{
    // Rebuilt on each call. Because the closures refer to the globals themselves, the same list
    // reads into them and writes from them. Example: NTent stored as "3" fails the 2/4/8 check and
    // reads as 2.
    return {
        ValorFloat("Compr", ComprimentoGuardado, 100, QualquerFloat),
        ValorDecimal("Legendas", IntervaloLegendas, 0, [](int16_t v) { return v >= 0 && v <= 3; }),
        ValorFloat("Larg", RaioBuscaCota, 100, Finito),
        ValorDecimal("NTent", NumDirecoesBusca, 2, [](int16_t v) { return v == 2 || v == 4 || v == 8; }),
        ValorDecimal("Auto", UsaCurvasDeNivel, 0, QualquerInt16),
        ValorDecimal("Rastro", RastroBusca, 0, QualquerInt16),
        ValorFloat("DistCalcCota", PrecisaoPontoCotado, 5, Finito),
        ValorFloat("dxE", AreaTrabalho.ComprimentoE, 600, Positivo),
        ValorFloat("dxN", AreaTrabalho.ComprimentoN, 400, Positivo),
        ValorInt32("orE", AreaTrabalho.OrigemE, 0),
        ValorInt32("orN", AreaTrabalho.OrigemN, 0),
        ValorInt32("Grid", AreaTrabalho.EspacamentoGrid, 50),
        ValorInt16Codigo("Hachura", OpcoesTracado.Hachura, 0, [](int16_t v) { return v >= 0 && v <= 7; }),
        ValorInt32("CorRede", OpcoesTracado.CorRede, 0),
        ValorInt32("CorArea", OpcoesTracado.CorArea, 0),
        ValorInt32("CorPrincipalTopografia", CorPrincipalTopografia, 0),
        ValorInt32("CorSecundariaTopografia", CorSecundariaTopografia, 0),
        ValorInt32("CorPrincipalRuas", CorPrincipalRuas, 0),
        ValorInt32("CorPontosCotados", CorPontosCotados, 0),
        ValorInt32("CorPontosCotadosTexto", CorPontosCotadosTexto, 0),
    };
}

// A text setting ends at its first NUL, as a registry text does.
std::optional<std::string> LeTexto(const HiveRegistro& hive, const std::string& nome)
{
    auto valor = hive.LeValor(ChaveRegistro, nome);
    // With no NUL, find gives npos, min turns it into size(), and nothing is erased.
    if (valor) valor->erase(std::min(valor->find('\0'), valor->size()));
    return valor;
}

// A folder setting: read into its global (a leading "~/" expanded), kept when
// absent; then one trailing "/" ensured.
void LePasta(const HiveRegistro& hive, const char* nome, std::string& pasta)
{
    // An absent setting keeps the global's current value, which still gets its trailing "/".
    if (const auto valor = LeTexto(hive, nome)) pasta = ExpandeHome(*valor);
    pasta = ComBarraFinal(pasta);
}

// The hive's key, when its file could be read and holds it; else the reason.
std::optional<std::string> AbreHive(HiveRegistro& hive)
{
    // The checks run in this order so the message names the first thing missing. The error_code
    // overload keeps exists() from throwing; a failed check counts as not found.
    std::error_code falha;
    if (!std::filesystem::exists(hive.Caminho(), falha))
        return "Arquivo de configuração não encontrado: " + hive.Caminho();
    if (!hive.Carrega()) return "Não foi possível ler o arquivo de configuração " + hive.Caminho();
    if (!hive.ExisteChave(ChaveRegistro)) return "Chave " + ChaveRegistro + " ausente em " + hive.Caminho();
    return std::nullopt;
}

void MostraRegistroComDefeito(const std::string& erro)
{
    Mostra(Msg::RegistroComDefeito, {erro});
}

void LeValores(const HiveRegistro& hive)
{
    LePasta(hive, "DriveInst", DiretorioInstalacao);
    LePasta(hive, "RotaDados", DiretorioDados);
    LePasta(hive, "RotaIDF", DiretorioIDF);
    // Only entries that are present are overwritten; a missing LastN keeps what ArquivosRecentes
    // already held.
    for (int i = 0; i < NumArquivosRecentes; ++i)
        if (const auto v = LeTexto(hive, "Last" + std::to_string(i + 1)))
            ArquivosRecentes[static_cast<std::size_t>(i)] = *v;
    // A prefix that could lead a results file out of the data folder counts as absent.
    if (const auto v = LeTexto(hive, "Prefix"); v && PrefixoValido(*v))
        PrefixoResultados = AlinhaPrefixo(*v);
    else
        PrefixoResultados = AlinhaPrefixo(PrefixoResultados);
    // Absent values are passed as nullopt and take their defaults.
    for (const ValorConfiguracao& valor : ValoresNumericos()) valor.le(LeTexto(hive, valor.nome));
}

void GravaValores(HiveRegistro& hive)
{
    const auto grava = [&hive](const std::string& nome, const std::string& valor) {
        hive.GravaValor(ChaveRegistro, nome, valor);
    };
    grava("DriveInst", DiretorioInstalacao);
    grava("RotaDados", DiretorioDados);
    grava("RotaIDF", DiretorioIDF);
    // The installation stamp that LeConfiguracoes compares on the next start to decide whether
    // this hive's values count.
    grava("InstKey", CarimboInstalacao);
    // An emptied entry leaves the value stored before.
    for (int i = 0; i < NumArquivosRecentes; ++i)
        if (const std::string& arquivo = ArquivosRecentes[static_cast<std::size_t>(i)]; !arquivo.empty())
            grava("Last" + std::to_string(i + 1), arquivo);
    grava("Prefix", PrefixoResultados);
    // The numeric values come last, in the table's order.
    for (const ValorConfiguracao& valor : ValoresNumericos()) grava(valor.nome, valor.grava());
}

} // namespace

bool LeConfiguracoes()
{
    // This value is kept, with a "/" added by LePasta, when the chosen hive has no DriveInst.
    DiretorioInstalacao = std::string(255, ' ');
    ChaveRegistro = "SOFTWARE\\NELM\\DROX2002\\7.3";

    HiveRegistro maquina(CaminhoHive(RaizRegistro::Maquina));
    // Any failure of the machine hive is shown and stops the read, leaving every global except the
    // two set above unchanged.
    if (const auto erro = AbreHive(maquina)) {
        MostraRegistroComDefeito(*erro);
        return false;
    }
    // An absent InstKey is read as an empty text.
    const std::string chaveMaquina = LeTexto(maquina, "InstKey").value_or("");

    // The user's own settings count only when they belong to this installation.
    HiveRegistro usuario(CaminhoHive(RaizRegistro::Usuario));
    const bool usuarioAberto = !AbreHive(usuario).has_value();
    // Example: if the user hive is unreadable or was stamped by another installation, the machine
    // hive's values are read instead.
    const bool usaUsuario = usuarioAberto && LeTexto(usuario, "InstKey").value_or("") == chaveMaquina;

    // Taking the machine's stamp means the next GravaValores writes it into the user hive, so that
    // hive matches on the following start.
    CarimboInstalacao = chaveMaquina;
    LeValores(usaUsuario ? usuario : maquina);
    return true;
}

void GravaConfiguracoesEm(HiveRegistro& hive) { GravaValores(hive); }

bool GravaConfiguracoes()
{
    HiveRegistro usuario(CaminhoHive(RaizRegistro::Usuario));
    bool gravou = false;
    std::string erro;
    // Unlike reading, this path makes no existence check; a hive that fails to load is not
    // written.
    if (!usuario.Carrega()) {
        erro = "Não foi possível ler o arquivo de configuração " + usuario.Caminho();
    } else {
        usuario.CriaChave(ChaveRegistro);
        GravaValores(usuario);
        gravou = usuario.Salva();
        if (!gravou) erro = "Não foi possível gravar o arquivo de configuração " + usuario.Caminho();
    }
    if (!gravou)
        Mostra(Msg::RegistroNaoGravado, {erro});
    // Runs whether or not the write succeeded.
    ControlaBancoSeries(2);
    return gravou;
}
