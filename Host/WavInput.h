#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <sndfile.hh>

#include <filesystem>

namespace vell::host
{

/** A WAV file, read block by block. Throws a Failure unless it can give all of the file's audio. */
class WavInput
{
public:
    explicit WavInput (const std::filesystem::path& fileToRead);

    int getNumChannels() const { return file.channels(); }
    int getSampleRate() const { return file.samplerate(); }
    juce::int64 getLength() const { return file.frames(); }

    /** Fills the whole buffer with the next samples. */
    void read (juce::AudioBuffer<float>& buffer);

private:
    [[noreturn]] void failAsCutOff() const;

    const std::string name;
    SndfileHandle file;
    std::vector<float> interleaved;

    JUCE_DECLARE_NON_COPYABLE (WavInput)
};

} // namespace vell::host
