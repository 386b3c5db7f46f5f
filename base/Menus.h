#pragma once
// Switching menu entries and the toolbar buttons that mirror them, by the
// menu control's name, and saving the toolbar around a command that freezes it.

#include <string>
#include <string_view>

// Upper-cases `nome` (in the caller's variable) and switches the entries and
// buttons of the first key equal to it; a name that is no key does nothing.
void HabilitaMenu(std::string& nome, bool ligado);
void HabilitaMenu(std::string_view nome, bool ligado);
inline void HabilitaMenu(const char* nome, bool ligado) { HabilitaMenu(std::string_view(nome), ligado); }

// True when `nome`, upper-cased, is a key of HabilitaMenu.
bool ChaveMenuConhecida(std::string_view nome);
// Called with each name HabilitaMenu does not know (a log in debug runs, a check in tests).
inline void (*GanchoMenuDesconhecido)(std::string_view nome) = nullptr;

// The enabled state of the 27 toolbar buttons, into and out of `EstadoBotoes`.
void GuardaEstadoBotoes();
void RestauraEstadoBotoes();
