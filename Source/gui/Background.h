#pragma once

#include "Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** The front panel with its logo and lettering: everything that never changes. Message thread only. */
class Background : public juce::Component
{
public:
    Background();

    void paint (juce::Graphics& g) override;

private:
    void drawLogo (juce::Graphics& g) const;
    void drawLettering (juce::Graphics& g) const;

    juce::SharedResourcePointer<Fonts> fonts;
    juce::Image logo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Background)
};

} // namespace vell::gui
