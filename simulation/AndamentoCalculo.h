#pragma once
// While a run works, the window it was started from must keep painting and
// hear its cancel button. The run window installs this for the length of a
// run; a run without a window has none.

class AndamentoCalculo {
public:
    virtual ~AndamentoCalculo() = default;
    // The window's turn: paint, tick its timers, take a click on its cancel
    // button (which sets CalculoParado). Called between pieces of work.
    virtual void Cede() = 0;
};

// nullptr: none. The first test after an installation gives the window its turn.
void InstalaAndamentoCalculo(AndamentoCalculo* andamento);

// Between two pieces of a run's work: gives the installed window its turn
// when one is due (the first test, then every few tens of milliseconds), and
// tells whether the run goes on, false once CalculoParado is set.
bool ProssegueCalculo();
