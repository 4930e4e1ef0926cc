// Texts of the core that a window shows to the user: the problem catalogue,
// the support stages, the solver's captions and messages. The core keeps them
// in Japanese and knows nothing of languages; the marker only tells the
// translation tool (lupdate, which reads it as QT_TRANSLATE_NOOP) that the
// text is the user's, so the window translates it where it shows it, under
// the context named here.
// A text the core fills in with pieces ("%1が%2枚あります" with a colour's
// name and a count) keeps its format as such a marked constant, and the
// formats a window may meet are listed beside them: the window finds the
// format again by its fixed parts and translates the format and the pieces
// (translatedFilledText in ui/common/QtText.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define TAVIO_TEXT(context, text) text

namespace tavio {

// `format` with "%1".."%9" replaced by the pieces in order; any other "%"
// stays as it is.
inline std::string filledText(std::string_view format, std::initializer_list<std::string_view> pieces) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const auto piece = static_cast<std::size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && piece < pieces.size()) {
            out += *(pieces.begin() + piece);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace tavio
