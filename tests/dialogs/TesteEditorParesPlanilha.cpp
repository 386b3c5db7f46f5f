// The point-table editor's names box, sheet keys and menus, the chart's
// points, and the import of pairs into the editor.

#include "tests/dialogs/SerieLimovol.h"
#include "tests/dialogs/EditorDeTeste.h"

#include "tests/support/PastaTemporaria.h"

#include <functional>
#include <optional>

namespace {

SelecaoPlanilha Celula1(int linha, int coluna) { return {linha, coluna, std::nullopt}; }
SelecaoPlanilha Bloco(int l1, int c1, int l2, int c2) { return {l1, c1, BlocoPlanilha{l1, c1, l2, c2}}; }

} // namespace

TEST_F(EditorParesTeste, CaixaDeNomes)
{
    Serie("A", {1, 2}, {3, 4});
    Serie("B", {5, 6}, {7, 8});
    ASSERT_TRUE(Abre("A"));
    struct Caso {
        char tecla;
        bool mantida;
    };
    const Caso casos[] = {{'a', true}, {'Z', true}, {'0', true}, {'_', true}, {'-', true}, {8, true},
                          {' ', false}, {'.', false}, {'/', false}};
    for (const Caso& c : casos) {
        DadosAlterados = NomeAlterado = 0;
        dialogos.roteiro.bipes = 0;
        EXPECT_EQ(c.mantida, editor->TeclaNaCaixaNomes(c.tecla)) << c.tecla;
        EXPECT_EQ(c.mantida ? 0 : 1, Bipes()) << c.tecla;
        EXPECT_EQ(-1, DadosAlterados);
        EXPECT_EQ(-1, NomeAlterado);
        EXPECT_FALSE(editor->RemoverHabilitado());
    }
    // A character outside Latin-1 (é arrives as 233) is dropped too.
    EXPECT_FALSE(editor->TeclaNaCaixaNomes(233));

    // Leaving after editing only the sheet does nothing.
    ASSERT_TRUE(Abre("A"));
    editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, Celula1(1, 1));
    editor->DefineTextoNomes("B");
    editor->SaiDaCaixaNomes();
    EXPECT_TRUE(Mensagens().empty());

    // An existing name: Sim loads it.
    editor->TeclaNaCaixaNomes('B');
    dialogos.roteiro.Responde(Resposta::Sim);
    editor->SaiDaCaixaNomes();
    EXPECT_EQ(std::vector<std::string>{"Item B já existe. Carrega?"}, Mensagens());
    EXPECT_EQ("5", Texto(1, 1));
    EXPECT_TRUE(editor->RemoverHabilitado());
    EXPECT_EQ(0, DadosAlterados);

    // Não keeps the sheet; OK then asks to write over that table.
    dialogos.roteiro.Limpa();
    ASSERT_TRUE(Abre("A"));
    editor->TeclaNaCaixaNomes('b');
    editor->DefineTextoNomes("b");
    dialogos.roteiro.Responde(Resposta::Nao);
    editor->SaiDaCaixaNomes();
    EXPECT_EQ("1", Texto(1, 1));
    dialogos.roteiro.Responde(Resposta::Sim);
    ASSERT_TRUE(editor->Ok());
    EXPECT_EQ("Item [b] foi modificado. Grava em cima do existente?", Mensagens().back());
    EXPECT_EQ(3.0f, Le("B").Y[0]);
    EXPECT_EQ("b       ", TabelaPontos.Nome);

    // A new name: OK adds the row without a question.
    dialogos.roteiro.Limpa();
    ASSERT_TRUE(Abre("A"));
    editor->TeclaNaCaixaNomes('N');
    editor->DefineTextoNomes("N");
    editor->SaiDaCaixaNomes();
    EXPECT_EQ(-1, NomeNovo);
    ASSERT_TRUE(editor->Ok());
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ((std::vector<float>{1, 2}), Le("N").X);
}

