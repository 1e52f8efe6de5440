#pragma once

#include "Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vell::gui
{

/** The display under a knob. It shows the knob's value, and takes a typed one after a double-click.
    Message thread only.
*/
class Readout : public juce::Label
{
public:
    /** The kinds of readout. A percent readout expects a knob that runs from 0 to 1. */
    static constexpr int percent = 0, decibels = 1;

    /** The knob must outlive the readout. */
    Readout (juce::Slider* knob, int kind);

    /** Shows the knob's value, abandoning anything half typed. Call this whenever the knob changes. */
    void updateText();

    void paint (juce::Graphics& g) override;

private:
    void textWasEdited() override;
    void editorShown (juce::TextEditor* typingField) override;

    juce::Font getValueFont() const;
    void drawValue (juce::Graphics& g) const;

    juce::Slider* const knob;
    const int kind;
    juce::SharedResourcePointer<Fonts> fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Readout)
};

} // namespace vell::gui
