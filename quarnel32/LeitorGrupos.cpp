/*
 * Reads DXF groups (a code and its value) from ASCII or binary files and converts value texts to
 * numbers. Abre chooses the mode and, for ASCII, the line end. Proximo then returns one group per
 * call: ordinary ASCII pairs take a fast path inside the buffer window, other ASCII input is read
 * line by line, and binary values are decoded using a table of widths per code. Proximo also skips
 * comment groups (999), reports progress and may convert UTF-8 texts. The first error is kept in
 * mensagemErro_ and stops every later read; Real and Inteiro turn a group's value into a number.
 */
#include "quarnel32/LeitorGrupos.h"

#include "quarnel32/CodigoPagina.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Value width of each group code in a binary file: the public DXF reference's
// types. 280-289 are listed as one byte, the width files with one-byte codes
// (R12 and before) use; files with two-byte codes write them in two bytes.
enum class LarguraBinaria : uint8_t { Desconhecida, Texto, Real, Int8, Int16, Int32, Int64, Booleano, Pedaco };

constexpr int kMaiorCodigo = 1071;

// Later ranges overwrite earlier ones: 310-319 become chunks inside the text range 300-369, and
// 1004 a chunk inside 999-1009. Codes never set stay Desconhecida, the first enumerator, and
// LeValorBinario rejects them.
constexpr std::array<LarguraBinaria, kMaiorCodigo + 1> MontaTabelaLarguras()
{
    std::array<LarguraBinaria, kMaiorCodigo + 1> t{};
    auto faixa = [&t](int de, int ate, LarguraBinaria l) {
        for (int c = de; c <= ate; ++c) t[static_cast<size_t>(c)] = l;
    };
    using L = LarguraBinaria;
    faixa(0, 9, L::Texto);
    faixa(10, 59, L::Real);
    faixa(60, 79, L::Int16);
    faixa(90, 99, L::Int32);
    faixa(100, 109, L::Texto);
    faixa(110, 149, L::Real);
    faixa(160, 169, L::Int64);
    faixa(170, 179, L::Int16);
    faixa(210, 239, L::Real);
    faixa(270, 279, L::Int16);
    faixa(280, 289, L::Int8);
    faixa(290, 299, L::Booleano);
    faixa(300, 369, L::Texto);
    faixa(310, 319, L::Pedaco);
    faixa(370, 389, L::Int16);
    faixa(390, 399, L::Texto);
    faixa(400, 409, L::Int16);
    faixa(410, 419, L::Texto);
    faixa(420, 429, L::Int32);
    faixa(430, 439, L::Texto);
    faixa(440, 459, L::Int32);
    faixa(460, 469, L::Real);
    faixa(470, 481, L::Texto);
    faixa(999, 1009, L::Texto);
    faixa(1004, 1004, L::Pedaco);
    faixa(1010, 1059, L::Real);
    faixa(1060, 1070, L::Int16);
    faixa(1071, 1071, L::Int32);
    return t;
}

constexpr auto kLarguras = MontaTabelaLarguras();

LarguraBinaria LarguraDoCodigo(int32_t codigo, bool codigosDoisBytes)
{
    if (codigo < 0 || codigo > kMaiorCodigo) return LarguraBinaria::Desconhecida;
    const LarguraBinaria l = kLarguras[static_cast<size_t>(codigo)];
    // Example: code 280 has a one-byte value in a file with one-byte codes and a two-byte value in
    // a file with two-byte codes.
    return l == LarguraBinaria::Int8 && codigosDoisBytes ? LarguraBinaria::Int16 : l;
}

template <typename T>
T LeLittleEndian(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);  // the platforms we build for are little-endian
    return v;
}

bool EhBranco(char c) { return c == ' ' || c == '\t'; }

