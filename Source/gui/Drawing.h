#pragma once

// The editor's artwork, as functions of plain geometry and state. Widgets call these from paint(), on the
// message thread. Angles follow juce::Slider's rotary ones, with zero straight up.

#include <juce_graphics/juce_graphics.h>

namespace vell::gui
{

/** How far a knob's long ticks reach, as a multiple of its radius. */
constexpr float knobScaleReach = 1.511f;

void drawKnob (juce::Graphics& g,
               float centreX,
               float centreY,
               float radius,
               float proportion,
               float startAngle,
               float endAngle,
               juce::Colour accent,
               bool highlighted);

/** When lit, its halo reaches well beyond the radius. */
void drawLed (juce::Graphics& g, float centreX, float centreY, float radius, bool lit);

void drawHeaderButton (juce::Graphics& g,
                       const juce::Rectangle<float>& bounds,
                       const juce::String& text,
                       const juce::Font& font,
                       juce::Colour accent,
                       bool on,
                       bool highlighted);

constexpr float faceCornerSize = 1.5f;

// The layers that a readout and a button share: a plate, a well sunk into it, and a face in the well.
void drawPlate (juce::Graphics& g, juce::Rectangle<float> plate);
void drawPlateWell (juce::Graphics& g, juce::Rectangle<float> face);
void drawDarkFace (juce::Graphics& g, juce::Rectangle<float> face, juce::Colour colour, juce::Colour glow);

/** The bare metal of the whole editor. It takes thousands of fills, so cache the result. */
void drawPanel (juce::Graphics& g);

void drawEmbossedText (juce::Graphics& g,
                       const juce::String& text,
                       const juce::Font& font,
                       juce::Rectangle<float> area,
                       juce::Justification justification,
                       juce::Colour colour);

//==============================================================================
struct ColourStop
{
    double position;
    juce::Colour colour;
};

/** Never empty. The first and last colours go at the ends, whatever their positions say. */
using ColourStops = std::initializer_list<ColourStop>;

inline juce::ColourGradient linearGradient (juce::Point<float> start, juce::Point<float> end, ColourStops stops)
{
    juce::ColourGradient gradient (stops.begin()->colour, start, std::prev (stops.end())->colour, end, false);

    for (const auto& stop : stops)
        if (stop.position > 0.0 && stop.position < 1.0)
            gradient.addColour (stop.position, stop.colour);

    return gradient;
}

inline juce::ColourGradient radialGradient (juce::Point<float> centre, float radius, ColourStops stops)
{
    auto gradient = linearGradient (centre, centre.translated (radius, 0.0f), stops);
    gradient.isRadial = true;
    return gradient;
}

inline juce::Point<float> pointOnCircle (juce::Point<float> centre, float angle, float radius)
{
    return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
}

inline juce::Rectangle<float> circleBounds (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

inline juce::Path circlePath (float centreX, float centreY, float radius)
{
    juce::Path path;
    path.addEllipse (circleBounds ({ centreX, centreY }, radius));
    return path;
}

inline juce::Colour makeColour (juce::uint8 red, juce::uint8 green, juce::uint8 blue, float alpha)
{
    return { red, green, blue, alpha };
}

/** Spares the cast that tells juce::Colour an alpha is a byte and not a fraction. */
inline juce::Colour atAlpha (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}

} // namespace vell::gui
