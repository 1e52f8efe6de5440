/*
 * Draws a button from the outside in: a plate, a well, and a face with its caption. A lit face is
 * built from translucent layers over an accent gradient and carries a black caption, while an
 * unlit one is dark with a glowing accent caption. The layers are painted over one another, so the
 * order of the calls decides the look.
 */
#include "Drawing.h"

namespace vell::gui
{

namespace
{

using juce::Colour;
using Rectangle = juce::Rectangle<float>;

void drawLitFace (juce::Graphics& g, Rectangle face, Colour accent)
{
    g.setGradientFill (radialGradient (face.getCentre(),
                                       0.65f * face.getWidth(),
                                       { { 0.0, accent.brighter (0.45f) },
                                         { 0.55, accent.withMultipliedBrightness (0.7f) },
                                         { 1.0, accent.withMultipliedBrightness (0.28f) } }));
    g.fillRoundedRectangle (face, faceCornerSize);
}

void drawScanlines (juce::Graphics& g, Rectangle face)
{
    juce::Path outline;
    outline.addRoundedRectangle (face, faceCornerSize);

    const juce::Graphics::ScopedSaveState savedState (g);
    // The clip keeps the lines inside the rounded corners, and the saved state lifts it again for
    // the layers that follow.
    g.reduceClipRegion (outline);
    g.setColour (Colour (0x18000000));

    // Rows are two pixels apart and truncated to whole pixels. With button bounds that start at y
    // = 0, the face starts at 4.5, so the lines fall on rows 5, 7, 9 and so on.
    for (auto y = face.getY() + 1.0f; y < face.getBottom(); y += 2.0f)
        g.drawHorizontalLine ((int) y, face.getX(), face.getRight());
}

void drawGloss (juce::Graphics& g, Rectangle face)
{
    // The gradient ends at the centre, and its last colour continues beyond that, so the lower
    // half stays untouched.
    g.setGradientFill (linearGradient (face.getCentre().withY (face.getY()),
                                       face.getCentre(),
                                       { { 0.0, Colour (0x26ffc864) }, { 1.0, juce::Colours::transparentBlack } }));
    g.fillRoundedRectangle (face, faceCornerSize);
}

void drawHalo (juce::Graphics& g, Rectangle plate, Colour accent)
{
    g.setGradientFill (radialGradient (plate.getCentre(),
                                       1.1f * plate.getHeight(),
                                       { { 0.0, atAlpha (accent, 76) }, { 1.0, juce::Colours::transparentBlack } }));
    // The plate is half a pixel inside the button's bounds, so this reaches 3.5 pixels outside
    // them, and a clip at the bounds cuts it off.
    g.fillRoundedRectangle (plate.expanded (4.0f), 6.0f);
}

void drawCaption (juce::Graphics& g, const juce::String& text, Rectangle area, Colour colour, int numPasses = 1)
{
    g.setColour (colour);

    for (int i = 0; i < numPasses; ++i)
        g.drawText (text, area, juce::Justification::centred, false);
}

} // namespace

void drawHeaderButton (juce::Graphics& g,
                       const juce::Rectangle<float>& bounds,
                       const juce::String& text,
                       const juce::Font& font,
                       juce::Colour accent,
                       bool on,
                       bool highlighted)
{
    const auto plate = bounds.reduced (0.5f);
    const auto face = plate.reduced (4.0f);
    const auto textArea = bounds.toNearestInt().toFloat();

    drawPlate (g, plate);
    drawPlateWell (g, face);

    if (on)
    {
        drawLitFace (g, face, accent);
        drawScanlines (g, face);
        drawGloss (g, face);
        drawHalo (g, plate, accent);

        g.setFont (font);
        drawCaption (g, text, textArea, juce::Colours::black);
    }
    else
    {
        // Highlighting shows only here, as a stronger glow in the face. The lit branch ignores it.
        drawDarkFace (g, face, Colour (0xff161412), accent.withAlpha (highlighted ? 0.14f : 0.06f));

        // Overprinting builds up the antialiased edge, which makes the letter seem to glow.
        g.setFont (font);
        // Expanding the area keeps its centre, so all the passes land on the same spot. Four
        // passes at 51/255 cover a solid pixel by 1 - 0.8^4, or about 59 percent, and the next
        // three at 107/255 by about 80 percent.
        drawCaption (g, text, textArea.expanded (2.0f), atAlpha (accent, 51), 4);
        drawCaption (g, text, textArea.expanded (1.0f), atAlpha (accent, 107), 3);
        drawCaption (g, text, textArea, accent);
    }
}

} // namespace vell::gui
