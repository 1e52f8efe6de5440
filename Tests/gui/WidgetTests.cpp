#include "gui/Background.h"
#include "gui/ClipLed.h"
#include "gui/HeaderButton.h"
#include "gui/HotSpot.h"
#include "gui/LookAndFeel.h"
#include "Support/Widgets.h"

namespace vell::test
{
namespace
{

struct ClipLed : testing::Test
{
    ClipLed() { led.setBounds (377, 59, 30, 30); }

    bool isLit() { return snapshot (led).getPixelAt (16, 16).getRed() > 150; }

    std::atomic<bool> flag { false };
    gui::ClipLed led { &flag };
};

TEST_F (ClipLed, HoldsForASecondAfterTheLastClip)
{
    EXPECT_FALSE (isLit());

    flag = true;
    ASSERT_TRUE (runLoopUntil ([this] { return isLit(); }));
    EXPECT_FALSE (flag);

    runLoopFor (300);
    const auto lastClip = juce::Time::getMillisecondCounterHiRes();
    flag = true;
    led.timerCallback();

    juce::Thread::sleep (1000 - 200);
    led.timerCallback();
    EXPECT_TRUE (isLit() || juce::Time::getMillisecondCounterHiRes() >= lastClip + 1000.0); // Unless we overslept.

    juce::Thread::sleep (200 + 5);
    led.timerCallback();
    EXPECT_FALSE (isLit());
}

TEST_F (ClipLed, AClickClearsTheLightAndAnyClipNotYetSeen)
{
    flag = true;
    led.timerCallback();
    ASSERT_TRUE (isLit());

    flag = true;
    led.mouseDown (makeMouseEvent (led));
    EXPECT_FALSE (isLit());

    led.timerCallback();
    EXPECT_FALSE (isLit());
}

TEST (HeaderButton, GlowsUnderThePointerAndLightsWhileHeld)
{
    gui::HeaderButton button ("A");
    button.setSize (36, 24);

    const auto faceWhen = [&] (juce::Button::ButtonState state)
    {
        button.setState (state);
        return snapshot (button).getPixelAt (13, 10);
    };

    EXPECT_FALSE (isYellow (faceWhen (juce::Button::buttonOver)));
    EXPECT_GT (faceWhen (juce::Button::buttonOver).getGreen(), faceWhen (juce::Button::buttonNormal).getGreen());
    EXPECT_TRUE (isYellow (faceWhen (juce::Button::buttonDown)));
}

TEST (HotSpot, OnlyAClickReleasedInsideCounts)
{
    gui::HotSpot spot;
    spot.setSize (71, 34);
    spot.mouseUp (makeMouseEvent (spot)); // With no handler yet.

    const std::tuple<juce::Point<float>, bool, int> cases[] {
        // Where it is released, whether it was dragged, how many calls.
        { { 70.0f, 33.0f }, false, 1 },
        { { 71.0f, 33.0f }, false, 0 },
        { { 10.0f, -1.0f }, false, 0 },
        { { 10.0f, 10.0f }, true, 0 },
    };

    for (const auto& [position, wasDragged, expected] : cases)
    {
        int numCalls = 0;
        spot.onClick = [&] { ++numCalls; };
        spot.mouseUp (makeMouseEvent (spot, Keys::leftButtonModifier, position, 1, wasDragged));
        EXPECT_EQ (numCalls, expected) << position.toString();
    }
}

TEST (Background, HasTheSameGrainEveryTime)
{
    gui::Background first, second;
    first.setSize (430, 300);
    second.setSize (430, 300);

    const auto a = snapshot (first), b = snapshot (second);
    int numDifferent = 0;

    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 430; ++x)
            numDifferent += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    EXPECT_EQ (numDifferent, 0);

    // The first streak is a light one and the second a dark one, on a plate whose red is 0x1b.
    EXPECT_GT (a.getPixelAt (5, 276).getRed(), 0x1b);
    EXPECT_LT (a.getPixelAt (320, 160).getRed(), 0x1b);

    const auto logo = a.getClippedImage ({ 30, 11, 71, 34 });
    EXPECT_GT (countPixels (logo, [] (juce::Colour c) { return c.getBrightness() > 0.8f; }), 300);
}

TEST (Tooltips, SitOnTheSideWithMoreRoomAndStayInside)
{
    gui::LookAndFeel lookAndFeel;
    const juce::Rectangle<int> area (430, 300);

    const auto atCentre = lookAndFeel.getTooltipBounds ("Tip", { 215, 150 }, area);
    EXPECT_EQ (atCentre.getTopLeft().toString(), "239, 156");
    EXPECT_EQ (atCentre.getHeight(), 12 + 12);
    EXPECT_EQ (lookAndFeel.getTooltipBounds ("Tip", { 216, 151 }, area).getBottomRight().toString(), "204, 145");

    const auto wrapped = lookAndFeel.getTooltipBounds (juce::String::repeatedString ("word ", 30), { 215, 10 }, area);
    EXPECT_EQ (wrapped.getRight(), 430);
    EXPECT_NEAR (wrapped.getWidth(), 265, 13);
    EXPECT_GT (wrapped.getHeight(), 2 * 12 + 12);
}

} // namespace
} // namespace vell::test
