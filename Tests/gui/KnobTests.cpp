/*
 * Drives the knob by calling its mouse handlers directly while moving the real pointer, then
 * checks the value, the logged gestures, the hit area and the drawn scale. A drag is press(), any
 * number of move() calls and release(), in that order. The events carry no position of their own,
 * so the distance lies in the desktop pointer alone.
 */
#include "gui/Knob.h"
#include "Support/Widgets.h"

namespace vell::test
{
namespace
{

struct Knob : DisplayTest
{
    Knob() { knob.setRange (0.0, 1.0, 0.01); }

    void press (double value, Keys keys = Keys::leftButtonModifier, int numClicks = 1)
    {
        // Set silently, so that the log holds only what the gesture itself causes.
        knob.setValue (value, juce::dontSendNotification);
        juce::Desktop::setMousePosition (start);
        knob.mouseDown (makeMouseEvent (knob, keys, {}, numClicks));
    }

    void move (juce::Point<int> step, int numSteps = 1, Keys keys = {})
    {
        for (int i = 0; i < numSteps; ++i)
        {
            // Steps from wherever the pointer is now, not from a remembered place, so a pointer
            // moved by the knob doesn't upset the next step.
            juce::Desktop::setMousePosition (juce::Desktop::getMousePosition() + step);
            knob.mouseDrag (makeMouseEvent (knob, keys.withFlags (Keys::leftButtonModifier)));
        }
    }

    void release() { knob.mouseUp (makeMouseEvent (knob)); }

