// SHA-256 (FIPS 180-4), for the one check the program makes of its tables
// file. Written out here rather than taken from a crypto library: loading one
// at start would cost the window more memory than the whole solver's code.
#pragma once

#include <string>
#include <string_view>

namespace tavio::shortest {

// The digest of some bytes, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace tavio::shortest
