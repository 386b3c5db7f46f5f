#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& Caminho() const { return caminho_; }
    // Path of a file inside the folder.
    std::string Arquivo(const std::string& nome) const { return (caminho_ / nome).string(); }
    // The folder with a trailing '/', as the program keeps its folders.
    std::string ComBarra() const { return caminho_.string() + "/"; }

private:
    std::filesystem::path caminho_;
};

// Whole file as bytes; empty when it cannot be read.
std::string LeArquivoInteiro(const std::string& caminho);
void GravaArquivoInteiro(const std::string& caminho, const std::string& bytes);

// While it lives, no file this process writes can grow past `bytes`: a write
// beyond fails with EFBIG, as a full disk would fail it.
class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(unsigned long bytes);
    ~LimiteTamanhoArquivo();
    LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
    LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;

private:
    unsigned long anterior_;
    void (*sinalAnterior_)(int);
};
