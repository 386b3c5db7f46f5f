/*
 * Sets up the program's start state and a few start-up helpers. InicializaGlobais resets the
 * globals, builds the about-box notice and creates the empty series database. The other functions
 * form the version text, strip quotes from the command-line path, open a start-up file under the
 * command guard, pick the splash picture and let the user choose the data folder, falling back to
 * a per-user folder when the stored one cannot be used.
 */
#include "app/InicializaGlobais.h"

#include "app/ComandosDocumento.h"
#include "app/GuardaComandos.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "platform/Dialogos.h"
#include "platform/Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

bool PastaUsavel(const std::string& pasta)
{
    // The trailing slash is dropped so that the folder itself is checked; an empty path is refused
    // whatever QFileInfo reports.
    const QFileInfo info(QString::fromStdString(SemBarraFinal(pasta)));
    return !pasta.empty() && info.isDir() && info.isReadable();
}

} // namespace

void InicializaGlobais()
{
    RedesenhoSuspenso = 0;
    // The idle plan command is a fixed width of blanks, not an empty string; RioEmAndamento reads
    // it with the blanks stripped.
    ComandoPlanta = std::string(LarguraComandoPlanta, ' ');
    EsqueceDesenhosDXF();
    ExibeDXFTopografia = -1;
    ExibeDXFRuas = -1;
    ExibeDXFPontosCotados = -1;
    EmCalculo = 0;
    OpcoesTracado.CamadaHidrografia = -1;
    OpcoesTracado.CamadaBacias = -1;
    QuebraLinha = "\n";
    RetornoCarro = "\r";
    OpcoesTracado.TracadoGeorreferenciado = 0;
    TipoDocumento = "PRJ";
    // Each notice line ends in CR then LF, taken from the two line-ending globals set just above,
    // so those must be set first.
    const std::string fim = RetornoCarro + QuebraLinha;
    TextoAviso = "Esta versão do Drox destina-se à simulação hidrológica de" + fim
        + "bacias hidrográficas pelo método do Soil Conservation Service." + fim + fim
        + "O usuário deve certificar-se que os critérios e parâmetros" + fim
        + "utilizados sejam apropriados para o problema em estudo." + fim;
    ControlaBancoSeries(0);
    PadraoOpcoesExportaDXF();
}

std::string TextoVersao()
{
    return std::to_string(DROX_VERSAO_MAIOR) + "." + std::to_string(DROX_VERSAO_MENOR) + "."
        + std::to_string(DROX_VERSAO_REVISAO) + "r";
}

std::string CaminhoDaLinhaDeComando(std::string texto)
{
    // Each end is checked on its own, and only one quote is removed there: "\"a b\"" gives "a b",
    // and "\"a b" gives "a b" too.
    if (!texto.empty() && texto.front() == '"') texto.erase(0, 1);
    if (!texto.empty() && texto.back() == '"') texto.pop_back();
    return texto;
}

bool AbreArquivoDoInicio(const std::string& caminho)
{
    return ExecutaProtegido(caminho, [&] { AbreArquivo(caminho); });
}

const char* FiguraSplash(uint64_t cores)
{
    return cores == 16 || cores == 256 ? "SPLASH16_NELM" : "SPLASH16M_NELM";
}

bool DiretorioDadosExiste()
{
    // Unlike PastaUsavel, this does not require the folder to be readable.
    return !DiretorioDados.empty() && QFileInfo(QString::fromStdString(SemBarraFinal(DiretorioDados))).isDir();
}

void EscolheDiretorioDados()
{
    // A data folder that cannot be used gives way to the per-user folder.
    if (!PastaUsavel(DiretorioDados)) {
        const std::string reserva = PastaUsuario();
        // The fallback folder is created when it is absent, then stored with one trailing slash.
        QDir().mkpath(QString::fromStdString(reserva));
        DiretorioDados = ComBarraFinal(reserva);
    }
    const auto escolhida = Dialogo().EscolhePasta("Escolha o diretório", SemBarraFinal(DiretorioDados));
    // Cancel or an empty choice keeps DiretorioDados as it now stands, which may already be the
    // fallback folder set above.
    if (!escolhida || escolhida->empty()) return;
    DiretorioDados = ComBarraFinal(*escolhida);
}
