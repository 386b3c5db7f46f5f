#pragma once
// Items of an old text network file, read in the sequential-input style the
// format was written in: whole lines, numbers that end at a blank or at the
// end of a line, and text items that run to the end of their line (a label is
// a text item thrown away, so whatever follows it starts on the next line).
// Every failure throws TipoErroTextoAntigo naming the line at fault.

#include "model/RedeTextoAntiga.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TipoLeitorItensTexto {
public:
    // The file's bytes, "," already turned into "."; CR LF, CR or LF end a line.
    explicit TipoLeitorItensTexto(std::string bytes);

    // The next whole line, as bytes.
    std::string LeLinha();
    // A text item (Windows-1252 bytes): leading blanks skipped, to the end of
    // its line or between double quotes, trailing blanks dropped.
    std::string LeTexto();
    void PulaRotulo() { LeTexto(); }
    void PulaRotulos(int quantos);
    double LeDouble();
    // A number stored in single precision.
    float LeSingle();
    // A 16-bit integer: rounded half to even, refused out of range.
    int16_t LeInteiro();

    // 1-based line of the item read last.
    int Linha() const { return linhaItem_; }
    [[noreturn]] void Falha(int numero, const std::string& descricao) const;

private:
    std::string LeToken();
    bool NoFim() const { return linha_ >= linhas_.size(); }
    std::string_view Atual() const { return linhas_[linha_]; }
    void ProximaLinha() { ++linha_; coluna_ = 0; }
    [[noreturn]] void FalhaFimDoArquivo() const;

    std::string bytes_;
    std::vector<std::string_view> linhas_;
    std::size_t linha_ = 0;   // 0-based line of the read position
    std::size_t coluna_ = 0;  // byte within that line
    int linhaItem_ = 0;
};

// Error numbers of the reading's failures (overflow, index, division, type,
// missing file), shown in the message frame with the description.
inline constexpr int ErroEstouro = 6;
inline constexpr int ErroIndiceForaDosLimites = 9;
inline constexpr int ErroDivisaoPorZero = 11;
inline constexpr int ErroTipoIncompativel = 13;
inline constexpr int ErroArquivoNaoEncontrado = 53;
inline constexpr int ErroFimDoArquivo = 62;
