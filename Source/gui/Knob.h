#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** A rotary slider with its own artwork, drag and wheel. The value, its range and the double-click reset
    are left to juce::Slider. Message thread only.
*/
class Knob : public juce::Slider
{
public:
    /** Sets its own bounds around this centre, which is in the parent's coordinates. */
    Knob (float centreX, float centreY, float radius);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;

private:
    juce::Point<float> getLocalCentre() const;
    double getProportion();

    /** Turns by a share of the whole range, as far as the ends allow. Returns what rounding to a step left over. */
    double turnBy (double amount);

    const float centreX, centreY, radius;

    // The pointer's place on the screen, at the previous drag event and at the press.
    float lastX = 0.0f, lastY = 0.0f;
    float startX = 0.0f, startY = 0.0f;
    bool dragging = false;

    // A slow drag moves less than a step per event, so without this it would never move the knob at all.
    double carriedProportion = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace vell::gui
