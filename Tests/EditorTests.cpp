/*
 * Opens the real editor on a processor and checks it from outside: widgets are found by position,
 * lamps are read as pixels from a snapshot, and HostLog shows what the host was told. What the
 * editor picks up later is awaited with runLoopUntil. The last test opens two editors to check how
 * long the shared fonts live.
 */
#include "gui/Fonts.h"
#include "Support/ProcessorTest.h"
#include "Support/Widgets.h"

namespace vell::test
{
namespace
{

/** Closes an editor the way a plug-in wrapper does. */
struct Closer
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        // Must come before the delete: the processor forgets its active editor here, and would
        // otherwise hand out the deleted one when next asked.
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

using EditorPtr = std::unique_ptr<juce::AudioProcessorEditor, Closer>;

EditorPtr open (juce::AudioProcessor& processor)
{
    EditorPtr editor (processor.createEditorIfNeeded());
    // getComponentAt finds nothing in an invisible component, so widgetAt depends on this.
    editor->setVisible (true);
    return editor;
}

/** Finds the widgets as a user does, by where they are. */
struct Editor : ProcessorTest
{
    template <typename Widget>
    Widget& widgetAt (int x, int y)
    {
        // Casting to a reference throws if another type of widget is there, so a wrong position
        // fails the test.
        return dynamic_cast<Widget&> (*editor->getComponentAt (x, y));
    }

    juce::String readouts()
    {
        return widgetAt<juce::Label> (120, 260).getText() + " " + widgetAt<juce::Label> (319, 260).getText();
    }

    juce::String litButtons()
    {
        // Both lamps are read from one image, so "AB" or an empty string gives away two lit lamps
        // or none.
        const auto image = snapshot (*editor);
        return juce::String (isYellow (image.getPixelAt (189, 26)) ? "A" : "")
               + (isYellow (image.getPixelAt (229, 26)) ? "B" : "");
    }

