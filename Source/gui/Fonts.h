#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vell::gui
{

juce::Font makeFont (juce::Typeface::Ptr typeface, float height, float extraKerning);

/** The width in pixels of one line of text, in any version of JUCE. */
float getTextWidth (const juce::Font& font, const juce::String& text);

/** The embedded typefaces, for painting on the message thread.

    Hold this through a juce::SharedResourcePointer. All open editors then share one copy, and it is gone
    before the host can unload the plug-in.
*/
struct Fonts
{
    Fonts();

    juce::Font labelFont (float height, float kerning) const { return makeFont (labelTypeface, height, kerning); }
    juce::Font titleFont (float height, float kerning) const { return makeFont (titleTypeface, height, kerning); }
    juce::Font buttonFont (float height, float kerning) const { return makeFont (buttonTypeface, height, kerning); }

    const juce::Typeface::Ptr labelTypeface, titleTypeface, buttonTypeface;
};

} // namespace vell::gui
