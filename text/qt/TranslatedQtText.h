// The core's texts as Qt strings, in the language installed into the running
// application: the windows and the command-line tool show a core text through
// these, so one text has one translation (translations/*.ts, compiled in as
// resources under :/i18n). Qt Core only, no widgets.
#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <span>
#include <string>
#include <string_view>

namespace tavio {

// The program keeps its texts as UTF-8 (std::string_view, constexpr data); Qt
// takes QString.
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

// A text the core filled in from one of `formats` (tavio::filledText): the
// format is found again by its fixed parts and translated, and each piece it
// was filled with (a count, a colour's or a piece's name, itself perhaps
// filled in) is translated and put where the translation wants it. A text
// known whole, or of no format, is translated whole.
inline QString translatedFilledText(std::string_view text, std::span<const std::string_view> formats) {
    const QString whole = qtText(text);
    // A fixed text that happens to read like one of the formats ("整数がありません"
    // beside "%1がありません") is known whole.
    if (QString known = translatedText("core", text); known != whole) return known;
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    for (const std::string_view format : formats) {
        // "%1が%2枚あります" read as ^(.+)が(.+)枚あります$, the pieces in the order written.
        const QString source = qtText(format);
        QString pattern = QStringLiteral("^");
        QList<int> order;
        qsizetype at = 0;
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
            order << m.captured(1).toInt();
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
        // A piece may run over lines (SQLite's report on a damaged file, a path).
        const QRegularExpressionMatch found =
            QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(whole);
        if (!found.hasMatch()) continue;
        QStringList pieces(10);
        for (qsizetype i = 0; i < order.size(); ++i)
            pieces[order[i]] = translatedFilledText(found.captured(static_cast<int>(i) + 1).toStdString(), formats);
        const QString translated = translatedText("core", format);
        QString out;
        at = 0;
        for (auto it = placeholder.globalMatch(translated); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += translated.mid(at, m.capturedStart() - at) + pieces[m.captured(1).toInt()];
            at = m.capturedEnd();
        }
        return out + translated.mid(at);
    }
    return translatedText("core", text);
}

}  // namespace tavio
