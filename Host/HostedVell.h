#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vell::host
{

/** The built Vell.vst3, loaded as a workstation would load it. Message thread only. */
class HostedVell
{
public:
    static constexpr int blockSize = 512;

    /** Loads the bundle and prepares it to play, or throws a Failure. */
    HostedVell (int numChannels, double sampleRate);

    /** Sets both controls and starts afresh, so that the next sample has them in full, with no ramp. */
    void restartWith (float greasePercent, float outputDb);

    /** Processes up to blockSize samples in place. */
    void process (juce::AudioBuffer<float>& buffer);

    juce::AudioPluginInstance& getInstance() { return *instance; }
    juce::AudioProcessorParameter& getGrease() { return *instance->getParameters()[0]; }
    juce::AudioProcessorParameter& getOutput() { return *instance->getParameters()[1]; }

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer midi;
};

} // namespace vell::host
