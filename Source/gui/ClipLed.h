#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** Lights for a second each time it finds a flag raised, and goes out on a click.

    Any thread may raise the flag, and the light lowers it. Everything else is message thread only.
*/
class ClipLed : public juce::Component, public juce::SettableTooltipClient, public juce::Timer
{
public:
    /** The flag must outlive the light. */
    explicit ClipLed (std::atomic<bool>* flagToWatch);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

private:
    std::atomic<bool>* const watchedFlag;
    double holdUntilMs = 0.0;
    bool lit = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClipLed)
};

} // namespace vell::gui
