// The built plug-in's editor in a host's window, worked with the X server's own pointer and keyboard.

#include "HostedVell.h"
#include "Support/HostLog.h"
#include "Support/Widgets.h"

namespace vell::test
{
namespace
{

// Each press passes the keyboard focus to the host's window and back. The second is held, as a hand would
// hold it, so that the focus has returned by the time a readout opens its typing field.
constexpr auto doubleClick = "click 1 mousedown 1 sleep 0.15 mouseup 1";

struct HostWindow : DisplayTest
{
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE (DisplayTest::SetUp());

        window.setUsingNativeTitleBar (true);
        window.setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
        window.setTopLeftPosition (300, 300);
        window.setVisible (true);

        ASSERT_TRUE (runLoopUntil ([this] { return window.isActiveWindow(); }));
        runLoopFor (settleMs);
    }

    void TearDown() override
    {
        window.clearContentComponent();

#if JUCE_DEBUG
        // JUCE's image cache asserts if the plug-in is unloaded before the logo has expired, which takes 6 seconds.
        runLoopFor (9000);
#endif
    }

    /** Runs xdotool commands, and gives the editor time to react. */
    void input (const juce::String& commands)
    {
        juce::ChildProcess xdotool;
        ASSERT_TRUE (xdotool.start ("xdotool " + commands));
        ASSERT_TRUE (runLoopUntil ([&] { return ! xdotool.isRunning(); }, 30000));
        runLoopFor (settleMs);
    }

    juce::String pointAt (int x, int y) const
    {
        const auto point = window.getContentComponent()->localPointToGlobal (juce::Point (x, y));
        return "mousemove " + juce::String (point.x) + " " + juce::String (point.y) + " ";
    }

    static juce::String dragUpSlowly (int pixels)
    {
        return juce::String::repeatedString ("mousemove_relative -- 0 -1 sleep 0.01 ", pixels);
    }

    testing::AssertionResult hostSees (const juce::String& expected)
    {
        const auto values = [this]
        { return plugin.getGrease().getCurrentValueAsText() + " " + plugin.getOutput().getCurrentValueAsText(); };

        if (runLoopUntil ([&] { return values() == expected; }))
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << "the host sees " << values();
    }

    static constexpr int settleMs = 300;

    host::HostedVell plugin { 2, 48000.0 };
    HostLog log { plugin.getInstance() };
    juce::DocumentWindow window { "Host", juce::Colours::black, 0 };
};

TEST_F (HostWindow, DraggingTypingSwitchingAndResettingAllReachTheHost)
{
    EXPECT_EQ (window.getContentComponent()->getLocalBounds().toString(), "0 0 430 300");

    input (pointAt (120, 176) + "mousedown 1");
    input (dragUpSlowly (130));
    input ("mouseup 1");
    ASSERT_TRUE (hostSees ("50 0.0"));
    EXPECT_EQ (juce::String (log.take()).removeCharacters (" .0123456789"), "Grease()");

    input (pointAt (235, 28) + "click 1");
    input (pointAt (319, 261) + doubleClick);
    input ("type -- -6,0");
    input ("key Return");
    ASSERT_TRUE (hostSees ("50 -6.0"));
    EXPECT_EQ (log.take(), "Output( 0.75 )");

    input (pointAt (120, 176) + doubleClick);
    ASSERT_TRUE (hostSees ("0 -6.0"));

    input (pointAt (195, 28) + "click 1");
    ASSERT_TRUE (hostSees ("50 0.0"));

    input (pointAt (235, 28) + "click 1");
    ASSERT_TRUE (hostSees ("0 -6.0"));

    input (pointAt (319, 176) + doubleClick);
    ASSERT_TRUE (hostSees ("0 0.0"));
}

TEST_F (HostWindow, ShiftCanComeAndGoDuringADrag)
{
    input (pointAt (120, 176) + "mousedown 1");
    input ("mousemove_relative -- 0 -208");
    ASSERT_TRUE (hostSees ("80 0.0"));

    input ("keydown shift");
    input (dragUpSlowly (32));
    input ("keyup shift");
    input (dragUpSlowly (13));
    input ("mouseup 1");
    EXPECT_TRUE (hostSees ("87 0.0"));
}

} // namespace
} // namespace vell::test
