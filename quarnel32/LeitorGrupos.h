#pragma once
// Reads a DXF file, ASCII or binary, as a stream of group code / value pairs.
// Every read is bounds-checked: a value that runs past the end of the file, a
// line that is not a number where one is wanted, or an unknown binary code is
// a read error that names its line (ASCII) or byte offset (binary).
// Comment groups (999) are passed over wherever they appear.

#include "quarnel32/FonteBytes.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class TipoValorDXF : uint8_t { Texto, Real, Inteiro, Pedaco };

// One group as read. The text view stays valid until the next read.
struct GrupoDXF {
    int32_t codigo = 0;
    TipoValorDXF tipo = TipoValorDXF::Texto;  // ASCII values are always Texto
    std::string_view texto;                   // text, line, or binary chunk bytes
    double real = 0;
    int64_t inteiro = 0;
};

// Byte offset where the group/value data of a binary DXF begins.
inline constexpr int64_t kInicioDadosBinario = 22;

class LeitorGrupos {
public:
    // Told the bytes consumed after a value; returns the byte count below which
    // it has nothing to publish, so that most values cost one comparison.
    using FuncaoProgresso = int64_t (*)(void* ctx, int64_t bytesLidos, int64_t tamanho);

    // Binary files start at kInicioDadosBinario; codigosDoisBytes chooses the code width there.
    bool Abre(const OrigemBytes& origem, bool binario, bool codigosDoisBytes);
    void DefineProgresso(FuncaoProgresso funcao, void* ctx);
    // Text values of a file that stores UTF-8 come out as Windows-1252 bytes,
    // like those of older files (a value that is not UTF-8 keeps its bytes).
    void DefineTextosUtf8(bool utf8) { utf8_ = utf8; }

    // Next group. False at the end of the file (Erro() false) or on a read error (Erro() true).
    bool Proximo(GrupoDXF& g);

    // Values as numbers; a value that is not one records a read error and returns false.
    bool Real(const GrupoDXF& g, double& valor);
    bool Inteiro(const GrupoDXF& g, int32_t& valor);
    // Text of a text value; empty for numbers and chunks of binary files.
    static std::string_view Texto(const GrupoDXF& g)
    {
        return g.tipo == TipoValorDXF::Texto ? g.texto : std::string_view();
    }

    bool Erro() const { return !mensagemErro_.empty(); }
    const std::string& MensagemErro() const { return mensagemErro_; }
    // Marks a read error at the current place (damaged structure found by a caller).
    void Falha(const std::string& motivo);
    int64_t BytesLidos() const { return fonte_.Posicao(); }
    int64_t Tamanho() const { return fonte_.Tamanho(); }

private:
    bool ProximoAscii(GrupoDXF& g);
    bool ProximoAsciiRapido(GrupoDXF& g);
    bool ProximoBinario(GrupoDXF& g);
    bool LeLinha(std::string_view& linha, bool& fim);
    bool LeCodigoBinario(int32_t& codigo, bool& fim);
    bool LeValorBinario(GrupoDXF& g);
    void PublicaProgresso();

    FonteBytes fonte_;
    bool binario_ = false;
    bool codigosDoisBytes_ = false;
    char fimDeLinha_ = '\n';
    int64_t linha_ = 0;          // lines consumed (ASCII)
    int64_t inicioValor_ = 0;    // byte offset of the value being read (binary)
    std::string mensagemErro_;
    std::string copia_;          // scratch for reals written with ','
    bool utf8_ = false;
    std::string convertido_;     // the last text value in Windows-1252
    FuncaoProgresso progresso_ = nullptr;
    void* ctxProgresso_ = nullptr;
    int64_t proximoAviso_ = 0;
};

// Text of an ASCII value as a number, the way DXF files write them: blanks
// around it allowed, ',' taken as '.', no locale involved.
bool ConverteRealDXF(std::string_view texto, double& valor, std::string& copia);
// Integer of an ASCII value: blanks before it, optional sign, decimal digits,
// or hexadecimal after "$" or "0x", nothing after; must fit in 32 bits.
bool ConverteInteiroDXF(std::string_view texto, int32_t& valor);
