/*
 * Reads csTimer export files into session records, writes them back, and writes every solve as a
 * CSV table. Reading walks the top object once: each "sessionN" member is read solve by solve,
 * "properties" (an object, or a JSON text in a string) gives each session's description, and the
 * first fault stops everything and is reported by line and column, with session and solve numbers
 * when it lies in a solve. Descriptions and solve arrays are then joined by session number.
 * Writing numbers sessions 1 to n by position and sends back the kept csTimer text of each solve
 * and session.
 */
#include "timer/TimesFiles.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <utility>

#include "text/Text.h"
#include "timer/JsonReader.h"

namespace tavio::timer {
namespace {

// The puzzle csTimer files a reconstruction under; the program's solves are all on this one.
constexpr std::string_view kCsTimerPuzzle = "333";

// One sessionData entry, kept by its session number until read() joins it with that number's
// solves.
struct SessionEntry {
    std::string name;
    bool named = false;  // csTimer gave it a name (even an empty one)
    std::string raw;  // the whole object as written
};

// A session's number from a member name "sessionN", or 0.
long sessionNumber(std::string_view key) {
    constexpr std::string_view prefix = "session";
    // One to six digits after the prefix, so the number fits a long; a leading zero is refused, so
    // "session01" cannot name session 1 beside "session1".
    if (!key.starts_with(prefix) || key.size() == prefix.size() || key.size() > prefix.size() + 6) return 0;
    const std::string_view digits = key.substr(prefix.size());
    if (digits[0] == '0') return 0;
    long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The moves of a screen solve as csTimer keeps a reconstruction: [moves, "333"].
std::string reconstruction(std::string_view moves) {
    std::string out = "[";
    appendJsonString(out, moves);
    out += ",";
    appendJsonString(out, kCsTimerPuzzle);
    return out + "]";
}

// The moves, when `raw` is exactly what reconstruction() writes for them.
std::optional<std::string> movesOf(std::string_view raw) {
    JsonReader r(raw);
    std::string moves, puzzle;
    // Exactly two strings and nothing after, and writing them again must give the same bytes; any
    // other puzzle or spacing fails, so that text stays in csTimerExtra and goes back out
    // unchanged.
    if (!r.beginArray() || !r.nextItem() || !r.readString(moves) || !r.nextItem() || !r.readString(puzzle) ||
        r.nextItem() || r.failed() || !r.atEnd() || reconstruction(moves) != raw)
        return std::nullopt;
    return moves;
}

// Reads one file front to back; the first fault stops reading, and place_ and entries_ carry what
// read() needs afterwards.
class FileReader {
public:
    FileReader(std::string_view text, std::stop_token stop) : text_(text), r_(text), stop_(std::move(stop)) {}

    CsTimerReading read();

private:
    bool readSolves(long number, std::vector<Solve>& solves);
    bool readSolve(Solve& solve);
    bool needItem(std::string message);
    bool readProperties();
    bool readSessionData(std::string_view json, std::size_t at);
    // A fault inside a JSON text held in a string of the file at `at`.
    bool failInside(std::size_t at, std::string_view what, const JsonReader& inner);

    std::string_view text_;
    JsonReader r_;
    std::stop_token stop_;
    std::optional<std::pair<long, std::size_t>> place_;  // the session and solve a fault was found in
    std::map<long, SessionEntry> entries_;
};

bool FileReader::failInside(std::size_t at, std::string_view what, const JsonReader& inner) {
    // The fault's line and column within the inner text go into the message, while the place
    // reported is `at` in the file.
    const TextPlace p = placeOf(inner.text(), inner.errorOffset());
    return r_.failAt(at, filledText(kInsideJsonText, {what, std::to_string(p.line), std::to_string(p.column),
                                                     inner.error()}));
}

bool FileReader::needItem(std::string message) {
    // A missing item is found at the bracket that closes the array too soon.
    const std::size_t at = r_.nextOffset();
    return r_.nextItem() || r_.failAt(at, std::move(message));
}

bool FileReader::readSolve(Solve& solve) {
    // A solve is [[penalty, ms, splits...], scramble, comment, date, extras...]; each missing
    // piece is reported at its own place.
    if (r_.peek() != JsonReader::Kind::Array)
        return r_.fail(std::string(kNotASolveText));
    r_.beginArray();
    if (!needItem(std::string(kEmptySolveText))) return false;
    if (r_.peek() != JsonReader::Kind::Array) return r_.fail(std::string(kNoTimePairText));
    r_.beginArray();
    std::int64_t penalty = 0, ms = 0;
    if (!needItem(std::string(kNoPenaltyText))) return false;
    const std::size_t penaltyAt = r_.nextOffset();
    if (!r_.readInteger(penalty)) return false;
    // csTimer's penalty codes, the inverse of csTimerPenalty: 0, 2000 for +2 and -1 for DNF; any
    // other code is refused where it stands.
    if (penalty == 0) solve.penalty = Penalty::None;
    else if (penalty == 2000) solve.penalty = Penalty::PlusTwo;
    else if (penalty == -1) solve.penalty = Penalty::Dnf;
    else return r_.failAt(penaltyAt, std::string(kBadPenaltyText));
    if (!needItem(std::string(kNoMillisecondsText))) return false;
    const std::size_t msAt = r_.nextOffset();
    if (!r_.readInteger(ms)) return false;
    if (ms < 0 || ms > kLongestSolveMs) return r_.failAt(msAt, std::string(kTimeOutOfRangeText));
    solve.timeMs = ms;
    std::string splits;
    std::string_view raw;
    // Split times after the milliseconds are kept as their raw text, comma-joined; everything
    // after the date is kept raw as well.
    while (r_.nextItem()) {
        if (!r_.skipValue(&raw)) return false;
        if (!splits.empty()) splits += ",";
        splits += raw;
    }
    if (r_.failed()) return false;
    if (!needItem(std::string(kNoScrambleText))) return false;
    if (r_.peek() != JsonReader::Kind::String) return r_.fail(std::string(kScrambleNotTextText));
    if (!r_.readString(solve.scramble)) return false;
    if (!needItem(std::string(kNoCommentText))) return false;
    if (r_.peek() != JsonReader::Kind::String) return r_.fail(std::string(kCommentNotTextText));
    if (!r_.readString(solve.comment)) return false;
    if (!needItem(std::string(kNoDateText))) return false;
    if (!r_.readInteger(solve.unixSeconds)) return false;
    std::vector<std::string_view> tail;
    while (r_.nextItem()) {
        if (!r_.skipValue(&raw)) return false;
        tail.push_back(raw);
    }
    if (r_.failed()) return false;
    solve.moves.clear();
    solve.csTimerExtra.clear();
    // A single extra that round-trips as a reconstruction becomes the moves and leaves
    // csTimerExtra empty.
    if (splits.empty() && tail.size() == 1) {
        if (auto moves = movesOf(tail[0])) {
            solve.moves = std::move(*moves);
            return true;
        }
    }
    // Otherwise the extra text is an array whose first item holds the splits: splits 1200,3400 and
    // one extra X give [[1200,3400],X], the shape appendSolve takes apart.
    if (!splits.empty() || !tail.empty()) {
        solve.csTimerExtra = "[[" + splits + "]";
        for (auto piece : tail) (solve.csTimerExtra += ",") += piece;
        solve.csTimerExtra += "]";
    }
    return true;
}

bool FileReader::readSolves(long number, std::vector<Solve>& solves) {
    if (r_.peek() != JsonReader::Kind::Array)
        return r_.fail(filledText(kNotSolvesText, {std::to_string(number)}));
    r_.beginArray();
    constexpr std::size_t kStopLookEvery = 4096;
    while (r_.nextItem()) {
        // The stop request is looked at only every 4096 solves, starting with the first, so long
        // sessions pay little for it.
        if (solves.size() % kStopLookEvery == 0 && stop_.stop_requested())
            return r_.fail(std::string(kReadingStoppedText));
        Solve solve;
        if (!readSolve(solve)) {
            // The solve's number counts from 1; read() puts it with the session number into the
            // message.
            place_ = {number, solves.size() + 1};
            return false;
        }
        solves.push_back(std::move(solve));
    }
    return !r_.failed();
}

bool FileReader::readSessionData(std::string_view json, std::size_t at) {
    // `json` is the sessionData text; `at` is where in the file its faults are reported.
    JsonReader inner(json);
    if (inner.peek() != JsonReader::Kind::Object) {
        inner.fail(std::string(kSessionDataNotObjectText));
        return failInside(at, "properties.sessionData", inner);
    }
    inner.beginObject();
    std::string key;
    while (inner.nextMember(key)) {
        const std::size_t keyAt = inner.nextOffset();
        // The number csTimer filed the session under: "1", "2", ...
        const long number = sessionNumber("session" + key);
        if (number == 0) {
            inner.failAt(keyAt, filledText(kBadSessionNumberText, {key}));
            break;
        }
        SessionEntry entry;
        std::string_view raw;
        const std::size_t entryAt = inner.nextOffset();
        if (inner.peek() != JsonReader::Kind::Object) {
            inner.fail(filledText(kEntryNotObjectText, {key}));
            break;
        }
        if (!inner.skipValue(&raw)) break;
        // The whole entry is kept as written, to go back out through sessionEntry.
        entry.raw = std::string(raw);
        // Its name: a text, or a number csTimer gave it.
        JsonReader fields(raw);
        fields.beginObject();
        std::string field;
        while (fields.nextMember(field)) {
            // A text name is decoded; a number name keeps its digits as written, so 3 becomes "3";
            // any other kind of name is a fault for the entry.
            if (field == "name" && fields.peek() == JsonReader::Kind::String) {
                entry.named = fields.readString(entry.name);
            } else if (field == "name" && fields.peek() == JsonReader::Kind::Number) {
                std::string_view written;
                entry.named = fields.skipValue(&written);
                entry.name = std::string(written);
            } else if (field == "name") {
                inner.failAt(entryAt, filledText(kBadSessionNameText, {key}));
                break;
            } else {
                fields.skipValue();
            }
        }
        if (inner.failed()) break;
        // A number met twice, such as "1" twice, is a fault at the second key.
        if (entries_.count(number)) {
            inner.failAt(keyAt, filledText(kEntryTwiceText, {key}));
            break;
        }
        entries_[number] = std::move(entry);
    }
    if (inner.failed()) return failInside(at, "properties.sessionData", inner);
    if (!inner.atEnd()) {
        inner.fail(std::string(kTrailingText));
        return failInside(at, "properties.sessionData", inner);
    }
    return true;
}

bool FileReader::readProperties() {
    // Older files hold the properties as a JSON text in a string.
    std::string holder;
    std::optional<JsonReader> fromString;
    // props is either the file's reader or one over the decoded string, so one loop serves both
    // forms.
    JsonReader* props = &r_;
    const std::size_t propsAt = r_.nextOffset();
    if (r_.peek() == JsonReader::Kind::String) {
        if (!r_.readString(holder)) return false;
        fromString.emplace(holder);
        props = &*fromString;
    }
    if (props->peek() != JsonReader::Kind::Object) {
        props->fail(std::string(kPropertiesNotObjectText));
        // Faults in the file's own reader already carry file offsets; those inside the string are
        // placed at the string's start through failInside.
        return props == &r_ ? false : failInside(propsAt, "properties", *props);
    }
    props->beginObject();
    std::string key;
    while (props->nextMember(key)) {
        if (key != "sessionData") {
            props->skipValue();
            continue;
        }
        // Inside a string there is no file offset for sessionData, so its faults are placed at the
        // start of properties.
        const std::size_t at = props == &r_ ? r_.nextOffset() : propsAt;
        // sessionData may itself be a JSON text in a string or a plain object, whose raw text is
        // read again the same way.
        if (props->peek() == JsonReader::Kind::String) {
            std::string json;
            if (!props->readString(json)) break;
            if (!readSessionData(json, at)) return false;
        } else {
            std::string_view raw;
            if (props->peek() != JsonReader::Kind::Object) {
                props->fail(std::string(kSessionDataNotEntriesText));
                break;
            }
            if (!props->skipValue(&raw)) break;
            if (!readSessionData(raw, at)) return false;
        }
    }
    if (props->failed()) return props == &r_ ? false : failInside(propsAt, "properties", *props);
    // Trailing text is checked here only for the string form; read() checks the file's own end.
    if (props != &r_ && !props->atEnd()) {
        props->fail(std::string(kTrailingText));
        return failInside(propsAt, "properties", *props);
    }
    return true;
}

CsTimerReading FileReader::read() {
    CsTimerReading reading;
    std::map<long, std::vector<Solve>> arrays;
    // Every fault goes through here, so a failed reading carries no sessions.
    auto finish = [&](std::size_t offset, std::string message) {
        const TextPlace p = placeOf(text_, offset);
        reading.error = std::move(message);
        reading.line = p.line;
        reading.column = p.column;
        reading.sessions.clear();
        return reading;
    };
    if (const std::size_t bad = firstNonUtf8(text_); bad != std::string_view::npos)
        return finish(bad, std::string(kNotUtf8Text));
    if (r_.peek() != JsonReader::Kind::Object)
        return finish(r_.nextOffset(), std::string(kNoOpeningBraceText));
    r_.beginObject();
    std::string key;
    while (r_.nextMember(key)) {
        const std::size_t keyAt = r_.nextOffset();
        if (const long number = sessionNumber(key); number > 0) {
            // A second member for the same session number, such as "session1" twice, is a fault
            // rather than a merge.
            if (arrays.count(number)) {
                r_.failAt(keyAt, filledText(kKeyTwiceText, {key}));
                break;
            }
            if (!readSolves(number, arrays[number])) break;
        } else if (key == "properties") {
            if (!readProperties()) break;
        } else {
            r_.skipValue();
        }
    }
    if (!r_.failed() && !r_.atEnd()) r_.fail(std::string(kTrailingText));
    // A fault inside a solve is reported with its session and solve numbers around the message.
    if (r_.failed() && place_)
        return finish(r_.errorOffset(), filledText(kSolvePlaceText, {std::to_string(place_->first),
                                                                      std::to_string(place_->second), r_.error()}));
    if (r_.failed()) return finish(r_.errorOffset(), r_.error());
    if (arrays.empty() && entries_.empty())
        return finish(0, std::string(kNoSessionsText));

    std::map<long, SessionRecord> sessions;
    // A described session takes its csTimer name, or its number as text when it had none; an
    // unnamed entry 2 is named "2".
    for (auto& [number, entry] : entries_) {
        auto& s = sessions[number];
        s.name = entry.named ? entry.name : std::to_string(number);
        s.csTimerEntry = std::move(entry.raw);
    }
    // Solves without a description are named by number; a description without solves becomes a
    // session with no solves. The map then orders all sessions by number.
    for (auto& [number, solves] : arrays) {
        auto& s = sessions[number];
        if (!entries_.count(number)) s.name = std::to_string(number);
        s.solves = std::move(solves);
    }
    for (auto& [number, s] : sessions) reading.sessions.push_back(std::move(s));
    return reading;
}

// The description of session `number` for sessionData: csTimer's own object
// with the current name and its place among the sessions written as its
// rank (csTimer orders its sessions by rank: two imported files would both
// have a rank 1), or a new one.
std::string sessionEntry(const SessionRecord& session, std::size_t number) {
    std::string name;
    appendJsonString(name, session.name);
    // A session made here gets a fresh description: its name, empty options and its rank.
    if (session.csTimerEntry.empty()) return "{\"name\":" + name + ",\"opt\":{},\"rank\":" + std::to_string(number) + "}";
    std::string members;
    bool named = false;
    bool ranked = false;
    JsonReader fields(session.csTimerEntry);
    fields.beginObject();
    std::string field;
    std::string_view raw;
    // Members are copied in their order, with rank rewritten to the new number.
    while (fields.nextMember(field) && fields.skipValue(&raw)) {
        if (!members.empty()) members += ",";
        appendJsonString(members, field);
        members += ":";
        if (field == "rank") {
            ranked = true;
            members += std::to_string(number);
            continue;
        }
        if (field != "name") {
            members += raw;
            continue;
        }
        named = true;
        // The name as it was written (a number stays a number) unless renamed since.
        JsonReader value(raw);
        std::string text;
        // A name still equal to what was written stays as written, so a number name 3 stays 3,
        // while a session renamed "Blind" is written as the string "Blind".
        const bool asWritten = value.peek() == JsonReader::Kind::String ? value.readString(text) && text == session.name
                                                                        : raw == session.name;
        members += asWritten ? std::string(raw) : name;
    }
    if (!named) members = "\"name\":" + name + (members.empty() ? "" : ",") + members;
    if (!ranked) members += ",\"rank\":" + std::to_string(number);
    return "{" + members + "}";
}

void appendSolve(std::string& out, const Solve& s) {
    std::string_view splits;
    std::vector<std::string_view> tail;
    if (!s.csTimerExtra.empty()) {
        JsonReader extra(s.csTimerExtra);
        std::string_view raw;
        // The first extra item is the splits array; its brackets are stripped, so [1200,3400]
        // gives 1200,3400, and the rest go after the date.
        if (extra.beginArray() && extra.nextItem() && extra.skipValue(&raw)) {
            splits = raw.substr(1, raw.size() - 2);
            while (extra.nextItem() && extra.skipValue(&raw)) tail.push_back(raw);
        }
    }
    out += "[[" + std::to_string(csTimerPenalty(s.penalty)) + "," + std::to_string(s.timeMs);
    if (!splits.empty()) (out += ",") += splits;
    out += "],";
    appendJsonString(out, s.scramble);
    out += ",";
    appendJsonString(out, s.comment);
    out += ',';
    out += std::to_string(s.unixSeconds);
    for (auto piece : tail) (out += ",") += piece;
    // A solve read with a reconstruction has its moves and no extras, so it goes out as it came.
    if (tail.empty() && !s.moves.empty()) (out += ",") += reconstruction(s.moves);
    out += "]";
}

// The control characters the table does not carry: tab, CR and LF are text.
bool controlForCsv(char32_t c) { return c < 0x20 && c != U'\t' && c != U'\r' && c != U'\n'; }

// The text as the table may hold it: a spreadsheet may take a NUL for the end
// of the file, and a byte that is no UTF-8 spoils the reading of all of it.
std::string csvText(std::string_view text) {
    // Text with no such control and no bad byte is returned as it is; otherwise it is decoded and
    // re-encoded with each such control replaced by U+FFFD.
    const bool clean = std::none_of(text.begin(), text.end(),
                                    [](char c) { return controlForCsv(static_cast<unsigned char>(c)); }) &&
                       firstNonUtf8(text) == std::string_view::npos;
    if (clean) return std::string(text);
    std::string out;
    for (const char32_t c : decodeUtf8(text)) appendUtf8(out, controlForCsv(c) ? U'\uFFFD' : c);
    return out;
}

std::string csvField(std::string_view raw) {
    const std::string text = csvText(raw);
    // Quoted only when it holds a comma, quote, CR or LF, with quotes doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string isoDate(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // UTC as year-month-dayThh:mm:ssZ; a time gmtime_r cannot convert is written as the plain
    // seconds.
    if (!gmtime_r(&t, &utc)) return std::to_string(unixSeconds);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

}  // namespace

std::int64_t csTimerPenalty(Penalty penalty) {
    switch (penalty) {
        case Penalty::PlusTwo: return 2000;
        case Penalty::Dnf: return -1;
        case Penalty::None: break;
    }
    return 0;
}

ReadOutcome readCsTimerFileBytes(const std::string& path, std::size_t largest) {
    return readRegularFile(path, largest, Oversize::Refuse);
}

CsTimerReading readCsTimerFile(std::string_view text, std::stop_token stop) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A leading kByteOrderMark is dropped before the UTF-8 check and the parsing.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return FileReader(text, std::move(stop)).read();
}

std::string writeCsTimerFile(std::span<const SessionRecord> sessions) {
    std::string out = "{";
    std::string entries = "{";
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // Sessions are renumbered 1 to n by position; the same number names the solve array, the
        // sessionData key and the rank.
        const std::string number = std::to_string(i + 1);
        if (i > 0) {
            out += ",";
            entries += ",";
        }
        out += "\"session" + number + "\":[";
        for (std::size_t k = 0; k < sessions[i].solves.size(); ++k) {
            if (k > 0) out += ",";
            appendSolve(out, sessions[i].solves[k]);
        }
        out += "]";
        entries += "\"" + number + "\":" + sessionEntry(sessions[i], i + 1);
    }
    entries += "}";
    if (!sessions.empty()) out += ",";
    out += "\"properties\":{\"sessionData\":";
    // sessionData goes out as a JSON string holding the entries object, a form readProperties
    // accepts.
    appendJsonString(out, entries);
    return out + "}}";
}

std::string writeTimesCsv(std::span<const SessionRecord> sessions) {
    // One row per solve with CRLF line ends; no counts from 1 within each session.
    std::string out = "session,no,time_ms,penalty,result_ms,scramble,comment,date,moves\r\n";
    for (const auto& session : sessions) {
        std::size_t no = 0;
        for (const Solve& s : session.solves) {
            // result_ms is the single result: 12345 ms with +2 gives 14340, and a DNF gives the
            // text DNF.
            const Result result = singleResult(s);
            out += csvField(session.name) + "," + std::to_string(++no) + "," + std::to_string(s.timeMs) + "," +
                   std::string(penaltyName(s.penalty)) + "," +
                   (result == kDnf ? std::string("DNF") : std::to_string(result)) + "," + csvField(s.scramble) +
                   "," + csvField(s.comment) + "," + isoDate(s.unixSeconds) + "," + csvField(s.moves) + "\r\n";
        }
    }
    return out;
}

}  // namespace tavio::timer
