#include "gui/LookAndFeel.h"
#include "gui/Readout.h"
#include "Support/Widgets.h"

namespace vell::test
{
namespace
{

/** A readout and its knob, in a window because typing needs the keyboard focus. */
struct Rig
{
    explicit Rig (int kind)
        : readout (&knob, kind)
    {
        knob.setRange (kind == 0 ? juce::Range (0.0, 1.0) : juce::Range (-24.0, 0.0), 0.01);
        knob.setValue (kind == 0 ? 0.5 : -12.0, juce::dontSendNotification);

        readout.updateText();
        readout.setLookAndFeel (&lookAndFeel);
        readout.setBounds (100, 100, 66, 25);
        readout.setVisible (true);
        readout.addToDesktop (0);
    }

    juce::TextEditor& type (const juce::String& text)
    {
        readout.showEditor();
        auto& field = *readout.getCurrentTextEditor();

        for (auto character : text)
            field.insertTextAtCaret (juce::String::charToString (character));

        return field;
    }

    gui::LookAndFeel lookAndFeel;
    juce::Slider knob;
    SliderLog log { knob };
    gui::Readout readout;
};

using Readout = DisplayTest;

TEST_F (Readout, ATypedValueIsOneGestureAndIsShownTidied)
{
    const struct
    {
        int kind;
        const char *typed, *gesture, *shown;
    } cases[] {
        { 0, "55", "( 0.55 )", "55" },
        { 0, "150", "( 1.00 )", "100" },
        { 0, "-5", "( 0.00 )", "0" },
        { 0, "50.0", "( )", "50" },
        { 0, "50", "", "50" },
        { 0, "0000129", "( 0.12 )", "12" },
        { 1, "-6,5", "( -6.50 )", "-6.5" },
        { 1, "-30", "( -24.00 )", "-24.0" },
        { 1, "-0.04", "( -0.04 )", "0.0" },
        { 1, "-x1.2.3", "( -1.20 )", "-1.2" },
        { 1, "-", "( 0.00 )", "0.0" },
    };

    for (const auto& c : cases)
    {
        Rig rig (c.kind);
        rig.type (c.typed);
        rig.readout.hideEditor (false);

        EXPECT_EQ (rig.log.take(), c.gesture) << c.typed;
        EXPECT_EQ (rig.readout.getText(), c.shown) << c.typed;
    }
}

TEST_F (Readout, ANewKnobValueAbandonsTheTyping)
{
    Rig rig (0);
    rig.type ("99");

    rig.knob.setValue (0.2, juce::dontSendNotification);
    rig.readout.updateText();

    EXPECT_FALSE (rig.readout.isBeingEdited());
    EXPECT_EQ (rig.readout.getText(), "20");
    EXPECT_EQ (rig.log.take(), "");
}

TEST_F (Readout, TheTypingFieldReplacesTheValueInTheDisplaysColours)
{
    Rig rig (0);
    EXPECT_GT (countPixels (snapshot (rig.readout), isYellow), 20);

    auto& field = rig.type ({});
    field.setCaretVisible (false);
    field.moveCaretToEnd();

    const auto image = snapshot (rig.readout);
    EXPECT_EQ (image.getPixelAt (8, 12).toString(), "ff0b0c0d");
    EXPECT_GT (countPixels (image, isYellow), 20);

    field.setAlpha (0.0f);
    EXPECT_EQ (countPixels (snapshot (rig.readout), isYellow), 0);
}

} // namespace
} // namespace vell::test
