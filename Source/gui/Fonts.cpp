/*
 * Loads the embedded typefaces once, in the constructor of Fonts, and makes fonts of a given size
 * and spacing from them on request. The preprocessor branches hide the differences between JUCE
 * versions, so callers get text sized and measured through one interface.
 */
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
#if JUCE_MAJOR_VERSION >= 8
    // The editor's text sizes were chosen by JUCE 7's idea of a font's height.
    juce::Font font (juce::FontOptions (typeface).withMetricsKind (juce::TypefaceMetricsKind::legacy));
#else
    juce::Font font (typeface);
#endif

    font.setHeight (height);
    // The factor is a fraction of the height: 0.24 at a height of 34 adds about 8.2 pixels to each
    // letter's advance.
    font.setExtraKerningFactor (extraKerning);
    return font;
}

float getTextWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_VERSION >= 0x080002
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

Fonts::Fonts()
    : labelTypeface (load (BinaryData::BarlowCondensedRegular_ttf, BinaryData::BarlowCondensedRegular_ttfSize)),
      titleTypeface (load (BinaryData::BarlowCondensedLight_ttf, BinaryData::BarlowCondensedLight_ttfSize)),
      buttonTypeface (load (BinaryData::BarlowMedium_ttf, BinaryData::BarlowMedium_ttfSize))
{
}

} // namespace vell::gui
