// Writes the shortest solver's tables to one file at build time, so that the
// program and tavio-cli read them at start instead of computing them.
#include <iostream>
#include <string>

#include "solver/shortest/TwoPhaseTables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavio-shortest-tables OUTPUT\n";
        return 2;
    }
    const std::string path = argv[1];
    const auto tables = tavio::shortest::TwoPhaseTables::build();
    if (!tables->save(path) || !tavio::shortest::TwoPhaseTables::load(path)) {
        std::cerr << "tavio-shortest-tables: could not write " << path << "\n";
        return 1;
    }
    return 0;
}
