/*
 * Draws the metal panel, and the engraved-looking text that goes on it. The panel is a flat fill,
 * covered by thousands of faint random streaks and finished with a bevel and one divider. Both the
 * relief and the grain come from translucent black and white fills, so the base has to be painted
 * first.
 */
#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

namespace
{

using juce::Colour;
using Rectangle = juce::Rectangle<float>;

void fill (juce::Graphics& g, Rectangle area, Colour colour)
{
    g.setColour (colour);
    g.fillRect (area);
}

/** The Park-Miller generator, which gives the same grain on every platform and with every JUCE. */
float nextRandom (juce::int64& state)
{
    // The state must start between 1 and 2147483646, since zero would stay zero for good. The
    // product needs 64 bits. A state of 7 becomes 117649, which returns about 0.00005.
    state = state * 16807 % 2147483647;
    return (float) state / 2147483648.0f;
}

void drawBrushedTexture (juce::Graphics& g, Rectangle panel)
{
    constexpr int numStreaks = 2600;
    // The fixed seed repeats the same streaks in each paint. Each streak takes four numbers in a
    // set order, so one more or one fewer call would change the whole pattern.
    juce::int64 state = 7;

    for (int i = 0; i < numStreaks; ++i)
    {
        const auto x = nextRandom (state) * panel.getWidth();
        const auto y = nextRandom (state) * panel.getHeight();
        const auto width = nextRandom (state) * 26.0f + 6.0f;
        const auto isLight = nextRandom (state) < 0.5f;

        fill (g, { x, y, width, 0.5f }, isLight ? Colour (0x04ffffff) : Colour (0x06000000));
    }
}

void drawBevel (juce::Graphics& g, Rectangle panel)
{
    const Colour shade (0xa6000000);

    // Light top and left edges against dark right and bottom ones make the panel look raised.
    fill (g, panel.withHeight (1.0f), Colour (0x24ffffff));
    fill (g, panel.withWidth (1.0f), Colour (0x0fffffff));
    fill (g, panel.withLeft (panel.getRight() - 1.0f), shade);
    fill (g, panel.withTop (panel.getBottom() - 1.0f), shade);

    g.setColour (Colour (0x08ffffff));
    g.drawRect (panel.reduced (1.0f), 1.0f);
}

void drawDivider (juce::Graphics& g, float left, float right, float y)
{
    // The two lines meet at y: for 52, the dark one fills row 51 and the light one row 52.
    fill (g, { left, y - 1.0f, right - left, 1.0f }, Colour (0x73000000));
    fill (g, { left, y, right - left, 1.0f }, Colour (0x12ffffff));
}

} // namespace

void drawPanel (juce::Graphics& g)
{
    const auto panel = panelBounds.toFloat();

    fill (g, panel, Colour (0xff1b1d1f));
    drawBrushedTexture (g, panel);
    drawBevel (g, panel);
    drawDivider (g, 30.0f, 400.0f, 52.0f);
}

void drawEmbossedText (juce::Graphics& g,
                       const juce::String& text,
                       const juce::Font& font,
                       juce::Rectangle<float> area,
                       juce::Justification justification,
                       juce::Colour colour)
{
    const auto drawPass = [&] (Colour passColour, float offsetY)
    {
        g.setColour (passColour);
        g.drawText (text, area.translated (0.0f, offsetY), justification, false);
    };

    // Light from above leaves the top of an engraved stroke in shadow and catches its bottom edge.
    g.setFont (font);
    drawPass (Colour (0xa6000000), -1.0f);
    drawPass (Colour (0x12ffffff), 1.0f);
    // The text itself goes last, so that only the edges of the shifted copies show around it.
    drawPass (colour, 0.0f);
}

} // namespace vell::gui
