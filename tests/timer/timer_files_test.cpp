// csTimer's export file read and written again unchanged, its faults refused
// with their place and nothing read, and the CSV table.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "timer/TimesFiles.h"

namespace tavio::timer {
namespace {

// As csTimer writes it: session names a text and a number, a +2 and a DNF,
// split times, a reconstruction, escapes and Japanese in a comment, and
// session descriptions in a JSON text inside a string.
const std::string kCsTimerFile =
    R"({"session1":[[[0,12345],"R U2 F' D","",1700000000],[[2000,9870],"L2 B","遅い \"OLL\"\n次",1700000100],)"
    R"([[-1,30010,4000,12000],"U R","",1700000200]],)"
    R"("session2":[[[0,20000],"D2 F","",1700001000,["R@0 U'@412","333"]],[[0,21000],"F","",1700001100,{"x":[1,2.5e3,null,true]}]],)"
    R"("properties":{"sessionData":"{\"1\":{\"name\":\"本番\",\"opt\":{},\"rank\":1,\"stat\":[3,1,11115.5],\"date\":[1700000000,1700000200]},)"
    R"(\"2\":{\"name\":2,\"opt\":{\"scrType\":\"333\"},\"rank\":2}}"}})";

// Reads the sample file. Session 1 takes its name from its description inside sessionData, and
// session 2's name is the JSON number 2, given as the text "2". Each solve's first array is read
// as the penalty and then the time, so [2000,9870] is a +2 on 9870 ms, not a time of 11870.
TEST(CsTimerFile, ReadsSessionsSolvesPenaltiesAndNames) {
    const CsTimerReading r = readCsTimerFile(kCsTimerFile);
    // Printing line and column beside the error makes a failure point at the place in the file
    // where reading stopped.
    ASSERT_TRUE(r.ok()) << r.error << " at " << r.line << ":" << r.column;
    ASSERT_EQ(r.sessions.size(), 2u);
    EXPECT_EQ(r.sessions[0].name, "本番");
    EXPECT_EQ(r.sessions[1].name, "2");
    ASSERT_EQ(r.sessions[0].solves.size(), 3u);
    const Solve& plusTwo = r.sessions[0].solves[1];
    EXPECT_EQ(plusTwo.timeMs, 9870);
    EXPECT_EQ(plusTwo.penalty, Penalty::PlusTwo);
    EXPECT_EQ(plusTwo.scramble, "L2 B");
    // The escapes \" and \n in the file come back as a real quote and a newline, and the Japanese
    // text is kept byte for byte.
    EXPECT_EQ(plusTwo.comment, "遅い \"OLL\"\n次");
    EXPECT_EQ(plusTwo.unixSeconds, 1700000100);
    EXPECT_EQ(r.sessions[0].solves[2].penalty, Penalty::Dnf);
    // The DNF keeps the time that follows its -1, 30010. The numbers after it in that array are
    // not part of timeMs.
    EXPECT_EQ(r.sessions[0].solves[2].timeMs, 30010);
    // A fifth element that is an array gives its first text as the moves, and csTimerExtra stays
    // empty for it. The writer puts "333" back beside any moves, as
    // ChangesAndNewSessionsGoOutAsCsTimerReadsThem shows.
    EXPECT_EQ(r.sessions[1].solves[0].moves, "R@0 U'@412");
    EXPECT_EQ(r.sessions[1].solves[0].csTimerExtra, "");
    // A fifth element that is an object gives no moves. WrittenAgainItIsTheSameFile shows that it
    // is still written back unchanged.
    EXPECT_EQ(r.sessions[1].solves[1].moves, "");
}

// A reading nobody wants any more (the window's cancel, the program's end)
// ends with nothing, saying so, however much of the file is left.
TEST(CsTimerFile, AReadingAskedToStopEndsWithNothing) {
    std::stop_source stop;
    // The stop is asked for before the call, so the reader sees the request at once and the result
    // cannot depend on how far it got.
    stop.request_stop();
    const CsTimerReading r = readCsTimerFile(kCsTimerFile, stop.get_token());
    EXPECT_FALSE(r.ok());
    // find returning 0 means the error begins with kReadingStoppedText; more text may follow it.
    EXPECT_EQ(r.error.find(kReadingStoppedText), 0u) << r.error;
    EXPECT_TRUE(r.sessions.empty());
    // A new stop_source's token is never stopped, so the same file reads fine and the refusal
    // above came from the token alone.
    EXPECT_TRUE(readCsTimerFile(kCsTimerFile, std::stop_source().get_token()).ok());
}

