#include "Fonts.h"

#include <BinaryData.h>

namespace vell::gui
{

namespace
{

juce::Typeface::Ptr load (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}

} // namespace

juce::Font makeFont (juce::Typeface::Ptr typeface, float height, float extraKerning)
{
    juce::Font font (typeface);
    font.setHeight (height);
    font.setExtraKerningFactor (extraKerning);
    return font;
}

Fonts::Fonts()
    : labelTypeface (load (BinaryData::BarlowCondensedRegular_ttf, BinaryData::BarlowCondensedRegular_ttfSize)),
      titleTypeface (load (BinaryData::BarlowCondensedLight_ttf, BinaryData::BarlowCondensedLight_ttfSize)),
      buttonTypeface (load (BinaryData::BarlowMedium_ttf, BinaryData::BarlowMedium_ttfSize))
{
}

} // namespace vell::gui
