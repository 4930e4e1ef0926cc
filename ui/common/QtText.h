// The program keeps its texts as UTF-8 (std::string_view, constexpr data);
// the widgets take QString. One conversion for every window, and the core's
// texts in the language the windows speak (text/qt/TranslatedQtText.h, shared
// with the command-line tool).
#pragma once

#include "text/qt/TranslatedQtText.h"

namespace tavio::ui {

using tavio::kCoreTextContexts;
using tavio::qtText;
using tavio::translatedFilledText;
using tavio::translatedInContext;
using tavio::translatedText;

}  // namespace tavio::ui
