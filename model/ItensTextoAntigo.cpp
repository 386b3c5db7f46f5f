/*
 * Reads an old text network by splitting its bytes once into line views. A read position (line,
 * column) moves through these views item by item. Each read records the 1-based line of its item
 * so Falha can name that line. Numbers go through LeToken and a strict parse, while text items and
 * whole lines always move to the next line.
 */
#include "model/ItensTextoAntigo.h"

#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t'; }

// Example: "a\r\nb\rc" gives "a", "b", "c". A final line end adds no empty line, but "a\n\nb"
// keeps the empty middle line. LeToken skips that empty line and LeTexto reads it as an empty
// text.
std::vector<std::string_view> SeparaLinhas(std::string_view texto)
{
    std::vector<std::string_view> linhas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n') continue;
        linhas.push_back(texto.substr(inicio, i - inicio));
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) linhas.push_back(texto.substr(inicio));
    return linhas;
}

std::string LinhaEmTexto(int linha) { return "linha " + std::to_string(linha); }

} // namespace

TipoLeitorItensTexto::TipoLeitorItensTexto(std::string bytes) : bytes_(std::move(bytes))
{
    // Lines are split from the member, not the argument, because the views point into bytes_.
    // bytes_ must stay unchanged while the views are used.
    linhas_ = SeparaLinhas(bytes_);
}

void TipoLeitorItensTexto::Falha(int numero, const std::string& descricao) const
{
    throw TipoErroTextoAntigo{numero, descricao, linhaItem_};
}

void TipoLeitorItensTexto::FalhaFimDoArquivo() const
{
    // The line reported is the file's last line, since no line exists past it.
    const int ultima = static_cast<int>(linhas_.size());
    throw TipoErroTextoAntigo{ErroFimDoArquivo,
                              "O arquivo termina na " + LinhaEmTexto(ultima) + " antes do fim dos dados.",
                              ultima};
}

std::string TipoLeitorItensTexto::LeLinha()
{
    if (NoFim()) FalhaFimDoArquivo();
    linhaItem_ = static_cast<int>(linha_) + 1;
    // Reading starts at the current column, so after numbers taken from the front of a line this
    // returns the rest of that line.
    std::string linha(Atual().substr(coluna_));
    ProximaLinha();
    return linha;
}

std::string TipoLeitorItensTexto::LeTexto()
{
    if (NoFim()) FalhaFimDoArquivo();
    linhaItem_ = static_cast<int>(linha_) + 1;
    std::string_view resto = Atual().substr(coluna_);
    while (!resto.empty() && EhBranco(resto.front())) resto.remove_prefix(1);
    std::string_view texto = resto;
    if (!resto.empty() && resto.front() == '"') {
        // Quoted: up to the closing quote; what follows it on the line is dropped.
        texto = resto.substr(1);
        // With no closing quote, find gives npos and the text runs to the end of the line.
        texto = texto.substr(0, texto.find('"'));
    } else {
        while (!texto.empty() && EhBranco(texto.back())) texto.remove_suffix(1);
    }
    std::string resultado(texto);
    ProximaLinha();
    return resultado;
}

void TipoLeitorItensTexto::PulaRotulos(int quantos)
{
    for (int i = 0; i < quantos; ++i) PulaRotulo();
}

std::string TipoLeitorItensTexto::LeToken()
{
    // Blanks and line ends before a number are skipped.
    for (;;) {
        if (NoFim()) FalhaFimDoArquivo();
        const std::string_view linha = Atual();
        while (coluna_ < linha.size() && EhBranco(linha[coluna_])) ++coluna_;
        if (coluna_ < linha.size()) break;
        ProximaLinha();
    }
    linhaItem_ = static_cast<int>(linha_) + 1;
    const std::string_view linha = Atual();
    const std::size_t inicio = coluna_;
    while (coluna_ < linha.size() && !EhBranco(linha[coluna_])) ++coluna_;
    std::string token(linha.substr(inicio, coluna_ - inicio));
    // A number that ends its line takes the line end with it.
    while (coluna_ < linha.size() && EhBranco(linha[coluna_])) ++coluna_;
    if (coluna_ == linha.size()) ProximaLinha();
    return token;
}

double TipoLeitorItensTexto::LeDouble()
{
    const std::string token = LeToken();
    // Only "." is accepted as the decimal point, since the constructor's bytes already have ","
    // turned into it.
    const std::optional<double> valor = LeNumeroEstrito(token, ".");
    if (!valor)
        Falha(ErroTipoIncompativel,
              "Valor numérico inválido na " + LinhaEmTexto(linhaItem_) + ": \"" + DeWin1252(token) + "\".");
    return *valor;
}

float TipoLeitorItensTexto::LeSingle()
{
    const std::optional<float> valor = ParaSingle(LeDouble());
    if (!valor) Falha(ErroEstouro, "Valor fora dos limites na " + LinhaEmTexto(linhaItem_) + ".");
    return *valor;
}

int16_t TipoLeitorItensTexto::LeInteiro()
{
    // The value goes through LeDouble, so a malformed token fails as a type error before any range
    // check.
    const std::optional<int16_t> valor = ArredondaInt16(LeDouble());
    if (!valor) Falha(ErroEstouro, "Valor fora dos limites na " + LinhaEmTexto(linhaItem_) + ".");
    return *valor;
}