    const juce::Point<int> start { 500, 600 };
    gui::Knob knob { 120.0f, 176.0f, 56.0f };
    SliderLog log { knob };
};

TEST_F (Knob, ADragCoversTheSameRangeHoweverItIsCutUp)
{
    // The full range takes 260 pixels vertically, 520 horizontally and 1600 vertically with shift.
    // The diagonal case adds 52 / 260 for going up and loses 52 / 520 for going left, a net 0.1.
    // One pixel is less than the 0.01 step, so the fractions have to add up between events.
    const struct
    {
        juce::Point<int> step;
        int numSteps;
        Keys keys;
        double expected;
    } cases[] {
        { { 0, -130 }, 1, {}, 0.8 },
        { { 0, -2 }, 65, {}, 0.8 },
        { { 0, -1 }, 130, {}, 0.8 },
        { { 0, 1 }, 26, {}, 0.2 },
        { { 1, 0 }, 260, {}, 0.8 },
        { { -1, -1 }, 52, {}, 0.4 },
        { { 0, -1 }, 480, Keys::shiftModifier, 0.6 },
    };

    for (const auto& c : cases)
    {
        press (0.3);
        move (c.step, c.numSteps, c.keys);
        release();
        EXPECT_NEAR (knob.getValue(), c.expected, 1.0e-9) << c.numSteps << " steps of " << c.step.toString();
    }
}

TEST_F (Knob, ADragIsOneGestureThatStoresNothingPastTheEndAndReturnsThePointer)
{
    press (0.9);
    // This asks for 0.9 + 200 / 260, far past the end. The 26 pixels back must lower the value by
    // 0.1 at once, which they wouldn't if the excess were kept.
    move ({ 0, -200 });
    move ({ 0, 26 });
    release();

    EXPECT_EQ (log.take(), "( 1.00 0.90 )");
    EXPECT_TRUE (juce::Desktop::getMousePosition() == start);
}

TEST_F (Knob, ANewDragStartsWithNothingCarried)
{
    // One pixel is worth about 0.004, too little to change the value, but three carried over would
    // reach 0.0115 and show up as a step.
    for (int i = 0; i < 3; ++i)
    {
        press (0.5);
        move ({ 0, -1 });
        release();
        EXPECT_EQ (log.take(), "( )");
    }
}

TEST_F (Knob, OnlyASingleLeftPressStartsADrag)
{
    for (const auto& [button, numClicks] :
         { std::pair { Keys::rightButtonModifier, 1 }, { Keys::leftButtonModifier, 2 } })
    {
        press (0.5, button, numClicks);
        move ({ 0, -50 });
        release();
        EXPECT_DOUBLE_EQ (knob.getValue(), 0.5);
    }
}

TEST_F (Knob, EachWheelEventIsAGestureOfAtLeastOneStep)
{
    // A full unit is worth 0.12, or 0.02 with shift. The larger axis wins and sideways counts in
    // reverse, so 0.5 across gives -0.06. Tiny movements still make one step of 0.01, while no
    // movement or a held button logs nothing.
    const struct
    {
        float deltaX, deltaY;
        bool reversed;
        Keys keys;
        const char* expected;
    } cases[] {
        { 0.0f, 0.25f, false, {}, "( 0.53 )" },
        { 0.0f, 0.25f, true, {}, "( 0.47 )" },
        { 0.5f, 0.1f, false, {}, "( 0.44 )" },
        { 0.0f, -0.001f, false, {}, "( 0.49 )" },
        { 0.0f, 1.0f, false, Keys::shiftModifier, "( 0.52 )" },
        { 0.0f, 9.0f, false, {}, "( 1.00 )" },
        { 0.0f, 0.0f, false, {}, "" },
        { 0.0f, 0.25f, false, Keys::leftButtonModifier, "" },
    };

    for (const auto& c : cases)
    {
        knob.setValue (0.5, juce::dontSendNotification);
        knob.mouseWheelMove (makeMouseEvent (knob, c.keys), { c.deltaX, c.deltaY, c.reversed, false, false });
        EXPECT_EQ (log.take(), c.expected) << c.deltaX << ", " << c.deltaY;
    }
}

TEST_F (Knob, TakesHitsOnlyInsideItsCircle)
{
    gui::Knob small (319.0f, 176.0f, 40.0f);
    ASSERT_EQ (small.getBounds().toString(), "244 101 150 150");

    // The edge lies between 54 and 55 pixels from the centre. On the diagonal, 38 each way is 53.7
    // and 39 each way is 55.2.
    EXPECT_TRUE (small.hitTest (75 + 54, 75));
    EXPECT_FALSE (small.hitTest (75 + 55, 75));
    EXPECT_TRUE (small.hitTest (75 - 38, 75 - 38));
    EXPECT_FALSE (small.hitTest (75 - 39, 75 - 39));
}

TEST_F (Knob, TheScaleLightsUpToThePointer)
{
    // Tick 16 stands at 0.5 and tick 17 at about 0.531, so 0.49 already lights the former while
    // 0.52 doesn't reach the latter.
    for (const auto& [value, lastLitTick] : { std::pair { 0.0, 0 }, { 0.49, 16 }, { 0.52, 16 }, { 1.0, 32 } })
    {
        knob.setValue (value, juce::dontSendNotification);
        const auto image = knob.createComponentSnapshot (knob.getLocalBounds(), true, 2.0f);

        const auto colourAt = [&] (double proportion, float radius)
        {
            // Angles run clockwise from the top, so the sweep starts at lower left and 0.5 points
            // straight up. The image is drawn at double size, hence the doubled radius.
            const auto angle = juce::degreesToRadians (216.0f + 288.0f * (float) proportion);
            const auto point = juce::Point<float> (198.0f, 198.0f).getPointOnCircumference (2.0f * radius, angle);
            return image.getPixelAt ((int) point.x, (int) point.y);
        };

        for (int tick = 0; tick <= 32; ++tick)
            EXPECT_EQ (isYellow (colourAt (tick / 32.0, 67.0f)), tick <= lastLitTick) << value << ", tick " << tick;

        EXPECT_GT (colourAt (value, 40.0f).getBrightness(), 0.9f) << value;
        EXPECT_LT (colourAt (value + 0.05, 40.0f).getBrightness(), 0.3f) << value;
    }
}

} // namespace
} // namespace vell::test