    // Declared in the derived fixture, so it is destroyed before the processor that it refers to.
    EditorPtr editor = open (processor);
};

TEST_F (Editor, OpensShowingTheCurrentSettings)
{
    // The fixture has already opened an editor, and createEditorIfNeeded would return that one
    // instead of building another.
    editor.reset();
    set (0.45f, -7.5f);
    // A first visit copies the current settings, so the readouts should still show them in slot B.
    processor.setABSlot (1);

    HostLog log (processor);
    editor = open (processor);

    EXPECT_EQ (editor->getBounds().toString(), "0 0 430 300");
    EXPECT_FALSE (editor->isResizable());
    EXPECT_EQ (readouts(), "45 -7.5");
    EXPECT_EQ (litButtons(), "B");
    EXPECT_EQ (log.take(), "");
}

TEST_F (Editor, FollowsARestoredStateWithoutSwitchingSlotsItself)
{
    ASSERT_EQ (litButtons(), "A");

    restore (makeState ("abSlot='1'", makeParam ("DryWetParam", "0.8") + makeParam ("MasterGainParam", "-3")));

    EXPECT_TRUE (runLoopUntil ([this] { return litButtons() == "B"; }));
    EXPECT_EQ (readouts(), "80 -3.0");
    // Had the editor answered the new slot by calling setABSlot, slot A would have been stored and
    // would appear in the saved state.
    EXPECT_EQ (save().find ("abA0"), std::string::npos);
}

TEST_F (Editor, AnAltClickResetsAKnob)
{
    set (0.5f, -6.0f);
    HostLog log (processor);

    for (auto x : { 120, 319 })
    {
        auto& knob = widgetAt<juce::Slider> (x, 176);
        knob.mouseDown (makeMouseEvent (knob, Keys::leftButtonModifier | Keys::altModifier));
        knob.mouseUp (makeMouseEvent (knob));
    }

    EXPECT_TRUE (settingsAre (0.0f, 0.0f));
    // Output resets to 0 dB, the top of its range, hence 1.00.
    EXPECT_EQ (log.take(), "Grease( 0.00 ) Output( 1.00 )");
}

TEST_F (Editor, TheClipLightShowsWhatTheProcessorPlays)
{
    auto loud = makeSilence (2, 512);
    loud.setSample (0, 0, 1.0f);
    play (loud);

    EXPECT_TRUE (runLoopUntil ([this] { return snapshot (*editor).getPixelAt (393, 75).getRed() > 150; }));
}

TEST_F (Editor, TheHeaderNamesTheMakerAndTheVersion)
{
    EXPECT_EQ ("https://" + widgetAt<juce::TooltipClient> (60, 25).getTooltip(), JucePlugin_ManufacturerWebsite);
    EXPECT_EQ (widgetAt<juce::TooltipClient> (350, 25).getTooltip(), "Tavoworks Vell v2.2.1");
}

TEST_F (Editor, ThePanelShowsAroundATooltipsCorners)
{
    const auto bare = snapshot (*editor);

    // The tooltip window is the editor's last child, which puts it in front of the others.
    auto& tooltip = dynamic_cast<juce::TooltipWindow&> (*editor->getChildren().getLast());
    tooltip.displayTip ({ 10, 200 }, "Tip");

    const auto image = snapshot (*editor);
    const auto x = tooltip.getX(), y = tooltip.getY();

    EXPECT_NE (image.getPixelAt (x + 4, y + 4), bare.getPixelAt (x + 4, y + 4));
    // The corner pixel lies outside the rounded box, so it should be nearly the bare panel's; the
    // tolerance allows for the smoothed edge. Four pixels further in, the box itself must show.
    EXPECT_NEAR (image.getPixelAt (x, y).getBlue(), bare.getPixelAt (x, y).getBlue(), 5);
}

TEST_F (Editor, RepaintsNothingWhileIdle)
{
    // Lets the repaints caused by opening die down before counting starts.
    runLoopFor (200);

    int numRepaints = 0;
    countRepaints (*editor, numRepaints);

    runLoopFor (500);
    EXPECT_EQ (numRepaints, 0);

    // A real change must be counted, or the zero above would prove nothing.
    set (0.5f, 0.0f);
    EXPECT_GT (numRepaints, 0);
    // The counter refers to numRepaints, so the editor is closed while that variable still exists.
    editor.reset();
}

TEST_F (Editor, TurningAKnobDoesNotRedrawThePanel)
{
    // A child of the panel is painted exactly when the panel is.
    struct Probe : juce::Component
    {
        void paint (juce::Graphics&) override { ++numPaints; }
        int numPaints = 0;
    } probe;

    // The panel is the rearmost child of the knob's parent.
    auto& panel = *widgetAt<juce::Slider> (120, 176).getParentComponent()->getChildComponent (0);
    probe.setBounds (panel.getLocalBounds());
    panel.addAndMakeVisible (probe);

    for (auto value : { 0.0f, 0.5f, 1.0f })
    {
        set (value, 0.0f);
        snapshot (*editor);
    }

    // The first snapshot has to paint the panel; the two after it, with the knob turned, must not.
    EXPECT_EQ (probe.numPaints, 1);
}

TEST (Editors, ShareOneSetOfFontsUntilTheLastOneCloses)
{
    // The temporary pointer joins the fonts that an open editor holds. With none open it creates a
    // new set, which goes again at the end of the statement.
    const auto currentTypeface = [] { return juce::SharedResourcePointer<gui::Fonts>()->labelTypeface; };
    VellAudioProcessor one, other;

    for (auto firstToClose : { 0, 1 })
    {
        EditorPtr editors[] { open (one), nullptr };
        // Holding this typeface keeps the object alive, so a later set cannot turn up at the same
        // address and pass for it.
        const auto typeface = currentTypeface();

        // Windows adds the style to the name.
        const auto name = typeface->getName();
        EXPECT_TRUE (name == "Barlow Condensed" || name == "Barlow Condensed Regular") << name;

        editors[1] = open (other);
        // Closing either editor first must leave the fonts to the other, whose left readout still
        // has to draw yellow digits.
        editors[firstToClose].reset();
        EXPECT_TRUE (currentTypeface() == typeface);
        EXPECT_GT (countPixels (snapshot (*editors[1 - firstToClose]).getClippedImage ({ 87, 249, 66, 25 }), isYellow),
                   10);

        editors[1 - firstToClose].reset();
        EXPECT_FALSE (currentTypeface() == typeface);
    }
}

} // namespace
} // namespace vell::test
