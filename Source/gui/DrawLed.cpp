/*
 * Draws a small round lamp as stacked discs: bezel, well, body and a reflected dot. Lighting it
 * adds two halos between the well and the body and swaps the colours of the body and the dot. The
 * bezel and the well have fixed pixel margins, while the other parts scale with the radius.
 */
#include "Drawing.h"

namespace vell::gui
{

namespace
{

using juce::Colour;
using Point = juce::Point<float>;

void fillCircle (juce::Graphics& g, Point centre, float radius)
{
    g.fillPath (circlePath (centre.x, centre.y, radius));
}

void drawBezel (juce::Graphics& g, Point centre, float r)
{
    // Dark above and light below makes the ring look sunk into the panel.
    g.setGradientFill (linearGradient ({ 0.0f, centre.y - r - 3.0f },
                                       { 0.0f, centre.y + r + 3.0f },
                                       { { 0.0, Colour (0xff0a0a0a) }, { 1.0, Colour (0xff3a3a3a) } }));
    fillCircle (g, centre, r + 3.2f);
}

void drawWell (juce::Graphics& g, Point centre, float r)
{
    g.setColour (Colour (0xff050505));
    fillCircle (g, centre, r + 1.4f);
}

/** The fade starts and ends at these multiples of the radius. */
void drawHalo (juce::Graphics& g, Point centre, float r, float fadeStart, float fadeEnd, Colour colour)
{
    // The colour is solid up to fadeStart and then fades to nothing at fadeEnd. With 0.5 and 3.2
    // the middle stop is at about 0.16. Keep fadeStart above zero and below fadeEnd, or
    // linearGradient() skips that stop.
    g.setGradientFill (radialGradient (centre,
                                       fadeEnd * r,
                                       { { 0.0, colour },
                                         { fadeStart / fadeEnd, colour },
                                         { 1.0, juce::Colours::transparentBlack } }));
    fillCircle (g, centre, fadeEnd * r);
}

void drawBody (juce::Graphics& g, Point centre, float r, bool lit)
{
    // Both lists need names, because a braced list cannot be an operand of the conditional
    // operator below.
    const ColourStops glowing { { 0.0, Colour (0xffffb08a) },
                                { 0.4, Colour (0xfff02d0f) },
                                { 0.8, Colour (0xffa80f05) },
                                { 1.0, Colour (0xff460500) } };
    const ColourStops dark { { 0.0, Colour (0xff3a2422) }, { 1.0, Colour (0xff120808) } };

    // Moving the gradient's centre up and to the left puts the hot spot off the middle, on the
    // same side as the specular dot.
    g.setGradientFill (radialGradient (centre.translated (-0.3f * r, -0.3f * r), 1.3f * r, lit ? glowing : dark));
    fillCircle (g, centre, r);
}

void drawSpecularDot (juce::Graphics& g, Point centre, float r, bool lit)
{
    g.setColour (lit ? makeColour (255, 215, 195, 0.55f) : Colour (0x14ffffff));
    fillCircle (g, centre.translated (-0.28f * r, -0.3f * r), 0.26f * r);
}

} // namespace

void drawLed (juce::Graphics& g, float centreX, float centreY, float radius, bool lit)
{
    const Point centre (centreX, centreY);

    drawBezel (g, centre, radius);
    drawWell (g, centre, radius);

    if (lit)
    {
        // The wide, faint halo goes under the tighter, stronger one. At a radius of 4.6 it extends
        // 14.7 pixels from the centre.
        drawHalo (g, centre, radius, 0.5f, 3.2f, makeColour (230, 30, 10, 0.2f));
        drawHalo (g, centre, radius, 0.3f, 2.2f, makeColour (245, 45, 15, 0.36f));
    }

    drawBody (g, centre, radius, lit);
    drawSpecularDot (g, centre, radius, lit);
}

} // namespace vell::gui