// Sessions from two imported files both had rank 1: written together, each
// takes its place among them as its rank, which is how csTimer orders them.
TEST(CsTimerFile, EverySessionGoesOutWithItsOwnRankInTheirOrder) {
    const CsTimerReading r = readCsTimerFile(kCsTimerFile);
    ASSERT_TRUE(r.ok()) << r.error;
    // A copy, so the original reading stays as it was for the name checks in the loop.
    std::vector<SessionRecord> sessions = r.sessions;
    // Session 0 is added again, so two sessions now carry rank 1 in their descriptions.
    sessions.push_back(r.sessions[0]);
    // A session with no description text at all.
    sessions.push_back({0, "新しい", "", {}});
    // A description that holds no rank.
    sessions.push_back({0, "順位なし", R"({"name":"順位なし","opt":{}})", {}});
    const CsTimerReading back = readCsTimerFile(writeCsTimerFile(sessions));
    ASSERT_TRUE(back.ok()) << back.error;
    ASSERT_EQ(back.sessions.size(), sessions.size());
    for (std::size_t i = 0; i < back.sessions.size(); ++i) {
        SCOPED_TRACE(i);
        // Session i, counted from 0, must go out with rank i+1. The five sessions get ranks 1 to 5
        // by their position, whatever rank their descriptions held before.
        EXPECT_NE(back.sessions[i].csTimerEntry.find("\"rank\":" + std::to_string(i + 1)), std::string::npos)
            << back.sessions[i].csTimerEntry;
        EXPECT_EQ(back.sessions[i].name, sessions[i].name);
    }
}

TEST(CsTimerFile, WrittenAgainItIsTheSameFile) {
    const CsTimerReading r = readCsTimerFile(kCsTimerFile);
    ASSERT_TRUE(r.ok()) << r.error;
    // The output matches the input byte for byte. So the writer keeps the key order, the number
    // 2.5e3 inside the object it does not read, the unescaped Japanese, and sessionData held as a
    // text inside a string.
    EXPECT_EQ(writeCsTimerFile(r.sessions), kCsTimerFile);
}

