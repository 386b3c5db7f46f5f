#pragma once
// What the two node sheets share: their rows (the start and the end node of
// each reach in order) and the copying of a stored value into the node's
// other rows.

#include <cstdint>
#include <string>
#include <vector>

// LinhasNos for the reaches in order (rows 2k - 1 and 2k: the start and the
// end node of the k-th reach; 0 where a reach names no node of the table)
// and the rule under every pair but the last. The grid has its rows already.
void MontaLinhasNos();

// Writes `texto` centred into column `coluna` of every row of node `no`
// other than `linhaEditada`.
void RepeteNasLinhasDoNo(int16_t no, int coluna, int linhaEditada, const std::string& texto);

// The reaches that start or end at node `no`, from the rows that show it,
// each once, in ascending index.
std::vector<int16_t> TrechosDoNo(int16_t no);

// The rows that show node `no`, ascending (none for a node outside the map).
const std::vector<int>& LinhasDoNo(int16_t no);

// The node of a sheet row; 0 outside the map.
int16_t NoDaLinha(int linha);
