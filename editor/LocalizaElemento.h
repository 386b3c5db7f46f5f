#pragma once
// "&Localizar" (F5) and "Localizar &próxima" (F3): over the plan a reach by
// its id or a node by its name is circled; over a sheet the first cell that
// contains the text becomes the active cell.

#include <string>

// The sheet on show as the search reads it: rows and columns from 1.
class GradeBusca {
public:
    virtual ~GradeBusca() = default;
    virtual int Linhas() const = 0;
    virtual int Colunas() const = 0;
    virtual std::string Texto(int linha, int coluna) const = 0;
    // Gives the sheet the focus with this cell active.
    virtual void AtivaCelula(int linha, int coluna) = 0;
};

// The sheet search's state: the last hit and the text, upper-cased.
inline int LinhaLocalizada = 0;
inline int ColunaLocalizada = 0;
inline std::string TextoLocalizado;

// Asks for the name and searches `grade` (a sheet is on show) or the plan
// (nullptr).
void LocalizaElemento(GradeBusca* grade);
// Over the plan, the search itself: true when a reach or node was circled.
bool LocalizaNaPlanta(const std::string& nome);
// Find next over the sheet on show; nothing over the plan.
void LocalizaProximo(GradeBusca* grade);
