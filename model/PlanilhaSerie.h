#pragma once
// What a two-column series sheet of the element dialogs shows: the rows and
// cells of one series read from the open database, and the sheet's sizes.
// The dialogs apply it to their sheet widget.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TipoPlanilhaSerie {
    int16_t Linhas = 0;              // data rows
    bool BarraVertical = false;      // more rows than the default: vertical scroll bar
    int LarguraColuna1 = 0;          // twips
    int LarguraColuna2 = 0;          // twips
    int AlturaCabecalho = 330;       // twips, heading row
    int AlturaLinha = 270;           // twips, every data row
    uint32_t CorFundo = 0x00E0FFFF;  // every cell, 0x00BBGGRR: RGB(255, 255, 224)
    int Altura = 0;                  // twips, the whole control
    int Largura = 0;                 // twips, the whole control
    std::string TituloX;             // heading of column 1
    std::string TituloY;             // heading of column 2
    // Row i at [i - 1]: x and y formatted "0.000" with the locale's decimal symbol.
    std::vector<std::pair<std::string, std::string>> Celulas;
    bool SerieCarregada = false;     // a row of that name was found
};

// Column widths (twips) by width code: 0 imported hydrograph, 1 to 5
// reservoir curves, 6 rainfall; nothing for another code (widths unchanged).
std::optional<std::pair<int, int>> LargurasPlanilhaSerie(int16_t codigoLargura);

// Reads series `nome` (trimmed; blank reads nothing) of `tabela` from the
// open database and lays out the sheet: the series' points, or
// `linhasPadrao` rows of zeros when none is found; a series of fewer than 2
// points shows as 2 rows of zeros. `larguraAtual1`/`2` are the sheet's
// widths, kept for a code without widths. On a failure it beeps, shows
// "Erro: " with the error and the database path `caminhoBanco` (critical
// icon, "Aviso") and returns nothing: the sheet keeps what it had.
std::optional<TipoPlanilhaSerie> CarregaSerieNaPlanilha(int16_t codigoLargura, int16_t linhasPadrao,
                                                        const std::string& caminhoBanco, std::string_view tabela,
                                                        std::string_view indice, std::string_view nome,
                                                        std::string_view tituloX, std::string_view tituloY,
                                                        int larguraAtual1, int larguraAtual2);
