// The language tavio-cli speaks to a person: Japanese, its texts and the
// core's exactly as they are written, unless the call starts with
// "--lang en". The JSON keys and the machine values (letters, formulas,
// numbers, "DNF") are the same in every language; only the texts meant to be
// read (messages on stderr, "error", "failure", "message" and the like) change.
// English comes from the program's own translation, the one the windows use.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavio::cli {

enum class Language { Japanese, English };

// "ja" and "en", as the window's --lang writes them; nothing for any other text.
std::optional<Language> languageNamed(std::string_view code);

// From here on the texts for a person are in `language`. English needs the
// translation compiled into the program; false when it could not be installed
// (the texts then stay Japanese).
bool speak(Language language);

// A text of the core for a person: as it is in Japanese; in English its
// translation, a text filled in from one of `formats` (tavio::filledText)
// translated format and pieces alike.
std::string shownText(std::string_view text, std::span<const std::string_view> formats = {});

// `format`, a text of this tool marked TAVIO_TEXT("core", ...), in the language
// of the run, filled in with `pieces` (which are shown as they are given).
std::string shownFormat(std::string_view format, std::initializer_list<std::string_view> pieces);

}  // namespace tavio::cli
