#pragma once
// Switching menu entries and the toolbar buttons that mirror them, by the
// menu control's name: an entry and its button are only ever switched together.

#include "base/NomesMenus.h"

#include <string>
#include <string_view>

// Upper-cases `nome` (in the caller's variable) and switches the entries and
// buttons of the first key equal to it; a name that is no key does nothing.
void HabilitaMenu(std::string& nome, bool ligado);
// The program's calls: an entry by its typed id.
void HabilitaMenu(Menu menu, bool ligado);

// True when `nome`, upper-cased, is a key of HabilitaMenu.
bool ChaveMenuConhecida(std::string_view nome);

