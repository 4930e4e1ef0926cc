// The formula grammar on its own: how a text splits into tokens, how it is
// written back two characters a token, and its inverse, which executed after
// the formula leaves the cube as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Formula.h"
#include "text/Text.h"

namespace tavio {
namespace {

struct FormulaCase {
    std::u32string formula;
    std::u32string tokens;   // every token with its suffix
    std::u32string inverse;
};

const FormulaCase kFormulaCases[] = {
    {U"R+U2F-", U"R+U2F-", U"F+U2R-"},
    {U"R+U-F2", U"R+U-F2", U"F2U+R-"},
    {U"RU", U"R+U+", U"U-R-"},                     // a bare letter is "+"
    {U"X2", U"X2", U"X2"},
    {U"U+ R-", U"U+ +R-", U"R+ -U-"},              // an inner space is a token
    {U"d+x2", U"d+x2", U"x2d-"},                   // letters that turn nothing, turned round all the same
    {U"R+2", U"R+2+", U"2-R-"},                    // a suffix after a suffix starts a token
    {U"++", U"++", U"+-"},
    {U"2", U"2+", U"2-"},
    {U"R--", U"R--+", U"--R+"},
    {U"R日-", U"R+日-", U"日+R-"},
    {U"U'", U"U+'+", U"'-U-"},
    {U"URFDBLfruXYZ", U"U+R+F+D+B+L+f+r+u+X+Y+Z+", U"Z-Y-X-u-r-f-L-B-D-F-R-U-"},
    {U"", U"", U""},
};

TEST(Formula, TokensAndInverseAsTheExecutorReadsThem) {
    for (const FormulaCase& c : kFormulaCases) {
        const std::string name = encodeUtf8(c.formula);
        SCOPED_TRACE(name);
        EXPECT_EQ(formulaText(tokenizeFormula(c.formula)), c.tokens);
        EXPECT_EQ(invertFormula(c.formula), c.inverse);
        EXPECT_EQ(invertFormula(std::string_view(name)), encodeUtf8(c.inverse));
        // Read back, the written tokens are the same tokens; the inverse of the inverse is the formula.
        EXPECT_EQ(tokenizeFormula(c.tokens), tokenizeFormula(c.formula));
        EXPECT_EQ(invertFormula(c.inverse), c.tokens);

        // The executor takes the same tokens: its undo record holds them, newest first.
        Engine engine;
        engine.Shokika();
        const CubeState start = engine.cube;
        runNow(engine.Shikiset(std::u32string_view(c.formula)));
        auto recorded = tokenizeFormula(decodeUtf8(engine.flags.undo.text()));
        std::reverse(recorded.begin(), recorded.end());
        EXPECT_EQ(formulaText(recorded), c.tokens);
        // Executed after the formula, the inverse undoes it.
        runNow(engine.Shikiset(std::u32string_view(c.inverse)));
        EXPECT_EQ(engine.cube, start);
    }
}

TEST(Formula, OnlySpacesAroundAFormulaAreTrimmed) {
    EXPECT_EQ(trimFormulaSpaces(U"  R U  "), U"R U");
    EXPECT_EQ(trimFormulaSpaces(U"   "), U"");
    EXPECT_EQ(trimFormulaSpaces(U"\tR\t"), U"\tR\t");
}

}  // namespace
}  // namespace tavio
