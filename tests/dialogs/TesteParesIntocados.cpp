// The point-table editor under pt_BR.UTF-8, where cells show seven digits
// with a comma: a save stores what the user typed as typed, and every pair
// the user left alone exactly as it was read or imported, whatever path the
// sheet took (an edit, a paste, a cut, rows inserted or deleted, a re-read).

#include "tests/dialogs/EditorDeTeste.h"

#include "dialogs/PlanilhaPares.h"
#include "dialogs/TextosNumericos.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace {

// Rows 4 and 5 hold values that their seven-digit texts do not give back.
const std::vector<float> XGuardado = {780.0f, 782.5f, 784.0f, 785.000061f, 786.000061f};
const std::vector<float> YGuardado = {0.0f, 12500.0f, 60000.0f, 140000.016f, 250000.031f};

std::vector<uint32_t> Bits(const std::vector<float>& v)
{
    std::vector<uint32_t> b;
    for (float f : v) b.push_back(std::bit_cast<uint32_t>(f));
    return b;
}

SelecaoPlanilha NaCelula(int linha, int coluna) { return {linha, coluna, std::nullopt}; }
SelecaoPlanilha NoBloco(int l1, int c1, int l2, int c2) { return {l1, c1, BlocoPlanilha{l1, c1, l2, c2}}; }

class ParesIntocados : public EditorParesTeste {
protected:
    void SetUp() override
    {
        EditorParesTeste::SetUp();
        ASSERT_TRUE(locale.Definido());
        SeparadorDecimal = ",";
        SeparadorLista = ";";
        SeparadorMilhar = ".";
        for (float v : {XGuardado[3], YGuardado[3], XGuardado[4], YGuardado[4]}) {
            std::string descricao;
            ASSERT_NE(LeSingle(FormaGeralSingle(v, ","), ",", descricao), v) << "o valor sobrevive ao texto";
        }
        TipoSerieBanco s;
        s.Nome = "RES";
        s.NumPontos = 5;
        s.X = XGuardado;
        s.Y = YGuardado;
        // Limits that are the data's own: they follow the data when it changes.
        s.Xmin = 780.0f;
        s.Xmax = XGuardado[4];
        s.Ymin = 0.0f;
        s.Ymax = YGuardado[4];
        ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
        ASSERT_TRUE(Abre("RES"));
        ASSERT_EQ("785,0001", Texto(4, 1));
        ASSERT_EQ("140000", Texto(4, 2));
    }
    void TearDown() override
    {
        EditorParesTeste::TearDown();
        SeparadorDecimal = ".";
        SeparadorLista = ",";
        SeparadorMilhar = ",";
    }
public:
    // What the cases below drive.
    using EditorParesTeste::Abre;
    using EditorParesTeste::Texto;
    using EditorParesTeste::dialogos;
    using EditorParesTeste::editor;
    using EditorParesTeste::pasta;

    // OK on a table that exists: the question to write over it answered Sim.
    void GravaPorCima()
    {
        dialogos.roteiro.Responde(Resposta::Sim);
        ASSERT_TRUE(editor->Ok());
    }

protected:
    LocaleDoProcesso locale{"pt_BR.UTF-8"};
};

struct CasoPares {
    const char* nome;
    std::function<void(ParesIntocados&)> acao;  // ends with the save
    const char* gravado;                         // the table the save wrote
    std::vector<float> x, y;                     // what it holds
};

void PrintTo(const CasoPares& c, std::ostream* os) { *os << c.nome; }

std::vector<float> Com(std::vector<float> v, std::size_t i, float valor)
{
    v[i] = valor;
    return v;
}

std::vector<float> Sem(std::vector<float> v, std::size_t i)
{
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    return v;
}

std::vector<float> ComNoInicio(std::vector<float> v, float valor)
{
    v.insert(v.begin(), valor);
    return v;
}

void Edita(ParesIntocados& t, int linha, int coluna, const char* texto)
{
    t.editor->DefineTextoCelula(linha, coluna, texto);
    t.editor->FimEdicaoCelula(linha, coluna, true);
}

