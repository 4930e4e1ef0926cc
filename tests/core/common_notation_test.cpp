// The common notation of the cubing world: what each text reads as, what is
// refused and where, and the translation checked against the turns themselves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/CommonNotation.h"
#include "engine/Engine.h"
#include "text/Text.h"

namespace tavio {
namespace {

CubeState applied(std::string_view formula) {
    Engine engine;
    engine.Shokika();
    engine.flags.quietMode = true;
    runNow(engine.Shikiset(formula));
    return engine.cube;
}

std::string programFormula(std::string_view common) {
    const CommonReading reading = commonToFormula(common);
    EXPECT_TRUE(reading.ok()) << common << ": " << reading.error;
    return reading.formula;
}

CubeState appliedCommon(std::string_view common) { return applied(programFormula(common)); }

struct ReadCase {
    const char* text;
    const char* formula;
};

TEST(CommonNotationTest, ReadsEveryMoveInEverySense) {
    const ReadCase cases[] = {
        {"R R' R2 R2'", "R+R-R2R2"},
        {"U U' U2", "U+U-U2"},
        {"D D' D2", "D+D-D2"},
        {"L L' L2", "L+L-L2"},
        {"F F' F2", "F+F-F2"},
        {"B B' B2", "B+B-B2"},
        {"R’ R′ R2’", "R-R-R2"},
        {"R‘ U‘ R2‘ Ｒ‘", "R-U-R2R-"},  // the opening quote word processors also put
        {"M M' M2", "r-r+r2"},
        {"E E' E2", "u-u+u2"},
        {"S S' S2", "f+f-f2"},
        {"x x' x2", "Z+Z-Z2"},
        {"y y' y2", "X+X-X2"},
        {"z z' z2", "Y+Y-Y2"},
        {"Rw Rw' Rw2", "R+r+R-r-R2r2"},
        {"Lw Lw' Lw2", "L+r-L-r+L2r2"},
        {"Uw Uw' Uw2", "U+u+U-u-U2u2"},
        {"Dw Dw' Dw2", "D+u-D-u+D2u2"},
        {"Fw Fw' Fw2", "F+f+F-f-F2f2"},
        {"Bw Bw' Bw2", "B+f-B-f+B2f2"},
        {"r l u d f b", "R+r+L+r-U+u+D+u-F+f+B+f-"},
        {"r' b2 d2'", "R-r-B2f2D2u2"},
        {"RUR'U'", "R+U+R-U-"},
        {"", ""},
        {"   \t\r\n ", ""},
    };
    for (const auto& c : cases) {
        const CommonReading reading = commonToFormula(std::string_view(c.text));
        EXPECT_TRUE(reading.ok()) << c.text << ": " << reading.error;
        EXPECT_EQ(reading.formula, c.formula) << c.text;
    }
}

TEST(CommonNotationTest, ReadsBracketsCommentsBlanksAndFullWidth) {
    const ReadCase cases[] = {
        {"(R U R' U')3", "R+U+R-U-R+U+R-U-R+U+R-U-"},
        {"((R)2 U)2", "R+R+U+R+R+U+"},
        {"(R U) 2 F", "R+U+R+U+F+"},
        {"(R)10", "R+R+R+R+R+R+R+R+R+R+"},
        {"(R U)", "R+U+"},
        {"(R)0 U", "U+"},
        {"()5", ""},
        {"(Rw)2 M2", "R+r+R+r+r2"},
        {"R // the rest is a comment U\nU", "R+U+"},
        {"R U // sexy move\r\nF // and one more", "R+U+F+"},
        {"// nothing but a comment", ""},
        {"R\tU\n\n F\u00a0B", "R+U+F+B+"},
        {"Ｒ　Ｕ’", "R+U-"},
        {"（Ｒ　Ｕ）２", "R+U+R+U+"},
        {"ｒ２ Ｒｗ’ Ｍ＇ ｘ", "R2r2R-r-r+Z+"},
        {"Ｒ２’", "R2"},
        {"／／コメント　Ｑ\nＲ", "R+"},
    };
    for (const auto& c : cases) {
        const CommonReading reading = commonToFormula(std::string_view(c.text));
        EXPECT_TRUE(reading.ok()) << c.text << ": " << reading.error;
        EXPECT_EQ(reading.formula, c.formula) << c.text;
    }
}

struct RefusedCase {
    std::string text;
    std::size_t position;
    std::string named;  // what the message must name
};

TEST(CommonNotationTest, RefusesWithCharacterAndPosition) {
    const std::vector<RefusedCase> cases = {
        {"R U Q", 5, "「Q」"},
        {"R U R' U'X", 10, "「X」"},  // the program's rotation letter means nothing here
        {"R3", 2, "「3」"},
        {"R'2", 3, "「2」"},
        {"'R", 1, "「'」"},
        {"2 R", 1, "「2」"},
        {"rw", 2, "「w」"},
        {"Rww", 3, "「w」"},
        {"m", 1, "「m」"},
        {"R+U-", 2, "「+」"},
        {"[R, U]", 1, "「[」"},
        {"(R U", 1, "「(」"},
        {"R (U (F) ", 3, "「(」"},
        {"R)", 2, "「)」"},
        {"(R)3'", 5, "「'」"},
        {"R / U", 3, "「/」"},
        {"Ｒ　Ｑ", 3, "「Ｑ」"},
        {"R漢", 2, "「漢」"},
        {"R U \xF0\x9F\x98\x80 R", 5, "「\xF0\x9F\x98\x80」"},  // one character, four bytes
        {std::string("R\x01", 2), 2, "U+0001"},
        {"R\xFF", 2, "U+FFFD"},  // a byte that is no UTF-8 at all
    };
    for (const auto& c : cases) {
        const CommonReading reading = commonToFormula(std::string_view(c.text));
        EXPECT_FALSE(reading.ok()) << c.text;
        EXPECT_EQ(reading.formula, "") << c.text;
        EXPECT_EQ(reading.position, c.position) << c.text << ": " << reading.error;
        EXPECT_NE(reading.error.find(c.named), std::string::npos) << c.text << ": " << reading.error;
        EXPECT_NE(reading.error.find(std::to_string(c.position) + "文字目"), std::string::npos) << reading.error;
    }
}

TEST(CommonNotationTest, RefusesExpansionsPastTheLimitBeforeBuildingThem) {
    const std::string limit = std::to_string(kMaxCommonExpansion);
    // 99 turns, then 9801, then 970299: refused at the third count.
    const CommonReading nested = commonToFormula(std::string_view("((((R)99)99)99)99"));
    EXPECT_FALSE(nested.ok());
    EXPECT_EQ(nested.position, 13u);
    EXPECT_NE(nested.error.find(limit), std::string::npos) << nested.error;

    const CommonReading huge = commonToFormula(std::string_view("(R U)99999999999999999999999999"));
    EXPECT_FALSE(huge.ok());
    EXPECT_EQ(huge.position, 6u);

    std::string flat;
    for (std::size_t i = 0; i < kMaxCommonExpansion; ++i) flat += "R ";
    EXPECT_EQ(commonToFormula(std::string_view(flat)).formula.size(), 2 * kMaxCommonExpansion);
    const CommonReading over = commonToFormula(std::string_view(flat + "U"));
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.position, flat.size() + 1);