std::string_view SemBrancosAoRedor(std::string_view s)
{
    while (!s.empty() && EhBranco(s.front())) s.remove_prefix(1);
    while (!s.empty() && EhBranco(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

namespace {

// Every power of ten up to 1e22 is an exact double, which the quick division relies on.
constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common plain form ([-]digits[.digits], blanks around): when the digits
// fit in 53 bits and there are at most 22 decimals, one division of two exact
// doubles gives the correctly rounded value, the same as the full parser.
// False sends every other text to it.
bool RealSimples(std::string_view texto, double& valor)
{
    const char* p = texto.data();
    const char* fim = p + texto.size();
    while (p < fim && EhBranco(*p)) ++p;
    bool negativo = false;
    if (p < fim && (*p == '-' || *p == '+')) negativo = *p++ == '-';
    uint64_t mantissa = 0;
    int digitos = 0, decimais = 0;
    // The unsigned subtraction makes any byte below '0' end the digits as well.
    for (; p < fim && static_cast<unsigned>(*p - '0') < 10; ++p, ++digitos) mantissa = mantissa * 10 + (*p - '0');
    if (p < fim && *p == '.') {
        for (++p; p < fim && static_cast<unsigned>(*p - '0') < 10; ++p, ++digitos, ++decimais)
            mantissa = mantissa * 10 + (*p - '0');
    }
    while (p < fim && EhBranco(*p)) ++p;
    // Example: "1234.5" gives mantissa 12345 with 1 decimal, and 12345 / 10 = 1234.5. "1e5", "1,5"
    // and texts of 20 digits return false; the 19-digit limit keeps the mantissa within 64 bits.
    if (p != fim || digitos == 0 || digitos > 19 || mantissa > (uint64_t{1} << 53) || decimais > 22) return false;
    const double v = static_cast<double>(mantissa) / kPotencias10[decimais];
    valor = negativo ? -v : v;
    return true;
}

// Small decimal integers (group codes above all) without the general path.
bool InteiroSimples(std::string_view texto, int32_t& valor)
{
    const char* p = texto.data();
    const char* fim = p + texto.size();
    while (p < fim && EhBranco(*p)) ++p;
    bool negativo = false;
    if (p < fim && (*p == '-' || *p == '+')) negativo = *p++ == '-';
    int64_t v = 0;
    int digitos = 0;
    // At most 10 digits are taken, which fits in int64. An 11th digit stops the loop with p short
    // of fim, so the text goes to the general path.
    for (; p < fim && static_cast<unsigned>(*p - '0') < 10 && digitos < 10; ++p, ++digitos) v = v * 10 + (*p - '0');
    if (p != fim || digitos == 0) return false;
    if (negativo) v = -v;
    // Example: " -42" gives -42, while "3000000000" fails both here and in ConverteInteiroDXF.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    valor = static_cast<int32_t>(v);
    return true;
}

} // namespace

bool ConverteRealDXF(std::string_view texto, double& valor, std::string& copia)
{
    if (RealSimples(texto, valor)) return true;
    std::string_view s = SemBrancosAoRedor(texto);
    // A decimal comma becomes a point in the copy the caller supplies. s then points into copia,
    // so copia must not change until the parse ends.
    if (s.find(',') != std::string_view::npos) {
        copia.assign(s);
        for (char& c : copia)
            if (c == ',') c = '.';
        s = copia;
    }
    // from_chars accepts no leading '+', so one is removed here; "+-5" and "++5" are rejected.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    if (s.empty() || s.front() == '+') return false;
    double v = 0;
    const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Infinity, NaN, overflow and trailing text all fail.
    if (erro != std::errc() || fim != s.data() + s.size() || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool ConverteInteiroDXF(std::string_view texto, int32_t& valor)
{
    if (InteiroSimples(texto, valor)) return true;
    std::string_view s = texto;
    while (!s.empty() && EhBranco(s.front())) s.remove_prefix(1);
    bool negativo = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    // "$1F" and "0x1F" both read as hex 31; the "0x" form needs at least one digit after it.
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // A second sign is refused, since from_chars would otherwise accept a '-' for a signed type.
    if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    int64_t v = 0;
    const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (erro != std::errc() || fim != s.data() + s.size()) return false;
    // The value is negated in int64 before the range check, so "-2147483648" is accepted.
    if (negativo) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    valor = static_cast<int32_t>(v);
    return true;
}

bool LeitorGrupos::Abre(const OrigemBytes& origem, bool binario, bool codigosDoisBytes)
{
    mensagemErro_.clear();
    binario_ = binario;
    codigosDoisBytes_ = codigosDoisBytes;
    linha_ = 0;
    proximoAviso_ = 0;
    // Binary files are read from kInicioDadosBinario, past their header.
    if (!fonte_.Abre(origem, binario ? kInicioDadosBinario : 0)) {
        mensagemErro_ = "não foi possível ler o arquivo";
        return false;
    }
    if (!binario) {
        // A file whose first line break is a lone CR uses CR line ends.
        fonte_.Garante(static_cast<size_t>(std::min<int64_t>(fonte_.Tamanho(), 4096)));
        const std::string_view inicio(fonte_.Cursor(), fonte_.Disponivel());
        // Example: "0\rSECTION" gives '\r', while "0\r\nSECTION" gives '\n', in which case LeLinha
        // strips each line's trailing CR.
        const size_t quebra = inicio.find_first_of("\r\n");
        fimDeLinha_ = (quebra != std::string_view::npos && inicio[quebra] == '\r' && quebra + 1 < inicio.size() &&
                       inicio[quebra + 1] != '\n')
                          ? '\r'
                          : '\n';
    }
    return true;
}

void LeitorGrupos::DefineProgresso(FuncaoProgresso funcao, void* ctx)
{
    progresso_ = funcao;
    ctxProgresso_ = ctx;
    proximoAviso_ = 0;
}

void LeitorGrupos::Falha(const std::string& motivo)
{
    // Only the first failure is kept, and once one is set Proximo returns false.
    if (Erro()) return;
    // Binary errors name the byte where the failing code or value began; ASCII errors name the
    // count of lines read.
    if (binario_)
        mensagemErro_ = "byte " + std::to_string(inicioValor_) + ": " + motivo;
    else
        mensagemErro_ = "linha " + std::to_string(linha_) + ": " + motivo;
}

void LeitorGrupos::PublicaProgresso()
{
    // The callback receives the position and the size, and returns the position at which it should
    // next be called.
    proximoAviso_ = progresso_(ctxProgresso_, fonte_.Posicao(), fonte_.Tamanho());
}

bool LeitorGrupos::Proximo(GrupoDXF& g)
{
    if (Erro()) return false;
    for (;;) {
        const bool ok = binario_ ? ProximoBinario(g) : ProximoAscii(g);
        if (!ok) return false;
        if (progresso_ && fonte_.Posicao() >= proximoAviso_) PublicaProgresso();
        if (g.codigo == 999) continue;
        // Only text values holding a high byte are converted, and only if the conversion succeeds;
        // g.texto then views convertido_, which the next conversion overwrites.
        if (utf8_ && g.tipo == TipoValorDXF::Texto && TemByteAlto(g.texto) && Utf8ParaWin1252(g.texto, convertido_))
            g.texto = convertido_;
        return true;
    }
}

bool LeitorGrupos::LeLinha(std::string_view& linha, bool& fim)
{
    fim = false;
    // An exhausted source with no read failure is a clean end: fim is set and no error is
    // recorded.
    if (fonte_.FimDoArquivo() || (fonte_.Disponivel() == 0 && !fonte_.Garante(1))) {
        if (fonte_.FalhaLeitura()) {
            Falha("falha na leitura do arquivo");
            return false;
        }
        fim = true;
        return false;
    }
    // A last line without a line end is still returned, and there is then no delimiter to skip.
    const bool comFim = fonte_.AteDelimitador(fimDeLinha_, linha);
    if (fonte_.FalhaLeitura()) {
        Falha("falha na leitura do arquivo");
        return false;
    }
    fonte_.Avanca(linha.size() + (comFim ? 1 : 0));
    if (fimDeLinha_ == '\n' && !linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    ++linha_;
    return true;
}

// The usual pair, "  10\n1234.5\n" with both lines inside the window, read in
// one pass with no call per byte. Anything else takes the general path.
bool LeitorGrupos::ProximoAsciiRapido(GrupoDXF& g)
{
    const char* inicio = fonte_.Cursor();
    const char* fim = inicio + fonte_.Disponivel();
    const char* p = inicio;
    while (p < fim && *p == ' ') ++p;
    bool negativo = false;
    if (p < fim && *p == '-') {
        negativo = true;
        ++p;
    }
    int32_t codigo = 0;
    int digitos = 0;
    // At most 9 digits keep the code within int32. A longer code, a blank after the code, or a
    // pair running past the window returns false before anything is consumed, so the general path
    // reads it again from the same place.
    for (; p < fim && static_cast<unsigned>(*p - '0') < 10 && digitos < 9; ++p, ++digitos)
        codigo = codigo * 10 + (*p - '0');
    if (p < fim && *p == '\r') ++p;
    if (digitos == 0 || p >= fim || *p != '\n') return false;
    const char* valor = ++p;
    while (p < fim && *p != '\n') ++p;
    if (p >= fim) return false;
    const char* fimValor = (p > valor && p[-1] == '\r') ? p - 1 : p;
    g.codigo = negativo ? -codigo : codigo;
    g.tipo = TipoValorDXF::Texto;
    g.texto = std::string_view(valor, static_cast<size_t>(fimValor - valor));
    fonte_.Avanca(static_cast<size_t>(p + 1 - inicio));
    linha_ += 2;
    return true;
}

bool LeitorGrupos::ProximoAscii(GrupoDXF& g)
{
    // The fast path looks only for '\n' line ends, so files with CR-only line ends always take the
    // general path.
    if (fimDeLinha_ == '\n' && ProximoAsciiRapido(g)) return true;
    std::string_view linha;
    bool fim = false;
    if (!LeLinha(linha, fim)) return false;
    if (!ConverteInteiroDXF(linha, g.codigo)) {
        Falha("código de grupo inválido");
        return false;
    }
    // End of file before the value line is an error, whereas end of file before the code line is a
    // clean stop.
    if (!LeLinha(g.texto, fim)) {
        if (fim) Falha("fim do arquivo no meio de um grupo");
        return false;
    }
    g.tipo = TipoValorDXF::Texto;
    return true;
}

bool LeitorGrupos::LeCodigoBinario(int32_t& codigo, bool& fim)
{
    fim = false;
    inicioValor_ = fonte_.Posicao();
    const size_t largura = codigosDoisBytes_ ? 2 : 1;
    // When too few bytes remain, none left is a clean end and some left is a cut code.
    if (!fonte_.Garante(largura)) {
        if (fonte_.FalhaLeitura()) Falha("falha na leitura do arquivo");
        else if (fonte_.Disponivel() == 0) fim = true;
        else Falha("código de grupo cortado no fim do arquivo");
        return false;
    }
    const char* p = fonte_.Cursor();
    if (largura == 2) {
        codigo = LeLittleEndian<uint16_t>(p);
        fonte_.Avanca(2);
        return true;
    }
    const auto b = static_cast<uint8_t>(p[0]);
    fonte_.Avanca(1);
    if (b != 0xFF) {
        codigo = b;
        return true;
    }
    // One-byte files escape codes of 255 and above: 0xFF, then two bytes.
    if (!fonte_.Garante(2)) {
        Falha("código de grupo cortado no fim do arquivo");
        return false;
    }
    codigo = LeLittleEndian<uint16_t>(fonte_.Cursor());
    fonte_.Avanca(2);
    return true;
}

bool LeitorGrupos::LeValorBinario(GrupoDXF& g)
{
    inicioValor_ = fonte_.Posicao();
    auto fixo = [this](size_t n) -> const char* {
        if (!fonte_.Garante(n)) {
            Falha(fonte_.FalhaLeitura() ? "falha na leitura do arquivo" : "valor cortado no fim do arquivo");
            return nullptr;
        }
        const char* p = fonte_.Cursor();
        fonte_.Avanca(n);
        return p;
    };
    const char* p = nullptr;
    switch (LarguraDoCodigo(g.codigo, codigosDoisBytes_)) {
    case LarguraBinaria::Desconhecida:
        Falha("código de grupo desconhecido " + std::to_string(g.codigo));
        return false;
    case LarguraBinaria::Texto: {
        g.tipo = TipoValorDXF::Texto;
        // The text runs up to the NUL, and the NUL is skipped as well.
        if (!fonte_.AteDelimitador('\0', g.texto)) {
            Falha(fonte_.FalhaLeitura() ? "falha na leitura do arquivo" : "texto sem fim no fim do arquivo");
            return false;
        }
        fonte_.Avanca(g.texto.size() + 1);
        return true;
    }
    case LarguraBinaria::Pedaco: {
        // A chunk is one length byte followed by that many bytes, so it holds at most 255 bytes.
        if (!(p = fixo(1))) return false;
        const size_t n = static_cast<uint8_t>(p[0]);
        if (!(p = fixo(n))) return false;
        g.tipo = TipoValorDXF::Pedaco;
        g.texto = std::string_view(p, n);
        return true;
    }
    case LarguraBinaria::Real:
        if (!(p = fixo(8))) return false;
        g.tipo = TipoValorDXF::Real;
        g.real = LeLittleEndian<double>(p);
        return true;
    case LarguraBinaria::Int8:
        if (!(p = fixo(1))) return false;
        g.tipo = TipoValorDXF::Inteiro;
        // Int8 values are read as signed and booleans as unsigned, both widened into the 64-bit
        // inteiro.
        g.inteiro = static_cast<int8_t>(p[0]);
        return true;
    case LarguraBinaria::Booleano:
        if (!(p = fixo(1))) return false;
        g.tipo = TipoValorDXF::Inteiro;
        g.inteiro = static_cast<uint8_t>(p[0]);
        return true;
    case LarguraBinaria::Int16:
        if (!(p = fixo(2))) return false;
        g.tipo = TipoValorDXF::Inteiro;
        g.inteiro = LeLittleEndian<int16_t>(p);
        return true;
    case LarguraBinaria::Int32:
        if (!(p = fixo(4))) return false;
        g.tipo = TipoValorDXF::Inteiro;
        g.inteiro = LeLittleEndian<int32_t>(p);
        return true;
    case LarguraBinaria::Int64:
        if (!(p = fixo(8))) return false;
        g.tipo = TipoValorDXF::Inteiro;
        g.inteiro = LeLittleEndian<int64_t>(p);
        return true;
    }
    return false;
}

bool LeitorGrupos::ProximoBinario(GrupoDXF& g)
{
    bool fim = false;
    // fim is not passed on, so a clean end returns false without an error; callers tell the two
    // cases apart with Erro().
    if (!LeCodigoBinario(g.codigo, fim)) return false;
    return LeValorBinario(g);
}

bool LeitorGrupos::Real(const GrupoDXF& g, double& valor)
{
    switch (g.tipo) {
    case TipoValorDXF::Texto:
        // Text in a binary file is never parsed as a number; copia_ receives the comma-corrected
        // copy.
        if (!binario_ && ConverteRealDXF(g.texto, valor, copia_)) return true;
        break;
    case TipoValorDXF::Real:
        if (std::isfinite(g.real)) {
            valor = g.real;
            return true;
        }
        break;
    case TipoValorDXF::Inteiro:
        valor = static_cast<double>(g.inteiro);
        return true;
    case TipoValorDXF::Pedaco:
        break;
    }
    Falha("número real inválido");
    return false;
}

bool LeitorGrupos::Inteiro(const GrupoDXF& g, int32_t& valor)
{
    switch (g.tipo) {
    case TipoValorDXF::Texto:
        if (!binario_ && ConverteInteiroDXF(g.texto, valor)) return true;
        break;
    case TipoValorDXF::Inteiro:
        // A 64-bit binary value outside the int32 range fails here.
        if (g.inteiro >= INT32_MIN && g.inteiro <= INT32_MAX) {
            valor = static_cast<int32_t>(g.inteiro);
            return true;
        }
        break;
    case TipoValorDXF::Real:
    case TipoValorDXF::Pedaco:
        break;
    }
    Falha("número inteiro inválido");
    return false;
}
