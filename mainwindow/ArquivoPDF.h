#pragma once
// The PDF file the print dialog proposes: the document's name with ".pdf"
// beside its file, or in the folder of the last PDF printed in this session.

#include <string>

// The folder of the last PDF chosen in the print dialog this session; empty
// before the first.
inline std::string PastaUltimoPDF;

// `documento` is the network's (or results') file, empty for a network never
// saved, which is named "Rede" in the data folder `pastaDados`. A folder
// `pastaUsada` takes the place of the document's.
std::string ArquivoPDFProposto(const std::string& documento, const std::string& pastaDados,
                               const std::string& pastaUsada);

// The proposal for the document on show (the network's file, or the results
// file read in its place).
std::string ArquivoPDFDaRede();

// Remembers the folder of a PDF chosen in the print dialog.
void LembraPastaDoPDF(const std::string& arquivoPDF);
