// Writes the shortest solver's tables to one file at build time, so that the
// program and tavio-cli read them at start instead of computing them.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "solver/shortest/Sha256.h"
#include "solver/shortest/TwoPhaseTables.h"

int main(int argc, char** argv) {
    using tavio::shortest::TwoPhaseTables;
    if (argc != 2) {
        std::cerr << "usage: tavio-shortest-tables OUTPUT\n";
        return 2;
    }
    const std::string path = argv[1];
    const auto tables = TwoPhaseTables::build();
    // Read back as the programs will: with the digest of what was written.
    bool saved = tables->save(path);
    if (saved) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        saved = TwoPhaseTables::load(path, tavio::shortest::sha256Hex(bytes)) != nullptr;
    }
    if (!saved) {
        std::cerr << "tavio-shortest-tables: could not write " << path << "\n";
        return 1;
    }
    return 0;
}
