/*
 * Checks how the processor saves its settings and takes them back, from exact text through refused
 * and odd blocks to random damage. Blocks are built as XML in a wrapper of a four-byte magic
 * number, a four-byte length and a final zero byte, and go in through restore(). A refused block
 * must change neither the settings nor the undo history. After an accepted one, nextSaveRestores()
 * checks that the result can itself be saved and restored. The random test starts from a real
 * save, damages it with damage() and also plays audio through both A/B slots.
 */
#include "Support/ProcessorTest.h"

namespace vell::test
{
namespace
{

struct State : ProcessorTest
{
    /** Saves, moves both parameters and the A/B switch elsewhere, and sees whether a restore brings them back. */
    testing::AssertionResult nextSaveRestores()
    {
        // These are read before save(), so the comparison at the end is with what the parameters
        // really held, not with what the saved text says. A NaN here fails too, as no difference
        // from it is below the tolerance.
        const auto savedGrease = grease.get(), savedOutput = output.get();
        const auto savedSlot = processor.getABSlot();
        const auto saved = save();

        processor.setABSlot (1 - savedSlot);
        // Both targets are far from the saved values, by at least 0.4 in Grease and 9 dB in
        // Output, so a restore that does nothing cannot pass.
        set (savedGrease < 0.5f ? 0.9f : 0.1f, savedOutput < -12.0f ? -3.0f : -21.0f);
        restore (saved);

        if (processor.getABSlot() != savedSlot)
            return testing::AssertionFailure() << "the slot was not restored from " << saved;

        return settingsAre (savedGrease, savedOutput) << " after restoring " << saved;
    }
};

// The length follows the four magic bytes. The array has five elements because a literal of four
// bytes ends in a terminator, and the count of 4 lets zero bytes through while leaving that
// terminator out.
std::string withLengthField (std::string block, const char (&bytes)[5])
{
    return block.replace (4, 4, bytes, 4);
}

std::string repeated (const char* text, int count)
{
    return juce::String::repeatedString (text, count).toStdString();
}

/** In a debug build, JUCE asserts over stray text and illegal names in a document, and then copes with them. */
struct ExpectedAssertions : juce::Logger
{
    // The logger is global to JUCE, so this object takes it over for its lifetime and the
    // destructor must give it back before the pointer dangles.
    ExpectedAssertions() { setCurrentLogger (this); }
    ~ExpectedAssertions() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        // Only messages naming these two source files are dropped. Others are still printed, so an
        // unexpected assertion stays visible.
        if (! message.contains ("juce_XmlElement.cpp") && ! message.contains ("juce_ValueTree.cpp"))
            outputDebugString (message);
    }
};

/** Makes one random edit, often with a fragment that means something to an XML reader or to a number parser. */
void damage (std::string& text, juce::Random& random)
{
    static const auto fragments = juce::StringArray::fromTokens (
        "< > </ /> = \" ' & ; &# &#x &#0; &#xD800; &#x400003C; &#99999999999; &a; &<a>; <!-- --> <![CDATA[ ]]> <? ?> "
        "<?a?> <!DOCTYPE <a> <PARAM id=\"DryWetParam\" base64: base64&#58; : nan inf - . e 1e999 99999999999999999999",
        " ",
        {});

    // The limit itself can be drawn, so a position may be the end of the text, where these string
    // calls are still allowed and simply append or erase nothing. One further and they would
    // throw. It also makes empty text acceptable.
    const auto pick = [&] (size_t limit) { return (size_t) random.nextInt ((int) limit + 1); };
    const auto position = pick (text.size());

    // Draws of 3 and 4 both land in the default case, so two edits in five insert a fragment.
    switch (random.nextInt (5))
    {
        case 0:
            text.replace (position, 1, 1, (char) pick (255));
            break;
        case 1:
            text.erase (position, pick (40));
            break;
        case 2:
            text.insert (position, text.substr (pick (text.size()), pick (80)));
            break;
        default:
            text.replace (position, pick (4), fragments[random.nextInt (fragments.size())].toRawUTF8());
            break;
    }
}

const auto fullGrease = makeParam ("DryWetParam", "1");

TEST_F (State, IsSavedAsOneLineOfXmlInJucesWrapper)
{
    const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";
    const std::string parameters = R"(<PARAM id="DryWetParam" value="0.5"/><PARAM id="MasterGainParam" value="-6.0"/>)"
                                   "</TAVOVELLFREESETTINGS>";
    set (0.5f, -6.0f);
    EXPECT_EQ (save(), makeBlock (declaration + "<TAVOVELLFREESETTINGS>" + parameters));

    // Both slots hold the same values because B has not been changed yet. They are normalised,
    // unlike the PARAM values: -6 dB is (-6 + 24) / 24 = 0.75. Before the first switch the root
    // has no such attributes.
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

    // Both slots are overwritten, so neither can seem restored just by having kept its values.
    processor.setABSlot (0);
    set (0.1f, -1.0f);
    processor.setABSlot (1);
    set (0.0f, 0.0f);
    // Parameter changes reach the undo manager with a delay. Saving takes in those still pending,
    // so there is something to undo before the restore.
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

    // The negative length is 0x80000060 read as a signed number. "One tag too many" makes 1000
    // elements: the root, one PARAM and 998 more; the next test has 999 accepted. The bytes C0 BC
    // are an overlong UTF-8 form of "<", which a lenient decoder may take for a bracket.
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
        { "an entity's name cut off in the same way", makeState ("", fullGrease + "&<a b='&#x;") },
        { "an instruction followed by text", makeState ("", fullGrease + "<?a?>b") },
        { "another root tag", makeBlock ("<SETTINGS>" + fullGrease + "</SETTINGS>") },
        { "one tag too many", makeState ("", fullGrease + repeated ("<a/>", 998)) },
        { "nested without end", makeState ("", repeated ("<a>", 200000)) },
        { "nested with overlong brackets", makeState ("", repeated ("\xc0\xbcz>", 200000)) },
        { "nested with stray bytes for brackets", makeState ("", repeated ("\xbcz>", 200000)) },
        { "an entity that refers to itself", makeBlock (entityLoop) },
        { "a binary attribute of impossible size", makeState ("base64:a='-1.'", fullGrease) },
        { "the same, further in", makeState ("", fullGrease + "<a><b c='d'base64:e = '-1.'/></a>") },
        { "an attribute given twice", makeState ("", "<PARAM id='DryWetParam' value='1' value='0.5'/>") },
    };

