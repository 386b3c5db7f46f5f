#include "app/GuardaComandos.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "editor/ControlePlanta.h"
#include "mainwindow/ZoomPlanta.h"

#include <new>
#include <vector>

namespace {

// Memory held from start-up and given back when an allocation fails, so that
// the message (and the save the user will want next) can still be made.
constexpr std::size_t TamanhoReserva = 1u << 20;
std::vector<char> Reserva(TamanhoReserva);

// The message for an allocation failure, made before any is needed.
const std::string TextoSemMemoria = TextoMensagem(Msg::ComandoInterrompidoSemMemoria);
const std::string TextoLeituraSemMemoria = TextoMensagem(Msg::LeituraInterrompidaSemMemoria);
const std::string TituloSemMemoria = NomeProduto;

// Whether the command under the guard may have changed the document.
bool podeTerMudado = true;

void LiberaReserva() noexcept { std::vector<char>().swap(Reserva); }

void RefazReserva() noexcept
{
    try {
        if (Reserva.size() < TamanhoReserva) Reserva.resize(TamanhoReserva);
    } catch (...) {
        // Still short of memory: the next failure goes without a reserve.
    }
}

void EncerraGesto() noexcept
{
    try {
        EncerraModosVista();
    } catch (...) {
    }
    EncerraGestoAposFalha();
}

void MostraMensagem(Msg id, std::string_view oque, const std::exception* falha, bool semMemoria) noexcept
{
    try {
        // Without words the user knows for what was done, the message names nothing.
        if (oque.empty())
            Mostra(id == Msg::LeituraInterrompida ? Msg::LeituraInterrompidaSemNome : Msg::ComandoInterrompidoSemNome,
                   {DescricaoDaFalha(falha)});
        else
            Mostra(id, {std::string(oque), DescricaoDaFalha(falha)});
        return;
    } catch (...) {
        semMemoria = true;
    }
    try {
        const bool leitura = id == Msg::LeituraInterrompida;
        const Msg curta = leitura ? Msg::LeituraInterrompidaSemMemoria : Msg::ComandoInterrompidoSemMemoria;
        if (semMemoria)
            Dialogo().MensagemCatalogo(static_cast<int>(curta), leitura ? TextoLeituraSemMemoria : TextoSemMemoria,
                                       Botoes::Ok, Icone::Critico, TituloSemMemoria);
    } catch (...) {
        // Not even the box can be shown: the flags above still guard the file.
    }
}

} // namespace

void NadaAlteradoAinda() noexcept { podeTerMudado = false; }

void DocumentoPodeMudar() noexcept { podeTerMudado = true; }

MarcaDoGuarda::MarcaDoGuarda() noexcept : anterior_(podeTerMudado) { podeTerMudado = true; }

MarcaDoGuarda::~MarcaDoGuarda() { podeTerMudado = anterior_; }

void MarcaRedeIncerta() noexcept
{
    RedeAlterada = -1;
    RedeIncerta = true;
    try {
        // "Salva" asks for the file even for a network never saved or a results file.
        AtualizaMenus();
    } catch (...) {
    }
}

void TrataFalhaDoComando(std::string_view oque, const std::exception* falha) noexcept
{
    const bool semMemoria = dynamic_cast<const std::bad_alloc*>(falha) != nullptr;
    if (semMemoria) LiberaReserva();
    if (!podeTerMudado) {
        // Nothing of the document or the gesture was touched: all stays as it was, flags included.
        MostraMensagem(Msg::LeituraInterrompida, oque, falha, semMemoria);
        RefazReserva();
        return;
    }
    EncerraGesto();
    MarcaRedeIncerta();
    MostraMensagem(Msg::ComandoInterrompido, oque, falha, semMemoria);
    try {
        // The plan shows the tables as they are now.
        SolicitaRedesenho(2);
    } catch (...) {
    }
    RefazReserva();
}

void ComunicaLeituraInterrompida(std::string_view caminho, const std::exception* falha) noexcept
{
    const bool semMemoria = dynamic_cast<const std::bad_alloc*>(falha) != nullptr;
    if (semMemoria) LiberaReserva();
    MostraMensagem(Msg::LeituraInterrompida, caminho, falha, semMemoria);
    RefazReserva();
}

void ComunicaFalhaFatal(const std::exception* falha) noexcept
{
    if (dynamic_cast<const std::bad_alloc*>(falha)) LiberaReserva();
    try {
        Mostra(Msg::ProgramaEncerradoPorErro, {DescricaoDaFalha(falha)});
    } catch (...) {
        // Not even the box can be shown: the program ends all the same.
    }
}
