// SHA-256 (FIPS 180-4), for the one check the program makes of its tables
// file. Written out here rather than taken from a crypto library: loading one
// at start would cost the window more memory than the whole solver's code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavio::shortest {

// The digest of some bytes, as 64 lower-case hex digits. On processors with
// the SHA instructions (most x86 ones since about 2017) they do the rounds, some
// eight times faster: the tables file is tens of megabytes.
std::string sha256Hex(std::string_view bytes);
// The same digest, rounds always in plain C++.
std::string sha256HexPlain(std::string_view bytes);

// The digest of bytes given a piece at a time, as they are read.
class Sha256 {
public:
    Sha256();
    void update(std::string_view bytes);
    std::string hex();  // of everything given; the object is spent then

private:
    std::array<std::uint32_t, 8> h_;
    std::array<unsigned char, 64> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace tavio::shortest
