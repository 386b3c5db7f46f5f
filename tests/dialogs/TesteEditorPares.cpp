// The point-table editor's rows: opening on a name, the codec of pairs to and
// from a row, the save flow with its questions, the closing and the removal.

#include "tests/dialogs/EditorDeTeste.h"

#include "base/Menus.h"
#include "tests/support/JanelaGravadora.h"

#include <cstring>
#include <functional>

namespace {

// The raw bytes of a row's "X" or "Y".
std::string Bytes(const char* coluna, const std::string& nome)
{
    sqlite3_stmt* c = nullptr;
    // SQLite cannot bind a column name, so the column is spliced into the SQL text, while the
    // lookup key is bound. The row is found by the key that ChaveSerie derives from the name, not
    // by the stored name itself.
    const std::string sql = std::string("SELECT \"") + coluna + "\" FROM CotaVol WHERE NomeChave = ?1";
    sqlite3_prepare_v2(BancoSeriesAberto->Banco(), sql.c_str(), -1, &c, nullptr);
    const std::string chave = ChaveSerie(nome);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key bytes before the bind returns.
    sqlite3_bind_blob(c, 1, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT);
    // A missing row and a zero-length blob both give an empty string, so callers cannot tell them
    // apart.
    std::string bytes;
    if (sqlite3_step(c) == SQLITE_ROW)
        bytes.assign(static_cast<const char*>(sqlite3_column_blob(c, 0)), static_cast<std::size_t>(sqlite3_column_bytes(c, 0)));
    sqlite3_finalize(c);
    return bytes;
}

// Each byte becomes two upper-case hex digits and a space, so "\x00\xC0" gives "00 C0 ". The
// buffer of 4 holds the three characters plus the terminator.
std::string Hex(const std::string& bytes)
{
    std::string s;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X ", c);
        s += b;
    }
    return s;
}

} // namespace

