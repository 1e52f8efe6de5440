/*
 * Builds the plug-in's window from widgets laid over a painted background, all inside one content
 * component. Attachments tie the two knobs to their parameters, and the knobs' callbacks refresh
 * the readouts. The A/B buttons hold no state of their own: the processor owns the slot, and
 * updateABButtons() copies it to them after a click and on every timer tick.
 */
#include "PluginEditor.h"

#include "gui/Theme.h"
#include "Parameters.h"

namespace
{

// A slot changed by the host can take about this long to show on the buttons.
constexpr int slotPollIntervalMs = 100;

void openMakerWebPage()
{
    juce::URL (JucePlugin_ManufacturerWebsite).launchInDefaultBrowser();
}

} // namespace

VellAudioProcessorEditor::VellAudioProcessorEditor (VellAudioProcessor& processorToEdit,
                                                    juce::AudioProcessorValueTreeState& parameters)
    : AudioProcessorEditor (processorToEdit),
      audioProcessor (processorToEdit),
      apvts (parameters)
{
    using vell::gui::panelBounds;

    setLookAndFeel (&lookAndFeel);
    // Promises JUCE that paint() covers every pixel, which its fillAll() does.
    setOpaque (true);

    // Our tips have rounded corners, so the panel has to be painted behind them.
    tooltipWindow.setOpaque (false);

    addAndMakeVisible (contentComponent);
    contentComponent.setBounds (panelBounds);

    // Comes first because later siblings lie in front of earlier ones. The bounds are relative to
    // contentComponent here but to the editor above, which agree only while panelBounds starts at
    // 0, 0.
    place (background, panelBounds);
    addKnobs();
    addReadouts();
    place (clipLed, { 377, 59, 30, 30 });
    addABButtons();
    addHotSpots();

    setSize (panelBounds.getWidth(), panelBounds.getHeight());

    // The host can change the slot by restoring a state, on any thread and without telling us.
    startTimer (slotPollIntervalMs);
}

VellAudioProcessorEditor::~VellAudioProcessorEditor()
{
    stopTimer();
    // The attachments listen to the knobs and the parameters, so they have to go while both still
    // exist.
    greaseAttachment.reset();
    outputAttachment.reset();
    // JUCE requires that nothing still uses a look-and-feel when it is destroyed, and the base
    // class is destroyed after this class's members.
    setLookAndFeel (nullptr);
}

void VellAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (vell::gui::editorFillColour);
}

void VellAudioProcessorEditor::timerCallback()
{
    updateABButtons();
}

//==============================================================================
void VellAudioProcessorEditor::place (juce::Component& widget, juce::Rectangle<int> bounds)
{
    contentComponent.addAndMakeVisible (widget);
    widget.setBounds (bounds);
}

void VellAudioProcessorEditor::addKnobs()
{
    contentComponent.addAndMakeVisible (greaseKnob);
    contentComponent.addAndMakeVisible (outputKnob);

    greaseAttachment = std::make_unique<SliderAttachment> (apvts, vell::dryWetID, greaseKnob);
    outputAttachment = std::make_unique<SliderAttachment> (apvts, vell::masterGainID, outputKnob);

    // Return values are in the parameter's own units, so 0.0 means no Grease here and 0 dB, the
    // top of the range, for Output.
    greaseKnob.setDoubleClickReturnValue (true, 0.0);
    outputKnob.setDoubleClickReturnValue (true, 0.0);

    greaseKnob.setTooltip ("Grease: how much of the Vell curve is applied.\n"
                           "Drag or scroll to adjust, hold Shift for fine control, double-click to reset.");
    outputKnob.setTooltip ("Output level in dB.\n"
                           "Drag or scroll to adjust, hold Shift for fine control, double-click for 0 dB.");
}

void VellAudioProcessorEditor::addReadouts()
{
    place (greaseReadout, { 87, 249, 66, 25 });
    place (outputReadout, { 286, 249, 66, 25 });

    greaseKnob.onValueChange = [this] { greaseReadout.updateText(); };
    outputKnob.onValueChange = [this] { outputReadout.updateText(); };

    // The attachments set the knobs' first values before these callbacks existed, so the readouts
    // need one update by hand.
    greaseReadout.updateText();
    outputReadout.updateText();
}

void VellAudioProcessorEditor::addABButtons()
{
    for (auto* button : { &buttonA, &buttonB })
    {
        contentComponent.addAndMakeVisible (button);
        // A click must not flip the button by itself, or clicking the lit one would turn it off.
        button->setClickingTogglesState (false);
    }

    buttonA.setBounds (177, 16, 36, 24);
    buttonB.setBounds (217, 16, 36, 24);

    for (auto* button : { &buttonA, &buttonB })
        button->setTooltip ("Setting " + button->getButtonText() + ". Switch between A and B to compare two settings.");

    buttonA.onClick = [this] { selectSlot (0); };
    buttonB.onClick = [this] { selectSlot (1); };

    updateABButtons();
}

void VellAudioProcessorEditor::addHotSpots()
{
    place (logoHotSpot, vell::gui::logoBounds);
    logoHotSpot.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    logoHotSpot.setTooltip (VELL_MAKER_DOMAIN);
    logoHotSpot.onClick = [] { openMakerWebPage(); };

    place (versionHotSpot, { 300, 12, 100, 36 });
    versionHotSpot.setTooltip (JucePlugin_Manufacturer " " JucePlugin_Name " v" JucePlugin_VersionString);
}

void VellAudioProcessorEditor::selectSlot (int slot)
{
    audioProcessor.setABSlot (slot);
    // Shows the new slot at once instead of at the next tick.
    updateABButtons();
}

void VellAudioProcessorEditor::updateABButtons()
{
    const auto slot = audioProcessor.getABSlot();

    // A notification would count as a click and run onClick, so that merely showing the slot would
    // select one again.
    buttonA.setToggleState (slot == 0, juce::dontSendNotification);
    buttonB.setToggleState (slot == 1, juce::dontSendNotification);
}