TEST_F(EditorParesTeste, ColarCopiarCortar)
{
    ASSERT_TRUE(Abre("T"));
    for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 2; ++c) Celula(l, c, std::to_string(10 * l + c));
    editor->SelecionaBloco();
    EXPECT_TRUE(editor->TeclaNaPlanilha(TeclaEditor::C, ComCtrl, Bloco(1, 1, 2, 2)));
    EXPECT_EQ("11\t12\r\n21\t22\r\n", area.texto);
    EXPECT_TRUE(editor->ColarHabilitado());

    // Into a block of one row: a beep, nothing pasted.
    editor->SelecionaBloco();
    dialogos.roteiro.bipes = 0;
    editor->TeclaNaPlanilha(TeclaEditor::Ins, ComShift, Bloco(5, 1, 5, 2));
    EXPECT_EQ(1, Bipes());
    EXPECT_EQ("", Texto(5, 1));

    // Into a 2 × 2 block: pasted. The network changes only when the table
    // is saved.
    RedeAlterada = 0;
    editor->SelecionaBloco();
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, Bloco(5, 1, 6, 2));
    EXPECT_EQ("11", Texto(5, 1));
    EXPECT_EQ("22", Texto(6, 2));
    EXPECT_EQ(6, TabelaPontos.NumPontos);
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_EQ(-1, DadosAlterados);

    // No block: pasted from the current cell as the text lays out. Empty
    // cells up to the last row holding data show 0, as the chart reads them.
    editor->TeclaNaPlanilha(TeclaEditor::V, ComShift, Celula1(8, 2));
    EXPECT_EQ("11", Texto(8, 2));
    EXPECT_EQ("21", Texto(9, 2));
    EXPECT_EQ("0", Texto(8, 1));
    EXPECT_EQ("0", Texto(7, 2));
    EXPECT_EQ(9, TabelaPontos.NumPontos);

    // Del clears and leaves the clipboard alone; it does not mark the network.
    area.texto = "guardado";
    RedeAlterada = 0;
    editor->TeclaNaPlanilha(TeclaEditor::Del, 0, Bloco(8, 1, 9, 2));
    EXPECT_EQ("", Texto(8, 2));
    EXPECT_EQ("guardado", area.texto);
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_FALSE(editor->MenusBlocoHabilitados());
    EXPECT_EQ(7, TabelaPontos.NumPontos);

    // Shift+Del and Ctrl+X cut.
    editor->TeclaNaPlanilha(TeclaEditor::Del, ComShift, Bloco(6, 1, 6, 2));
    EXPECT_EQ("21\t22\r\n", area.texto);
    EXPECT_EQ("0", Texto(6, 1));
    editor->TeclaNaPlanilha(TeclaEditor::X, ComCtrl, Bloco(5, 1, 5, 1));
    EXPECT_EQ("11\r\n", area.texto);
    EXPECT_EQ(0, RedeAlterada);
    editor->TeclaNaPlanilha(TeclaEditor::X, ComCtrl, Bloco(3, 1, 7, 2));
    EXPECT_EQ(2, TabelaPontos.NumPontos);

    // Other keys are left to the sheet.
    EXPECT_FALSE(editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, Celula1(1, 1)));
}

TEST_F(EditorParesTeste, CopiaPeloMenuNaoAlteraATabela)
{
    Serie("A", {1, 2}, {3, 4});
    ASSERT_TRUE(Abre("A"));
    DadosAlterados = 0;
    editor->SelecionaBloco();
    editor->Copia(Bloco(1, 1, 2, 2));
    EXPECT_EQ("1\t3\r\n2\t4\r\n", area.texto);
    EXPECT_TRUE(editor->ColarHabilitado());
    EXPECT_EQ(0, DadosAlterados);
    // O&k on the untouched table closes without a question.
    EXPECT_TRUE(editor->Ok());
    EXPECT_TRUE(Mensagens().empty());
    // A cut and a paste from the menu do change it.
    ASSERT_TRUE(Abre("A"));
    DadosAlterados = 0;
    editor->Cola(Celula1(5, 1));
    EXPECT_EQ(-1, DadosAlterados);
}

TEST_F(EditorParesTeste, ColarAlemDoLimiteNaoMudaNada)
{
    ASSERT_TRUE(Abre("T"));
    std::string texto;
    for (int i = 0; i < 10001; ++i) texto += "1\t2\r\n";
    area.texto = texto;
    dialogos.roteiro.bipes = 0;
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, Celula1(1, 1));
    EXPECT_EQ(1, Bipes());
    EXPECT_EQ("0", Texto(1, 1));
    EXPECT_EQ(PlanilhaPares::MaximoInicial, editor->Planilha().MaximoLinhas());
    // Up to the limit the maximum grows to take it.
    texto.resize(texto.size() - 5);
    area.texto = texto;
    editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, Celula1(1, 1));
    EXPECT_EQ(10000, editor->Planilha().MaximoLinhas());
    EXPECT_EQ(10000, TabelaPontos.NumPontos);
}

