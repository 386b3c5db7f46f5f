#pragma once
// Operations on the network tables: emptying the network, clearing records,
// unique ids, lookups by name and the reach-between-nodes test.

#include "base/GlobaisRede.h"

#include <cstdint>
#include <string>
#include <string_view>

// Kinds of element for ids and lookups.
inline constexpr int16_t ElementoNo = 0;
inline constexpr int16_t ElementoTrecho = 1;
inline constexpr int16_t ElementoRio = 2;

// Empties the network: general data to defaults, node, reach, river, vertex
// and edge tables each one blank element with count 0, polygon count 0, no
// marked reach, rivers working mode.
void ZeraRede();

// Clears one node record (numbers 0, texts blank).
void LimpaNo(TipoNo& no);
// Clears reach `indice` of Bacias (numbers 0, rain percentage 100, texts blank).
void LimpaBacia(int16_t indice);

// A unique id (6 characters, blank-padded) for the element just counted in
// NumNos, NumBacias or NumRios: "N" + number, "R" + number or the number
// alone, normally the count, else the next free number above it. Ids compare
// ignoring case and surrounding blanks.
std::string GeraNomeUnico(int16_t tipo);

// Index of the first node whose NomeNo (kind 0), or reach whose IdBacia
// (kind 1), equals `nome` ignoring case and surrounding blanks; 0 when none
// or for another kind.
int16_t ProcuraElementoPorNome(std::string_view nome, int16_t tipo);

// Index of the first river record whose NomeRio is exactly `nome` (6
// characters, blanks and case significant), over the whole river table. When
// none matches it says so in a message box and returns 0.
int16_t IndiceDoRio(std::string_view nome);

// True when a reach joins nodes a and b, in either direction.
bool ExisteTrechoEntreNos(int16_t a, int16_t b);

// Before an element is appended to a table holding `contagemAntes`: grows the
// table by 20 when that count is a multiple of 20 (and always far enough for
// the new element). False, and nothing changes, when the count is already
// the largest a 16-bit count can hold.
template <typename T>
bool AbreEspacoNaTabela(TabelaUm<T>& tabela, int16_t contagemAntes)
{
    if (contagemAntes < 0 || contagemAntes >= INT16_MAX) return false;
    const int novo = contagemAntes + 1;
    if (contagemAntes % TabelaUm<T>::Passo == 0 && tabela.Tamanho() < contagemAntes + TabelaUm<T>::Passo)
        tabela.Redimensiona(contagemAntes + TabelaUm<T>::Passo);
    tabela.GaranteIndice(novo);
    return true;
}