    // Gives the slots different contents and leaves something to undo, so a block that is only
    // partly applied would show.
    set (0.3f, -6.0f);
    processor.setABSlot (1);
    const auto before = save();

    for (const auto& [what, block] : cases)
    {
        restore (block);
        EXPECT_EQ (save(), before) << what;
        // An accepted block clears the history, so being able to undo still shows that this one
        // was refused before it got that far.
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
        { makeState ("note='base64&#58;'", fullGrease), "note=\"base64:\"" },
        { makeState ("note='data:image/png;base64:AAAA'", fullGrease), "note=\"data:image/png;base64:AAAA\"" },
        { makeState ("note='<a> &amp;&lt;? &lt;!DOCTYPE'", fullGrease), "&lt;a&gt; &amp;&lt;? &lt;!DOCTYPE" },
        { makeState ("", fullGrease + repeated ("<a/>", 995) + "<LATER/>"), "<LATER/>" },
        { makeState ("", fullGrease + repeated ("<a/>", 996) + "<LATER/>"), "<LATER/>" },
    };

    for (const auto& [block, carried] : cases)
    {
        // Grease starts at 0 and each block sets it to 1, which tells acceptance from refusal.
        // Output is not in the blocks and stays at 0 dB.
        set (0.0f, 0.0f);
        restore (block);
        EXPECT_TRUE (settingsAre (1.0f, 0.0f)) << block;
        EXPECT_TRUE (nextSaveRestores());
        EXPECT_NE (save().find (carried), std::string::npos) << carried;
    }
}

TEST_F (State, OddValuesBecomeLegalOnesAndSurviveTheNextSave)
{
    const auto both = [] (const char* text)
    { return makeParam ("DryWetParam", text) + makeParam ("MasterGainParam", text); };

    // Grease is stored from 0 to 1 and Output in dB. A parameter the block leaves out keeps the
    // value set below, 0.5 or -12, while one present without a value becomes 0. So "0.257" gives a
    // Grease of 0.26, rounded to hundredths, and an Output of 0, the top of its range. In the last
    // case the later element with the same id wins, though its tag differs.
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
        EXPECT_TRUE (nextSaveRestores()) << children;
    }
}

TEST_F (State, NoRandomDamageCrashesHangsOrSpoilsTheSoundOrTheNextSave)
{
    set (0.3f, -6.0f);
    processor.setABSlot (1);
    set (0.8f, -12.5f);

    const auto good = save();
    const auto noise = makeNoise (2, 16);
    const ExpectedAssertions expectedAssertions;
    // The fixed seed makes each run try the same blocks, so a failure can be repeated.
    juce::Random random (1);

    constexpr int numBlocks = 10000;
    int numAccepted = 0;

    for (int i = 0; i < numBlocks; ++i)
    {
        // Takes off the 8 bytes of magic number and length and the final zero byte, 9 in all,
        // leaving just the XML.
        auto xml = good.substr (8, good.size() - 9);

        // The upper end of the range is excluded, so this makes one to three edits.
        for (auto numEdits = random.nextInt ({ 1, 4 }); --numEdits >= 0;)
            damage (xml, random);

        // Most keep a sound wrapper, so that they get as far as the parser.
        auto block = makeBlock (xml);

        // Every eighth block is also cut short by at least one byte and damaged once more, now
        // with the header in reach. erase() returns the block itself, so the damage is done in
        // place.
        if (i % 8 == 0)
            damage (block.erase ((size_t) random.nextInt ((int) block.size())), random);

        SCOPED_TRACE (testing::PrintToString (block));
        set (0.5f, -1.0f);
        restore (block);
        // A block counts as accepted when the settings moved away from those just set. One that
        // was accepted but left both values as they were is not counted, so the total is, if
        // anything, too low.
        numAccepted += settingsAre (0.5f, -1.0f) ? 0 : 1;
        ASSERT_TRUE (nextSaveRestores());

        // Once as restored, and once more with whatever the other slot holds.
        for (int slot = 0; slot < 2; ++slot)
        {
            // Written as comparisons that must hold, so a NaN fails them as well.
            ASSERT_TRUE (grease.get() >= 0.0f && grease.get() <= 1.0f && output.get() >= -24.0f
                         && output.get() <= 0.0f);
            ASSERT_TRUE (staysWithin (play (noise), 4.0f));
            // Two switches bring back the slot the block was restored with.
            processor.setABSlot (1 - processor.getABSlot());
        }

        ASSERT_TRUE (nextSaveRestores());
    }

    // More than 500 of the 10000 blocks must have changed the settings.
    EXPECT_GT (numAccepted, numBlocks / 20) << "too few blocks got past the checks for this to show much";
}

} // namespace
} // namespace vell::test
