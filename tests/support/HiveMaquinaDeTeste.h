#pragma once
// The machine hive a started program reads, written for a test: `dados` as
// the installation, data and IDF folders, and a fixed installation key.

#include "base/GlobaisApp.h"
#include "platform/Registro.h"

#include <string>

// False when the hive cannot be written.
inline bool GravaHiveMaquinaDeTeste(const std::string& dados)
{
    HiveRegistro hive(CaminhoHive(RaizRegistro::Maquina));
    for (const char* chave : {"DriveInst", "RotaDados", "RotaIDF"}) hive.GravaValor(ChaveRegistro, chave, dados);
    hive.GravaValor(ChaveRegistro, "InstKey", "TESTE");
    return hive.Salva();
}