TEST(CsTimerFile, ChangesAndNewSessionsGoOutAsCsTimerReadsThem) {
    CsTimerReading r = readCsTimerFile(kCsTimerFile);
    ASSERT_TRUE(r.ok()) << r.error;
    // Session 2's name was the JSON number 2. The expected description shows the new name written
    // as a JSON text, with its opt and rank kept.
    r.sessions[1].name = "片手";
    // A DNF goes out as -1 in place of the 0 before the time, and the time 12345 is kept.
    r.sessions[0].solves[0].penalty = Penalty::Dnf;
    // A new session with no description text. It becomes session3, with a description made of an
    // empty opt and rank 3.
    SessionRecord made{0, "新しい", "", {}};
    Solve screen;
    screen.timeMs = 15000;
    screen.scramble = "R U";
    screen.unixSeconds = 1700002000;
    // Screen moves go out as a fifth element [moves,"333"], after an empty comment.
    screen.moves = "U'@0 R'@300";
    made.solves.push_back(screen);
    r.sessions.push_back(made);
    const std::string written = writeCsTimerFile(r.sessions);
    EXPECT_NE(written.find(R"("session1":[[[-1,12345],"R U2 F' D")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("session3":[[[0,15000],"R U","",1700002000,["U'@0 R'@300","333"]]])"), std::string::npos)
        << written;
    EXPECT_NE(written.find(R"(\"2\":{\"name\":\"片手\",\"opt\":{\"scrType\":\"333\"},\"rank\":2})"), std::string::npos)
        << written;
    EXPECT_NE(written.find(R"(\"3\":{\"name\":\"新しい\",\"opt\":{},\"rank\":3})"), std::string::npos) << written;
    // And it reads back as it was written.
    const CsTimerReading again = readCsTimerFile(written);
    ASSERT_TRUE(again.ok()) << again.error;
    ASSERT_EQ(again.sessions.size(), 3u);
    EXPECT_EQ(again.sessions[1].name, "片手");
    // The new session's solves come back equal to the ones that were made.
    EXPECT_EQ(again.sessions[2].solves, made.solves);
    // Writing the reread sessions gives the same text again, so a second round trip changes
    // nothing.
    EXPECT_EQ(writeCsTimerFile(again.sessions), written);
}

TEST(CsTimerFile, OlderFilesWithPropertiesInAStringAndSessionsWithoutDescriptions) {
    // In this older form, properties is a JSON text that holds sessionData as an object. Session 1
    // has a description but no solve array, and still becomes a session with no solves. session3
    // has solves but no description, and is named by its number.
    const CsTimerReading r = readCsTimerFile(
        R"({"session3":[[[0,1000],"R","",1]],"properties":"{\"sessionData\":{\"1\":{\"name\":\"a\"}},\"x\":1}"})");
    ASSERT_TRUE(r.ok()) << r.error << " at " << r.line << ":" << r.column;
    ASSERT_EQ(r.sessions.size(), 2u);
    EXPECT_EQ(r.sessions[0].name, "a");
    EXPECT_TRUE(r.sessions[0].solves.empty());
    EXPECT_EQ(r.sessions[1].name, "3");
    EXPECT_EQ(r.sessions[1].solves.size(), 1u);
}

// One malformed file, with the 1-based line and column where its fault must be placed and a piece
// of text the error must contain. The what field only labels failures.
struct Fault {
    const char* what;
    std::string file;
    std::size_t line, column;
    const char* says;
};

class CsTimerFaults : public ::testing::TestWithParam<Fault> {};

// Every refusal must leave no sessions, so a caller never gets half a file, and it must name the
// exact place of the fault.
TEST_P(CsTimerFaults, RefusedWithItsPlaceAndNothingRead) {
    const Fault& f = GetParam();
    const CsTimerReading r = readCsTimerFile(f.file);
    EXPECT_FALSE(r.ok()) << f.what;
    EXPECT_TRUE(r.sessions.empty()) << f.what;
    EXPECT_EQ(r.line, f.line) << f.what << ": " << r.error;
    EXPECT_EQ(r.column, f.column) << f.what << ": " << r.error;
    EXPECT_NE(r.error.find(f.says), std::string::npos) << f.what << ": " << r.error;
}

// Columns count from 1. In {"session1":[[[0,-5] the minus sign is the 18th character, so a bad
// time is placed at its first character. A file cut after 32 characters is placed at column 33,
// just past its end. A repeated session1 is placed at its second array's bracket, column 27. A
// broken sessionData text is placed at its opening quote, 2:31, and the message adds the place
// inside that JSON, 1:14, where a colon was due.
INSTANTIATE_TEST_SUITE_P(
    Malformed, CsTimerFaults,
    ::testing::Values(
        Fault{"a penalty csTimer never writes", "{\"session1\":[[[0,1000],\"R\",\"\",1],\n [[1000,1000],\"R\",\"\",1]]}", 2, 4,
              "session1 の 2 番目の記録: ペナルティは"},
        Fault{"no comment", "{\"session1\":[\n[[0,1000],\"R\"]]}", 2, 14, "session1 の 1 番目の記録: コメントがありません"},
        Fault{"a negative time", "{\"session2\":[[[0,-5],\"R\",\"\",1]]}", 1, 18, "タイムが"},
        Fault{"a fraction of a millisecond", "{\"session1\":[[[0,1000.5],\"R\",\"\",1]]}", 1, 18, "整数でない"},
        Fault{"cut short", "{\"session1\":[[[0,1000],\"R\",\"\",1]", 1, 33, "途中で終わっています"},
        Fault{"not JSON", "hello", 1, 1, "csTimer の書き出しファイルではありません"},
        Fault{"JSON without sessions", "{\"a\": 1}", 1, 1, "session1 などがありません"},
        Fault{"two session1 arrays", "{\"session1\":[],\"session1\":[]}", 1, 27, "二つあります"},
        Fault{"something after the object", "{\"session1\":[]} x", 1, 17, "余分な文字"},
        Fault{"not UTF-8", "{\"session1\":[[[0,1],\"\xff\",\"\",1]]}", 1, 22, "UTF-8"},
        Fault{"a broken session description",
              "{\"session1\":[],\n  \"properties\":{\"sessionData\":\"{\\\"1\\\":{\\\"name\\\" 5}}\"}}", 2, 31,
              "properties.sessionData（その JSON の 1 行 14 文字目）"},
        Fault{"a session number that is no number", "{\"properties\":{\"sessionData\":{\"x\":{}}}}", 1, 30,
              "セッションの番号「x」"}));

TEST(CsTimerFile, EveryCutOrScrambledFileIsReadOrRefusedWithoutHarm) {
    // Every prefix of the sample, the empty one included, lacks the final closing brace. Each must
    // be refused with a place of at least 1:1, never 0.
    for (std::size_t n = 0; n < kCsTimerFile.size(); ++n) {
        const CsTimerReading r = readCsTimerFile(std::string_view(kCsTimerFile).substr(0, n));
        EXPECT_FALSE(r.ok()) << "cut at " << n;
        EXPECT_GE(r.line, 1u);
        EXPECT_GE(r.column, 1u);
    }
    // A fixed seed, so the same 3000 damaged files are tried on every run and any failure can be
    // repeated.
    std::mt19937_64 rng(3);
    for (int i = 0; i < 3000; ++i) {
        std::string file = kCsTimerFile;
        constexpr std::string_view kBytes = "[]{}\",:0-9\x01 e.\xff";
        // Three bytes at random places are overwritten with bytes drawn from kBytes; the same
        // place may be hit twice.
        for (int k = 0; k < 3; ++k) file[rng() % file.size()] = kBytes[rng() % kBytes.size()];
        const CsTimerReading r = readCsTimerFile(file);
        // A damaged file that still reads must write out as a file that reads again. A refused one
        // must leave no sessions.
        if (r.ok()) EXPECT_TRUE(readCsTimerFile(writeCsTimerFile(r.sessions)).ok()) << file;
        else EXPECT_TRUE(r.sessions.empty());
    }
    // Nesting deeper than any csTimer file is refused, not followed down.
    const std::string deep = "{\"session1\":[[[0,1],\"R\",\"\",1," + std::string(100000, '[') + "]]}";
    // One hundred thousand unclosed brackets sit as the fifth element of a solve, and the reader
    // must refuse them rather than descend that deep.
    EXPECT_FALSE(readCsTimerFile(deep).ok());
}

TEST(CsTimerFile, AByteOrderMarkAtTheStartIsPassedOver) {
    const std::string kMark = "\xEF\xBB\xBF";
    // The three bytes of the mark are put before the whole sample.
    const CsTimerReading r = readCsTimerFile(kMark + kCsTimerFile);
    ASSERT_TRUE(r.ok()) << r.error << " at " << r.line << ":" << r.column;
    ASSERT_EQ(r.sessions.size(), 2u);
    EXPECT_EQ(r.sessions[0].name, "本番");
    // The solves read after the mark equal those read without it.
    EXPECT_EQ(r.sessions[0].solves, readCsTimerFile(kCsTimerFile).sessions[0].solves);
    // The mark is not written back.
    EXPECT_EQ(writeCsTimerFile(r.sessions), kCsTimerFile);
    // A fault is placed as the editor shows the file, the mark unseen.
    const CsTimerReading fault = readCsTimerFile(kMark + "{\"session1\":[]} x");
    // The error is exactly kTrailingText. The x is at column 17, as it is without the mark, so the
    // mark's three bytes are not counted.
    EXPECT_EQ(fault.error, kTrailingText);
    EXPECT_EQ(fault.line, 1u);
    EXPECT_EQ(fault.column, 17u);
    // Only one mark, and only at the start.
    EXPECT_FALSE(readCsTimerFile(kMark + kMark + kCsTimerFile).ok());
    EXPECT_FALSE(readCsTimerFile(" " + kMark + kCsTimerFile).ok());
    EXPECT_FALSE(readCsTimerFile(kCsTimerFile + kMark).ok());
}

TEST(CsTimerFile, TextsThatAreNoUtf8GoOutAsUtf8) {
    // Texts that came from somewhere other than a csTimer file (those are
    // checked when read): each byte starting no character becomes U+FFFD.
    SessionRecord s{0, "a\xff", "", {}};
    // The name, the scramble and the comment each hold bytes that are not UTF-8. The name's last
    // byte gives one replacement character.
    Solve solve;
    solve.timeMs = 1000;
    // These two bytes give two replacement characters, one for each, as the check on the scramble
    // expects.
    solve.scramble = "R\xC0\xAF";
    // A sequence cut short: each of its two bytes becomes its own U+FFFD.
    solve.comment = "\xE3\x81";
    s.solves.push_back(solve);
    // A one-element array is passed where the writers take their sessions.
    const SessionRecord one[] = {s};
    const std::string written = writeCsTimerFile(one);
    // firstNonUtf8 finds no bad byte anywhere in the written text.
    EXPECT_EQ(firstNonUtf8(written), std::string_view::npos) << written;
    const CsTimerReading back = readCsTimerFile(written);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.sessions.at(0).name, "a\uFFFD");
    EXPECT_EQ(back.sessions.at(0).solves.at(0).scramble, "R\uFFFD\uFFFD");
    EXPECT_EQ(back.sessions.at(0).solves.at(0).comment, "\uFFFD\uFFFD");
}

class CsTimerFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs of the suite out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavio-cstimer-files-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is cleared first, so files left by an earlier run with the same id are not in
        // the way.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // Removes the folder and everything made in it, the FIFO and the link included.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // A file of `size` bytes that takes no room on the disk: a hole.
    std::string sparse(const std::string& name, std::uintmax_t size) const {
        const std::string path = (folder_ / name).string();
        // One byte is written, and the file is then lengthened to size. On file systems that keep
        // holes, the added part is a hole, so even 600 MB takes no disk space there.
        std::ofstream(path, std::ios::binary).put('{');
        std::filesystem::resize_file(path, size);
        return path;
    }
    std::filesystem::path folder_;
};

