#include "editor/LocalizaElemento.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/Menus.h"
#include "editor/Sobreposicao.h"
#include "model/TabelasRede.h"
#include "platform/Win1252.h"

namespace {

std::string Maiusculas(const std::string& utf8) { return DeWin1252(MaiusculasWin1252(ParaWin1252(utf8))); }

bool Contem(const GradeBusca& grade, int linha, int coluna)
{
    return Maiusculas(grade.Texto(linha, coluna)).find(TextoLocalizado) != std::string::npos;
}

void Acha(GradeBusca& grade, int linha, int coluna)
{
    LinhaLocalizada = linha;
    ColunaLocalizada = coluna;
    grade.AtivaCelula(linha, coluna);
}

void CirculoEm(float x, float y)
{
    AcrescentaMarca({FormaSobreposicao::Circulo, x * FatorZoom, y * FatorZoom, 600, 0, CorBasica(13), 3});
}

} // namespace

bool LocalizaNaPlanta(const std::string& nome)
{
    if (const int16_t t = ProcuraElementoPorNome(nome, ElementoTrecho)) {
        CirculoEm(Bacias[t].XRotulo, Bacias[t].YRotulo);
        return true;
    }
    if (const int16_t n = ProcuraElementoPorNome(nome, ElementoNo)) {
        CirculoEm(Nos[n].XPlanta, Nos[n].YPlanta);
        return true;
    }
    Mostra(Msg::ElementoNaoExiste);
    return false;
}

void LocalizaElemento(GradeBusca* grade)
{
    const auto resposta = Dialogo().EntradaTexto(TextoMensagem(Msg::NomeDoElemento), NomeProduto, "");
    if (!resposta || resposta->empty()) return;
    if (!grade) {
        LocalizaNaPlanta(*resposta);
        return;
    }
    LinhaLocalizada = 0;
    ColunaLocalizada = 0;
    TextoLocalizado = Maiusculas(*resposta);
    for (int l = 1; l <= grade->Linhas(); ++l)
        for (int c = 1; c <= grade->Colunas(); ++c)
            if (Contem(*grade, l, c)) {
                Acha(*grade, l, c);
                HabilitaMenu(Menu::mnopLocprox, true);
                return;
            }
    HabilitaMenu(Menu::mnopLocprox, false);
    MsgBox("Não encontrado.", Botoes::Ok, Icone::Nenhum, NomeProduto);
}

void LocalizaProximo(GradeBusca* grade)
{
    if (!grade) return;
    const int linhas = grade->Linhas();
    const int colunas = grade->Colunas();
    int l = LinhaLocalizada;
    int c = ColunaLocalizada;
    // At most one visit of every cell: a start outside the sheet ends too.
    const long passos = static_cast<long>(linhas) * colunas;
    for (long k = 0; k < passos; ++k) {
        if (++c > colunas) {
            c = 1;
            l = l >= linhas ? 1 : l + 1;
        }
        if (l < 1) l = 1;
        if (Contem(*grade, l, c)) {
            Acha(*grade, l, c);
            return;
        }
    }
    MsgBox("Não encontrado", Botoes::Ok, Icone::Nenhum, NomeProduto);
}
