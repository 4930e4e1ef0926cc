// The Gothic face the windows' captions are drawn with.
//
// The program ships a copy of the face cut down to its own characters (built
// from the full face by tools/make_caption_font.py, family "TAVIO Gothic");
// fonts ask for it, and a character it lacks (what the user types) comes from
// the full face, which a run without the copy draws everything with: both
// look the same.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavio::ui {

inline constexpr const char* kCaptionFontFile = "tavio-gothic.ttf";
inline constexpr const char* kCaptionFamily = "TAVIO Gothic";
inline constexpr const char* kFullGothicFamily = "IPAGothic";

// Registers the cut-down face from the program's own folders (or the folders
// given), with the full face as the face its missing characters come from;
// false when it is not there or cannot be read (the full face is used then).
bool loadCaptionFont();
bool loadCaptionFont(const QStringList& folders);

// The Gothic face at `points`.
QFont gothicFont(double points, bool bold = false);

}  // namespace tavio::ui