TEST_F(CsTimerFileOnDisk, AFileTooLargeIsRefusedByItsSizeBeforeAnyOfItIsRead) {
    // 600 << 20 is 629,145,600 bytes, which the cases expect to be over kLargestCsTimerFileBytes.
    const std::string huge = sparse("huge.json", 600ull << 20);
    const std::string link = (folder_ / "link.json").string();
    // A symbolic link to the huge file, which must be judged by its target's size.
    std::filesystem::create_symlink(huge, link);
    const std::string fifo = (folder_ / "fifo.json").string();
    // Opening a FIFO for reading blocks until a writer comes. So the reader has to refuse it by
    // its type before it opens it, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each case gives the path, the limit passed, and the outcome. Read with truncated true and no
    // bytes means the file was refused by its size, with none of it read.
    const struct {
        const char* what;
        std::string path;
        std::size_t largest;
        ReadStatus status;
        bool truncated;
        std::size_t bytes;
    } cases[] = {
        {"600 MB", huge, kLargestCsTimerFileBytes, ReadStatus::Read, true, 0},
        {"a link to it", link, kLargestCsTimerFileBytes, ReadStatus::Read, true, 0},
        {"one byte past the limit", sparse("past.json", 1001), 1000, ReadStatus::Read, true, 0},
        {"the limit itself", sparse("limit.json", 1000), 1000, ReadStatus::Read, false, 1000},
        {"a FIFO, never waited on", fifo, kLargestCsTimerFileBytes, ReadStatus::NotRegular, false, 0},
    };
    for (const auto& c : cases) {
        // With a limit of 1000, a file of 1001 bytes comes back truncated with nothing read, while
        // a file of 1000 bytes is read in full, so a file of exactly the limit is allowed.
        const ReadOutcome read = readCsTimerFileBytes(c.path, c.largest);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.truncated, c.truncated) << c.what;
        EXPECT_EQ(read.bytes.size(), c.bytes) << c.what;
    }
}