TEST_F(EditorParesTeste, InsereEDeletaLinhas)
{
    ASSERT_TRUE(Abre("T"));
    for (int l = 1; l <= 5; ++l) Celula(l, 1, std::to_string(l));
    editor->SelecionaBloco();
    editor->InsereLinhas(Bloco(3, 1, 4, 2));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "0", "0", "3", "4", "5"}),
              (std::vector<std::string>{Texto(1, 1), Texto(2, 1), Texto(3, 1), Texto(4, 1), Texto(5, 1), Texto(6, 1),
                                        Texto(7, 1)}));
    EXPECT_EQ(7, TabelaPontos.NumPontos);
    EXPECT_FALSE(editor->MenusBlocoHabilitados());
    editor->DeletaLinhas(Bloco(3, 1, 4, 2));
    EXPECT_EQ("3", Texto(3, 1));
    EXPECT_EQ(5, TabelaPontos.NumPontos);
    editor->LimpaBloco(Bloco(4, 1, 5, 2));
    EXPECT_EQ(3, TabelaPontos.NumPontos);
}

TEST_F(EditorParesTeste, PontosDoGrafico)
{
    ASSERT_TRUE(Abre("T"));  // two rows of 0
    ASSERT_TRUE(editor->GraficoVisivel());
    Celula(3, 1, "4");
    // Column 2 of that row still empty: the chart keeps its two points.
    EXPECT_EQ(2u, editor->PontosGrafico().size());
    Celula(3, 2, "7.3");
    ASSERT_EQ(3u, editor->PontosGrafico().size());
    EXPECT_EQ((std::make_pair(4.0f, 7.3f)), editor->PontosGrafico()[2]);
    EXPECT_EQ((EixoGrafico{0, 4, 0.4f}), editor->Eixos().X);
    EXPECT_EQ((EixoGrafico{-1, 8, 0.9f}), editor->Eixos().Y);
    // An empty cell inside the refreshed rows shows as 0, on screen too.
    Celula(2, 1, "");
    editor->TeclaNaPlanilha(TeclaEditor::Del, 0, Celula1(2, 2));
    EXPECT_EQ("0", Texto(2, 1));
    // One point left: no chart.
    editor->TeclaNaPlanilha(TeclaEditor::Del, 0, Bloco(2, 1, 3, 2));
    EXPECT_FALSE(editor->GraficoVisivel());
    Celula(2, 1, "1");
    Celula(2, 2, "1");
    EXPECT_TRUE(editor->GraficoVisivel());
}

TEST_F(EditorParesTeste, EscalaDoGrafico)
{
    ASSERT_TRUE(Abre("T"));
    Celula(3, 1, "10");
    Celula(3, 2, "5");
    TabelaPontos.EscalaAutoX = -1;
    TabelaPontos.EscalaAutoY = -1;
    editor->AjustaEixosGrafico();
    TextosEscala caixas = editor->PreencheDialogoEscala();
    caixas.AutoX = false;
    caixas.EixoX = {"2", "8", "3"};
    DadosAlterados = 0;
    ASSERT_TRUE(editor->ConfirmaEscala(caixas));
    editor->AposDialogoEscala();
    EXPECT_EQ((EixoGrafico{2, 8, 2}), editor->Eixos().X);
    EXPECT_EQ(-1, DadosAlterados);
    // Typed limits stay through later edits.
    Celula(4, 1, "50");
    Celula(4, 2, "1");
    EXPECT_EQ((EixoGrafico{2, 8, 2}), editor->Eixos().X);

    caixas.EixoY[0] = "x";
    EscalaTabelaConfirmada = 0;
    EXPECT_FALSE(editor->ConfirmaEscala(caixas));
    EXPECT_EQ("Erro: Tipos incompatíveis", Mensagens().back());
    EXPECT_EQ("Editor de dados", dialogos.roteiro.Registros().back().titulo);
    EXPECT_EQ(0, EscalaTabelaConfirmada);
}

