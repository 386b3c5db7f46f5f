/*
 * Stands in for the program's main window in tests and records what the code under test asks of
 * it. Menu switches and status panel texts land in public maps that a test reads afterwards, while
 * ticked entries come only from what the test itself writes into marcados. Every other call does
 * nothing or gives a fixed answer, such as a visible plan and no running timer.
 */
#pragma once
// A main window for the run window's tests: menu entries enabled and ticked
// as a test sets them, the status panels and menu switches recorded.

#include "app/JanelaPrincipal.h"

#include <map>
#include <string>

class JanelaFalsa final : public JanelaPrincipal {
public:
    // Installs itself as the program's main window on construction and clears that installation on
    // destruction, so the window is installed only while the object lives.
    JanelaFalsa() { InstalaJanelaPrincipal(this); }
    ~JanelaFalsa() override { InstalaJanelaPrincipal(nullptr); }

    std::map<std::string, bool> menus;      // switched by HabilitaMenu, by control name
    std::map<std::string, bool> marcados;   // ticked entries
    std::map<int, std::string> paineis;     // status panel texts

    void HabilitaControleMenu(std::string_view controle, bool ligado) override { menus[std::string(controle)] = ligado; }
    void HabilitaBotao(int, bool) override {}
    bool BotaoHabilitado(int) const override { return false; }
    void MostraGradePlanilha(bool) override {}
    void MostraPainelPlanilhas(bool) override {}
    void EscondeListaOpcoes() override {}
    void DefineAbasPlanilhas(const std::array<std::string, 6>&) override {}
    bool PlantaVisivel() const override { return true; }
    void MostraPlanta() override {}
    void SaiDoTracado() override {}
    void DefineTextoStatus(int painel, const std::string& texto) override { paineis[painel] = texto; }
    void LimpaPlanta() override {}
    bool TimerAtivo(TimerJanela) const override { return false; }
    void IniciaTimer(TimerJanela) override {}
    void ParaTimer(TimerJanela) override {}
    void GuardaCursor() override {}
    void RestauraCursor() override {}
    void MostraJanelaCalculo() override {}
    void MostraDialogoDefinicoesGerais() override {}
    bool MenuHabilitado(std::string_view controle) const override { return Le(menus, controle); }
    bool MenuMarcado(std::string_view controle) const override { return Le(marcados, controle); }

private:
    // A key that was never set reads as false, so a menu entry the code never switched counts as
    // disabled and unticked.
    static bool Le(const std::map<std::string, bool>& m, std::string_view chave)
    {
        const auto i = m.find(std::string(chave));
        return i != m.end() && i->second;
    }
};
