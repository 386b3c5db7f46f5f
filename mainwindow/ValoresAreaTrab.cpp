/*
 * Moves between the work-area dialog's texts and the global AreaTrabalho. CarregaTextosAreaTrab
 * formats the held values. AreaTrabIntocada and AplicaTextosAreaTrab compare the boxes with that
 * same formatting to tell edited boxes from untouched ones. AplicaTextosAreaTrab parses them,
 * writes them, fits the area and marks the network when the area changed. AreaDeTrabalhoDefinida
 * then resets the picture and the view for the new area. Origins are held in hundredths of a metre
 * and shown in metres.
 */
#include "mainwindow/ValoresAreaTrab.h"

#include "base/AreaDeTrabalho.h"
#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/Mensagens.h"
#include "base/VistaJanela.h"
#include "mainwindow/AreaTrabalhoAlterada.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"


namespace {

std::optional<double> Numero(const std::string& texto) { return LeNumeroEstrito(texto, SeparadorDecimal); }

// Strict parse with the locale's decimal separator, then scaled and rounded to 32 bits. It is
// empty when the text is not a number or when ArredondaInt32 gives none; e.g. escala 100 turns
// 12.34 into 1234.
std::optional<int32_t> Inteiro(const std::string& texto, double escala = 1)
{
    const auto v = Numero(texto);
    if (!v) return std::nullopt;
    return ArredondaInt32(*v * escala);
}

} // namespace

TextosAreaTrab CarregaTextosAreaTrab()
{
    TextosAreaTrab t;
    // Held origins are divided by 100 to be shown in metres.
    t.CoordE = FormataComPreenchimento(AreaTrabalho.OrigemE / 100.0, "0");
    t.CoordN = FormataComPreenchimento(AreaTrabalho.OrigemN / 100.0, "0");
    t.DirE = FormataComPreenchimento(AreaTrabalho.ComprimentoE, "0");
    t.DirN = FormataComPreenchimento(AreaTrabalho.ComprimentoN, "0");
    t.Grid = FormataComPreenchimento(AreaTrabalho.EspacamentoGrid, "0");
    return t;
}

std::optional<std::string> PropoeEspacamento(std::string& dirE, int32_t& espacamento)
{
    // An emptied box is written back as "0" even when nothing is proposed.
    if (dirE.empty()) dirE.assign(1, '0');
    // A spacing already set in the dialog is never replaced.
    if (espacamento != 0) return std::nullopt;
    const auto e = Numero(dirE);
    if (!e) return std::nullopt;
    // A tenth of the extent, floored: 1250 m proposes 125 and 95 m proposes 9; when PisoInt32
    // gives none, nothing is proposed.
    const auto proposto = PisoInt32(*e / 10);
    if (!proposto) return std::nullopt;
    espacamento = *proposto;
    return FormataComPreenchimento(*proposto, "0");
}

bool AreaTrabIntocada(const TextosAreaTrab& t)
{
    // Any textual difference counts as a change, even one that parses to the same number.
    const TextosAreaTrab m = CarregaTextosAreaTrab();
    return t.DirN == m.DirN && t.DirE == m.DirE && t.Grid == m.Grid && t.CoordN == m.CoordN && t.CoordE == m.CoordE;
}

bool AplicaTextosAreaTrab(const TextosAreaTrab& t)
{
    // A box still showing its text at load stands for the value held: an
    // origin in centimetres, an extent with a fraction are kept whole.
    const TextosAreaTrab mostrados = CarregaTextosAreaTrab();
    const TipoAreaTrabalho& a = AreaTrabalho;
    const auto comprimento = [](const std::string& texto, const std::string& mostrado,
                                float atual) -> std::optional<float> {
        // An untouched box keeps the held value, with any fraction its text hides. A changed one
        // is rounded to whole metres, e.g. "250.6" gives 251.
        if (texto == mostrado) return atual;
        const auto v = Inteiro(texto);
        if (!v) return std::nullopt;
        return static_cast<float>(*v);
    };
    const auto inteiro = [](const std::string& texto, const std::string& mostrado, int32_t atual,
                            double escala) -> std::optional<int32_t> {
        return texto == mostrado ? std::optional<int32_t>(atual) : Inteiro(texto, escala);
    };
    const auto dirE = comprimento(t.DirE, mostrados.DirE, a.ComprimentoE);
    const auto dirN = comprimento(t.DirN, mostrados.DirN, a.ComprimentoN);
    // Origins typed in metres are scaled by 100 into hundredths: "1234.56" gives 123456.
    const auto origemE = inteiro(t.CoordE, mostrados.CoordE, a.OrigemE, 100);
    const auto origemN = inteiro(t.CoordN, mostrados.CoordN, a.OrigemN, 100);
    const auto grid = inteiro(t.Grid, mostrados.Grid, a.EspacamentoGrid, 1);
    // All five boxes are parsed before anything is written, so one bad box leaves AreaTrabalho
    // untouched.
    if (!dirE || !dirN || !origemE || !origemN || !grid) {
        Mostra(Msg::AreaDadosErrados);
        return false;
    }
    // Zero or negative extents are refused; the origins and spacing have no such check.
    if (*dirE <= 0 || *dirN <= 0) {
        Mostra(Msg::AreaComprimentosInvalidos);
        return false;
    }
    // The old area is copied first, so MarcaRedeSeAreaMudou compares it with the area as
    // AjustaAreaDeTrabalho left it.
    const TipoAreaTrabalho antes = AreaTrabalho;
    AreaTrabalho.ComprimentoE = *dirE;
    AreaTrabalho.ComprimentoN = *dirN;
    AreaTrabalho.OrigemE = *origemE;
    AreaTrabalho.OrigemN = *origemN;
    AreaTrabalho.EspacamentoGrid = *grid;
    AjustaAreaDeTrabalho();
    MarcaRedeSeAreaMudou(antes);
    return true;
}

void AreaDeTrabalhoDefinida()
{
    // Both picture names are cleared and the picture emptied before it takes the drawing's size,
    // so no background of the previous area stays.
    ImagemFundoProjeto.clear();
    ArquivoImagemFundo.clear();
    ImagemFundo().Esvazia();
    ImagemDoTamanhoDoDesenho();
    MostraVista(VistaJanela::Planta);
    JanelaPrincipal& janela = Janela();
    janela.LimpaDistancia();
    janela.AjustaPlantaAImagem(0);
    RecalculaPosicoesPlanta();
    // The plan back at zoom 1: no pan.
    AtualizaMenus();
}
