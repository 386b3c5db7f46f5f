#pragma once
// Where a drawing a network file names is found now: the path as stored,
// then the same name in any letter case in its folder, then, for a bare name,
// the data folder and the network file's folder, and for a Windows path ("C:\...\x.dxf"), its file name
// beside the network file.

#include <string>

// The path of an existing file for `armazenado`, or empty when none is found.
// `pastaRede` is the folder of the network file ("" when it has none).
std::string ProcuraArquivoDXF(const std::string& armazenado, const std::string& pastaDados,
                              const std::string& pastaRede);
