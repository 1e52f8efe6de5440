#pragma once

#include "Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** A lamp button, lit while it is toggled on or held down. Message thread only. */
class HeaderButton : public juce::Button
{
public:
    explicit HeaderButton (const juce::String& name);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::SharedResourcePointer<Fonts> fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderButton)
};

} // namespace vell::gui
