/*
 * Paints the static backdrop in layers: the panel first, then the logo, then the lettering, so
 * that order has to stay. The constructor loads the logo and asks for a cached image, and paint()
 * fills that cache whenever it has been invalidated.
 */
#include "Background.h"

#include "Drawing.h"
#include "Theme.h"

#include <BinaryData.h>

namespace vell::gui
{

Background::Background()
{
    // An opaque component promises to cover all its pixels, because JUCE draws nothing behind it.
    // drawPanel() keeps that promise.
    setOpaque (true);
    setInterceptsMouseClicks (false, false);

    // Otherwise every movement of a knob would redraw the texture behind it.
    setBufferedToImage (true);

    logo = juce::ImageCache::getFromMemory (BinaryData::TAVOLogoWhite_png, BinaryData::TAVOLogoWhite_pngSize);
}

void Background::paint (juce::Graphics& g)
{
    drawPanel (g);
    drawLogo (g);
    drawLettering (g);
}

void Background::drawLogo (juce::Graphics& g) const
{
    if (logo.isNull())
        return;

    auto area = logoBounds.toFloat();
    // The width comes from the image's proportions and replaces the one in logoBounds: a 200 by 50
    // image at a height of 30 becomes 120 wide.
    area.setWidth (area.getHeight() * (float) logo.getWidth() / (float) logo.getHeight());

    g.setColour (juce::Colour (0x80000000));
    g.drawImage (logo, area.translated (0.0f, -1.0f), juce::RectanglePlacement::stretchToFit, true);

    // drawImage() uses the current colour's alpha, so the shadow's half opacity would otherwise
    // carry over to the logo.
    g.setOpacity (1.0f);
    g.drawImage (logo, area, juce::RectanglePlacement::stretchToFit);
}

void Background::drawLettering (juce::Graphics& g) const
{
    const auto title = accentColour.withMultipliedSaturation (0.75f).withMultipliedBrightness (0.85f);
    const auto label = atAlpha (textColour, 209);
    const auto faint = atAlpha (textColour, 178);
    const auto centred = juce::Justification::centred;
    const auto right = juce::Justification::centredRight;

    drawEmbossedText (g, "VELL", fonts->titleFont (34.0f, 0.24f), { 208.0f, 12.0f, 192.0f, 36.0f }, right, title);
    drawEmbossedText (g, "GREASE", fonts->labelFont (18.0f, 0.24f), { 20.0f, 62.0f, 200.0f, 18.0f }, centred, label);
    drawEmbossedText (g, "OUTPUT", fonts->labelFont (15.0f, 0.24f), { 259.0f, 92.0f, 120.0f, 15.0f }, centred, label);
    drawEmbossedText (g, "CLIP", fonts->labelFont (13.0f, 0.22f), { 327.0f, 67.0f, 56.0f, 13.0f }, right, faint);
}

} // namespace vell::gui
