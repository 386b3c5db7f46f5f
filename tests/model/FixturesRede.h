#pragma once
// Hand-built network blocks of each version, from the file's field tables.

#include "tests/model/ConstrutorBytes.h"

#include <string>
#include <vector>

// Offsets of the sections of the fixture, to cut it at each boundary.
struct FixtureRede {
    std::string bytes;
    std::vector<std::size_t> limites;  // offsets where a section starts
};

// A small network: 3 nodes (N1 passage, N2 in-line reservoir, N3 passage),
// 2 reaches R1 N1->N2 and R2 N2->N3, one river "1" over 1,2,3, one topography
// layer, 3 outline vertices, 3 edges, one polygon, and a database of `banco`.
// `versao` is "5.00", "5.01", "5.02" or an older "d.dd".
FixtureRede MontaFixtureRede(const std::string& versao, const std::string& banco);
