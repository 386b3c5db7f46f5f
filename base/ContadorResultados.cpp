#include "base/ContadorResultados.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "platform/Dialogos.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The first four characters (not bytes) of the name.
std::string QuatroPrimeiros(const std::string& nome)
{
    return QString::fromStdString(nome).left(4).toStdString();
}

std::string TresDigitos(int n)
{
    char texto[8];
    std::snprintf(texto, sizeof texto, "%03d", n);
    return texto;
}

std::string Falha(const std::string& erro)
{
    Bipe();
    Mostra(Msg::ContadorNaoCriado, {erro});
    return {};
}

// Whether the results file of number n exists; a file that cannot be looked at counts as there.
bool Ocupado(const std::string& inicioArquivo, int n)
{
    if (inicioArquivo.empty()) return false;
    std::error_code erro;
    return std::filesystem::exists(inicioArquivo + TresDigitos(n) + ".RES", erro) || erro;
}

} // namespace

std::string ArquivoContador(const std::string& pasta, const std::string& nome)
{
    return pasta + QuatroPrimeiros(nome) + ".CNT";
}

std::string IncrementaContadorResultados(const std::string& nome, const std::string& inicioArquivo)
{
    QFile arquivo(QString::fromStdString(ArquivoContador(DiretorioDados, nome)));
    if (!arquivo.open(QIODevice::ReadWrite)) return Falha(arquivo.errorString().toStdString());
    // An empty, new or truncated file counts as 0; any stored value out of
    // 1..999 (a damaged file) starts the count again.
    int contador = 0;
    const QByteArray bytes = arquivo.read(2);
    if (bytes.size() == 2)
        contador = static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
    bool reajustado = false;
    int tentativas = 0;
    do {
        if (++tentativas > 999) {
            Mostra(Msg::ContadorSemNumeroLivre);
            return {};
        }
        ++contador;
        if (contador > 999 || contador < 1) {
            contador = 1;
            if (!reajustado) Mostra(Msg::ContadorReajustado, {nome});
            reajustado = true;
        }
    } while (Ocupado(inicioArquivo, contador));
    const char novo[2] = {static_cast<char>(contador & 0xFF), static_cast<char>((contador >> 8) & 0xFF)};
    if (!arquivo.seek(0) || arquivo.write(novo, 2) != 2 || !arquivo.flush())
        return Falha(arquivo.errorString().toStdString());
    return TresDigitos(contador);
}
