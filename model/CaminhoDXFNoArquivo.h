#pragma once
// The path of a drawing as the network file can hold it: 255 bytes of
// Windows-1252. A longer path, or one with characters the code page lacks,
// would come back cut or changed and the drawing would be lost; a drawing in
// the network file's own folder is then stored by its bare name, which the
// reopening looks for beside the network file.

#include <string>

struct CaminhoDXFArmazenado {
    std::string Caminho;   // what the file stores
    bool Cabe = true;      // false: stored as is, it will not be found again
};

CaminhoDXFArmazenado CaminhoDXFParaArquivoRede(const std::string& caminho, const std::string& arquivoRede);
