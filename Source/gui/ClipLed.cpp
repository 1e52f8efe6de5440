/*
 * Turns a flag raised elsewhere into a light with a minimum visible time. The timer collects the
 * flag and moves a deadline, the comparison with that deadline decides the state, and paint() only
 * shows it.
 */
#include "ClipLed.h"

#include "Drawing.h"

namespace vell::gui
{

namespace
{

constexpr int pollIntervalMs = 33;
constexpr double holdMs = 1000.0;

// Tied to the lettering on the panel, and not to this component's bounds.
constexpr juce::Point<float> centreInParent { 392.0f, 74.0f };
constexpr float ledRadius = 4.6f;

} // namespace

ClipLed::ClipLed (std::atomic<bool>* flagToWatch)
    : watchedFlag (flagToWatch)
{
    setTooltip ("Lights when the output peaks near 0 dBFS. Click to clear.");
    startTimer (pollIntervalMs);
}

void ClipLed::mouseDown (const juce::MouseEvent&)
{
    watchedFlag->exchange (false);
    holdUntilMs = 0.0;
    lit = false;
    repaint();
}

void ClipLed::paint (juce::Graphics& g)
{
    // Subtracting this component's position turns the parent's coordinates into local ones.
    const auto centre = centreInParent - getPosition().toFloat();
    drawLed (g, centre.x, centre.y, ledRadius, lit);
}

void ClipLed::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounterHiRes();

    // The exchange reads and lowers the flag in one step, so a raise cannot slip in between and be
    // lost. A raise during the hold restarts it: flags found at 0 and 600 ms keep the light on
    // until 1600 ms.
    if (watchedFlag->exchange (false))
        holdUntilMs = now + holdMs;

    if (const auto shouldBeLit = now < holdUntilMs; shouldBeLit != lit)
    {
        lit = shouldBeLit;
        repaint();
    }
}

} // namespace vell::gui
