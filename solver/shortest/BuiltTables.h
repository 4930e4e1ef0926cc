// The solver's tables file as this build wrote it: its name and its SHA-256,
// compiled into the programs at build time. Only that file is ever read.
#pragma once

#include <string_view>

namespace tavio::shortest {

inline constexpr std::string_view kTablesFileName = "shortest-tables.bin";

// 64 lower-case hex digits.
extern const std::string_view kBuiltTablesDigest;

}  // namespace tavio::shortest
