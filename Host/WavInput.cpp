#include "WavInput.h"

#include "Failure.h"

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace vell::host
{

namespace
{

/** libsndfile would try its other decoders too, and the one for MP3 prints complaints of its own. */
bool startsLikeWav (const std::string& name)
{
    std::string id (4, '\0');
    std::ifstream (name, std::ios::binary).read (id.data(), 4);

    return id == "RIFF" || id == "RF64";
}

/** Returns 0 for anything but integers and 32-bit floats. */
int getBytesPerSample (int format)
{
    switch (format & SF_FORMAT_SUBMASK)
    {
        case SF_FORMAT_PCM_U8:
            return 1;
        case SF_FORMAT_PCM_16:
            return 2;
        case SF_FORMAT_PCM_24:
            return 3;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
            return 4;
        default:
            return 0;
    }
}

/** A chunk as the file has it, before libsndfile's corrections. All zeros if the file has no such chunk. */
struct RawChunk
{
    RawChunk (SndfileHandle& file, const std::string& id)
    {
        SF_CHUNK_INFO info {};
        info.id_size = (unsigned) id.copy (info.id, sizeof (info.id));

        if (auto* chunk = sf_get_chunk_iterator (file.rawHandle(), &info))
        {
            sf_get_chunk_size (chunk, &info);
            size = info.datalen;

            info.data = start;
            info.datalen = sizeof (start);
            sf_get_chunk_data (chunk, &info);
        }
    }

    juce::uint32 size = 0;
    char start[16] {};
};

/** libsndfile goes by the bit depth or by a guess if the frame size disagrees, and may then read noise. */
bool hasPackedSamples (SndfileHandle& file, int bytesPerSample)
{
    const RawChunk format (file, "fmt ");
    const int bytesPerFrame = juce::ByteOrder::littleEndianShort (format.start + 12);
    const int bitsPerSample = juce::ByteOrder::littleEndianShort (format.start + 14);

    return bytesPerFrame == bytesPerSample * file.channels() && (bitsPerSample + 7) / 8 == bytesPerSample;
}

juce::uint64 getClaimedBytesOfAudio (SndfileHandle& file)
{
    if (const RawChunk longSizes (file, "ds64"); longSizes.size > 0)
        return juce::ByteOrder::littleEndianInt64 (longSizes.start + 8);

    return RawChunk (file, "data").size;
}

/** A recorder that crashes leaves a header that claims too little. In a sound file, all that follows the audio
    is padding, or a chunk or tag that begins with its name.
*/
bool seemsToHaveAudioAt (const std::string& name, juce::int64 offset)
{
    std::ifstream rest (name, std::ios::binary);
    rest.seekg (offset);

    while (rest.peek() == 0)
        rest.ignore();

    char id[3];
    const auto fitsName = [] (unsigned char c) { return std::isalnum (c) || c == ' ' || c == '_'; };

    return rest.read (id, sizeof (id)) && ! std::all_of (std::begin (id), std::end (id), fitsName);
}

} // namespace

WavInput::WavInput (const std::filesystem::path& fileToRead)
    : name (fileToRead.string())
{
    // A pipe could keep us waiting for ever, and its length cannot be checked.
    if (! std::filesystem::is_regular_file (fileToRead) || ::access (name.c_str(), R_OK) != 0)
        throw Failure ("cannot open " + name);

    const auto descriptor = startsLikeWav (name) ? ::open (name.c_str(), O_RDONLY) : -1;
    file = SndfileHandle (descriptor, true);

    const auto bytesPerSample = file.rawHandle() != nullptr ? getBytesPerSample (file.format()) : 0;
    const auto bytesPerFrame = bytesPerSample * getNumChannels();

    if (bytesPerSample == 0)
        throw Failure (name + " is damaged, or is not a WAV file of 8, 16, 24 or 32 bits");

    if (! hasPackedSamples (file, bytesPerSample))
        throw Failure (name + " has a frame size that does not match its bit depth");

    // libsndfile shortens a file that is cut off, and says nothing.
    if (getClaimedBytesOfAudio (file) / (juce::uint64) bytesPerFrame > (juce::uint64) getLength())
        failAsCutOff();

    if (getLength() <= 0)
        throw Failure (name + " has no audio");

    // libsndfile has left the descriptor at the first sample. Chunks are padded to an even size.
    const auto numBytes = getLength() * bytesPerFrame;

    if (seemsToHaveAudioAt (name, ::lseek (descriptor, 0, SEEK_CUR) + numBytes + numBytes % 2))
        throw Failure (name + " goes on after the end of the audio that its header claims");
}

void WavInput::read (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    interleaved.resize ((size_t) (numSamples * getNumChannels()));

    if (file.readf (interleaved.data(), numSamples) != numSamples)
        failAsCutOff();

    auto next = interleaved.cbegin();

    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < getNumChannels(); ++channel)
            buffer.setSample (channel, i, *next++);
}

void WavInput::failAsCutOff() const
{
    throw Failure ("cannot read " + name + " to its end");
}

} // namespace vell::host
