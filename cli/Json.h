// Just enough JSON writing for one-line answers. Whatever a text holds (an
// argument, a path, a name from a file), what is written is valid JSON in
// valid UTF-8: a byte that starts no UTF-8 character becomes U+FFFD, and
// control characters are escaped.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace tavio::cli {

inline std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char32_t c : decodeUtf8(text)) {
        switch (c) {
            case U'"': out += "\\\""; break;
            case U'\\': out += "\\\\"; break;
            case U'\n': out += "\\n"; break;
            case U'\r': out += "\\r"; break;
            case U'\t': out += "\\t"; break;
            default:
                // C0, DEL and C1: JSON needs the first escaped, and none of
                // them is meant to reach a terminal as it is.
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    appendUtf8(out, c);
                }
        }
    }
    return out + "\"";
}

template <typename Range>
std::string jsonStringArray(const Range& items) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        out += jsonString(std::string_view(item));
    }
    return out + "]";
}

// JSON has no NaN or infinity: such a figure is written as null.
inline std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

}  // namespace tavio::cli