TEST(CsTimerFile, AnEmptySessionNameStaysEmpty) {
    // The name is an empty JSON text, and it must not fall back to the session number 1.
    const std::string file = R"({"session1":[],"properties":{"sessionData":"{\"1\":{\"name\":\"\",\"rank\":1}}"}})";
    const CsTimerReading r = readCsTimerFile(file);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.sessions.at(0).name, "");
    // The empty name and the description are written back as they were.
    EXPECT_EQ(writeCsTimerFile(r.sessions), file);
}

TEST(TimesCsv, OneLineForEachSolveWithItsResult) {
    // The session name holds a comma, so it is quoted on every line.
    SessionRecord s{0, "本番, 朝", "", {}};
    Solve a;
    a.timeMs = 12345;
    a.scramble = "R U";
    a.unixSeconds = 1700000000;
    // b and c are copies of a, so only their penalty, comment and moves differ.
    Solve b = a;
    b.penalty = Penalty::PlusTwo;
    b.comment = "say \"hi\"";
    Solve c = a;
    c.penalty = Penalty::Dnf;
    c.moves = "R@0";
    s.solves = {a, b, c};
    const SessionRecord one[] = {s};
    // Lines end with CR LF, and no counts from 1. result_ms truncates to ten milliseconds, 12345
    // to 12340, adds two seconds for a +2 to give 14340, and reads DNF for a DNF. A quote inside a
    // quoted field is doubled.
    EXPECT_EQ(writeTimesCsv(one),
              "session,no,time_ms,penalty,result_ms,scramble,comment,date,moves\r\n"
              "\"本番, 朝\",1,12345,,12340,R U,,2023-11-14T22:13:20Z,\r\n"
              "\"本番, 朝\",2,12345,+2,14340,R U,\"say \"\"hi\"\"\",2023-11-14T22:13:20Z,\r\n"
              "\"本番, 朝\",3,12345,DNF,DNF,R U,,2023-11-14T22:13:20Z,R@0\r\n");
}

