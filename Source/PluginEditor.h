/*
 * Declares the window, in which two knobs are bound to the processor's parameters through
 * attachments, next to readouts built on those knobs, a clip light, two slot buttons and a tooltip
 * window. The members are built from top to bottom and destroyed from bottom to top, and several
 * are given the address of an earlier one, so their order matters.
 */
#pragma once

#include "gui/Background.h"
#include "gui/ClipLed.h"
#include "gui/HeaderButton.h"
#include "gui/HotSpot.h"
#include "gui/Knob.h"
#include "gui/LookAndFeel.h"
#include "gui/Readout.h"
#include "PluginProcessor.h"

/** The plug-in's window: a panel of fixed size, laid out once. Message thread only. */
class VellAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    VellAudioProcessorEditor (VellAudioProcessor& processorToEdit, juce::AudioProcessorValueTreeState& parameters);
    ~VellAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void timerCallback() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void place (juce::Component& widget, juce::Rectangle<int> bounds);
    void addKnobs();
    void addReadouts();
    void addABButtons();
    void addHotSpots();
    void selectSlot (int slot);
    void updateABButtons();

    VellAudioProcessor& audioProcessor;
    juce::AudioProcessorValueTreeState& apvts;

    vell::gui::LookAndFeel lookAndFeel;
    juce::Component contentComponent;
    vell::gui::Background background;

    vell::gui::Knob greaseKnob { 120.0f, 176.0f, 56.0f };
    vell::gui::Knob outputKnob { 319.0f, 176.0f, 40.0f };
    /* An attachment removes itself from its slider as it is destroyed, so both must stay below the
       knobs. */
    std::unique_ptr<SliderAttachment> greaseAttachment, outputAttachment;
    vell::gui::Readout greaseReadout { &greaseKnob, vell::gui::Readout::percent };
    vell::gui::Readout outputReadout { &outputKnob, vell::gui::Readout::decibels };

    /* The initialiser reaches through audioProcessor, so that reference has to be bound first. */
    vell::gui::ClipLed clipLed { &audioProcessor.clipFlag };
    vell::gui::HeaderButton buttonA { "A" }, buttonB { "B" };
    vell::gui::HotSpot logoHotSpot, versionHotSpot;
    juce::TooltipWindow tooltipWindow { this, 700 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellAudioProcessorEditor)
};
