#pragma once
// Folders the program finds for itself.

#include <string>

// Folder of the running program (where its library and machine hive lie), no trailing '/'.
std::string PastaDoPrograma();
// Per-user folder, the fallback for the data folder: $XDG_DATA_HOME/drox2002,
// created on demand, no trailing '/'.
std::string PastaUsuario();
// $XDG_CONFIG_HOME/drox2002, not created here, no trailing '/'.
std::string PastaConfiguracaoUsuario();
// Expands a leading "~/" (or a lone "~") to the home folder.
std::string ExpandeHome(const std::string& caminho);
