#include "WavOutput.h"

#include "Failure.h"

#include <fcntl.h>
#include <unistd.h>

namespace vell::host
{

namespace
{

// Leaves room for the header in a 32-bit file length.
constexpr juce::int64 maxPlainWavBytes = 0xffff0000;

} // namespace

WavOutput::WavOutput (const std::filesystem::path& fileToWrite, int numChannels, int sampleRate, juce::int64 length)
    : target (fileToWrite)
{
    // Renaming would replace a write-protected file without complaint.
    if (std::filesystem::exists (target) && ::access (target.c_str(), W_OK) != 0)
        fail();

    const auto hidden = target.parent_path() / (".vell-" + juce::Uuid().toString().toStdString());
    const auto descriptor = ::open (hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);

    if (descriptor < 0)
        fail();

    partial = hidden;

    const auto isPlain = length * numChannels * (int) sizeof (float) <= maxPlainWavBytes;

    SF_INFO info {};
    info.channels = numChannels;
    info.samplerate = sampleRate;
    info.format = (isPlain ? SF_FORMAT_WAV : SF_FORMAT_RF64) | SF_FORMAT_FLOAT;

    file = sf_open_fd (descriptor, SFM_WRITE, &info, SF_TRUE);

    if (file == nullptr)
        fail();

    // A plain WAV would get a chunk with the time of day in it, and no two renders would be the same file.
    if (isPlain)
        sf_command (file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
}

WavOutput::~WavOutput()
{
    discard();
}

void WavOutput::write (const juce::AudioBuffer<float>& buffer)
{
    interleaved.clear();

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            interleaved.push_back (buffer.getSample (channel, i));

    if (sf_writef_float (file, interleaved.data(), buffer.getNumSamples()) != buffer.getNumSamples())
        fail();
}

void WavOutput::commit()
{
    // Closing completes the header too, but would not tell us if that failed.
    sf_command (file, SFC_UPDATE_HEADER_NOW, nullptr, 0);

    if (sf_error (file) != SF_ERR_NO_ERROR || sf_close (std::exchange (file, nullptr)) != SF_ERR_NO_ERROR
        || std::rename (partial.c_str(), target.c_str()) != 0)
        fail();

    partial.clear();
}

void WavOutput::discard()
{
    if (file != nullptr)
        sf_close (std::exchange (file, nullptr));

    if (! partial.empty())
        std::remove (std::exchange (partial, {}).c_str());
}

void WavOutput::fail()
{
    discard(); // No destructor runs when a constructor throws.
    throw Failure ("cannot write " + target.string());
}

} // namespace vell::host
