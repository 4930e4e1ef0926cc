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

// Where the translation tool files the core's texts: "core" for those its
// tables mark; the texts its code hands straight to a hook (the support
// stages, the solver's failures) under the class or namespace of the call.
inline constexpr const char* kCoreTextContexts[] = {"core", "tavio::support::Run", "tavio::solver"};

inline QString translatedInContext(const char* context, const std::string& source) {
    if (std::string_view(context) != "core") return QCoreApplication::translate(context, source.c_str());
    for (const char* coreContext : kCoreTextContexts) {
        QString translated = QCoreApplication::translate(coreContext, source.c_str());
        if (translated != QString::fromUtf8(source)) return translated;
    }
    return QString::fromUtf8(source);
}

// A text of a table, marked for the translation tool with
// QT_TRANSLATE_NOOP(context, ...) in the windows or TAVIO_TEXT(context, ...) in
// the core, in the language the windows speak (the text itself in Japanese);
// under "core", wherever the core's texts are filed.
// A text the core joined from lines of its tables (a problem's two lines with
// CR LF between them) is translated line by line when it is not known whole.
inline QString translatedText(const char* context, std::string_view source) {
    const std::string whole(source);
    const QString translated = translatedInContext(context, whole);
    if (whole.find("\r\n") == std::string::npos || translated != QString::fromUtf8(whole)) return translated;
    QStringList lines;
    for (const QString& line : QString::fromUtf8(whole).split(QStringLiteral("\r\n")))
        lines << translatedInContext(context, line.toUtf8().toStdString());
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace tavio::ui
