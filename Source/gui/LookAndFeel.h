#pragma once

#include "Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** Styles what JUCE draws for us: tooltips, a readout's typing field and that field's menu. The widgets
    paint themselves. Message thread only.
*/
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    juce::Font getLabelFont (juce::Label& label) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& text,
                                           juce::Point<int> mouse,
                                           juce::Rectangle<int> area) override;
    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

private:
    juce::TextLayout layOutTooltip (const juce::String& text, juce::Justification justification, int maxWidth) const;

    juce::SharedResourcePointer<Fonts> fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
};

} // namespace vell::gui