TEST_F(EditorParesTeste, NumeroMaximoDeDados)
{
    ASSERT_TRUE(Abre("T"));
    for (int l = 1; l <= 5; ++l) Celula(l, 1, "1");
    using R = DialogosRoteiro::Resposta_t;
    struct Caso {
        const char* nome;
        std::vector<R> respostas;
        int maximo;
        std::size_t perguntas;
    };
    const Caso casos[] = {
        {"10000 aceito", {std::string("10000")}, 10000, 1},
        {"10001 recusado, depois 20", {std::string("10001"), std::string("20")}, 20, 2},
        {"abaixo dos pares, depois 5", {std::string("4"), std::string("2.5"), std::string("5")}, 5, 3},
        {"cancelar mantem", {std::monostate{}}, 5, 1},
        {"vazio mantem", {std::string("")}, 5, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        for (const R& r : c.respostas) dialogos.roteiro.Responde(r);
        editor->MaximoDados();
        EXPECT_EQ(c.maximo, editor->Planilha().MaximoLinhas());
        EXPECT_EQ(c.perguntas, dialogos.roteiro.Registros().size());
        EXPECT_EQ("Forneça o novo número máximo de dados:", dialogos.roteiro.Registros()[0].texto);
        EXPECT_EQ("Opções", dialogos.roteiro.Registros()[0].titulo);
    }
}

TEST_F(EditorParesTeste, TabelaGrandeCarregaInteira)
{
    std::vector<float> x(1500), y(1500);
    for (int i = 0; i < 1500; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i);
    Serie("GRANDE", x, y);
    ASSERT_TRUE(Abre("GRANDE"));
    EXPECT_EQ(1500, editor->Planilha().MaximoLinhas());
    EXPECT_EQ("1499", Texto(1500, 1));
    EXPECT_EQ(1500, TabelaPontos.NumPontos);
}

TEST_F(EditorParesTeste, ImportacaoNoEditor)
{
    Serie("A", {1, 2}, {3, 4});
    SeparadorDecimal = ",";
    SeparadorLista = ";";
    const std::string umPar = pasta.Arquivo("um.par.txt");
    GravaArquivoInteiro(umPar, "2,5;7\r\n");
    ASSERT_TRUE(Abre("A"));
    ASSERT_TRUE(editor->RemoverHabilitado());
    dialogos.roteiro.Responde(ArquivoEscolhido{umPar, 1});
    editor->Importa();
    EXPECT_EQ("ArquivoParaAbrir", dialogos.roteiro.Registros()[0].tipo);
    EXPECT_EQ("Importa Dados", dialogos.roteiro.Registros()[0].titulo);
    EXPECT_EQ("um      ", editor->TextoNomes());
    EXPECT_FALSE(editor->RemoverHabilitado());
    EXPECT_FALSE(editor->GraficoVisivel());
    EXPECT_EQ(-1, DadosAlterados);
    EXPECT_EQ(PedidoFoco::Planilha, editor->TomaPedidoFoco());
    // OK saves a one-point row under the file's name.
    ASSERT_TRUE(editor->Ok());
    EXPECT_EQ("um      ", TabelaPontos.Nome);
    const TipoSerieBanco s = Le("um");
    EXPECT_EQ(1, s.NumPontos);
    EXPECT_EQ(std::vector<float>{2.5f}, s.X);

    // A bad file leaves the table in the editor as it was.
    ASSERT_TRUE(Abre("A"));
    const std::string ruim = pasta.Arquivo("ruim.txt");
    GravaArquivoInteiro(ruim, "1;2\r\nabc;3\r\n");
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(ArquivoEscolhido{ruim, 1});
    DadosAlterados = 0;
    editor->SelecionaBloco();
    editor->Importa();
    EXPECT_FALSE(editor->MenusBlocoHabilitados());
    EXPECT_EQ("A", editor->TextoNomes());
    EXPECT_EQ("3", Texto(1, 2));
    EXPECT_EQ(0, DadosAlterados);
    EXPECT_TRUE(editor->RemoverHabilitado());
    EXPECT_EQ("Erro na leitura do arquivo " + ruim, Mensagens().back());

    // Export writes the sheet; a name without extension gets ".TXT".
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("saida"), 1});
    editor->Exporta();
    EXPECT_EQ(" 1 ; 3 \r\n 2 ; 4 \r\n", LeArquivoInteiro(pasta.Arquivo("saida.TXT")));
}

