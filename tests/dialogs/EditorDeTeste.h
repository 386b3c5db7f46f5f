/*
 * A gtest fixture that runs the point-table editor on a fresh series database in a temporary
 * folder. SetUp must point DiretorioDados at that folder before ControlaBancoSeries(0) opens the
 * database, then creates "CotaVol" and resets the shared table state and the scripted dialogs. A
 * test stores series with Serie, opens the editor with Abre, types into cells with Celula, then
 * reads back through Le, Nomes, Texto, Mensagens and Bipes.
 */
#pragma once
// A series database in a temporary data folder with the table "CotaVol",
// the scripted dialog layer, a clipboard of our own and a beep counter, for
// driving the point-table editor without its window.

#include "base/GlobaisApp.h"
#include "dialogs/EditorPares.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/NomesTabelaPontos.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

// A clipboard held in the public field texto, so a test can set what a paste reads and check what
// a copy wrote.
class AreaDeTeste final : public AreaTransferencia {
public:
    std::string Texto() const override { return texto; }
    void DefineTexto(const std::string& t) override { texto = t; }
    std::string texto;
};

class EditorParesTeste : public testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        SeparadorDecimal = ".";
        SeparadorLista = ",";
        SeparadorMilhar = ",";
        ASSERT_TRUE(ControlaBancoSeries(0));
        ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "CotaVol", "Nome", erro)) << erro;
        // These are globals that outlive a test, so they are reset here to keep one test's table
        // name, confirmation or change flag out of the next.
        TabelaPontos = TipoTabelaPontos{};
        EscalaTabelaConfirmada = 0;
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
        dialogos.roteiro.bipes = 0;
    }
    void TearDown() override
    {
        // The editor is released first, while the database it was opened on is still open.
        editor.reset();
        ControlaBancoSeries(2);
    }

    void Serie(const std::string& nome, std::vector<float> x, std::vector<float> y)
    {
        TipoSerieBanco s;
        s.Nome = nome;
        // NumPontos is read from x before the move below leaves x empty.
        s.NumPontos = static_cast<int16_t>(x.size());
        s.X = std::move(x);
        s.Y = std::move(y);
        ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;
    }
    // Opens the editor on a name, as an element dialog does.
    bool Abre(const std::string& nome)
    {
        TabelaPontos.Nome = NomeDeTabela(nome);
        editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaVol",
                                   {"Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume"}, area);
        // False when EditorPares::Abre gave no editor.
        return editor != nullptr;
    }
    // Runs a statement on the open database.
    void Executa(const std::string& sql)
    {
        ASSERT_EQ(sqlite3_exec(BancoSeriesAberto->Banco(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(BancoSeriesAberto->Banco());
    }
    std::vector<std::string> Nomes() const { return BancoSeriesAberto->NomesDasSeries("CotaVol"); }
    TipoSerieBanco Le(const std::string& nome)
    {
        TipoSerieBanco s;
        // A missing series fails the test but still returns s as it stands.
        EXPECT_EQ(LeituraSerie::Encontrada, BancoSeriesAberto->LeSerie("CotaVol", nome, s, erro)) << nome << erro;
        return s;
    }
    void Celula(int linha, int coluna, const std::string& texto, bool terminaEdicao = true)
    {
        editor->DefineTextoCelula(linha, coluna, texto);
        // Passing false leaves the text typed but the edit unfinished, for tests of a cell
        // mid-edit.
        if (terminaEdicao) editor->FimEdicaoCelula(linha, coluna, true);
    }
    const std::string& Texto(int linha, int coluna) const { return editor->Planilha().Texto(linha, coluna); }
    std::vector<std::string> Mensagens() const { return dialogos.roteiro.Textos(); }
    int Bipes() const { return dialogos.roteiro.bipes; }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    AreaDeTeste area;
    std::unique_ptr<EditorPares> editor;
    std::string erro;
};
