/*
 * Wraps JUCE's WAV reader and writer around file streams that note any short transfer in a flag.
 * The flag belongs to WavInput or WavOutput, because the stream itself is handed over to the
 * reader or writer. Output goes to a hidden temporary file, and commit() finishes it, checks the
 * flag and only then renames it over the target.
 */
#include "WavFiles.h"

#include "Failure.h"

#include <filesystem>

namespace vell::host
{

namespace
{

struct WatchedInputStream : juce::FileInputStream
{
    WatchedInputStream (const juce::File& source, bool& flag)
        : FileInputStream (source),
          ranShort (flag)
    {
    }

    int read (void* destination, int numBytes) override
    {
        const auto numRead = FileInputStream::read (destination, numBytes);
        // Once set, the flag stays set through later reads that succeed, until the owner clears
        // it.
        ranShort = ranShort || numRead < numBytes;
        return numRead;
    }

    bool& ranShort;
};

/** Has no buffer, so that no failure is left for the destructor to swallow. */
struct WatchedOutputStream : juce::FileOutputStream
{
    WatchedOutputStream (const juce::File& destination, bool& flag)
        : FileOutputStream (destination, 0),
          ranShort (flag)
    {
    }

    bool write (const void* source, size_t numBytes) override
    {
        // The write stands first so that it is still attempted after an earlier failure. The
        // result stays false from the first failure on, even if a later write succeeds.
        ranShort = ! FileOutputStream::write (source, numBytes) || ranShort;
        return ! ranShort;
    }

    bool& ranShort;
};

} // namespace

//==============================================================================
WavInput::WavInput (const juce::File& fileToRead)
    : file (fileToRead)
{
    auto stream = std::make_unique<WatchedInputStream> (file, ranShort);

    if (! stream->openedOk())
        throw Failure ("cannot open " + file.getFullPathName());

    // The reader deletes the stream, and so does createReaderFor() if it fails, hence the
    // release() beforehand.
    reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || ! juce::WavAudioFormat().getPossibleBitDepths().contains ((int) reader->bitsPerSample))
        throw Failure (file.getFullPathName() + " is not a WAV file of 8, 16, 24 or 32 bits");

    // Looking for further chunks may have run into the end of the file, which is no fault.
    ranShort = false;
}

void WavInput::read (juce::AudioBuffer<float>& buffer, juce::int64 position)
{
    if (! reader->read (&buffer, 0, buffer.getNumSamples(), position, true, true) || ranShort)
        throw Failure ("cannot read " + file.getFullPathName() + " to its end");
}

//==============================================================================
WavOutput::WavOutput (const juce::File& target, int numChannels, double sampleRate)
    : temporary (target, juce::TemporaryFile::useHiddenFile)
{
    auto stream = std::make_unique<WatchedOutputStream> (temporary.getFile(), ranShort);

    // On POSIX, renaming needs write access to the folder, not to the target, so a protected
    // target has to be caught here.
    if (stream->openedOk() && target.hasWriteAccess())
        writer.reset (
            juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, (unsigned) numChannels, 32, {}, 0));

    if (writer == nullptr)
        fail();

    stream.release(); // The writer owns it now.
}

void WavOutput::write (const juce::AudioBuffer<float>& buffer)
{
    if (! writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()))
        fail();
}

void WavOutput::commit()
{
    // This may still write through the stream, so ranShort can only be judged afterwards.
    writer.reset(); // Completes the header.

    if (ranShort)
        fail();

    // If renaming fails, juce::File goes on to copy over the target, and could leave half of it.
    const auto toPath = [] (const juce::File& f)
    { return std::filesystem::u8path (f.getFullPathName().toStdString()); };
    std::error_code error;
    std::filesystem::rename (toPath (temporary.getFile()), toPath (temporary.getTargetFile()), error);

    if (error)
        fail();
}

// Even when the constructor calls this, the finished members are destroyed, and the TemporaryFile
// deletes what was written.
void WavOutput::fail() const
{
    throw Failure ("cannot write " + temporary.getTargetFile().getFullPathName());
}

} // namespace vell::host
