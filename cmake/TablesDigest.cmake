# Writes the SHA-256 of the solver's tables file into a source file, so that
# the programs accept that file and no other. Called with -DTABLES= -DOUTPUT=.
file(SHA256 "${TABLES}" digest)
set(text "// Written at build time from the tables file; do not edit.
#include \"solver/shortest/BuiltTables.h\"

namespace tavio::shortest {
const std::string_view kBuiltTablesDigest = \"${digest}\";
}  // namespace tavio::shortest
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
