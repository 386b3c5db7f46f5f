#pragma once
// Texts of drawings that store UTF-8 (AutoCAD 2007 and later), handed over in
// the Windows-1252 bytes every text record carries.

#include <string>
#include <string_view>

// The Windows-1252 bytes of a UTF-8 text into `saida`; a character the code
// page lacks becomes '?'. False, with `saida` undefined, when the text is not
// well-formed UTF-8 (the caller then keeps its bytes as they are).
bool Utf8ParaWin1252(std::string_view utf8, std::string& saida);

// Whether the text holds a byte above 127 (only those need converting).
bool TemByteAlto(std::string_view texto);
