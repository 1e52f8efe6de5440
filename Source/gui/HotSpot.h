#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** An invisible area that gives part of the panel a tooltip and, if wanted, a click. Message thread only. */
class HotSpot : public juce::Component, public juce::SettableTooltipClient
{
public:
    void mouseUp (const juce::MouseEvent& e) override
    {
        if (onClick != nullptr && e.mouseWasClicked() && getLocalBounds().contains (e.getPosition()))
            onClick();
    }

    std::function<void()> onClick;
};

} // namespace vell::gui
