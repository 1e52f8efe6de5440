/*
 * Draws the plate, the well and the dark face as separate rounded fills. They are meant to be
 * called in that order, since each covers the middle of the one before.
 */
#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

void drawPlate (juce::Graphics& g, juce::Rectangle<float> plate)
{
    g.setGradientFill (linearGradient ({ plate.getCentreX(), plate.getY() },
                                       { plate.getCentreX(), plate.getBottom() },
                                       { { 0.0, plateTopColour }, { 1.0, plateBottomColour } }));
    g.fillRoundedRectangle (plate, 2.0f);
}

void drawPlateWell (juce::Graphics& g, juce::Rectangle<float> face)
{
    // The well is a pixel larger than the face on each side, so a thin rim of it remains visible
    // around the face.
    g.setColour (plateWellColour);
    g.fillRoundedRectangle (face.expanded (1.0f), 2.5f);
}

void drawDarkFace (juce::Graphics& g, juce::Rectangle<float> face, juce::Colour colour, juce::Colour glow)
{
    g.setColour (colour);
    g.fillRoundedRectangle (face, faceCornerSize);

    // The glow's radius is half the height, so on a 60 by 20 face it is a circle of 10 pixels in
    // the middle, and the base colour shows on either side.
    g.setGradientFill (radialGradient (face.getCentre(),
                                       face.getHeight() / 2.0f,
                                       { { 0.0, glow }, { 1.0, juce::Colours::transparentBlack } }));
    g.fillRoundedRectangle (face, faceCornerSize);
}

} // namespace vell::gui
