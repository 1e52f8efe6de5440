/*
 * Loads the VST3 bundle named at build time, gives it the same channel layout in and out, and runs
 * audio through it in place. The constructor either leaves a prepared instance or throws, so the
 * other methods use it without a check. restartWith() sends a block through process() before it
 * prepares the plug-in again.
 */
#include "HostedVell.h"

#include "Failure.h"

namespace vell::host
{

HostedVell::HostedVell (int numChannels, double sampleRate)
{
    const juce::String bundle (juce::CharPointer_UTF8 (VELL_BUNDLE_PATH));

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle);

    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions.getFirst(), sampleRate, blockSize);

    if (instance == nullptr)
        throw Failure ("cannot load " + bundle.toStdString());

    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure ("Vell takes mono or stereo, not " + std::to_string (numChannels) + " channels");

    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedVell::restartWith (float greasePercent, float outputDb)
{
    // getValueForText() gives the normalised value that setValue() expects: 50 percent and -12 dB
    // both come out as 0.5.
    getGrease().setValue (getGrease().getValueForText (juce::String (greasePercent)));
    getOutput().setValue (getOutput().getValueForText (juce::String (outputDb)));

    // In VST3, new values travel to the processor with a block of audio.
    juce::AudioBuffer<float> silence (instance->getTotalNumInputChannels(), 1);
    silence.clear();
    process (silence);

    instance->releaseResources();
    instance->prepareToPlay (instance->getSampleRate(), blockSize);
}

void HostedVell::process (juce::AudioBuffer<float>& buffer)
{
    instance->processBlock (buffer, midi);
}

} // namespace vell::host
