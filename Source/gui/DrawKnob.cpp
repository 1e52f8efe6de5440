/*
 * Draws a rotary knob from the back to the front: shadow, body, knurled rim, cap, tick scale and
 * pointer. Nearly all sizes are multiples of the radius, with lower limits in pixels where a small
 * knob would lose a detail. The proportion feeds both the scale and the pointer, which share the
 * same start angle and span, so the lit ticks and the pointer agree.
 */
#include "Drawing.h"

namespace vell::gui
{

namespace
{

using juce::Colour;
using Point = juce::Point<float>;

juce::Line<float> spoke (Point centre, float angle, float innerRadius, float outerRadius)
{
    return { pointOnCircle (centre, angle, innerRadius), pointOnCircle (centre, angle, outerRadius) };
}

void stroke (juce::Graphics& g, juce::Line<float> line, Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawLine (line, thickness);
}

Colour grey (int level, float alpha)
{
    const auto byte = (juce::uint8) level;
    return makeColour (byte, byte, byte, alpha);
}

//==============================================================================
void drawShadow (juce::Graphics& g, Point centre, float r)
{
    // The shadow ends at least 4 pixels outside the knob. For r = 20 the reach is 24 and the
    // darkest ring lies at 18 / 24 = 0.75 of it, just under the knob's edge. The limits keep that
    // stop strictly between 0 and 1, because linearGradient() skips a middle stop at either end.
    const auto reach = r + juce::jmax (0.11f * r, 4.0f);
    const auto darkest = juce::jlimit (0.01, 0.99, (double) ((r - 2.0f) / reach));
    const auto clear = juce::Colours::transparentBlack;

    g.setGradientFill (
        radialGradient (centre, reach, { { 0.0, clear }, { darkest, Colour (0xf0000000) }, { 1.0, clear } }));
    g.fillEllipse (circleBounds (centre, reach));
}

void drawBody (juce::Graphics& g, Point centre, float r)
{
    g.setGradientFill (linearGradient (centre.translated (-r, -r),
                                       centre.translated (r, r),
                                       { { 0.0, Colour (0xff464646) },
                                         { 0.35, Colour (0xff222222) },
                                         { 0.65, Colour (0xff181818) },
                                         { 1.0, Colour (0xff323232) } }));
    g.fillEllipse (circleBounds (centre, r));
}

void drawRim (juce::Graphics& g, Point centre, float r)
{
    // A radius of 40 gives 68 knurls, while one of 20 would give 34 and is raised to 48.
    const auto numKnurls = (int) juce::jlimit (48.0f, 160.0f, 1.7f * r);

    for (int i = 0; i < numKnurls; ++i)
    {
        const auto angle = (float) i / (float) numKnurls * juce::MathConstants<float>::twoPi;
        // The absolute sine peaks ten times in a turn, which makes ten bright patches around the
        // rim, with grey levels from 26 to 44.
        const auto level = (int) (std::abs (std::sin (5.0f * angle)) * 18.0f + 26.0f);

        stroke (g, spoke (centre, angle, 0.905f * r, 0.992f * r), grey (level, 1.0f), 0.6f);
    }

    // Both strokes follow the same circle, so the thin lighter one runs along the middle of the
    // dark one.
    const auto groove = circleBounds (centre, 0.882f * r);

    g.setColour (Colour (0xff020604));
    g.drawEllipse (groove, 2.2f);
    g.setColour (Colour (0x405a5a5a));
    g.drawEllipse (groove, 0.4f);
}

void drawLatheRings (juce::Graphics& g, Point centre, float capRadius)
{
    const auto numRings = (int) juce::jlimit (12.0f, 38.0f, 0.5f * capRadius);

    for (int i = 1; i <= numRings; ++i)
    {
        // The sine is first moved to the range 0 to 1, which gives levels from 24 to 33.
        // Neighbouring rings differ slightly, like turned metal.
        const auto level = (int) ((std::sin (0.72f * (float) i) * 0.5f + 0.5f) * 9.0f + 8.0f) + 16;

        g.setColour (grey (level, 0.44f));
        g.drawEllipse (circleBounds (centre, (float) i / (float) numRings * capRadius), 0.42f);
    }
}

void drawSheen (juce::Graphics& g, Point centre, float capRadius)
{
    const auto light = centre.translated (-0.3f * capRadius, -0.32f * capRadius);
    const auto clear = juce::Colours::transparentWhite;

    // The light fades out at 0.6 of the gradient's radius, which is 0.66 of the cap's. The two
    // clear stops keep everything beyond that transparent.
    g.setGradientFill (
        radialGradient (light, 1.1f * capRadius, { { 0.0, Colour (0x0dffffff) }, { 0.6, clear }, { 1.0, clear } }));
    g.fillEllipse (circleBounds (centre, capRadius));
}

void drawCap (juce::Graphics& g, Point centre, float capRadius)
{
    const juce::Graphics::ScopedSaveState savedState (g);
    // The outermost ring has exactly the cap's radius, so without the clip half of its stroke
    // would fall outside the cap.
    g.reduceClipRegion (circlePath (centre.x, centre.y, capRadius));

    g.setColour (Colour (0xff1e1e1e));
    g.fillEllipse (circleBounds (centre, capRadius));

    drawLatheRings (g, centre, capRadius);
    drawSheen (g, centre, capRadius);
}

// The colours of the scale, worked out once for all its ticks. Highlighting strengthens the two
// glows and brightens the main stroke, but leaves the core and the unlit ticks as they are.
struct ScaleColours
{
    ScaleColours (Colour accent, bool highlighted)
        : outerGlow (atAlpha (accent, highlighted ? 41 : 28)),
          innerGlow (atAlpha (accent, highlighted ? 102 : 76)),
          main (highlighted ? accent.brighter (0.15f) : accent),
          core (atAlpha (accent.brighter (0.6f), 158)),
          unlit (atAlpha (accent.withMultipliedBrightness (0.34f).withMultipliedSaturation (0.9f), 230))
    {
    }

