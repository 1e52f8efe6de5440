/*
 * Paints a lamp button by handing its bounds, text, font and state to drawHeaderButton. Being
 * toggled on and being held down share one lit flag, so the two look the same.
 */
#include "HeaderButton.h"

#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

HeaderButton::HeaderButton (const juce::String& name)
    : Button (name)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void HeaderButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    drawHeaderButton (g,
                      getLocalBounds().toFloat(),
                      getButtonText(),
                      fonts->buttonFont (12.0f, 0.06f),
                      accentColour,
                      getToggleState() || shouldDrawButtonAsDown,
                      shouldDrawButtonAsHighlighted);
}

} // namespace vell::gui
