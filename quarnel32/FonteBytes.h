#pragma once
// Sequential, bounds-checked access to a file's bytes through one large
// window: a few big reads per file, no allocation per value.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a reader's bytes come from: a file by its path, or bytes already in
// memory (tests and fuzzing), shared by every reading of the same origin.
struct OrigemBytes {
    std::string caminho;
    std::shared_ptr<const std::string> memoria;  // set: read from here, not from the path
};

class FonteBytes {
public:
    FonteBytes() = default;
    ~FonteBytes();
    FonteBytes(const FonteBytes&) = delete;
    FonteBytes& operator=(const FonteBytes&) = delete;

    // Opens the origin and places the cursor at byte `inicio`. False when it cannot be read.
    bool Abre(const OrigemBytes& origem, int64_t inicio = 0);
    void Fecha();

    // At least n bytes after the cursor (false: the file ends before, or a read failed).
    bool Garante(size_t n);
    // Bytes from the cursor up to (not including) the first `delimitador`; the
    // cursor is not moved. False when the file ends first (resto then holds what is left).
    bool AteDelimitador(char delimitador, std::string_view& resto);
    const char* Cursor() const { return base_ + pos_; }
    size_t Disponivel() const { return fim_ - pos_; }
    void Avanca(size_t n) { pos_ += n; }
    // File offset of the cursor.
    int64_t Posicao() const { return inicioJanela_ + static_cast<int64_t>(pos_); }
    int64_t Tamanho() const { return tamanho_; }
    bool FimDoArquivo() const { return pos_ == fim_ && lidoAteOFim_; }
    bool FalhaLeitura() const { return falha_; }

private:
    bool Carrega();
    bool AbreMemoria(std::shared_ptr<const std::string> memoria, int64_t inicio);

    int fd_ = -1;
    std::vector<char> dados_;
    std::shared_ptr<const std::string> memoria_;
    const char* base_ = nullptr;  // dados_ or the bytes in memory
    size_t pos_ = 0;
    size_t fim_ = 0;
    int64_t inicioJanela_ = 0;
    int64_t tamanho_ = 0;
    bool lidoAteOFim_ = false;
    bool falha_ = false;
};