const std::vector<CasoPares> Casos = {
    {"um volume digitado",
     [](ParesIntocados& t) {
         Edita(t, 1, 2, "1000,5");
         t.GravaPorCima();
     },
     "RES", XGuardado, Com(YGuardado, 0, 1000.5f)},
    {"linha colada sobre si mesma",
     [](ParesIntocados& t) {
         t.editor->Copia(NoBloco(4, 1, 5, 2));
         t.editor->Cola(NaCelula(4, 1));
         t.GravaPorCima();
     },
     "RES", XGuardado, YGuardado},
    {"linha cortada e colada de volta",
     [](ParesIntocados& t) {
         t.editor->Corta(NoBloco(4, 1, 4, 2));
         t.editor->Cola(NaCelula(4, 1));
         t.GravaPorCima();
     },
     "RES", XGuardado, YGuardado},
    {"linha inserida no início",
     [](ParesIntocados& t) {
         t.editor->InsereLinhas(NaCelula(1, 1));
         Edita(t, 1, 1, "779");
         Edita(t, 1, 2, "0");
         t.GravaPorCima();
     },
     "RES", ComNoInicio(XGuardado, 779.0f), ComNoInicio(YGuardado, 0.0f)},
    {"linha deletada",
     [](ParesIntocados& t) {
         t.editor->DeletaLinhas(NaCelula(2, 1));
         t.GravaPorCima();
     },
     "RES", Sem(XGuardado, 1), Sem(YGuardado, 1)},
    {"tabela relida depois de gravada",
     [](ParesIntocados& t) {
         Edita(t, 1, 2, "1000,5");
         t.GravaPorCima();
         ASSERT_TRUE(t.Abre("RES"));
         Edita(t, 2, 2, "13000");
         t.GravaPorCima();
     },
     "RES", XGuardado, Com(Com(YGuardado, 0, 1000.5f), 1, 13000.0f)},
    {"importada de um arquivo",
     [](ParesIntocados& t) {
         const std::string arquivo = t.pasta.Arquivo("importado.txt");
         GravaArquivoInteiro(arquivo, "786,000061;140000,016\r\n787;300000\r\n");
         t.dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
         t.editor->Importa();
         ASSERT_EQ("786,0001", t.Texto(1, 1));
         ASSERT_TRUE(t.editor->Ok());
     },
     "importad", {786.000061f, 787.0f}, {140000.016f, 300000.0f}},
    {"importada e uma célula digitada",
     [](ParesIntocados& t) {
         const std::string arquivo = t.pasta.Arquivo("importado.txt");
         GravaArquivoInteiro(arquivo, "786,000061;140000,016\r\n787;300000\r\n");
         t.dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
         t.editor->Importa();
         Edita(t, 2, 2, "300000,5");
         ASSERT_TRUE(t.editor->Ok());
     },
     "importad", {786.000061f, 787.0f}, {140000.016f, 300000.5f}},
};

class CasosPares : public ParesIntocados, public ::testing::WithParamInterface<CasoPares> {};

TEST_P(CasosPares, GuardaExatoOQueNaoFoiDigitado)
{
    const CasoPares& c = GetParam();
    c.acao(*this);
    // Only the question to write over the table, never a refused cell.
    for (const std::string& m : Mensagens()) EXPECT_EQ("Item [RES] foi modificado. Grava em cima do existente?", m);
    EXPECT_EQ(0u, dialogos.roteiro.RespostasSobrando());
    const TipoSerieBanco s = Le(c.gravado);
    EXPECT_EQ(Bits(c.x), Bits(s.X));
    EXPECT_EQ(Bits(c.y), Bits(s.Y));
    // The limits that follow the data are its extents, exactly.
    EXPECT_EQ(std::bit_cast<uint32_t>(*std::max_element(c.x.begin(), c.x.end())), std::bit_cast<uint32_t>(s.Xmax));
    EXPECT_EQ(std::bit_cast<uint32_t>(*std::max_element(c.y.begin(), c.y.end())), std::bit_cast<uint32_t>(s.Ymax));
}

INSTANTIATE_TEST_SUITE_P(Editor, CasosPares, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<CasoPares>& i) { return "caso" + std::to_string(i.index); });

// A typed text stands for itself even when it is the text another cell was
// given: only a cell's own text brings its own number back.
TEST_F(ParesIntocados, TextoDeOutraCelulaValeOQueDiz)
{
    editor->Copia(NoBloco(4, 1, 4, 2));
    editor->Cola(NaCelula(5, 1));
    GravaPorCima();
    const TipoSerieBanco s = Le("RES");
    std::string descricao;
    EXPECT_EQ(std::bit_cast<uint32_t>(*LeSingle("785,0001", ",", descricao)), std::bit_cast<uint32_t>(s.X[4]));
    EXPECT_EQ(std::bit_cast<uint32_t>(XGuardado[3]), std::bit_cast<uint32_t>(s.X[3]));
}

} // namespace
