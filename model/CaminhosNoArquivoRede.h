#pragma once
// The paths a network file names (the background picture and the three
// drawings) as the file can hold them: 255 bytes of Windows-1252. A longer
// path, or one with characters the code page lacks, would come back cut or
// changed and the file would be lost; a file in the network file's own folder
// is then stored by its bare name, which the reopening looks for beside the
// network file, and any other is stored as it is, with a warning.

#include "base/Mensagens.h"
#include "model/FormatoRede.h"

#include <string>
#include <vector>

struct CaminhoArmazenado {
    std::string Caminho;   // what the file stores
    bool Cabe = true;      // false: stored as is, it will not be found again
};

// One path for the network file at `arquivoRede`.
CaminhoArmazenado CaminhoParaArquivoRede(const std::string& caminho, const std::string& arquivoRede);

// A path the file cannot hold whole, with the warning that names it.
struct CaminhoQueNaoCabe {
    Msg Aviso;
    std::string Caminho;
};

// Every path `rede` names, made what the file at `arquivoRede` can hold; those
// that cannot be held, in file order, to be told once the file is written.
std::vector<CaminhoQueNaoCabe> AjustaCaminhosParaArquivoRede(TipoConteudoRede& rede, const std::string& arquivoRede);