TEST(TimesCsv, ControlCharactersAndBytesThatAreNoUtf8BecomeReplacementCharacters) {
    // A comment may hold any character csTimer's "\u0000" escapes can give.
    SessionRecord s{0, "main\xff", "", {}};
    Solve a;
    a.timeMs = 1000;
    // The byte 0x7f is kept as it is in the CSV, as the expected text shows.
    a.scramble = "R\x7f";
    a.unixSeconds = 1700000000;
    // The string is built with an explicit length so the zero byte is kept. The zero, 0x01 and
    // 0x1f bytes each become U+FFFD, while the tab, CR and LF stay inside the quoted field.
    a.comment = std::string("a\0b\x01\x1f", 5) + "\tc\r\nd\xC0\xAF";
    s.solves = {a};
    const SessionRecord one[] = {s};
    const std::string csv = writeTimesCsv(one);
    EXPECT_EQ(csv,
              "session,no,time_ms,penalty,result_ms,scramble,comment,date,moves\r\n"
              "main\uFFFD,1,1000,,1000,R\x7f,\"a\uFFFDb\uFFFD\uFFFD\tc\r\nd\uFFFD\uFFFD\",2023-11-14T22:13:20Z,\r\n");
    EXPECT_EQ(firstNonUtf8(csv), std::string_view::npos);
    // csTimer's own file keeps the control characters, escaped, and reads them back.
    const std::string controls = std::string("a\0b\x01\x1f", 5) + "\tc\r\nd";
    s.solves[0].comment = controls;
    const SessionRecord valid[] = {s};
    const std::string file = writeCsTimerFile(valid);
    EXPECT_NE(file.find(R"("a\u0000b\u0001\u001f\tc\r\nd")"), std::string::npos) << file;
    const CsTimerReading back = readCsTimerFile(file);
    ASSERT_TRUE(back.ok()) << back.error;
    // Read back, the comment equals what was written, the zero byte included.
    EXPECT_EQ(back.sessions.at(0).solves.at(0).comment, controls);
}

}  // namespace
}  // namespace tavio::timer
