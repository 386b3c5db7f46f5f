#include "sheets/gui/EscreveXlsx.h"

#include "base/GlobaisApp.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/Planilha.h"
#include "platform/Localidade.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace {

// background, text, rule below, left, decimals of a number (-1 for a text)
using ChaveFormato = std::tuple<uint32_t, uint32_t, bool, bool, int>;

// The number format of a cell with `casas` decimals: "0", "0.0", "0.00"...
std::string MascaraNumero(int casas) { return casas > 0 ? "0." + std::string(static_cast<std::size_t>(casas), '0') : "0"; }

// The permissions a new file gets under the process's umask.
mode_t ModoNovoArquivo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

class Formatos {
public:
    explicit Formatos(lxw_workbook* livro) : livro_(livro) {}
    lxw_format* Cabecalho()
    {
        if (!cabecalho_) {
            cabecalho_ = workbook_add_format(livro_);
            format_set_bold(cabecalho_);
            format_set_text_wrap(cabecalho_);
            format_set_align(cabecalho_, LXW_ALIGN_CENTER);
            format_set_align(cabecalho_, LXW_ALIGN_VERTICAL_CENTER);
            format_set_border(cabecalho_, LXW_BORDER_THIN);
        }
        return cabecalho_;
    }
    lxw_format* Da(const TipoCelula& c, bool regra, int casas)
    {
        const ChaveFormato chave{c.Fundo, c.Cor, regra, c.Esquerda, casas};
        auto it = formatos_.find(chave);
        if (it != formatos_.end()) return it->second;
        lxw_format* f = workbook_add_format(livro_);
        if (c.Fundo != CorBranca) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, c.Fundo);
        }
        if (c.Cor != CorPreta) format_set_font_color(f, c.Cor);
        format_set_align(f, c.Esquerda ? LXW_ALIGN_LEFT : LXW_ALIGN_CENTER);
        if (casas >= 0) format_set_num_format(f, MascaraNumero(casas).c_str());
        if (regra) {
            format_set_bottom(f, LXW_BORDER_THIN);
            format_set_bottom_color(f, CorVermelha);
        }
        formatos_.emplace(chave, f);
        return f;
    }

private:
    lxw_workbook* livro_;
    lxw_format* cabecalho_ = nullptr;
    std::map<ChaveFormato, lxw_format*> formatos_;
};

bool EscreveLivro(const TipoPlanilha& grade, const std::string& nomeAba, const std::string& caminho)
{
    // libxlsxwriter writes its numbers with printf: a comma from the locale
    // would make every decimal of the sheet unreadable.
    const NumerosDoCNaThread numerosDoC;
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    lxw_workbook* livro = workbook_new_opt(caminho.c_str(), &opcoes);
    if (!livro) return false;
    lxw_worksheet* folha = workbook_add_worksheet(livro, nomeAba.c_str());
    if (!folha) {
        workbook_close(livro);
        return false;
    }
    Formatos formatos(livro);
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const double caracteres = std::max(grade.Coluna(c).Largura, grade.Coluna(c).LarguraBase) / 105.0;
        worksheet_set_column(folha, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1), caracteres, nullptr);
        worksheet_write_string(folha, 0, static_cast<lxw_col_t>(c - 1), grade.Texto(c, 0).c_str(), formatos.Cabecalho());
    }
    if (grade.ColunasCongeladas > 0) worksheet_freeze_panes(folha, 1, static_cast<lxw_col_t>(grade.ColunasCongeladas));
    for (int l = 1; l <= grade.Linhas(); ++l) {
        const bool regra = grade.BordaInferior(l);
        for (int c = 1; c <= grade.Colunas(); ++c) {
            const TipoCelula& cel = grade.Celula(c, l);
            const auto linha = static_cast<lxw_row_t>(l);
            const auto coluna = static_cast<lxw_col_t>(c - 1);
            // A number stays a number, so that the workbook can sum and chart it.
            const std::optional<NumeroDaCelula> numero =
                grade.Coluna(c).Nomes || cel.Caixa ? std::nullopt : NumeroDoTexto(cel.Texto, SeparadorDecimal);
            if (numero)
                worksheet_write_number(folha, linha, coluna, numero->Valor, formatos.Da(cel, regra, numero->Casas));
            else
                worksheet_write_string(folha, linha, coluna, cel.Texto.c_str(), formatos.Da(cel, regra, -1));
        }
    }
    return workbook_close(livro) == LXW_NO_ERROR;
}

} // namespace

bool EscreveXlsx(const TipoPlanilha& grade, const std::string& nomeAba, const std::string& caminho)
{
    const QFileInfo destino(QString::fromStdString(caminho));
    QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporario.open()) return false;
    const QString caminhoTemporario = temporario.fileName();
    temporario.close();
    if (!EscreveLivro(grade, nomeAba, caminhoTemporario.toStdString())) return false;
    // The temporary file was made private; the workbook is the user's like any file he saves.
    if (::chmod(QFile::encodeName(caminhoTemporario).constData(), ModoNovoArquivo()) != 0) return false;
    // rename() replaces the old file in one step: it is there whole or not at all.
    const QByteArray final = QFile::encodeName(destino.absoluteFilePath());
    return std::rename(QFile::encodeName(caminhoTemporario).constData(), final.constData()) == 0;
}