// A selection reaching past the sheet's end, or none at all, is refused by
// every editing command with a beep: no cell changes, nothing is marked.
TEST_F(EditorParesTeste, SelecaoForaDaPlanilhaNaoMudaNada)
{
    ASSERT_TRUE(Abre("T"));
    for (int l = 1; l <= 3; ++l) Celula(l, 1, std::to_string(l));
    const auto celulas = [this] {
        std::vector<std::string> c;
        for (int l = 1; l <= editor->Planilha().MaximoLinhas(); ++l) c.push_back(Texto(l, 1) + "|" + Texto(l, 2));
        return c;
    };
    using Comando = std::function<void(const SelecaoPlanilha&)>;
    const std::pair<const char*, Comando> comandos[] = {
        {"Del", [this](const SelecaoPlanilha& s) { EXPECT_TRUE(editor->TeclaNaPlanilha(TeclaEditor::Del, 0, s)); }},
        {"Ctrl+X", [this](const SelecaoPlanilha& s) { editor->TeclaNaPlanilha(TeclaEditor::X, ComCtrl, s); }},
        {"Ctrl+V", [this](const SelecaoPlanilha& s) { editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, s); }},
        {"Cor&ta", [this](const SelecaoPlanilha& s) { editor->Corta(s); }},
        {"Col&a", [this](const SelecaoPlanilha& s) { editor->Cola(s); }},
        {"&Limpa bloco", [this](const SelecaoPlanilha& s) { editor->LimpaBloco(s); }},
        {"&Insere linha", [this](const SelecaoPlanilha& s) { editor->InsereLinhas(s); }},
        {"&Deleta linha", [this](const SelecaoPlanilha& s) { editor->DeletaLinhas(s); }},
    };
    const std::pair<const char*, SelecaoPlanilha> selecoes[] = {
        {"sem célula atual", {0, 0, std::nullopt}},
        {"linha 1001 de 1000", Celula1(1001, 1)},
        {"bloco até a linha 1001", Bloco(999, 1, 1001, 2)},
    };
    area.texto = "5\t6\r\n";
    const std::vector<std::string> antes = celulas();
    for (const auto& [nomeSelecao, selecao] : selecoes) {
        for (const auto& [nomeComando, comando] : comandos) {
            SCOPED_TRACE(std::string(nomeComando) + ", " + nomeSelecao);
            DadosAlterados = 0;
            dialogos.roteiro.bipes = 0;
            editor->SelecionaBloco();
            comando(selecao);
            EXPECT_EQ(antes, celulas());
            EXPECT_EQ(0, DadosAlterados);
            // "&Limpa bloco" wants a block and leaves a lone cell alone, silently.
            const bool semBloco = std::string(nomeComando) == "&Limpa bloco" && !selecao.Bloco;
            EXPECT_EQ(semBloco ? 0 : 1, Bipes());
        }
    }
}

