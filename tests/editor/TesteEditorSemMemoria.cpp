// The editor's commands when memory runs out at each allocation, driven as
// the window drives them (each press, move, release or menu command under the
// command guard): the command either completes or the guard tells that memory
// ran out, ends the gesture and marks the network uncertain. A memory failure
// is never told as a data error ("Erro nos dados...", "Erro na CriaNo", the
// plan's consistency) nor as the exception's own name; either way the reach
// commands' entries follow the marks the reaches hold.

#include "tests/support/FalhaDeAlocacao.h"

#include "FixtureEditor.h"

#include "app/GuardaComandos.h"
#include "base/Mensagens.h"
#include "editor/ApagaTrechos.h"
#include "editor/DeslocaTrecho.h"
#include "editor/DivideTrecho.h"
#include "editor/MarcasTrechos.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char* CliqueNaPlanta = "clique na planta";
constexpr const char* DivideTrecho = "Divide trecho";
constexpr const char* ApagaMarcados = "Apaga marcados";

// The reach commands' entries offer nothing the marks do not hold: erase and
// mark with a reach marked, offset and divide with exactly one.
void ConfereMenusPelasMarcas(const JanelaGravadora& janela)
{
    int marcados = 0;
    for (int i = 1; i <= NumBacias; ++i)
        if (Bacias[i].Marcado) ++marcados;
    EXPECT_EQ(NumTrechosMarcados, marcados);
    const auto ligado = [&](const char* m) {
        const auto i = janela.menus.find(m);
        return i != janela.menus.end() && i->second;
    };
    for (const char* m : {"mnTreErase", "mnTreMark"})
        if (ligado(m)) {
            EXPECT_GT(marcados, 0) << m;
        }
    for (const char* m : {"mnTreOffset", "mnTreDivide"})
        if (ligado(m)) {
            EXPECT_EQ(marcados, 1) << m;
        }
}

struct Passo {
    const char* oque;  // what the guard names
    std::function<void()> acao;
};

struct Caso {
    const char* nome;
    std::function<void()> prepara;           // with memory to spare
    std::vector<DialogosRoteiro::Resposta_t> respostas;
    std::vector<Passo> passos;               // each under its own guard, as the window runs them
    std::function<void()> confere;           // after the run that completed
};

class EditorSemMemoria : public EditorTeste {
protected:
    // World metres to picture twips at zoom 1 (8 cm per twip, y down from 400 m).
    static float X(double e_m) { return static_cast<float>(e_m * 100 / 8); }
    static float Y(double n_m) { return static_cast<float>((400 - n_m) * 100 / 8); }

