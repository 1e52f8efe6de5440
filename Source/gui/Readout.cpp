/*
 * Shows a slider's value as text on a small plate, and sends a typed value back to the slider. The
 * label's own text is the shared state: updateText writes it from the knob, drawValue paints it,
 * and textWasEdited parses it after typing. Every edit ends in updateText, so the display returns
 * to what the knob really holds, clamped and rounded. While the typing field is open, paint leaves
 * the value out.
 */
#include "Readout.h"

#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

namespace
{

void drawTopHighlight (juce::Graphics& g, juce::Rectangle<float> plate)
{
    g.setColour (atAlpha (juce::Colours::white, 13));
    g.fillRect (plate.reduced (2.0f, 0.0f).withHeight (1.0f));
}

// Places text by its baseline rather than in a box, so that two font sizes can stand on the same
// line.
void drawBaselineText (juce::Graphics& g,
                       const juce::String& text,
                       const juce::Font& font,
                       float x,
                       float baselineY,
                       juce::Colour colour)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, x, baselineY);

    g.setColour (colour);
    glyphs.draw (g);
}

} // namespace

Readout::Readout (juce::Slider* knobToShow, int kindOfValue)
    : knob (knobToShow),
      kind (kindOfValue)
{
    // Editing starts on a double-click, not a single one. The last argument means that clicking
    // elsewhere keeps the typed text instead of discarding it.
    setEditable (false, true, false);
    setJustificationType (juce::Justification::centred);
    setFont (getValueFont());
    setColour (textColourId, juce::Colours::transparentBlack);
    // The label passes this on to its typing field as the focused outline, so no frame appears
    // while typing.
    setColour (outlineWhenEditingColourId, juce::Colours::transparentBlack);
    setMouseCursor (juce::MouseCursor::IBeamCursor);
    setTooltip ("Double-click to type a value");
    updateText();
}

void Readout::updateText()
{
    const auto value = knob->getValue();

    // A percent knob at 0.45 shows "45". In the other branch anything above -0.05, positive values
    // included, shows "0.0", which fits a knob whose range ends at 0 dB.
    if (kind == percent)
        setText (juce::String (juce::roundToInt (value * 100.0)), juce::dontSendNotification);
    else // A value just below zero would print as "-0.0".
        setText (value > -0.05 ? "0.0" : juce::String (value, 1), juce::dontSendNotification);

    repaint();
}

void Readout::editorShown (juce::TextEditor* typingField)
{
    // juce::Label has just covered the look-and-feel's colours with its own, white on transparent.
    typingField->removeColour (juce::TextEditor::backgroundColourId);
    typingField->removeColour (juce::TextEditor::textColourId);
    // The text was put in before the colours were removed and still has the old one. With the
    // field's own colour gone, findColour now reaches the look-and-feel's.
    typingField->applyColourToAllText (typingField->findColour (juce::TextEditor::textColourId));

    typingField->setJustification (juce::Justification::centred);
    typingField->setFont (getValueFont());
    // The comma is let in for those who type it as a decimal sign; textWasEdited turns it into a
    // point.
    typingField->setInputRestrictions (6, "-0123456789.,");
    typingField->selectAll();
}

void Readout::textWasEdited()
{
    // Text without a leading number, such as an empty field or a lone minus, parses as 0. For
    // percent, "45" becomes 0.45 and "150" is held at 1; for decibels, "-7,5" becomes -7.5.
    const auto typed = getText().replaceCharacter (',', '.').getDoubleValue();
    const auto value = kind == percent ? juce::jlimit (0.0, 1.0, typed / 100.0)
                                       : juce::jlimit (knob->getMinimum(), knob->getMaximum(), typed);

    {
        // Brackets the change with a drag start and end, so listeners see a complete gesture as
        // they would from the mouse. The scope closes it before the text is refreshed.
        const juce::Slider::ScopedDragNotification gesture (*knob);
        knob->setValue (value, juce::sendNotificationSync);
    }

    // If the knob did not move, nothing else would tidy up the typed text.
    updateText();
}

void Readout::paint (juce::Graphics& g)
{
    const auto plate = getLocalBounds().toFloat();
    const auto face = plate.reduced (3.0f);

    drawPlate (g, plate);
    drawTopHighlight (g, plate);
    drawPlateWell (g, face);
    drawDarkFace (g, face, juce::Colour (0xff0d0c0b), atAlpha (accentColour, 13));

    // The typing field lies over the face, and the old value would show behind what is being
    // typed.
    if (! isBeingEdited())
        drawValue (g);
}

juce::Font Readout::getValueFont() const
{
    return fonts->labelFont (16.0f, 0.06f);
}

void Readout::drawValue (juce::Graphics& g) const
{
    constexpr float gap = 1.0f;
    constexpr juce::Point<float> glowOffsets[] { { -0.8f, 0.0f }, { 0.8f, 0.0f }, { 0.0f, -0.8f }, { 0.0f, 0.8f } };

    const auto value = getText();
    const juce::String unit (kind == percent ? "%" : " dB");
    const auto valueFont = getValueFont();
    const auto unitFont = fonts->labelFont (11.0f, 0.06f);

    const auto valueWidth = getTextWidth (valueFont, value);
    // Centres value, gap and unit as one group. Widths of 30 and 9 in a readout 66 wide start the
    // value at 33 - 20 = 13 and the unit at 44, leaving 13 on either side.
    const auto valueX = (float) getWidth() / 2.0f - (valueWidth + gap + getTextWidth (unitFont, unit)) / 2.0f;
    const auto unitX = valueX + valueWidth + gap;
    const auto baseline = (float) getHeight() / 2.0f + 4.48f;

    const auto drawPass = [&] (juce::Point<float> offset, juce::Colour valueColour, juce::Colour unitColour)
    {
        drawBaselineText (g, value, valueFont, valueX + offset.x, baseline + offset.y, valueColour);
        drawBaselineText (g, unit, unitFont, unitX + offset.x, baseline + offset.y, unitColour);
    };

    // Four faint copies, shifted 0.8 pixels left, right, up and down, make the glow. The bright
    // pass must follow them to stay crisp on top.
    for (auto offset : glowOffsets)
        drawPass (offset, atAlpha (accentColour, 31), atAlpha (accentColour, 18));

    drawPass ({}, lcdTextColour, atAlpha (lcdTextColour, 153));
}

} // namespace vell::gui
