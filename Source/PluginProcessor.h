#pragma once

#include "TAVO/TAVO.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in: runs the six banks, blends them with the input by Grease and scales the result by Output.

    processBlock() belongs to the audio thread and takes no lock. The host may save and restore the state
    on any other thread, even while the message thread is using the A/B slots.
*/
class VellAudioProcessor : public juce::AudioProcessor, public juce::AudioProcessorValueTreeState::Listener
{
public:
    VellAudioProcessor();
    ~VellAudioProcessor() override;

    //==============================================================================
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;

    //==============================================================================
    const juce::String getName() const override { return JucePlugin_Name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Nothing to do here: processBlock() reads the parameters' current values itself. */
    void parameterChanged (const juce::String&, float) override {}

    //==============================================================================
    void getStateInformation (juce::MemoryBlock& destData) override;

    /** Restores everything or, if the block is unreadable, nothing. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Selects slot B (1) or A (anything else). The slot being left keeps the current settings, and a slot
        that has never been visited starts as a copy of them. Message thread only.
    */
    void setABSlot (int slot);

    /** Returns 0 for slot A and 1 for slot B. */
    int getABSlot() const;

    //==============================================================================
    /** Raised by the audio thread when the output nears full scale. Whoever shows it lowers it. */
    std::atomic<bool> clipFlag { false };

    juce::AudioProcessorValueTreeState apvts;

private:
    void applyStageDrives();
    void blendWithDry (juce::AudioBuffer<float>& buffer, int numChannels);
    void repairParameterValues (juce::ValueTree& restoredState) const;
    void storeABSlot (int slot);

    juce::AudioBuffer<float> dryBuffer;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> dryWetSmoother;

    vell::ModelPeakBank modelBank1, modelBank2;
    vell::DepthPeakBank depthBank1, depthBank2;
    vell::FixedPeakBank fixedBank1, fixedBank2;

    std::atomic<float>* dryWetValue = nullptr;
    std::atomic<float>* masterGainValue = nullptr;

    // Guards apvts.state. The tree's own lock is private to it, so it cannot cover the A/B properties.
    juce::CriticalSection stateLock;

    juce::UndoManager undoManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VellAudioProcessor)
};
