#include "Support/ProcessorTest.h"

namespace vell::test
{
namespace
{

using State = ProcessorTest;

std::string withLengthField (std::string block, const char (&bytes)[5])
{
    return block.replace (4, 4, bytes, 4);
}

std::string repeated (const char* text, int count)
{
    return juce::String::repeatedString (text, count).toStdString();
}

const auto fullGrease = makeParam ("DryWetParam", "1");

TEST_F (State, IsSavedAsOneLineOfXmlInJucesWrapper)
{
    const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";
    const std::string parameters = R"(<PARAM id="DryWetParam" value="0.5"/><PARAM id="MasterGainParam" value="-6.0"/>)"
                                   "</TAVOVELLFREESETTINGS>";
    set (0.5f, -6.0f);
    EXPECT_EQ (save(), makeBlock (declaration + "<TAVOVELLFREESETTINGS>" + parameters));

    processor.setABSlot (1);
    const auto root = R"(<TAVOVELLFREESETTINGS abA0="0.5" abA1="0.75" abB0="0.5" abB1="0.75" abSlot="1">)";
    EXPECT_EQ (save(), makeBlock (declaration + root + parameters));
}

TEST_F (State, RestoresTheSettingsAndBothSlotsAndClearsTheUndoHistory)
{
    set (0.3f, -6.0f);
    processor.setABSlot (1);
    set (0.8f, -12.5f);
    const auto saved = save();

    processor.setABSlot (0);
    set (0.1f, -1.0f);
    processor.setABSlot (1);
    set (0.0f, 0.0f);
    save();
    ASSERT_TRUE (processor.apvts.undoManager->canUndo());

    restore (saved);
    EXPECT_TRUE (settingsAre (0.8f, -12.5f));
    EXPECT_FALSE (processor.apvts.undoManager->canUndo());
    EXPECT_EQ (save(), saved);

    processor.setABSlot (0);
    EXPECT_TRUE (settingsAre (0.3f, -6.0f));
}

TEST_F (State, AnUnreadableOrDangerousBlockChangesNothing)
{
    const auto good = makeState ("", fullGrease);
    const auto entityLoop = R"(<!DOCTYPE x [ <!ENTITY a "xx&a;"> ]><TAVOVELLFREESETTINGS b="&a;"/>)";

    const std::pair<const char*, std::string> cases[] {
        { "empty", "" },
        { "only a header", good.substr (0, 8) },
        { "another magic number", "X" + good.substr (1) },
        { "a length of zero", withLengthField (good, "\0\0\0\0") },
        { "a negative length", withLengthField (good, "\x60\0\0\x80") },
        { "not XML", makeBlock ("Grease > 50 >") },
        { "never closed", makeBlock ("<TAVOVELLFREESETTINGS>" + fullGrease) },
        { "cut off inside the root tag", makeBlock ("<TAVOVELLFREESETTINGS abSlot='0' ") },
        { "cut off inside a character reference", makeBlock ("<TAVOVELLFREESETTINGS name='&#x41") },
        { "another root tag", makeBlock ("<SETTINGS>" + fullGrease + "</SETTINGS>") },
        { "one tag too many", makeState ("", fullGrease + repeated ("<a/>", 998)) },
        { "nested without end", makeState ("", repeated ("<a>", 200000)) },
        { "nested with overlong brackets", makeState ("", repeated ("\xc0\xbcz>", 200000)) },
        { "nested with stray bytes for brackets", makeState ("", repeated ("\xbcz>", 200000)) },
        { "an entity that refers to itself", makeBlock (entityLoop) },
        { "a binary attribute of impossible size", makeState ("base64:a='-1.'", fullGrease) },
    };

    set (0.3f, -6.0f);
    processor.setABSlot (1);
    const auto before = save();

    for (const auto& [what, block] : cases)
    {
        restore (block);
        EXPECT_EQ (save(), before) << what;
        EXPECT_TRUE (processor.apvts.undoManager->canUndo()) << what;
    }
}

TEST_F (State, AnOddButReadableBlockIsAccepted)
{
    const auto good = makeState ("", fullGrease);

    // Each with something that the next save has to carry.
    const std::pair<std::string, const char*> cases[] {
        { withLengthField (good, "\xff\xff\xff\x7f"), "DryWetParam" },
        { good.substr (0, good.size() - 1), "DryWetParam" },
        { good + "<!DOCTYPE \xff", "DryWetParam" },
        { makeBlock ("<tavovellfreesettings>" + fullGrease + "</tavovellfreesettings>\n"), "<tavovellfreesettings>" },
        { makeState ("note='caf\xc3\xa9'", fullGrease + "<LATER/>"), "note=\"caf&#233;\"" },
        { makeState ("", fullGrease + repeated ("<a/>", 996) + "<LATER/>"), "<LATER/>" },
    };

    for (const auto& [block, carried] : cases)
    {
        set (0.0f, 0.0f);
        restore (block);
        EXPECT_TRUE (settingsAre (1.0f, 0.0f)) << block;
        EXPECT_NE (save().find (carried), std::string::npos) << carried;
    }
}

TEST_F (State, OddValuesBecomeLegalOnesAndSurviveTheNextSave)
{
    const auto both = [] (const char* text)
    { return makeParam ("DryWetParam", text) + makeParam ("MasterGainParam", text); };

    const std::tuple<std::string, float, float> cases[] {
        { "", 0.5f, -12.0f },
        { fullGrease, 1.0f, -12.0f },
        { "<PARAM id='MasterGainParam'/>", 0.5f, 0.0f },
        { both ("0.257"), 0.26f, 0.0f },
        { both ("7"), 1.0f, 0.0f },
        { both ("-inf"), 0.0f, -24.0f },
        { both ("loud"), 0.0f, 0.0f },
        { both ("nan"), 0.0f, 0.0f },
        { fullGrease + "<OTHER id='DryWetParam' value='NaN'/>", 0.0f, -12.0f },
    };

    for (const auto& [children, expectedGrease, expectedOutput] : cases)
    {
        set (0.5f, -12.0f);
        save(); // Leaves no change pending that could mask a value missing from the next save.

        restore (makeState ("", children));
        EXPECT_TRUE (settingsAre (expectedGrease, expectedOutput)) << children;
        EXPECT_TRUE (staysWithin (play (makeNoise (2, 512)), 1.0f)) << children;

        const auto saved = save();
        set (0.9f, -3.0f);
        restore (saved);
        EXPECT_TRUE (settingsAre (expectedGrease, expectedOutput)) << children;
    }
}

} // namespace
} // namespace vell::test