    Colour outerGlow, innerGlow, main, core, unlit;
};

void drawScale (juce::Graphics& g,
                Point centre,
                float r,
                float proportion,
                float startAngle,
                float span,
                const ScaleColours& colours)
{
    constexpr int numSteps = 32;

    // The loop includes both ends, so 32 steps make 33 ticks, and every fourth is long, which
    // makes nine.
    for (int i = 0; i <= numSteps; ++i)
    {
        const auto position = (float) i / numSteps;
        const auto isLong = i % 4 == 0;
        const auto thickness = isLong ? juce::jmax (0.0383f * r, 1.6f) : juce::jmax (0.0213f * r, 1.0f);
        const auto tick =
            spoke (centre, startAngle + position * span, 1.149f * r, (isLong ? knobScaleReach : 1.255f) * r);

        // The tolerance absorbs rounding and is well below the 0.03125 between ticks, so at most
        // one tick lights early. The first tick is lit even at zero.
        if (position <= proportion + 0.01f)
        {
            // The widest stroke goes first, so that each narrower one stays visible on top. For a
            // long tick at r = 50 the widths are about 7.2, 4.1, 1.9 and 0.7 pixels.
            stroke (g, tick, colours.outerGlow, thickness + 0.106f * r);
            stroke (g, tick, colours.innerGlow, thickness + 0.043f * r);
            stroke (g, tick, colours.main, thickness);
            stroke (g, tick, colours.core, 0.36f * thickness);
        }
        else
        {
            stroke (g, tick, colours.unlit, thickness);
        }
    }
}

void drawPointer (juce::Graphics& g, Point centre, float r, float angle, float length)
{
    const auto pointer = spoke (centre, angle, 0.0f, length);

    stroke (g, pointer, Colour (0x17fff8b9), juce::jmax (0.128f * r, 3.0f));
    stroke (g, pointer, Colour (0x33faeeb9), juce::jmax (0.064f * r, 2.0f));
    stroke (g, pointer, Colour (0xf7f4ecc8), juce::jmax (0.04f * r, 1.6f));
    // The highlight is a pixel shorter at each end, so it stays within the wider strokes below it.
    stroke (g, spoke (centre, angle, 1.0f, length - 1.0f), Colour (0x7afffff0), juce::jmax (0.0138f * r, 1.0f));
}

} // namespace

void drawKnob (juce::Graphics& g,
               float centreX,
               float centreY,
               float radius,
               float proportion,
               float startAngle,
               float endAngle,
               juce::Colour accent,
               bool highlighted)
{
    // Without the limit, a value outside the range would swing the pointer past the ends of the
    // scale.
    proportion = juce::jlimit (0.0f, 1.0f, proportion);

    const Point centre (centreX, centreY);
    const auto span = endAngle - startAngle;
    const auto capRadius = 0.82f * radius;

    drawShadow (g, centre, radius);
    drawBody (g, centre, radius);
    drawRim (g, centre, radius);
    drawCap (g, centre, capRadius);
    // The scale has to follow the shadow, because the two can overlap on a small knob: at a radius
    // of 20 the shadow reaches 24 pixels, and the ticks start at about 23.
    drawScale (g, centre, radius, proportion, startAngle, span, { accent, highlighted });
    drawPointer (g, centre, radius, startAngle + span * proportion, 0.99f * capRadius);
}

} // namespace vell::gui