// After every change of the data the chart shows, its axes hold every point,
// as when the editor opens on a table; a scale the user typed, in this editor
// or saved with the row, stays as typed.
TEST_F(EditorParesTeste, EixosAcompanhamOsDados)
{
    const std::string quatro = pasta.Arquivo("quatro.txt");
    GravaArquivoInteiro(quatro, "0,0\r\n1,10\r\n2,20\r\n3,30\r\n");
    const auto importa = [&] {
        dialogos.roteiro.Responde(ArquivoEscolhido{quatro, 1});
        editor->Importa();
    };
    const auto maximo = [&] {
        importa();
        dialogos.roteiro.Responde(std::string("200"));
        editor->MaximoDados();
    };
    struct Limites {
        float xmin, xmax, ymin, ymax;
    };
    const Limites digitados{780, 790, 0, 1e6f}, gravados{0, 1000, 0, 5000};
    struct Caso {
        const char* nome;
        const char* abre;
        bool digita;  // a scale typed in the dialog first
        std::function<void()> muda;
        std::optional<Limites> mantidos;  // none: the axes must hold the points
    };
    const Caso casos[] = {
        {"importação de 4 pares", "LIMOVOL", false, importa, std::nullopt},
        {"importação com escala digitada", "LIMOVOL", true, importa, digitados},
        {"importação numa tabela de escala gravada", "FIXA", false, importa, gravados},
        {"leitura de outro registro", "LIMOVOL", false, [&] { editor->EscolheNaLista("OUTRA"); }, std::nullopt},
        {"leitura após importação", "LIMOVOL", false,
         [&] {
             importa();
             dialogos.roteiro.Responde(Resposta::Nao);  // the imported pairs are not kept
             editor->EscolheNaLista("OUTRA");
         },
         std::nullopt},
        {"nº máx. dados após importação", "LIMOVOL", false, maximo, std::nullopt},
        {"nº máx. dados com escala digitada", "LIMOVOL", true, maximo, digitados},
        {"limpeza de um bloco", "LIMOVOL", false, [&] { editor->LimpaBloco(Bloco(2, 1, 3, 2)); }, std::nullopt},
        {"limpeza com escala digitada", "LIMOVOL", true, [&] { editor->LimpaBloco(Bloco(2, 1, 3, 2)); }, digitados},
        {"valor digitado longe", "LIMOVOL", false, [&] { Celula(4, 1, "2000"); }, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const auto serie = [&](const char* nome, std::vector<float> x, std::vector<float> y, Limites l) {
            TipoSerieBanco s;
            s.Nome = nome;
            s.NumPontos = static_cast<int16_t>(x.size());
            s.X = std::move(x);
            s.Y = std::move(y);
            s.Xmin = l.xmin;
            s.Xmax = l.xmax;
            s.Ymin = l.ymin;
            s.Ymax = l.ymax;
            ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
        };
        // Rows as the network's reservoirs are stored: limits at the data's extents.
        serie("LIMOVOL", {782, 783, 785, 789}, {0, 1e5f, 4e5f, 9.5e5f}, {782, 789, 0, 9.5e5f});
        serie("OUTRA", {10, 20}, {-5, 5}, {10, 20, -5, 5});
        serie("FIXA", {1, 2}, {3, 4}, gravados);
        ASSERT_TRUE(Abre(c.abre));
        ASSERT_EQ(c.abre == std::string("LIMOVOL") ? 782 : 0, editor->Eixos().X.Minimo);
        if (c.digita) {
            TextosEscala caixas = editor->PreencheDialogoEscala();
            caixas.EixoX = {"780", "790", "10"};
            caixas.EixoY = {"0", "1000000", "10"};
            ASSERT_TRUE(editor->ConfirmaEscala(caixas));
            editor->AposDialogoEscala();
        }
        c.muda();
        ASSERT_TRUE(editor->GraficoVisivel());
        const EixosGrafico eixos = editor->Eixos();
        if (c.mantidos) {
            EXPECT_EQ(c.mantidos->xmin, eixos.X.Minimo);
            EXPECT_EQ(c.mantidos->xmax, eixos.X.Maximo);
            EXPECT_EQ(c.mantidos->ymin, eixos.Y.Minimo);
            EXPECT_EQ(c.mantidos->ymax, eixos.Y.Maximo);
        } else {
            for (const auto& [x, y] : editor->PontosGrafico()) {
                EXPECT_LE(eixos.X.Minimo, x);
                EXPECT_GE(eixos.X.Maximo, x);
                EXPECT_LE(eixos.Y.Minimo, y);
                EXPECT_GE(eixos.Y.Maximo, y);
            }
            EXPECT_LT(eixos.X.Minimo, eixos.X.Maximo);
            EXPECT_LT(eixos.Y.Minimo, eixos.Y.Maximo);
        }
        // Kept and opened again, the table shows the same axes.
        if (editor->TextoNomes() != "quatro  ") continue;
        ASSERT_TRUE(editor->Ok());
        ASSERT_TRUE(Abre("quatro"));
        EXPECT_EQ(eixos.X, editor->Eixos().X);
        EXPECT_EQ(eixos.Y, editor->Eixos().Y);
    }
}

// The chart's grid lines as the user reads them: limits that follow the data
// (a row stored with its extents, as the network's reservoirs are) put the
// lines on round values between them, after an edit and after a long import
// alike; a scale typed in the dialog keeps its lines, each label reading its
// line's value.
TEST_F(EditorParesTeste, RotulosDoGraficoLeemSuasLinhas)
{
    const auto textos = [](const EixoEspec& e) {
        std::vector<std::string> v;
        for (const RotuloEixo& r : RotulosDoEixo(e)) v.push_back(r.Texto);
        return v;
    };
    const TipoSerieBanco s = SerieLimovol();
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
    ASSERT_TRUE(Abre("LIMOVOL"));
    EXPECT_EQ(textos(editor->Grafico().X), (std::vector<std::string>{"782.0", "782.5", "783.0", "783.5", "784.0",
                                                                     "784.5", "785.0", "785.5", "786.0", "786.5",
                                                                     "787.0", "787.5", "788.0", "788.5", "789.0"}));
    Celula(1, 2, "5");
    ASSERT_EQ(5, editor->Eixos().Y.Minimo);
    EXPECT_EQ(textos(editor->Grafico().Y),
              (std::vector<std::string>{"25000", "50000", "75000", "100000", "125000", "150000", "175000", "200000",
                                        "225000", "250000", "275000", "300000", "325000", "350000"}));

    std::string pares;
    for (int i = 0; i < 10000; ++i) pares += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    const std::string arquivo = pasta.Arquivo("dezmil.txt");
    GravaArquivoInteiro(arquivo, pares);
    dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
    editor->Importa();
    ASSERT_EQ(10000, TabelaPontos.NumPontos);
    EXPECT_EQ(textos(editor->Grafico().X),
              (std::vector<std::string>{"0", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"}));

    TextosEscala caixas = editor->PreencheDialogoEscala();
    caixas.EixoY = {"0", "45", "4"};
    ASSERT_TRUE(editor->ConfirmaEscala(caixas));
    editor->AposDialogoEscala();
    EXPECT_EQ(textos(editor->Grafico().Y), (std::vector<std::string>{"0.00", "11.25", "22.50", "33.75", "45.00"}));
}

// A scale typed in the dialog keeps its limits and its divisions, even
// limits equal to the data's extents (LIMOVOL's stages run 782 to 789): its
// lines are the typed ones, and an import leaves the axis where it was. An
// axis whose boxes were left as shown follows the data still.
TEST_F(EditorParesTeste, EscalaDigitadaGuardaLimitesEDivisoes)
{
    const std::string quatro = pasta.Arquivo("quatro.txt");
    GravaArquivoInteiro(quatro, "0,0\r\n1,10\r\n2,20\r\n3,30\r\n");
    const auto textos = [](const EixoEspec& e) {
        std::vector<std::string> v;
        for (const RotuloEixo& r : RotulosDoEixo(e)) v.push_back(r.Texto);
        return v;
    };
    struct Caso {
        const char* nome;
        std::array<std::string, 3> x;
        std::vector<std::string> linhas;  // the X axis's labelled lines after "O&k"
        bool digitada;                    // the X axis stays at 782 to 789 through an import
    };
    const Caso casos[] = {
        {"só as divisões: 782 / 789 / 3", {"782", "789", "3"}, {"782.000", "784.333", "786.667", "789.000"}, true},
        {"os mesmos limites escritos de outro modo", {"782.0", "789", "10"},
         {"782.0", "782.7", "783.4", "784.1", "784.8", "785.5", "786.2", "786.9", "787.6", "788.3", "789.0"}, true},
        {"caixas de X como mostradas", {"782", "789", "10"},
         {"782.0", "782.5", "783.0", "783.5", "784.0", "784.5", "785.0", "785.5", "786.0", "786.5", "787.0", "787.5",
          "788.0", "788.5", "789.0"},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const TipoSerieBanco s = SerieLimovol();
        ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
        ASSERT_TRUE(Abre("LIMOVOL"));
        TextosEscala caixas = editor->PreencheDialogoEscala();
        ASSERT_EQ(caixas.EixoX, (std::array<std::string, 3>{"782", "789", "10"}));
        caixas.EixoX = c.x;
        caixas.EixoY = {"0", "400000", "4"};
        ASSERT_TRUE(editor->ConfirmaEscala(caixas));
        editor->AposDialogoEscala();
        EXPECT_EQ(textos(editor->Grafico().X), c.linhas);
        EXPECT_EQ(editor->Grafico().X.Fixo, c.digitada);

        dialogos.roteiro.Responde(ArquivoEscolhido{quatro, 1});
        editor->Importa();
        ASSERT_EQ(4, TabelaPontos.NumPontos);
        const EixoGrafico x = editor->Eixos().X;
        if (c.digitada) {
            EXPECT_EQ(x.Minimo, 782);
            EXPECT_EQ(x.Maximo, 789);
        } else {
            EXPECT_LE(x.Minimo, 0);
            EXPECT_GE(x.Maximo, 3);
        }
        EXPECT_EQ(editor->Eixos().Y, (EixoGrafico{0, 400000, 100000}));
    }
}
