/*
 * Turns drags and wheel movement into shares of the slider's whole range, and draws the knob at
 * the resulting proportion. A press records where the pointer is and sets the dragging flag,
 * without which mouseDrag and the clean-up in mouseUp do nothing. Drag and wheel both end in
 * turnBy, which clamps, sets the value and reports what rounding left over; a drag carries that
 * remainder into its next event.
 */
#include "Knob.h"

#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

namespace
{

constexpr float marginBeyondScale = 14.0f;
constexpr float hitRadiusFactor = 1.35f;

constexpr double pixelsPerRange = 260.0;
constexpr double finePixelsPerRange = 1600.0;
constexpr double wheelRate = 0.12;
constexpr double fineWheelRate = 0.02;

} // namespace

Knob::Knob (float x, float y, float bodyRadius)
    : Slider (RotaryVerticalDrag, NoTextBox),
      centreX (x),
      centreY (y),
      radius (bodyRadius)
{
    const auto halfSide = (int) std::ceil (radius * knobScaleReach + marginBeyondScale);
    // The corner loses the centre's fraction, and getLocalCentre gets it back. With centreX 120.5
    // and halfSide 60 the left edge is 60, so the local centre is 60.5.
    setBounds ((int) centreX - halfSide, (int) centreY - halfSide, 2 * halfSide, 2 * halfSide);

    setRepaintsOnMouseActivity (true);
    setPaintingIsUnclipped (true);
}

void Knob::mouseDown (const juce::MouseEvent& e)
{
    // The slider opens the host's gesture, or resets on an Alt-click.
    Slider::mouseDown (e);

    // The slider has already dealt with the press, so the second click of a double-click and the
    // other buttons start no drag here.
    if (e.getNumberOfClicks() > 1 || ! e.mods.isLeftButtonDown())
        return;

    const auto pointer = e.source.getScreenPosition();

    dragging = true;
    lastX = startX = pointer.x;
    lastY = startY = pointer.y;
    carriedProportion = 0.0;

    e.source.enableUnboundedMouseMovement (true);
}

void Knob::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const auto pointer = e.source.getScreenPosition();
    // Screen y grows downwards, so moving up counts as positive. Moving right counts half: 20
    // pixels right turn as far as 10 up.
    const auto pixels = (lastY - pointer.y) + (pointer.x - lastX) * 0.5f;

    lastX = pointer.x;
    lastY = pointer.y;

    // Take a 0 to 1 range with a step of 0.01. One pixel is 1 / 260 = 0.0038, which rounds to no
    // change and is carried; the next makes 0.0077, which rounds to 0.01 and leaves -0.0023.
    carriedProportion = turnBy (carriedProportion
                                + pixels / (e.mods.isShiftDown() ? finePixelsPerRange : pixelsPerRange));
}

void Knob::mouseUp (const juce::MouseEvent& e)
{
    if (dragging)
    {
        dragging = false;
        e.source.enableUnboundedMouseMovement (false);
        // An unbounded drag may have taken the pointer far away, so it goes back to where the
        // press was.
        juce::Desktop::setMousePosition ({ juce::roundToInt (startX), juce::roundToInt (startY) });
    }

    // Last, because a slider that finds the pointer still hidden puts it back in a place of its own choosing.
    Slider::mouseUp (e);
}

void Knob::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The axis that moved more wins. Undoing a reversed wheel setting makes the same physical
    // movement turn the same way for everyone.
    const auto delta = std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    const auto movement = wheel.isReversed ? -delta : delta;

    if (e.mods.isAnyMouseButtonDown() || juce::approximatelyEqual (movement, 0.0f))
        return;

    const auto oneStep = getInterval() / (getMaximum() - getMinimum());
    // At least one step, or rounding would swallow a small movement. With a range of 24 and a step
    // of 0.1, a fine movement of 0.1 gives 0.002, which is raised to 0.0042.
    const auto amount = juce::jmax (oneStep, std::abs (movement * (e.mods.isShiftDown() ? fineWheelRate : wheelRate)));

    const ScopedDragNotification gesture (*this);
    turnBy (movement > 0.0f ? amount : -amount);
}

void Knob::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    // The slider would move the hidden pointer when Shift goes down or up, and the drag would count the jump.
    if (! dragging)
        Slider::modifierKeysChanged (modifiers);
}

bool Knob::hitTest (int x, int y)
{
    const auto centre = getLocalCentre();
    // A circle, so the corners of the square bounds leave the pointer to whatever lies beneath.
    return std::hypot (centre.x - (float) x, centre.y - (float) y) <= hitRadiusFactor * radius;
}

void Knob::paint (juce::Graphics& g)
{
    const auto centre = getLocalCentre();
    const auto rotary = getRotaryParameters();

    drawKnob (g,
              centre.x,
              centre.y,
              radius,
              (float) getProportion(),
              rotary.startAngleRadians,
              rotary.endAngleRadians,
              accentColour,
              isMouseOverOrDragging() && isEnabled());
}

juce::Point<float> Knob::getLocalCentre() const
{
    return juce::Point<float> (centreX, centreY) - getPosition().toFloat();
}

double Knob::getProportion()
{
    return valueToProportionOfLength (getValue());
}

double Knob::turnBy (double amount)
{
    const auto wanted = juce::jlimit (0.0, 1.0, getProportion() + amount);
    setValue (proportionOfLengthToValue (wanted), juce::sendNotificationSync);
    // setValue has snapped to a step by now, so this is the rounding error. It is measured from
    // the clamped target, so pushing past an end stores nothing and turning back responds at once.
    return wanted - getProportion();
}

} // namespace vell::gui
