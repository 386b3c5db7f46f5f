#pragma once
// Settings store: two hives in files, "machine" (written by the
// installation, read-only to the program) and "user" (written at exit). Each
// hive holds named string values under key paths; values are kept byte for
// byte (blanks, commas, ';', '\', any byte).
//
// File format, one entry a line (LF written; CR LF and CR read too):
//   [KEY\PATH]
//   Name=value
// where '\' in a value is written "\\", a line feed "\n", a carriage return
// "\r" and a NUL "\0". Key paths compare ignoring case.

#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class RaizRegistro { Maquina, Usuario };

// Where the hives live. DROX2002_REGISTRO names a folder holding both hives
// (tests); otherwise the machine hive is beside the program and the user hive
// under $XDG_CONFIG_HOME/drox2002/.
std::string CaminhoHive(RaizRegistro raiz);
inline constexpr const char* NomeHiveMaquina = "drox2002-maquina.reg";
inline constexpr const char* NomeHiveUsuario = "drox2002-usuario.reg";

class HiveRegistro {
public:
    explicit HiveRegistro(std::string caminho);

    // Reads the file; a missing file is an empty hive. False when the file
    // exists but cannot be read.
    bool Carrega();
    // The same from the file's bytes (lines end in LF, CR LF or CR).
    void CarregaTexto(std::string_view texto);
    // Writes the file atomically (temporary file, then rename).
    bool Salva() const;
    // The file's bytes as Salva writes them.
    std::string Texto() const;

    bool ExisteChave(const std::string& chave) const;
    void CriaChave(const std::string& chave);
    std::optional<std::string> LeValor(const std::string& chave, const std::string& nome) const;
    // Creates the key when needed.
    void GravaValor(const std::string& chave, const std::string& nome, const std::string& valor);

    const std::string& Caminho() const { return caminho_; }

private:
    static std::string ChaveNormalizada(const std::string& chave);
    std::string caminho_;
    // normalised key -> (key as first written, values by name)
    struct Chave {
        std::string nome;
        std::map<std::string, std::string> valores;
    };
    std::map<std::string, Chave> chaves_;
};

// Exposed for tests of the file format.
std::string EscapaValorRegistro(const std::string& valor);
std::optional<std::string> DesescapaValorRegistro(const std::string& texto);
