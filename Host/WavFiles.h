#pragma once

// JUCE's WAV classes carry on after a short read or write. These throw a Failure instead.

#include <juce_audio_formats/juce_audio_formats.h>

namespace vell::host
{

/** A WAV file, read block by block. */
class WavInput
{
public:
    explicit WavInput (const juce::File& fileToRead);

    int getNumChannels() const { return (int) reader->numChannels; }
    double getSampleRate() const { return reader->sampleRate; }
    juce::int64 getLength() const { return reader->lengthInSamples; }

    /** Fills the whole buffer from this position on. */
    void read (juce::AudioBuffer<float>& buffer, juce::int64 position);

private:
    juce::File file;
    bool ranShort = false;
    std::unique_ptr<juce::AudioFormatReader> reader;

    JUCE_DECLARE_NON_COPYABLE (WavInput)
};

/** A 32-bit float WAV file. It is written beside its target, which stays as it is until commit(). */
class WavOutput
{
public:
    WavOutput (const juce::File& target, int numChannels, double sampleRate);

    void write (const juce::AudioBuffer<float>& buffer);
    void commit();

private:
    [[noreturn]] void fail() const;

    juce::TemporaryFile temporary;
    bool ranShort = false;
    std::unique_ptr<juce::AudioFormatWriter> writer;

    JUCE_DECLARE_NON_COPYABLE (WavOutput)
};

} // namespace vell::host
