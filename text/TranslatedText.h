// Texts of the core that a window shows to the user: the problem catalogue,
// the support stages, the solver's captions and messages. The core keeps them
// in Japanese and knows nothing of languages; the marker only tells the
// translation tool (lupdate, which reads it as QT_TRANSLATE_NOOP) that the
// text is the user's, so the window translates it where it shows it, under
// the context named here.
#pragma once

#define TAVIO_TEXT(context, text) text
