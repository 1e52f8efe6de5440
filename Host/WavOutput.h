#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <sndfile.h>

#include <filesystem>

namespace vell::host
{

/** A 32-bit float WAV file. It is written beside its target, which stays as it is until commit().

    Any trouble is thrown as a Failure, and leaves nothing behind.
*/
class WavOutput
{
public:
    /** The length in samples decides between plain WAV and RF64, which can hold more than 4 GB. */
    WavOutput (const std::filesystem::path& fileToWrite, int numChannels, int sampleRate, juce::int64 length);
    ~WavOutput();

    void write (const juce::AudioBuffer<float>& buffer);
    void commit();

private:
    void discard();
    [[noreturn]] void fail();

    const std::filesystem::path target;
    std::filesystem::path partial;
    SNDFILE* file = nullptr;
    std::vector<float> interleaved;

    JUCE_DECLARE_NON_COPYABLE (WavOutput)
};

} // namespace vell::host
