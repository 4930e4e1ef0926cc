// The program keeps its texts as UTF-8 (std::string_view, constexpr data);
// the widgets take QString. One conversion for every window.
#pragma once

#include <QString>
#include <string_view>

namespace tavio::ui {

inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tavio::ui
