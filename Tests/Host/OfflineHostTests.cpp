// The offline host, run from a shell as a user runs it.

#include "Support/ReferenceCurve.h"
#include "Support/SampleChecks.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <map>

namespace vell::test
{
namespace
{

struct OfflineHost : testing::Test
{
    OfflineHost() { folder.createDirectory(); }
    ~OfflineHost() override { folder.deleteRecursively(); }

    struct Result
    {
        juce::String printed;
        juce::uint32 exitCode;
    };

    /** Runs a shell command in the test's folder, where "vell" is the host. */
    Result run (const juce::String& command) const
    {
        const auto script = "host=$1; vell() { \"$host\" \"$@\"; }; cd \"$2\" && " + command;

        juce::ChildProcess shell;
        EXPECT_TRUE (
            shell.start (juce::StringArray { "sh", "-c", script, "sh", VELL_HOST_PATH, folder.getFullPathName() }));

        const auto printed = shell.readAllProcessOutput();
        shell.waitForProcessToFinish (-1);
        return { printed, shell.getExitCode() };
    }

    void write (const char* name, const Buffer& signal, int bitDepth = 32) const
    {
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (new juce::FileOutputStream (folder.getChildFile (name)),
                                                    44100.0,
                                                    (unsigned) signal.getNumChannels(),
                                                    bitDepth,
                                                    {},
                                                    0));

        writer->writeFromAudioSampleBuffer (signal, 0, signal.getNumSamples());
    }

    Buffer readOutput() const
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (
            juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (folder.getChildFile ("out.wav")), true));

        if (reader == nullptr || ! reader->usesFloatingPointData || juce::roundToInt (reader->sampleRate) != 44100)
            return {};

        Buffer signal ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&signal, 0, signal.getNumSamples(), 0, true, true);
        return signal;
    }

    std::map<juce::String, std::string> getFolderContents() const
    {
        std::map<juce::String, std::string> contents;

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        {
            juce::MemoryBlock bytes;

            // Opening a named pipe would block.
            if (file.getSize() > 0)
                file.loadFileAsData (bytes);

            contents[file.getFileName()].assign (bytes.begin(), bytes.end());
        }

        return contents;
    }

    const juce::File folder = juce::File::createTempFile ("");
};

TEST_F (OfflineHost, AppliesTheFullCurveFromTheFirstSampleByDefault)
{
    const auto noise = makeNoise (2, 5000);
    write ("in.wav", noise);

    EXPECT_EQ (run ("vell in.wav out.wav").exitCode, 0u);
    EXPECT_TRUE (sameSamples (readOutput(), filtered (ReferenceCurve (44100.0), noise), 1.0e-4f));
}

TEST_F (OfflineHost, TakesBothSettingsAndPrintsThePeak)
{
    auto signal = makeNoise (1, 1001);
    signal.setSample (0, 1000, -0.5f);
    write ("in.wav", signal, 24);
    write ("out.wav", makeNoise (2, 9000));

    const auto result = run ("vell --grease 0 in.wav out.wav --output -6");
    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_EQ (result.printed, "Peak level: -12.02 dBFS\n");

    signal.applyGain (0.5011872f);
    EXPECT_TRUE (sameSamples (readOutput(), signal, 1.0e-6f));
}

TEST_F (OfflineHost, AFailureGetsOneLineAndLeavesEveryFileAsItWas)
{
    write ("in.wav", makeNoise (2, 20000));
    write ("three.wav", makeNoise (3, 100));
    run ("echo precious > out.wav; echo words > text.wav; head -c 100000 in.wav > cut.wav; ln in.wav link.wav; mkfifo "
         "pipe");

    const std::pair<const char*, const char*> cases[] {
        { "vell in.wav", "expected IN.wav OUT.wav" },
        { "vell in.wav out.wav --loud", "expected IN.wav OUT.wav" },
        { "vell missing.wav out.wav", "cannot open" },
        { "vell text.wav out.wav", "not a WAV file" },
        { "vell cut.wav out.wav", "to its end" },
        { "vell three.wav out.wav", "not 3 channels" },
        { "vell in.wav out.wav --grease 101", "from 0 to 100" },
        { "vell in.wav out.wav --grease nan", "from 0 to 100" },
        { "vell in.wav out.wav --output -6dB", "from -24 to 0" },
        { "vell in.wav out.wav --output", "from -24 to 0" },
        { "vell in.wav ./in.wav", "overwrite the input" },
        { "vell in.wav link.wav", "overwrite the input" },
        { "vell in.wav pipe", "cannot write" },
        { "vell in.wav missing/out.wav", "cannot write" },
        { "ulimit -f 100; vell in.wav out.wav", "cannot write" },
    };

    const auto before = getFolderContents();

    for (const auto& [command, message] : cases)
    {
        const auto result = run (command);

        EXPECT_EQ (result.exitCode, 1u) << command;
        EXPECT_TRUE (result.printed.contains (message)) << command << ": " << result.printed;
        EXPECT_EQ (result.printed.retainCharacters ("\n"), "\n") << command << ": " << result.printed;
        EXPECT_TRUE (getFolderContents() == before) << command;
    }
}

} // namespace
} // namespace vell::test
