#include "sheets/ColagemPlanilha.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "platform/DialogosSobrepostos.h"
#include "platform/Win1252.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"

#include <algorithm>

namespace {

// While a block of cells goes through the edit path, the validators' boxes
// are held back (each answered as OK would); afterwards one box tells how
// many cells were refused and why the first one was.
class RecusasRetidas final : public DialogosSobrepostos {
public:
    // A cell emptied by Delete: check boxes are left as they are.
    void Apaga(int coluna, int linha)
    {
        Prepara(coluna, linha);
        ConfirmaTextoDaCelula(coluna, linha, std::string());
    }
    // A pasted cell. A check box takes what Ctrl+C writes of it, "1" ticked
    // and "0" not; anything else is refused and counted, an empty cell
    // kept without a word as a number cell keeps it.
    void Cola(int coluna, int linha, const std::string& texto)
    {
        Prepara(coluna, linha);
        if (!EhCaixa(coluna, linha)) {
            ConfirmaTextoDaCelula(coluna, linha, texto, OrigemTexto::Colado);
            return;
        }
        const std::string valor = SemBrancos(texto);
        if (valor == "0" || valor == "1") ConfirmaCaixaDaCelula(coluna, linha, valor == "1");
        else if (!valor.empty()) Mostra(Msg::CaixaNaoAceitaTexto, {valor});
    }
    // The one box, through the dialog layer the program had.
    void MostraResumo()
    {
        InstalaDialogos(&anterior_);
        if (recusadas_ == 0) return;
        std::string cabecalho = PlanTrechoNo.Texto(colunaPrimeira_, 0);
        for (std::size_t p = 0; (p = cabecalho.find(QuebraLinha, p)) != std::string::npos && !QuebraLinha.empty();)
            cabecalho.replace(p, QuebraLinha.size(), " ");
        Mostra(Msg::ValoresRecusados,
               {std::to_string(recusadas_), std::to_string(linhaPrimeira_), cabecalho, primeira_});
    }

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone, const std::string&, int) override
    {
        Retem(texto);
        return PrimeiroBotao(botoes);
    }
    Resposta MensagemCatalogo(int, const std::string& texto, Botoes botoes, Icone, const std::string&) override
    {
        Retem(texto);
        return PrimeiroBotao(botoes);
    }

private:
    void Prepara(int coluna, int linha)
    {
        contada_ = false;
        coluna_ = coluna;
        linha_ = linha;
    }
    static bool EhCaixa(int coluna, int linha)
    {
        return PlanTrechoNo.Contem(coluna, linha) && PlanTrechoNo.Celula(coluna, linha).Caixa;
    }
    void Retem(const std::string& texto)
    {
        if (contada_) return;
        contada_ = true;
        if (recusadas_++ > 0) return;
        primeira_ = texto;
        colunaPrimeira_ = coluna_;
        linhaPrimeira_ = linha_;
    }

    bool contada_ = false;
    int coluna_ = 0, linha_ = 0;
    int recusadas_ = 0;
    std::string primeira_;
    int colunaPrimeira_ = 0, linhaPrimeira_ = 0;
};

std::vector<std::string> Celulas(std::string_view linha)
{
    std::vector<std::string> celulas;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t tab = linha.find('\t', inicio);
        celulas.emplace_back(linha.substr(inicio, tab == std::string_view::npos ? std::string_view::npos : tab - inicio));
        if (tab == std::string_view::npos) break;
        inicio = tab + 1;
    }
    return celulas;
}

// The tiles along one side: 1 when the selection is one cell long, else the
// count of blocks that fill it exactly; 0 when they do not.
int Ladrilhos(int selecao, int bloco)
{
    if (selecao == 1) return 1;
    if (bloco < 1 || selecao % bloco != 0) return 0;
    return selecao / bloco;
}

} // namespace

TipoTextoColado LeTextoColado(std::string_view texto)
{
    TipoTextoColado t;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) {
            t.linhas.push_back(Celulas(texto.substr(inicio)));
            break;
        }
        t.linhas.push_back(Celulas(texto.substr(inicio, fim - inicio)));
        inicio = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
    }
    return t;
}

std::vector<std::pair<int, int>> AncorasDaColagem(const TipoBloco& selecao, int largura, int altura)
{
    std::vector<std::pair<int, int>> ancoras;
    const int atravessados = Ladrilhos(selecao.Largura(), largura);
    const int descendo = Ladrilhos(selecao.Altura(), altura);
    if (largura < 1 || altura < 1 || atravessados == 0 || descendo == 0) return ancoras;
    for (int j = 0; j < descendo; ++j)
        for (int k = 0; k < atravessados; ++k)
            ancoras.emplace_back(selecao.coluna1 + largura * k, selecao.linha1 + altura * j);
    return ancoras;
}

bool ColaNaPlanilha(const TipoBloco& selecao, std::string_view texto)
{
    const TipoTextoColado bloco = LeTextoColado(texto);
    if (bloco.Altura() == 0) return false;
    const auto ancoras = AncorasDaColagem(selecao, bloco.Largura(), bloco.Altura());
    if (ancoras.empty()) {
        Mostra(Msg::ColagemDeFormaDiferente);
        return false;
    }
    RecusasRetidas recusas;
    for (const auto& [coluna, linha] : ancoras) {
        for (int i = 0; i < bloco.Altura() && linha + i <= PlanTrechoNo.Linhas(); ++i) {
            const auto& celulas = bloco.linhas[static_cast<std::size_t>(i)];
            const int n = std::min(static_cast<int>(celulas.size()), bloco.Largura());
            for (int c = 0; c < n && coluna + c <= PlanTrechoNo.Colunas(); ++c)
                recusas.Cola(coluna + c, linha + i, celulas[static_cast<std::size_t>(c)]);
        }
    }
    recusas.MostraResumo();
    return true;
}

std::string TextoDoBloco(const TipoBloco& bloco)
{
    std::string texto;
    for (int l = bloco.linha1; l <= bloco.linha2; ++l) {
        for (int c = bloco.coluna1; c <= bloco.coluna2; ++c) {
            if (c > bloco.coluna1) texto += '\t';
            texto += PlanTrechoNo.Texto(c, l);
        }
        texto += "\r\n";
    }
    return texto;
}

void ApagaBloco(const TipoBloco& bloco)
{
    RecusasRetidas recusas;
    for (int l = std::max(bloco.linha1, 1); l <= std::min(bloco.linha2, PlanTrechoNo.Linhas()); ++l)
        for (int c = std::max(bloco.coluna1, 1); c <= std::min(bloco.coluna2, PlanTrechoNo.Colunas()); ++c)
            recusas.Apaga(c, l);
    recusas.MostraResumo();
}