TEST_F(EditorParesTeste, CodecDePares)
{
    // Written by the editor: 4 bytes a value, IEEE single, least significant first.
    ASSERT_TRUE(Abre("CURVA"));  // answered Sim: created
    // Row 1 holds the pair (1.5, -2) and row 2 holds (0, 0). The X column therefore stores 1.5
    // then 0, and the Y column stores -2 then 0.
    Celula(1, 1, "1.5");
    Celula(1, 2, "-2");
    Celula(2, 1, "0");
    Celula(2, 2, "0");
    ASSERT_TRUE(editor->Ok());
    // 1.5f is 0x3FC00000 in IEEE single precision, so its low byte comes first. -2.0f is
    // 0xC0000000, which gives the Y line.
    EXPECT_EQ("00 00 C0 3F 00 00 00 00 ", Hex(Bytes("X", "CURVA")));
    EXPECT_EQ("00 00 00 C0 00 00 00 00 ", Hex(Bytes("Y", "CURVA")));

    // Rows as the file may hold them.
    struct Caso {
        const char* nome;
        // This is written to the point-count column, independently of how many bytes x and y hold.
        int contagem;
        std::string x, y;  // raw bytes
        bool abre;
        std::vector<std::string> celulas;  // rows 1 and 2, columns 1 and 2
        // This is the TabelaPontos.NumPontos expected once the row opens; it is unused when abre
        // is false.
        int16_t numPontos;
    };
    // As the expected cells of the first case show, um reads as 1 and dois as 2.
    const std::string um(std::string("\x00\x00\x80\x3F", 4)), dois(std::string("\x00\x00\x00\x40", 4));
    const std::string nan(std::string("\x00\x00\xC0\x7F", 4));
    // "amais" has more bytes than its count and they are ignored. "curto" claims 3 points but X
    // holds only 2 values, so it is refused. "nenhum" with a count of 0 opens on two rows of 0, as
    // an empty table does. "umponto" leaves row 2 blank.
    const Caso casos[] = {
        {"normal", 2, um + dois, dois + um, true, {"1", "2", "2", "1"}, 2},
        {"amais", 2, um + dois + um, dois + um + um, true, {"1", "2", "2", "1"}, 2},  // extra bytes ignored
        {"umponto", 1, dois, um, true, {"2", "1", "", ""}, 1},
        {"nenhum", 0, "", "", true, {"0", "0", "0", "0"}, 2},
        {"curto", 3, um + dois, um + dois + um, false, {}, 0},
        {"NaN", 2, um + nan, um + dois, false, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts with no editor and an empty dialog script, so Mensagens and Registros
        // hold only this case's output.
        editor.reset();
        dialogos.roteiro.Limpa();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(BancoSeriesAberto->Banco(),
                           "INSERT INTO CotaVol VALUES (?1, ?2, ?3, ?4, 0, 0, 0, 0, 0, 0, ?5)", -1, &s, nullptr);
        const std::string nome = c.nome;
        sqlite3_bind_blob(s, 1, nome.data(), static_cast<int>(nome.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, c.contagem);
        sqlite3_bind_blob(s, 3, c.x.data(), static_cast<int>(c.x.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s, 4, c.y.data(), static_cast<int>(c.y.size()), SQLITE_TRANSIENT);
        const std::string chave = ChaveSerie(nome);
        sqlite3_bind_blob(s, 5, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(SQLITE_DONE, sqlite3_step(s));
        sqlite3_finalize(s);

        // Abre reports whether the editor opened. A damaged row must be refused rather than shown
        // partly.
        ASSERT_EQ(c.abre, Abre(c.nome));
        if (!c.abre) {
            ASSERT_EQ(1u, Mensagens().size());
            EXPECT_EQ("Erro: Série " + nome + " danificada na tabela CotaVol. Abertura da tabela de dados do banco de dados " +
                          CaminhoBancoSeries(),
                      Mensagens()[0]);
            EXPECT_EQ("Aviso", dialogos.roteiro.Registros()[0].titulo);
            // Even after the refusal, TabelaPontos.Nome has taken the requested name in its padded
            // table form.
            EXPECT_EQ(NomeDeTabela(c.nome), TabelaPontos.Nome);
            continue;
        }
        EXPECT_TRUE(Mensagens().empty());
        EXPECT_EQ(c.celulas, (std::vector<std::string>{Texto(1, 1), Texto(1, 2), Texto(2, 1), Texto(2, 2)}));
        EXPECT_EQ(c.numPontos, TabelaPontos.NumPontos);
        // The chart appears only when there are at least two points, so "umponto" shows none.
        EXPECT_EQ(c.numPontos > 1, editor->GraficoVisivel());
    }
}

TEST_F(EditorParesTeste, UmPontoIdaEVolta)
{
    Serie("P1", {3.5f}, {120});
    // Opening on an empty name first makes the default row exist. RedeAlterada is then cleared so
    // that only the loop below is measured.
    ASSERT_TRUE(Abre(""));  // adds the default row
    editor->Cancela();
    RedeAlterada = 0;
    // The second pass proves that the first OK left the row with one point and did not pad it with
    // the blank second row.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(Abre("P1"));
        EXPECT_EQ("3.5", Texto(1, 1));
        EXPECT_EQ("120", Texto(1, 2));
        EXPECT_EQ("", Texto(2, 1));
        EXPECT_FALSE(editor->GraficoVisivel());
        ASSERT_TRUE(editor->Ok());
        EXPECT_EQ(1, TabelaPontos.NumPontos);
        // Names come back padded with spaces to eight characters.
        EXPECT_EQ("P1      ", TabelaPontos.Nome);
    }
    // Nothing changed: nothing written, so nothing marked.
    EXPECT_EQ(0, RedeAlterada);
    const TipoSerieBanco s = Le("P1");
    EXPECT_EQ(1, s.NumPontos);
    EXPECT_EQ(std::vector<float>{3.5f}, s.X);
}

TEST_F(EditorParesTeste, Abertura)
{
    // An empty table gains the default row, which is never listed.
    ASSERT_TRUE(Abre(""));
    // Nomes lists every row in the table, while the editor's list hides the default row.
    EXPECT_EQ(std::vector<std::string>{NomeSeriePadrao}, Nomes());
    EXPECT_TRUE(editor->ListaNomes().empty());
    EXPECT_EQ("", editor->TextoNomes());
    EXPECT_EQ("0", Texto(1, 1));
    EXPECT_EQ("0", Texto(2, 2));
    EXPECT_FALSE(editor->RemoverHabilitado());
    EXPECT_TRUE(Mensagens().empty());
    // Opened and cancelled, the editor leaves the network unchanged.
    editor->Cancela();
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_EQ(0, DadosAlterados);

    // A missing default row comes back; rows with an empty name go.
    editor.reset();
    Serie("A", {1, 2}, {3, 4});
    Serie("b", {1, 2}, {3, 4});
    // The default row is the one with no points, so this removes it. The insert adds a row whose
    // name, blobs and key are all empty.
    Executa("DELETE FROM CotaVol WHERE NumPontos = 0");
    Executa("INSERT INTO CotaVol VALUES (x'', 0, x'', x'', 0, 0, 0, 0, 0, 0, x'')");
    // Lower-case "a" opens "A". The box then shows the stored spelling, not the requested one.
    ASSERT_TRUE(Abre("a"));
    EXPECT_EQ((std::vector<std::string>{NomeSeriePadrao, "A", "b"}), Nomes());
    EXPECT_EQ((std::vector<std::string>{"A", "b"}), editor->ListaNomes());
    EXPECT_EQ("A", editor->TextoNomes());
    EXPECT_TRUE(editor->RemoverHabilitado());
    EXPECT_TRUE(editor->GraficoVisivel());
}

TEST_F(EditorParesTeste, NomeQueNaoExiste)
{
    Serie("A", {1, 2}, {3, 4});
    // Answering Não to the create question still opens the editor, but on the default row, and no
    // row is added.
    dialogos.roteiro.Responde(Resposta::Nao);
    // The surrounding spaces are trimmed before the name appears in the question.
    ASSERT_TRUE(Abre(" novo "));
    ASSERT_EQ(1u, Mensagens().size());
    EXPECT_EQ("Registro [novo] não existe no banco de dados. Cria um novo registro?", Mensagens()[0]);
    EXPECT_EQ(Icone::Exclamacao, dialogos.roteiro.Registros()[0].icone);
    EXPECT_EQ("Drox 2002", dialogos.roteiro.Registros()[0].titulo);
    EXPECT_EQ("", editor->TextoNomes());  // the default row
    EXPECT_EQ(NomeSeriePadrao, TabelaPontos.Nome);
    editor->Cancela();
    EXPECT_EQ(2u, Nomes().size());

    RedeAlterada = 0;
    // The field is cleared so the next assertion shows that creating a row sets it to -1.
    TabelaPontos.EscalaAutoX = 0;
    dialogos.roteiro.Responde(Resposta::Sim);
    ASSERT_TRUE(Abre("novo"));
    EXPECT_EQ("novo", editor->TextoNomes());
    EXPECT_EQ(-1, TabelaPontos.EscalaAutoX);
    editor->Cancela();
    EXPECT_EQ("        ", TabelaPontos.Nome);
    // The row stays, with no point, even though the editor was cancelled.
    EXPECT_EQ(0, Le("NOVO").NumPontos);
    // Creating the row counts as a change to the network even though nothing was saved from the
    // sheet.
    EXPECT_EQ(-1, RedeAlterada);
}

TEST_F(EditorParesTeste, BancoOuTabelaQueNaoAbrem)
{
    // Neither failed open below may touch the name set here.
    TabelaPontos.Nome = NomeDeTabela("A");
    const std::string outro = pasta.Arquivo("outro.mdb");
    EXPECT_FALSE(EditorPares::Abre(outro, "CotaVol", {}, area));
    ASSERT_EQ(1u, Mensagens().size());
    EXPECT_EQ("Erro: arquivo não encontrado. Abertura do banco de dados " + outro, Mensagens()[0]);
    EXPECT_EQ("Aviso", dialogos.roteiro.Registros()[0].titulo);
    dialogos.roteiro.Limpa();
    EXPECT_FALSE(EditorPares::Abre(CaminhoBancoSeries(), "Precip", {}, area));
    ASSERT_EQ(1u, Mensagens().size());
    EXPECT_EQ("Erro: Tabela Precip não encontrada. Abertura da tabela de dados do banco de dados " + CaminhoBancoSeries(),
              Mensagens()[0]);
    EXPECT_EQ("A       ", TabelaPontos.Nome);
}

TEST_F(EditorParesTeste, FluxoDeGravacao)
{
    using R = DialogosRoteiro::Resposta_t;
    struct Caso {
        const char* nome;
        // An answer is a button, a typed name, or std::monostate for an input box that was
        // cancelled.
        std::vector<R> respostas;
        bool fecha;
        std::string nomeDevolvido;             // TabelaPontos.Nome after OK
        std::vector<std::string> mensagens;    // questions asked, in order
        std::vector<std::string> comOsDados;   // rows that hold the edited data afterwards
    };
    const std::string sobre = "Item [A] foi modificado. Grava em cima do existente?";
    // Not overwriting prompts for another name. An existing name asks a second overwrite question,
    // and a blank or cancelled name keeps the editor open. A typed spelling such as "c" is
    // returned as typed, even though the data lands in the row "C".
    const Caso casos[] = {
        {"Sim grava em cima", {Resposta::Sim}, true, "A       ", {sobre}, {"A"}},
        {"Nao com nome livre", {Resposta::Nao, std::string("b")}, true, "b       ", {sobre}, {"b"}},
        {"Nao com nome normalizado", {Resposta::Nao, std::string(" novo nome ")}, true, "novo    ", {sobre}, {"novo"}},
        {"Nao com nome existente e Sim", {Resposta::Nao, std::string("c"), Resposta::Sim}, true, "c       ",
         {sobre, "Item c já existe. Grava em cima?"}, {"C"}},
        {"Nao, existente, Nao, livre", {Resposta::Nao, std::string("C"), Resposta::Nao, std::string("D")}, true,
         "D       ", {sobre, "Item C já existe. Grava em cima?"}, {"D"}},
        {"Nao, existente, Nao, cancela", {Resposta::Nao, std::string("C"), Resposta::Nao, std::monostate{}}, false, "",
         {sobre, "Item C já existe. Grava em cima?"}, {}},
        {"Nao, existente, Cancela", {Resposta::Nao, std::string("C"), Resposta::Cancela}, false, "",
         {sobre, "Item C já existe. Grava em cima?"}, {}},
        {"Nao e nome vazio", {Resposta::Nao, std::string("  ")}, false, "", {sobre}, {}},
        {"Cancela", {Resposta::Cancela}, false, "", {sobre}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Resetting the fixture gives every case a fresh database and fresh globals.
        TearDown();
        SetUp();
        Serie("A", {1, 2}, {3, 4});
        Serie("C", {5, 6}, {7, 8});
        ASSERT_TRUE(Abre("A"));
        // A third pair makes the sheet differ from the stored row, so OK has to ask about
        // overwriting.
        Celula(3, 1, "9");
        Celula(3, 2, "10");
        RedeAlterada = 0;
        for (const R& r : c.respostas) dialogos.roteiro.Responde(r);
        EXPECT_EQ(c.fecha, editor->Ok());
        EXPECT_EQ(c.mensagens, Mensagens());
        // Every scripted answer must be used, which proves that no expected question was skipped.
        EXPECT_EQ(0u, dialogos.roteiro.RespostasSobrando());
        // Rows listed in comOsDados must hold the edited X values. Any other row that exists must
        // still have its original two points.
        for (const std::string n : {"A", "C", "b", "novo", "D"}) {
            const bool comDados = std::find(c.comOsDados.begin(), c.comOsDados.end(), n) != c.comOsDados.end();
            TipoSerieBanco s;
            const LeituraSerie l = BancoSeriesAberto->LeSerie("CotaVol", n, s, erro);
            if (comDados) {
                ASSERT_EQ(LeituraSerie::Encontrada, l) << n;
                EXPECT_EQ((std::vector<float>{1, 2, 9}), s.X) << n;
            } else if (l == LeituraSerie::Encontrada) {
                EXPECT_EQ(2, s.NumPontos) << n;  // untouched
            }
        }
        if (c.fecha) {
            EXPECT_EQ(c.nomeDevolvido, TabelaPontos.Nome);
            EXPECT_EQ(3, TabelaPontos.NumPontos);
            // XTabela starts at index 1, so the third point is at index 3.
            EXPECT_EQ(9.0f, XTabela[3]);
            EXPECT_EQ(-1, RedeAlterada);
        } else {
            // The editor stays open on the row it showed, the sheet as it was.
            EXPECT_EQ("A", editor->TextoNomes());
            EXPECT_EQ("9", Texto(3, 1));
            EXPECT_EQ(0, RedeAlterada);
            // DadosAlterados stays -1 on a refusal, so the edits remain pending.
            EXPECT_EQ(-1, DadosAlterados);
        }
    }
}

TEST_F(EditorParesTeste, CelulaRuimNaoGravaNada)
{
    Serie("A", {1, 2}, {3, 4});
    ASSERT_TRUE(Abre("A"));
    Celula(3, 1, "5");
    // Only the Y cell of row 3 fails to parse. The error names that row and column, and the whole
    // save is dropped.
    Celula(3, 2, "abc");
    RedeAlterada = 0;
    EXPECT_FALSE(editor->Ok());
    ASSERT_EQ(1u, Mensagens().size());
    EXPECT_EQ("Erro: Tipos incompatíveis na linha 3, coluna 2\nBanco de dados em uso", Mensagens()[0]);
    EXPECT_EQ(Icone::Critico, dialogos.roteiro.Registros()[0].icone);
    EXPECT_EQ(2, Le("A").NumPontos);
    EXPECT_EQ(0, RedeAlterada);
}

TEST_F(EditorParesTeste, ValidacaoAntesDeGravar)
{
    ASSERT_TRUE(Abre(""));
    EXPECT_FALSE(editor->Ok());
    EXPECT_EQ(std::vector<std::string>{"Problema no campo Especificação: valor nulo"}, Mensagens());
    EXPECT_EQ("Editor de Pares de Dados", dialogos.roteiro.Registros()[0].titulo);
    // A failed validation asks for focus on the names box. The request is taken, and so cleared,
    // by the call.
    EXPECT_EQ(PedidoFoco::CaixaNomes, editor->TomaPedidoFoco());
    dialogos.roteiro.Limpa();
    editor->DefineTextoNomes("  CHUVA_LONGA1 ");
    // The current cell is (1,1), with a block covering rows 1–2 and both columns. Del clears the
    // whole sheet.
    SelecaoPlanilha tudo{1, 1, BlocoPlanilha{1, 1, 2, 2}};
    editor->TeclaNaPlanilha(TeclaEditor::Del, 0, tudo);
    EXPECT_FALSE(editor->Ok());
    EXPECT_EQ(std::vector<std::string>{"Planilha de dados vazia."}, Mensagens());
    // The name is normalized even though the save was refused.
    EXPECT_EQ("CHUVA_LO", editor->TextoNomes());
}

TEST_F(EditorParesTeste, NormalizaENomes)
{
    // Leading spaces go first, the name stops at its first inner space, and at most eight
    // characters are kept. For example, "abcdefg hij" gives "abcdefg", and "ab  cdefghij" stops at
    // "ab".
    const std::pair<const char*, const char*> casos[] = {
        {"  chuva01  ", "chuva01"}, {"CHUVA_LONGA1", "CHUVA_LO"}, {"ab cd", "ab"},
        {"abcdefg hij", "abcdefg"}, {"ab  cdefghij", "ab"},       {"   ", ""},
    };
    for (const auto& [entrada, saida] : casos) EXPECT_EQ(saida, NormalizaNome(entrada)) << entrada;
    // The comparison ignores case and trailing spaces. Accented letters fold in case, Ç to ç, but
    // are not reduced to their plain letter.
    EXPECT_TRUE(MesmoNomeTabela("chuva", "CHUVA  "));
    EXPECT_TRUE(MesmoNomeTabela("AÇUDE", "açude"));
    EXPECT_FALSE(MesmoNomeTabela("AÇUDE", "ACUDE"));
}

TEST_F(EditorParesTeste, ExtremosGravados)
{
    struct Caso {
        const char* nome;
        bool autoX, autoY;
        std::vector<const char*> x, y;
        float xmin, xmax, ymin, ymax;
    };
    // With automatic scaling the stored extremes are the data's minimum and maximum in any row
    // order. For example, Y values 3, 1, 2 give 1 and 3. Typed scaling stores the limits 100 to
    // 400 instead. "grandes" carries Y values above the 32-bit int range.
    const Caso casos[] = {
        {"auto", true, true, {"0.5", "1", "2"}, {"3", "1", "2"}, 0.5f, 2, 1, 3},
        {"digitado", false, false, {"0.5", "1", "2"}, {"3", "1", "2"}, 100, 200, 300, 400},
        {"grandes", true, true, {"700", "701"}, {"2e9", "3e9"}, 700, 701, 2e9f, 3e9f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(Resposta::Sim);
        ASSERT_TRUE(Abre(c.nome));
        TabelaPontos.EscalaAutoX = c.autoX ? -1 : 0;
        TabelaPontos.EscalaAutoY = c.autoY ? -1 : 0;
        TabelaPontos.Xmin = 100;
        TabelaPontos.Xmax = 200;
        TabelaPontos.Ymin = 300;
        TabelaPontos.Ymax = 400;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            Celula(static_cast<int>(i) + 1, 1, c.x[i]);
            Celula(static_cast<int>(i) + 1, 2, c.y[i]);
        }
        // The chart's automatic scaling must not decide what is stored.
        TabelaPontos.Xmin = 100;
        TabelaPontos.Xmax = 200;
        TabelaPontos.Ymin = 300;
        TabelaPontos.Ymax = 400;
        ASSERT_TRUE(editor->Ok());
        const TipoSerieBanco s = Le(c.nome);
        EXPECT_EQ(c.xmin, s.Xmin);
        EXPECT_EQ(c.xmax, s.Xmax);
        EXPECT_EQ(c.ymin, s.Ymin);
        EXPECT_EQ(c.ymax, s.Ymax);
    }
}

TEST_F(EditorParesTeste, FechaPelaMolduraSalvaDescartaOuFica)
{
    struct Caso {
        const char* nome;
        const char* nomeNaCaixa;
        Resposta resposta;
        bool fecha;
        bool gravado;
    };
    const Caso casos[] = {
        {"salva", "A", Resposta::Sim, true, true},
        {"descarta", "A", Resposta::Nao, true, false},
        {"salvar recusado fica aberto", "", Resposta::Sim, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Serie("A", {1, 2}, {3, 4});
        ASSERT_TRUE(Abre("A"));
        Celula(1, 2, "30");
        // An empty box makes the save fail validation, so the frame stays open and nothing is
        // written.
        editor->DefineTextoNomes(c.nomeNaCaixa);
        dialogos.roteiro.Responde(c.resposta);
        // This answer is used only when the first answer led to a save that reaches the overwrite
        // question.
        dialogos.roteiro.Responde(Resposta::Sim);  // write over "A"
        EXPECT_EQ(c.fecha, editor->FechaPelaMoldura());
        ASSERT_FALSE(Mensagens().empty());
        EXPECT_EQ("Deseja salvar as alterações ?", Mensagens()[0]);
        EXPECT_EQ("Drox 2002", dialogos.roteiro.Registros()[0].titulo);
        EXPECT_EQ(c.gravado ? 30.0f : 3.0f, Le("A").Y[0]);
        if (c.fecha) {
            // A discarded close leaves TabelaPontos.Nome as eight spaces.
            EXPECT_EQ(c.gravado ? "A       " : "        ", TabelaPontos.Nome);
        }
    }
    // Nothing changed: the frame closes without a question.
    dialogos.roteiro.Limpa();
    ASSERT_TRUE(Abre("A"));
    EXPECT_TRUE(editor->FechaPelaMoldura());
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(EditorParesTeste, EscolhaNaLista)
{
    Serie("A", {1, 2}, {3, 4});
    Serie("B", {5, 6, 7}, {8, 9, 10});
    // Picked, then OK without changes: nothing written, that name returned.
    ASSERT_TRUE(Abre("A"));
    // A pick with no pending edits asks nothing and loads the row. The row "B" has three points,
    // so row 3 is filled.
    ASSERT_TRUE(editor->EscolheNaLista("B"));
    EXPECT_EQ("7", Texto(3, 1));
    EXPECT_TRUE(editor->RemoverHabilitado());
    RedeAlterada = 0;
    ASSERT_TRUE(editor->Ok());
    EXPECT_EQ("B       ", TabelaPontos.Nome);
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_TRUE(Mensagens().empty());

    // With unsaved edits: Cancelar keeps the sheet and the box.
    ASSERT_TRUE(Abre("A"));
    Celula(1, 2, "33");
    editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, {});
    dialogos.roteiro.Responde(Resposta::Cancela);
    EXPECT_FALSE(editor->EscolheNaLista("B"));
    EXPECT_EQ("A", editor->TextoNomes());
    EXPECT_EQ("33", Texto(1, 2));
    EXPECT_EQ(std::vector<std::string>{"Deseja salvar as alterações ?"}, Mensagens());

    // Sim saves under the name shown before the pick, then loads the pick.
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(Resposta::Sim);  // write over "A"
    EXPECT_TRUE(editor->EscolheNaLista("B"));
    // The save went to A, the name shown before the pick, and not to B.
    EXPECT_EQ(33.0f, Le("A").Y[0]);
    EXPECT_EQ("B", editor->TextoNomes());
    EXPECT_EQ("8", Texto(1, 2));

    // Não drops the edits and loads the pick.
    Celula(1, 2, "44");
    editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, {});
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_TRUE(editor->EscolheNaLista("A"));
    // Row A's saved 33 is reloaded, and B keeps its stored 8 because the 44 was dropped.
    EXPECT_EQ("33", Texto(1, 2));
    EXPECT_EQ(8.0f, Le("B").Y[0]);
}

TEST_F(EditorParesTeste, Remocao)
{
    Serie("A", {1, 2}, {3, 4});
    Serie("Default", {1, 2}, {3, 4});
    // Opening it as "default" still refuses the removal, so the refusal does not depend on case.
    ASSERT_TRUE(Abre("default"));
    editor->Remove();
    EXPECT_EQ(std::vector<std::string>{"Impossível remover Item Default"}, Mensagens());
    EXPECT_EQ(Icone::Exclamacao, dialogos.roteiro.Registros()[0].icone);

    dialogos.roteiro.Limpa();
    ASSERT_TRUE(Abre("a"));
    dialogos.roteiro.Responde(Resposta::Nao);
    editor->Remove();
    EXPECT_EQ(std::vector<std::string>{"Atenção! Esta opção removerá o item [A]\ndo banco de dados. Confirma?"}, Mensagens());
    EXPECT_EQ("Aviso", dialogos.roteiro.Registros()[0].titulo);
    // A Não to the confirmation keeps all three rows: the default row, "A" and "Default".
    EXPECT_EQ(3u, Nomes().size());

    RedeAlterada = 0;
    dialogos.roteiro.Responde(Resposta::Sim);
    editor->Remove();
    EXPECT_EQ((std::vector<std::string>{NomeSeriePadrao, "Default"}), Nomes());
    EXPECT_EQ(std::vector<std::string>{"Default"}, editor->ListaNomes());
    // The first row in key order is shown: the default row, empty.
    EXPECT_EQ("", editor->TextoNomes());
    EXPECT_FALSE(editor->RemoverHabilitado());
    EXPECT_EQ("0", Texto(1, 1));
    EXPECT_EQ(-1, RedeAlterada);
}

// The run reads the tables from the database: a table saved or removed after
// a run leaves results that belong to other points, so they are discarded
// (the export entry goes off). An editor that saves nothing (OK without a
// change, Cancela, the close box answered Não) keeps them and marks nothing.
TEST_F(EditorParesTeste, TabelaGravadaDescartaResultados)
{
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        bool descarta;
    };
    // This changes the Y value of row 1, which makes the sheet differ from RESERV1.
    const auto edita = [this] { Celula(1, 2, "55"); };
    const Caso casos[] = {
        {"OK após editar, grava em cima",
         [&] {
             edita();
             dialogos.roteiro.Responde(Resposta::Sim);
             EXPECT_TRUE(editor->Ok());
         },
         true},
        {"OK sem alteração", [&] { EXPECT_TRUE(editor->Ok()); }, false},
        {"Cancela após editar, colar e Ctrl+X",
         [&] {
             edita();
             area.texto = "1\t2\r\n";
             // The paste at row 5 and the cut at row 2 touch only the sheet. Cancela then drops
             // them, so the stored bytes must be unchanged.
             editor->TeclaNaPlanilha(TeclaEditor::V, ComCtrl, {5, 1, std::nullopt});
             editor->TeclaNaPlanilha(TeclaEditor::X, ComCtrl, {2, 1, std::nullopt});
             editor->Cancela();
         },
         false},
        {"moldura, salva",
         [&] {
             edita();
             dialogos.roteiro.Responde(Resposta::Sim);
             dialogos.roteiro.Responde(Resposta::Sim);  // write over RESERV1
             EXPECT_TRUE(editor->FechaPelaMoldura());
         },
         true},
        {"moldura, não salva",
         [&] {
             edita();
             dialogos.roteiro.Responde(Resposta::Nao);
             EXPECT_TRUE(editor->FechaPelaMoldura());
         },
         false},
        {"outro nome da lista, salva antes",
         [&] {
             edita();
             editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, {});
             dialogos.roteiro.Responde(Resposta::Sim);
             dialogos.roteiro.Responde(Resposta::Sim);  // write over RESERV1
             EXPECT_TRUE(editor->EscolheNaLista("OUTRA"));
         },
         true},
        {"outro nome da lista, não salva",
         [&] {
             edita();
             editor->TeclaNaPlanilha(TeclaEditor::Outra, 0, {});
             dialogos.roteiro.Responde(Resposta::Nao);
             EXPECT_TRUE(editor->EscolheNaLista("OUTRA"));
         },
         false},
        {"Remove",
         [&] {
             dialogos.roteiro.Responde(Resposta::Sim);
             editor->Remove();
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Serie("RESERV1", {780, 782, 785}, {0, 1e5f, 4e5f});
        Serie("OUTRA", {1, 2}, {3, 4});
        ASSERT_TRUE(Abre("RESERV1"));
        // The window records each menu's enabled state by name, which the assertions below read.
        JanelaGravadora janela;
        // After a run: results loaded, the entries that need them on.
        ResultadosCarregados = -1;
        for (const Menu m : {Menu::mnarqSalvaDXF, Menu::mnopObs, Menu::mnTreProfile}) HabilitaMenu(m, true);
        RedeAlterada = 0;
        // The raw Y bytes are kept so the cases that discard nothing can prove that nothing was
        // written.
        const std::string antes = Bytes("Y", "RESERV1");

        c.faz();
        EXPECT_EQ(0u, dialogos.roteiro.RespostasSobrando());
        EXPECT_EQ(c.descarta ? 0 : -1, ResultadosCarregados);
        EXPECT_EQ(!c.descarta, janela.menus.at("mnarqSalvaDXF"));
        EXPECT_EQ(!c.descarta, janela.menus.at("mnopObs"));
        EXPECT_EQ(!c.descarta, janela.menus.at("mnTreProfile"));
        EXPECT_EQ(c.descarta ? -1 : 0, RedeAlterada);
        if (!c.descarta) {
            EXPECT_EQ(antes, Bytes("Y", "RESERV1"));
        }
    }
    // The global is restored so that later tests do not start with results loaded.
    ResultadosCarregados = 0;
}
