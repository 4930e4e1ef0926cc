// The program keeps its texts as UTF-8 (std::string_view, constexpr data);
// the widgets take QString. One conversion for every window.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace tavio::ui {

inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of a table, marked for the translation tool with
// QT_TRANSLATE_NOOP(context, ...) in the windows or TAVIO_TEXT(context, ...) in
// the core, in the language the windows speak (the text itself in Japanese).
// A text the core joined from lines of its tables (a problem's two lines with
// CR LF between them) is translated line by line when it is not known whole.
inline QString translatedText(const char* context, std::string_view source) {
    const std::string whole(source);
    const QString translated = QCoreApplication::translate(context, whole.c_str());
    if (whole.find("\r\n") == std::string::npos || translated != QString::fromUtf8(whole)) return translated;
    QStringList lines;
    for (const QString& line : QString::fromUtf8(whole).split(QStringLiteral("\r\n")))
        lines << QCoreApplication::translate(context, line.toUtf8().constData());
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace tavio::ui
