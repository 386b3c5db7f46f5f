/*
 * Each override updates a public state field, appends one line of text to chamadas through Grava,
 * or does both. The query overrides read those maps back, and a key never set reads as false. The
 * constructor installs this window and the destructor uninstalls it, so exactly one lives at a
 * time in a test. The std::function hooks let a test run code at the moment a dialog or the
 * sheets' fill would happen. Pointer changes and AtualizaPlanta change state without adding to
 * chamadas.
 */
#pragma once
// A main window for tests: keeps the state of every menu entry, ticked entry,
// toolbar button, timer and status panel as the code under test sets it, and
// records every call in order as text.

#include "base/JanelaPrincipal.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class JanelaGravadora final : public JanelaPrincipal {
public:
    JanelaGravadora() { InstalaJanelaPrincipal(this); }
    ~JanelaGravadora() override { InstalaJanelaPrincipal(nullptr); }

    // Entries look like "menu name=1", "botao 3=0" or "DefineTitulo 'text'", in call order.
    std::vector<std::string> chamadas;
    std::map<std::string, bool> menus;      // switched by HabilitaControleMenu, by control name
    // Nothing in this class writes marcados; MenuMarcado only reads what the test put there.
    std::map<std::string, bool> marcados;   // ticked entries, as a test sets them
    std::map<int, bool> botoes;
    std::map<TimerJanela, bool> timers;
    std::map<int, std::string> paineis;     // status panel texts
    std::map<int, bool> paineisHabilitados;
    std::map<int, bool> paineisAfundados;   // inset (true) or raised (false), as last set
    std::string titulo;
    int16_t modo = -1;                      // the mode the toolbar shows pressed; -1 none yet
    bool plantaVisivel = true;

    // Only the menu calls, as "name=1" / "name=0".
    std::vector<std::string> ChamadasMenu() const
    {
        // The prefix test plus substr(5) strips "menu ", so "menu Abrir=1" becomes "Abrir=1".
        std::vector<std::string> s;
        for (const std::string& c : chamadas)
            if (c.rfind("menu ", 0) == 0) s.push_back(c.substr(5));
        return s;
    }
    // Only the call log is cleared. The menu, button, timer and panel maps keep their last values,
    // so state set before Limpa still answers the queries.
    void Limpa() { chamadas.clear(); }

    void HabilitaControleMenu(std::string_view controle, bool ligado) override
    {
        // The map keeps only the latest value per control, while chamadas keeps every switch.
        menus[std::string(controle)] = ligado;
        Grava("menu " + std::string(controle) + (ligado ? "=1" : "=0"));
    }
    void HabilitaBotao(int indice, bool ligado) override
    {
        botoes[indice] = ligado;
        Grava("botao " + std::to_string(indice) + (ligado ? "=1" : "=0"));
    }
    bool BotaoHabilitado(int indice) const override
    {
        // A button index never set counts as disabled.
        const auto b = botoes.find(indice);
        return b != botoes.end() && b->second;
    }
    void MostraGradePlanilha(bool v) override { Grava(std::string("MostraGradePlanilha ") + (v ? "1" : "0")); }
    void MostraPainelPlanilhas(bool v) override { Grava(std::string("MostraPainelPlanilhas ") + (v ? "1" : "0")); }
    void EscondeListaOpcoes() override { Grava("EscondeListaOpcoes"); }
    void DefineAbasPlanilhas(const std::array<std::string, 6>& titulos) override
    {
        std::string s = "DefineAbasPlanilhas";
        // Each of the six titles gets a leading "|", so ("A","B","","","","") gives
        // "DefineAbasPlanilhas|A|B||||".
        for (const std::string& t : titulos) s += "|" + t;
        Grava(s);
    }
    // MostraPlanta does not set plantaVisivel; only the test changes it.
    bool PlantaVisivel() const override { return plantaVisivel; }
    void MostraPlanta() override { Grava("MostraPlanta"); }
    void SaiDoTracado() override { Grava("SaiDoTracado"); }
    void DefineTextoStatus(int painel, const std::string& texto) override
    {
        paineis[painel] = texto;
        // The map keeps the latest text per panel, and the log quotes it in single quotes so empty
        // or spaced texts stay visible.
        Grava("DefineTextoStatus " + std::to_string(painel) + " '" + texto + "'");
    }
    void LimpaPlanta() override { Grava("LimpaPlanta"); }
    bool TimerAtivo(TimerJanela t) const override
    {
        const auto i = timers.find(t);
        return i != timers.end() && i->second;
    }
    // Start and stop write true and false explicitly, so TimerAtivo is false both for a stopped
    // timer and for one never started.
    void IniciaTimer(TimerJanela t) override { timers[t] = true; Grava("IniciaTimer " + Nome(t)); }
    void ParaTimer(TimerJanela t) override { timers[t] = false; Grava("ParaTimer " + Nome(t)); }
    void GuardaCursor() override { Grava("GuardaCursor"); }
    void RestauraCursor() override { Grava("RestauraCursor"); }
    void MostraJanelaCalculo() override
    {
        Grava("MostraJanelaCalculo");
        // The hook runs after the call is logged, so code inside it already sees
        // "MostraJanelaCalculo" in chamadas. An empty function is skipped.
        if (aoMostrarCalculo) aoMostrarCalculo();
    }
    std::function<void()> aoMostrarCalculo;  // runs while the run window would be open
    void MostraDialogoDefinicoesGerais() override
    {
        Grava("MostraDialogoDefinicoesGerais");
        if (aoMostrarDefinicoesGerais) aoMostrarDefinicoesGerais();
    }
    std::function<void()> aoMostrarDefinicoesGerais;  // runs while the dialog would be open
    void DefineTitulo(const std::string& titulo) override { this->titulo = titulo; Grava("DefineTitulo '" + titulo + "'"); }
    void AjustaPlantaAImagem(int16_t esticar) override { Grava("AjustaPlantaAImagem " + std::to_string(esticar)); }
    void RolaPlantaAoInicio() override { Grava("RolaPlantaAoInicio"); }
    void HabilitaPainelStatus(int painel, bool ligado) override
    {
        paineisHabilitados[painel] = ligado;
        Grava("HabilitaPainelStatus " + std::to_string(painel) + (ligado ? "=1" : "=0"));
    }
    void LevantaPainelStatus(int painel) override
    {
        // A panel that was never set has no entry in paineisAfundados, which is different from one
        // that was raised.
        paineisAfundados[painel] = false;
        Grava("LevantaPainelStatus " + std::to_string(painel));
    }
    void AfundaPainelStatus(int painel) override
    {
        paineisAfundados[painel] = true;
        Grava("AfundaPainelStatus " + std::to_string(painel));
    }
    void MostraProgressoNoStatus(bool v) override { Grava(std::string("MostraProgressoNoStatus ") + (v ? "1" : "0")); }
    void LimpaDistancia() override { Grava("LimpaDistancia"); }
    void AtualizaMenuRecentes() override { Grava("AtualizaMenuRecentes"); }
    // Keeps the last mode shown; modo stays -1 until the first call.
    void MostraModo(int16_t modo) override { this->modo = modo; Grava("MostraModo " + std::to_string(modo)); }
    bool MenuHabilitado(std::string_view controle) const override { return Le(menus, controle); }
    bool MenuMarcado(std::string_view controle) const override { return Le(marcados, controle); }
    void DefineCursorTela(CursorPlanta c) override
    {
        // The field is updated before the hook runs, so the hook can read cursorTela and get the
        // new value. This call is not logged.
        cursorTela = c;
        if (aoTrocarCursorTela) aoTrocarCursorTela(c);
    }
    std::function<void(CursorPlanta)> aoTrocarCursorTela;  // runs at each change of the screen's pointer
    void DefineCursorPlanta(CursorPlanta c) override { cursorPlanta = c; }
    // Only counted, never logged, so chamadas does not grow with each redraw request.
    void AtualizaPlanta() override { ++atualizacoes; }
    int atualizacoes = 0;  // requests to show what was drawn
    void PreenchePlanilhas() override
    {
        Grava("PreenchePlanilhas");
        if (aoPreencherPlanilhas) aoPreencherPlanilhas();
    }
    std::function<void()> aoPreencherPlanilhas;  // the sheets' fill, for tests that link them
    CursorPlanta cursorTela = CursorPlanta::Seta;
    CursorPlanta cursorPlanta = CursorPlanta::Seta;

private:
    void Grava(std::string s) { chamadas.push_back(std::move(s)); }
    static bool Le(const std::map<std::string, bool>& m, std::string_view chave)
    {
        const auto i = m.find(std::string(chave));
        // A missing key reads as false, the same as a control explicitly switched off.
        return i != m.end() && i->second;
    }
    static std::string Nome(TimerJanela t)
    {
        switch (t) {
        case TimerJanela::DrawTimer: return "DrawTimer";
        case TimerJanela::Timerd: return "Timerd";
        case TimerJanela::Timerg: return "Timerg";
        case TimerJanela::Timer1: return "Timer1";
        }
        // Reached only for a value outside the four cases listed, so the log shows "?" rather than
        // an empty name.
        return "?";
    }
};