    // A press and its release, each an event of its own.
    static std::vector<Passo> Cliques(int16_t botao, int16_t shift, float x, float y)
    {
        return {{CliqueNaPlanta, [=] { TrataMouseDownPlanta(botao, shift, x, y); }},
                {CliqueNaPlanta, [=] { TrataMouseUpPlanta(botao, shift, x, y); }}};
    }
    static std::vector<Passo> Junta(std::vector<Passo> a, const std::vector<Passo>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // A reach R1 chosen in the basins layer.
    void EscolheBacia()
    {
        DesenhaRio({{1000, 1000}, {2000, 1000}});
        ModoTrabalho = ModoBacias;
        Clique(Esquerdo, Ctrl, 1500, 1000);
        ASSERT_EQ(BaciaDaArea, 1);
    }
    // Reach 1 from (100 m, 100 m) to (300 m, 100 m), marked, the offset command started.
    void IniciaDesloca()
    {
        DesenhaRio({{X(100), Y(100)}, {X(300), Y(100)}});
        MarcaTrecho(1);
        dialogos.roteiro.Responde(Resposta::Ok);
        IniciaDeslocaTrecho();
        ASSERT_EQ(ModoDeslocaTrecho, -1);
    }
};

TEST_F(EditorSemMemoria, FaltaDeMemoriaNaoEhErroDeDados)
{
    dialogos.roteiro.esperaErroInesperado = true;
    const std::string dadosDeslocamento = TextoMensagem(Msg::ErroDadosDeslocamento);
    const std::vector<Caso> casos = {
        {"inicia rio", [] {}, {}, Cliques(Direito, SemTecla, 1000, 1000),
         [] {
             EXPECT_EQ(NumNos, 1);
             EXPECT_NE(ElasticoAtivo, 0);
         }},
        {"continua rio", [&] { DesenhaRio({{1000, 1000}}, false); }, {},
         Junta({{CliqueNaPlanta, [] { TrataMouseMovePlanta(0, 0, 2000, 1000); }}},
               Cliques(Esquerdo, SemTecla, 2000, 1000)),
         [] {
             EXPECT_EQ(NumNos, 2);
             EXPECT_EQ(NumBacias, 1);
         }},
        {"junta rio a um nó", [&] {
             DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}});
             DesenhaRio({{2000, 2000}}, false);
         },
         {}, Cliques(Esquerdo, SemTecla, 2000, 1000),
         [] {
             EXPECT_EQ(NumNos, 4);
             EXPECT_EQ(NumBacias, 3);
             EXPECT_EQ(Nos[2].NumTrechosNo, 3);
         }},
        {"arrasta nó", [&] { DesenhaRio({{1000, 1000}, {2000, 1000}}); }, {},
         {{CliqueNaPlanta, [] { TrataMouseDownPlanta(Esquerdo, SemTecla, 2000, 1000); }},
          {CliqueNaPlanta, [] { TrataMouseMovePlanta(0, 0, 2000, 1500); }},
          {CliqueNaPlanta, [] { TrataMouseUpPlanta(Esquerdo, SemTecla, 2000, 1500); }}},
         [] {
             EXPECT_FLOAT_EQ(Nos[2].YPlanta, 1500);
             EXPECT_EQ(NoEmArraste, 0);
         }},
        {"desloca trecho", [&] { IniciaDesloca(); }, {Resposta::Ok, std::string("10")},
         Junta(Cliques(Esquerdo, SemTecla, X(200), Y(150)), Cliques(Esquerdo, SemTecla, X(200), Y(200))),
         [] {
             EXPECT_EQ(Nos[1].CoordN, 16000);
             EXPECT_EQ(Nos[2].CoordN, 16000);
             EXPECT_EQ(ModoDeslocaTrecho, 0);
         }},
        {"divide trecho", [&] {
             DesenhaRio({{1000, 1000}, {2000, 1000}});
             MarcaTrecho(1);
         },
         {}, {{DivideTrecho, [] { DivideTrechoMarcado(); }}},
         [] {
             EXPECT_EQ(NumNos, 3);
             EXPECT_EQ(NumBacias, 2);
         }},
        {"apaga marcados", [&] {
             DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}});
             MarcaTrecho(1);
         },
         {}, {{ApagaMarcados, [] { ApagaTrechosMarcados(); }}},
         [] { EXPECT_EQ(NumBacias, 1); }},
        {"contorno: primeiro vértice", [&] { EscolheBacia(); }, {}, Cliques(Direito, SemTecla, X(100), Y(100)),
         [] {
             EXPECT_NE(AreaAberta, 0);
             EXPECT_EQ(NumVerticesArea, 1);
         }},
        {"contorno: fecho", [&] {
             EscolheBacia();
             for (const auto& [e, n, b] : {std::tuple{100, 100, Direito}, {200, 100, Esquerdo}, {200, 200, Esquerdo}})
                 Clique(b, SemTecla, X(e), Y(n));
             ASSERT_EQ(NumVerticesArea, 3);
         },
         {}, Cliques(Esquerdo, SemTecla, X(100), Y(100)),
         [] {
             EXPECT_EQ(AreaAberta, 0);
             EXPECT_EQ(Bacias[1].PoligonoBacia, 1);
             EXPECT_FLOAT_EQ(Bacias[1].AreaPoligono, 5000);
         }},
    };
    for (const Caso& c : casos) {
        int interrupcoes = 0;
        for (long n = 1;; ++n) {
            SCOPED_TRACE(std::string(c.nome) + ", alocação " + std::to_string(n));
            SetUp();
            janela.menus.clear();
            RedeIncerta = false;
            c.prepara();
            ASSERT_FALSE(HasFatalFailure());
            dialogos.roteiro.Limpa();
            for (const auto& r : c.respostas) dialogos.roteiro.Responde(r);
            const char* interrompido = nullptr;
            AlocacoesAteFalhar = n;
            for (const Passo& p : c.passos) {
                if (!ExecutaProtegido(p.oque, p.acao)) {
                    interrompido = p.oque;
                    break;
                }
            }
            const bool falhou = AlocacoesAteFalhar == 0;
            AlocacoesAteFalhar = 0;
            const std::vector<std::string> textos = dialogos.roteiro.Textos();
            for (const std::string& t : textos) {
                EXPECT_EQ(t.find("bad_alloc"), std::string::npos) << t;
                EXPECT_NE(t, dadosDeslocamento);
                EXPECT_EQ(t.find("Erro na CriaNo"), std::string::npos) << t;
                EXPECT_EQ(t.find("Verifique consistência da rede"), std::string::npos) << t;
            }
            if (!falhou) {
                EXPECT_EQ(interrompido, nullptr);
                for (const std::string& t : textos) EXPECT_NE(t.rfind("Erro inesperado", 0), 0u) << t;
                EXPECT_FALSE(RedeIncerta);
                ConfereMenusPelasMarcas(janela);
                c.confere();
                break;
            }
            ++interrupcoes;
            ASSERT_NE(interrompido, nullptr) << "a falta de memória foi engolida";
            ASSERT_FALSE(textos.empty());
            EXPECT_EQ(textos.back(), TextoMensagem(Msg::ComandoInterrompido, {interrompido, "memória insuficiente"}));
            EXPECT_TRUE(RedeIncerta);
            // The gesture ended: the next click starts afresh, and the menus the command switched off are back.
            EXPECT_EQ(ElasticoAtivo, 0);
            EXPECT_EQ(AreaAberta, 0);
            // No outline is left open in the tables for a save to write: each closed one has as many edges as vertices.
            EXPECT_EQ(NumArestasArea, NumVerticesArea);
            EXPECT_LE(NumPoligonosArea, PoligonosArea.Tamanho());
            EXPECT_EQ(NoEmArraste, 0);
            EXPECT_EQ(ModoDeslocaTrecho, 0);
            EXPECT_FALSE(EdicaoBloqueada);
            ConfereMenusPelasMarcas(janela);
            for (const char* m : {"mnarq", "mnop", "mnzoom"}) {
                const auto i = janela.menus.find(m);
                EXPECT_TRUE(i == janela.menus.end() || i->second) << m;
            }
            ASSERT_LT(n, 100000);
            if (HasFailure()) break;
        }
        EXPECT_GT(interrupcoes, 5) << c.nome;
        if (HasFailure()) break;
    }
    dialogos.roteiro.Limpa();
    RedeIncerta = false;
}

} // namespace
