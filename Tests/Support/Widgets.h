#pragma once

#include "MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::test
{

using Keys = juce::ModifierKeys;

inline juce::MouseEvent makeMouseEvent (juce::Component& target,
                                        Keys keys = Keys::leftButtonModifier,
                                        juce::Point<float> position = {},
                                        int numClicks = 1,
                                        bool wasDragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    const auto source = juce::Desktop::getInstance().getMainMouseSource();

    return { source, position, keys, 0, 0, 0, 0, 0, &target, &target, now, position, now, numClicks, wasDragged };
}

inline juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

inline int countPixels (const juce::Image& image, const std::function<bool (juce::Colour)>& matches)
{
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += matches (image.getPixelAt (x, y)) ? 1 : 0;

    return count;
}

/** True of everything that glows in the accent or the readout's colour, and of nothing grey or unlit. */
inline bool isYellow (juce::Colour colour)
{
    return colour.getGreen() > 120 && colour.getGreen() > colour.getBlue() + 50;
}

/** Counts the requests to repaint a component or anything inside it. */
inline void countRepaints (juce::Component& component, int& count)
{
    struct Counter : juce::CachedComponentImage
    {
        explicit Counter (int& total)
            : count (total)
        {
        }

        bool invalidateAll() override { return ++count > 0; }
        bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
        void paint (juce::Graphics&) override {}
        void releaseResources() override {}

        int& count;
    };

    component.setCachedComponentImage (new Counter (count));
    count = 0;
}

/** Writes down a slider's gestures and values: "( 0.50 )" is one whole gesture. */
struct SliderLog
{
    explicit SliderLog (juce::Slider& slider)
    {
        slider.onDragStart = [this] { entries.add ("("); };
        slider.onValueChange = [this, &slider] { entries.add (juce::String (slider.getValue(), 2)); };
        slider.onDragEnd = [this] { entries.add (")"); };
    }

    /** Returns what has happened since the last call. */
    std::string take() { return std::exchange (entries, {}).joinIntoString (" ").toStdString(); }

    juce::StringArray entries;
};

/** For tests that move the real pointer or open a window. */
struct DisplayTest : testing::Test
{
    void SetUp() override
    {
        ASSERT_FALSE (juce::Desktop::getInstance().isHeadless()) << "Run this through scripts/with-display";
    }
};

} // namespace vell::test
