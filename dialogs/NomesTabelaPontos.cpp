/*
 * Handles the editor's table names. Names are blank-padded into the 8-character field, normalized
 * by trimming and cutting, filtered key by key in the names box, shown blank for the default row,
 * and compared through ChaveNome.
 */
#include "dialogs/NomesTabelaPontos.h"

#include "base/TextosRede.h"
#include "model/BancoSeries.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

namespace {

constexpr std::size_t Largura = 8;

std::string_view SemEspacosNasPontas(std::string_view t)
{
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

} // namespace

std::string NomeDeTabela(std::string_view texto) { return TextoCampo(texto, Largura); }

std::string NormalizaNome(std::string_view texto)
{
    // Trimmed first, then turned into Windows-1252, so that the cut to 8 counts one byte per
    // character rather than UTF-8 bytes.
    std::string bytes = ParaWin1252(SemEspacosNasPontas(texto));
    if (bytes.size() > Largura) bytes.resize(Largura);
    // Only the part before the first inner blank is kept.
    if (const auto branco = bytes.find(' '); branco != std::string::npos) bytes.resize(branco);
    return DeWin1252(bytes);
}

int16_t FiltraTeclaNome(int16_t& tecla)
{
    const bool letra = (tecla >= 'A' && tecla <= 'Z') || (tecla >= 'a' && tecla <= 'z');
    const bool digito = tecla >= '0' && tecla <= '9';
    // Code 8 is backspace, kept so that the box can still delete.
    if (!(letra || digito || tecla == '_' || tecla == '-' || tecla == 8)) {
        Bipe();
        tecla = 0;
    }
    return tecla;
}

std::string NomeMostrado(std::string_view nome)
{
    // The default row's name shows as an empty box.
    if (nome == NomeSeriePadrao) return {};
    return std::string(nome);
}

bool MesmoNomeTabela(std::string_view a, std::string_view b) { return ChaveNome(a) == ChaveNome(b); }