    // A wide turn is two program tokens.
    std::string wide;
    for (std::size_t i = 0; i < kMaxCommonExpansion / 2; ++i) wide += "r";
    EXPECT_TRUE(commonToFormula(std::string_view(wide)).ok());
    EXPECT_FALSE(commonToFormula(std::string_view(wide + "R")).ok());

    // An empty group may be repeated any number of times, and depth costs no stack.
    EXPECT_EQ(programFormula("()99999999999 R"), "R+");
    const std::string deep = std::string(200000, '(') + "R" + std::string(200000, ')');
    EXPECT_EQ(programFormula(deep), "R+");
    const CommonReading unclosed = commonToFormula(std::string_view(std::string(200000, '(')));
    EXPECT_EQ(unclosed.position, 200000u);
}

// The solved cube's colour of each face.
Colour solvedColour(Face face) { return applied("").sticker(face, 5); }

int stickersOf(const CubeState& cube, Face face, Colour colour) {
    int n = 0;
    for (int i = 1; i <= 9; ++i) n += cube.sticker(face, i) == colour;
    return n;
}

// What each move does to the solved cube, as a cuber sees it: after the move
// the face `to` shows `count` stickers of the colour that `from` had.
// R moves F's stickers up; L and M move U's to F; U moves F's to L; D and E
// move F's to R; F and S move U's to R; B moves U's to L. x turns as R, y as
// U, z as F. A wide turn carries six stickers, a rotation all nine.
struct MoveFact {
    const char* move;
    Face from, to;
    int count;
};

TEST(CommonNotationTest, EachTranslationTurnsTheCubeAsACuberExpects) {
    using enum Face;
    const MoveFact facts[] = {
        {"R", F, U, 3},  {"R'", B, U, 3},  {"R2", D, U, 3},
        {"L", B, U, 3},  {"L'", F, U, 3},  {"L2", D, U, 3},
        {"U", F, L, 3},  {"U'", F, R, 3},  {"U2", F, B, 3},
        {"D", F, R, 3},  {"D'", F, L, 3},  {"D2", F, B, 3},
        {"F", U, R, 3},  {"F'", U, L, 3},  {"F2", U, D, 3},
        {"B", U, L, 3},  {"B'", U, R, 3},  {"B2", U, D, 3},
        {"M", U, F, 3},  {"M'", D, F, 3},  {"M2", U, D, 3},
        {"E", F, R, 3},  {"E'", F, L, 3},  {"E2", F, B, 3},
        {"S", U, R, 3},  {"S'", U, L, 3},  {"S2", U, D, 3},
        {"x", F, U, 9},  {"x'", B, U, 9},  {"x2", D, U, 9},
        {"y", F, L, 9},  {"y'", F, R, 9},  {"y2", F, B, 9},
        {"z", U, R, 9},  {"z'", U, L, 9},  {"z2", U, D, 9},
        {"Rw", F, U, 6}, {"Rw'", B, U, 6}, {"r", F, U, 6},
        {"Lw", B, U, 6}, {"Lw'", F, U, 6}, {"l", B, U, 6},
        {"Uw", F, L, 6}, {"Uw'", F, R, 6}, {"u", F, L, 6},
        {"Dw", F, R, 6}, {"Dw'", F, L, 6}, {"d", F, R, 6},
        {"Fw", U, R, 6}, {"Fw'", U, L, 6}, {"f", U, R, 6},
        {"Bw", U, L, 6}, {"Bw'", U, R, 6}, {"b", U, L, 6},
    };
    for (const auto& fact : facts) {
        const CubeState cube = appliedCommon(fact.move);
        EXPECT_EQ(stickersOf(cube, fact.to, solvedColour(fact.from)), fact.count) << fact.move;
    }
}

TEST(CommonNotationTest, RotationsAndWideTurnsAgreeWithTheirLayers) {
    // Whole-cube and wide turns against the layers they are made of, compared
    // on every sticker and every cubie label.
    const std::pair<const char*, const char*> same[] = {
        {"x", "R M' L'"}, {"y", "U E' D'"}, {"z", "F S B'"},
        {"Rw", "L x"},    {"Lw", "R x'"},   {"Uw", "D y"},
        {"Dw", "U y'"},   {"Fw", "B z"},    {"Bw", "F z'"},
        {"M2", "M M"},    {"x2", "x x"},    {"R2'", "R R"},
        {"(R U R' U')6", ""},  // the sexy move six times is nothing
    };
    for (const auto& [a, b] : same) EXPECT_EQ(appliedCommon(a), appliedCommon(b)) << a << " vs " << b;
    EXPECT_NE(appliedCommon("x"), appliedCommon("x'"));
}

struct WriteCase {
    const char* formula;
    const char* common;
};

TEST(CommonNotationTest, WritesProgramFormulasInTheCommonNotation) {
    const WriteCase cases[] = {
        {"R+U+R-U-", "R U R' U'"},
        {"U+D+L+R+F+B+", "U D L R F B"},
        {"U2D-", "U2 D'"},
        {"r+r-r2", "M' M M2"},
        {"u+u-u2", "E' E E2"},
        {"f+f-f2", "S S' S2"},
        {"X+X-X2", "y y' y2"},
        {"Y+Y-Y2", "z z' z2"},
        {"Z+Z-Z2", "x x' x2"},
        {"RU", "R U"},                   // a bare letter is a "+"
        {"R+ U-", "R U'"},               // the blank token changes nothing
        {"  R+  ", "R"},
        {"d+x2R+2a-", "R"},              // nothing else on these turns the cube
        {"R+ + U- ", "R U'"},            // as the history lists a blank token
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(formulaToCommon(std::string_view(c.formula)), c.common) << c.formula;
}

struct RefusedFormula {
    std::string formula;
    std::size_t position;
    std::string named;  // what the message must name
};

TEST(CommonNotationTest, WritesAnAskedFormulaOrRefusesWhatItHasNoLetterFor) {
    const WriteCase written[] = {
        {"R+U+R-U-", "R U R' U'"},
        {"R+r+X- Z2", "R M' y' x2"},
        {"  R+ U- ", "R U'"},
        {"R+  + U- ", "R U'"},  // a blank token as the history lists it
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : written) {
        const CommonWriting writing = writeFormulaInCommon(std::string_view(c.formula));
        EXPECT_TRUE(writing.ok()) << c.formula << ": " << writing.error;
        EXPECT_EQ(writing.common, c.common) << c.formula;
    }
    const std::vector<RefusedFormula> refused = {
        {"d+x2", 1, "「d」"},
        {"R+r+X- d+Z2", 8, "「d」"},
        {"R+U+x2", 5, "「x」"},
        {"  R+ Ｒ", 6, "「Ｒ」"},      // counted in the text as given, blanks included
        {"R+2", 3, "「2」"},           // a suffix with no letter before it
        {"R++U", 3, "「+」"},
        {"R+U-あ", 5, "「あ」"},
        {"R'", 2, "「'」"},
        {"R+\tU+", 3, "U+0009"},
    };
    for (const auto& c : refused) {
        const CommonWriting writing = writeFormulaInCommon(std::string_view(c.formula));
        EXPECT_FALSE(writing.ok()) << c.formula;
        EXPECT_EQ(writing.common, "") << c.formula;
        EXPECT_EQ(writing.position, c.position) << c.formula << ": " << writing.error;
        EXPECT_NE(writing.error.find(c.named), std::string::npos) << c.formula << ": " << writing.error;
        EXPECT_NE(writing.error.find(std::to_string(c.position) + "文字目"), std::string::npos) << writing.error;
    }
}

// Random texts in the common notation, with everything the reader accepts.
std::string randomCommonText(std::mt19937& rng, int depth = 0) {
    static const std::vector<std::string> moves = {
        "U", "D", "L", "R", "F", "B", "M", "E", "S", "x", "y", "z", "Rw", "Lw", "Uw", "Dw", "Fw",
        "Bw", "r", "l", "u", "d", "f", "b", "Ｒ", "Ｕ", "ｒ", "Ｍ", "ｘ", "Ｒｗ"};
    static const std::vector<std::string> suffixes = {"", "'", "2", "’", "′", "2'", "＇", "２"};
    static const std::vector<std::string> blanks = {" ", "  ", "\n", "\r\n", "\t", "　", ""};
    auto pick = [&rng](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    std::string out;
    const int pieces = std::uniform_int_distribution<int>(0, 8)(rng);
    for (int i = 0; i < pieces; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind == 0 && depth < 3) {
            out += '(';
            out += randomCommonText(rng, depth + 1);
            out += ')';
            const int count = std::uniform_int_distribution<int>(0, 4)(rng);
            if (count > 0) out += std::to_string(count);
        } else if (kind == 1) {
            out += " // comment R U\n";
        } else {
            out += pick(moves) + pick(suffixes);
        }
        out += pick(blanks);
        if (out.back() != ' ' && out.back() != '\n' && out.back() != '\t') out += " ";
    }
    return out;
}

TEST(CommonNotationTest, RandomTextsSurviveTheWayThereAndBack) {
    std::mt19937 rng(20261213);
    int turning = 0;
    for (int n = 0; n < 400; ++n) {
        const std::string text = randomCommonText(rng);
        const CommonReading there = commonToFormula(std::string_view(text));
        ASSERT_TRUE(there.ok()) << text << ": " << there.error;
        turning += !(applied(there.formula) == applied(""));
        const std::string common = formulaToCommon(std::string_view(there.formula));
        const CommonReading back = commonToFormula(std::string_view(common));
        ASSERT_TRUE(back.ok()) << common << ": " << back.error;
        EXPECT_EQ(applied(back.formula), applied(there.formula)) << text << "\n -> " << common;
        EXPECT_EQ(back.formula, there.formula) << text;
    }
    EXPECT_GT(turning, 300);  // most texts do turn the cube
}

TEST(CommonNotationTest, RandomProgramFormulasKeepTheirTurnsInTheCommonNotation) {
    // Program formulas with the characters that change nothing mixed in.
    const std::u32string alphabet = U"URFDBLfruXYZ+-2 dxあ";
    std::mt19937 rng(7);
    for (int n = 0; n < 400; ++n) {
        std::u32string formula;
        const int length = std::uniform_int_distribution<int>(0, 30)(rng);
        for (int i = 0; i < length; ++i)
            formula += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        const std::string utf8 = encodeUtf8(formula);
        const std::string common = formulaToCommon(std::u32string_view(formula));
        EXPECT_EQ(appliedCommon(common), applied(utf8)) << utf8 << "\n -> " << common;
        // Asked for, the same formula is written alike, or refused at a
        // character that turns nothing.
        const CommonWriting asked = writeFormulaInCommon(std::u32string_view(formula));
        if (asked.ok()) {
            EXPECT_EQ(asked.common, common) << utf8;
        } else {
            ASSERT_GE(asked.position, 1u);
            ASSERT_LE(asked.position, formula.size());
            EXPECT_EQ(std::u32string_view(U"URFDBLfruXYZ ").find(formula[asked.position - 1]), std::u32string::npos) << utf8;
        }
    }
}

}  // namespace
}  // namespace tavio
