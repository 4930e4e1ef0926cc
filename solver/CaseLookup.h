// Case codes and finding a case table's row by its code text.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tavio::solver {

// A case code and how many of its cubies count (up, at home...).
struct CaseCode {
    std::string text;
    int count = 0;
};

// The row whose code equals the text, or nullptr when the table has none.
template <typename Table>
auto findByCode(const Table& table, std::string_view code) -> decltype(&table[0]) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [code](const auto& row) { return row.code == code; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace tavio::solver
