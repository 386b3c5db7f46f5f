#pragma once
// The program's message texts and titles, each written once. Code refers to
// them by name; a text with a variable part is built from its pieces here.

// Product name with its year: message texts and most message-box titles.
inline constexpr const char* NomeProduto = "Drox 2002";
