#pragma once
// Fixed-length texts of the network records and the keys by which ids and
// names are compared: upper-cased through the Windows-1252 case table (never
// the locale) with surrounding blanks dropped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// The text cut or blank-padded to `largura` characters, exactly as it reads
// back from a file field of that width.
std::string TextoCampo(std::string_view utf8, std::size_t largura);

// Windows-1252 bytes upper-cased: a-z, à-þ except ÷, š œ ž ÿ.
std::string MaiusculasWin1252(std::string_view bytes);
// Key of an id or name: Windows-1252 bytes, surrounding blanks dropped, upper-cased.
std::string ChaveNome(std::string_view utf8);

// Counts every change of an indexed text (ids and names that the network's
// lookups index): every assignment and every construction in place, so a
// record made anew where another was counts too.
inline uint64_t GeracaoTextosIndexados = 0;

// Where the last changes happened: the text whose change made count g is at
// [g % TamanhoRegistroTextos]. An index at most that many changes behind
// catches up with those texts alone; one further behind rebuilds.
inline constexpr std::size_t TamanhoRegistroTextos = 4096;
inline std::array<const void*, TamanhoRegistroTextos> RegistroTextosMudados{};

// A record text that the name indexes follow. Reads like a std::string; every
// assignment counts as a change, so no edit can leave an index stale.
class TextoIndexado {
public:
    TextoIndexado() { Registra(); }
    TextoIndexado(std::string valor) : valor_(std::move(valor)) { Registra(); }
    TextoIndexado(const char* valor) : valor_(valor) { Registra(); }
    TextoIndexado(const TextoIndexado& outro) : valor_(outro.valor_) { Registra(); }
    TextoIndexado(TextoIndexado&& outro) noexcept : valor_(std::move(outro.valor_)) { Registra(); }
    TextoIndexado& operator=(const TextoIndexado& outro) { return Muda(outro.valor_); }
    TextoIndexado& operator=(TextoIndexado&& outro) noexcept { return Muda(std::move(outro.valor_)); }
    TextoIndexado& operator=(std::string valor) { return Muda(std::move(valor)); }
    TextoIndexado& operator=(const char* valor) { return Muda(std::string(valor)); }

    const std::string& str() const { return valor_; }
    operator const std::string&() const { return valor_; }
    operator std::string_view() const { return valor_; }
    std::size_t size() const { return valor_.size(); }
    bool empty() const { return valor_.empty(); }
    const char* c_str() const { return valor_.c_str(); }
    const char* data() const { return valor_.data(); }
    char operator[](std::size_t i) const { return valor_[i]; }
    std::string substr(std::size_t pos, std::size_t n = std::string::npos) const { return valor_.substr(pos, n); }
    auto begin() const { return valor_.begin(); }
    auto end() const { return valor_.end(); }

    friend bool operator==(const TextoIndexado& a, const TextoIndexado& b) { return a.valor_ == b.valor_; }
    friend bool operator==(const TextoIndexado& a, const std::string& b) { return a.valor_ == b; }
    friend bool operator==(const TextoIndexado& a, std::string_view b) { return a.valor_ == b; }
    friend bool operator==(const TextoIndexado& a, const char* b) { return a.valor_ == b; }
    friend std::string operator+(const std::string& a, const TextoIndexado& b) { return a + b.valor_; }
    friend std::string operator+(const char* a, const TextoIndexado& b) { return a + b.valor_; }
    friend std::string operator+(const TextoIndexado& a, const std::string& b) { return a.valor_ + b; }
    friend std::string operator+(const TextoIndexado& a, const char* b) { return a.valor_ + b; }
    friend std::ostream& operator<<(std::ostream& s, const TextoIndexado& t) { return s << t.valor_; }

private:
    TextoIndexado& Muda(std::string valor)
    {
        valor_ = std::move(valor);
        Registra();
        return *this;
    }
    void Registra() const
    {
        ++GeracaoTextosIndexados;
        RegistroTextosMudados[GeracaoTextosIndexados % TamanhoRegistroTextos] = this;
    }
    std::string valor_;
};
