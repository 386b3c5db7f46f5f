#pragma once
// The table work of erasing reaches and the rebuild of the network that
// follows, shared by the "&Apaga marcados" command, the end of a division, an
// abandoned river and the old text import. No plan or mouse code here.

// Sets every reach's NoInicial and NoFinal from its stored node ids: the
// first node whose IdNo equals IdNoInicial (all 6 characters), then
// IdNoFinal likewise. At the first id without a node it returns false and
// leaves the later reaches as they were.
bool ResolveNosDosTrechos();

// The table work of an erase. With `apagaMarcados` the marked reaches are
// dropped (an outline polygon of a dropped reach is no longer filled);
// without it no reach is dropped. Then every node that no kept reach
// touches is dropped, the kept records move up in their order and the freed
// ones are cleared, each reach is tied to its nodes' new positions, every
// mark is cleared and the rivers are rebuilt (none when no reach is left).
//
// False on an inconsistency: a reach whose end nodes are out of the table or
// whose stored node ids would find other nodes leaves every table as it was;
// rivers that cannot be built (a ring, a fork) leave the erased tables with
// the rivers that could be built.
bool ApagaTrechosDasTabelas(bool apagaMarcados);
