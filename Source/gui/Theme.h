#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vell::gui
{

inline const juce::Colour accentColour { 0xffc4c02b };
inline const juce::Colour textColour { 0xffdfe9e5 };
inline const juce::Colour lcdTextColour { 0xfff0ec7f };
inline const juce::Colour editorFillColour { 0xff00293f };

// The dark plate behind a readout or a button, and the well sunk into it.
inline const juce::Colour plateTopColour { 0xff1e1c1a };
inline const juce::Colour plateBottomColour { 0xff141210 };
inline const juce::Colour plateWellColour { 0xcc000000 };

inline const juce::Rectangle<int> panelBounds { 0, 0, 430, 300 };
inline const juce::Rectangle<int> logoBounds { 30, 11, 71, 34 };

} // namespace vell::gui
