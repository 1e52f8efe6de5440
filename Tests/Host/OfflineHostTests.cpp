// The offline host, run from a shell as a user runs it.

#include "Support/ReferenceCurve.h"
#include "Support/SampleChecks.h"
#include "Support/WavBytes.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <csignal>
#include <map>

namespace vell::test
{
namespace
{

// "interrupt SIGNAL" starts a long render, and sends the signal once the hidden partial file is there. A shell
// starts its background jobs with Ctrl-C ignored, which env undoes.
constexpr auto shellFunctions = R"(
    host=$1
    vell() { "$host" "$@"; }
    interrupt() {
        env --default-signal "$host" long.wav out.wav &
        until ls -A | grep -q '^[.]' || ! kill -0 $!; do sleep 0.01; done
        kill -s "$1" $!
        wait $! 2>/dev/null
    }
)";

// GoogleTest builds a new fixture for each test, so each has a folder of its own that is deleted
// with everything the shell commands left there. A test can therefore use fixed names such as
// in.wav and out.wav.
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
        // The host's path and the folder are passed as $1 and $2, not pasted into the script, so
        // spaces or quotes in them need no escaping. The "sh" before them in the argument list
        // only fills $0.
        const auto script = shellFunctions + ("cd \"$2\" && " + command);

        juce::ChildProcess shell;
        EXPECT_TRUE (
            shell.start (juce::StringArray { "sh", "-c", script, "sh", VELL_HOST_PATH, folder.getFullPathName() }));

        // Reading goes on until the shell's output closes, and only then does it wait. The other
        // way round, a command that filled the pipe would block forever. The exit code is fetched
        // last because it is only there once the shell has ended.
        const auto printed = shell.readAllProcessOutput();
        shell.waitForProcessToFinish (-1);
        return { printed, shell.getExitCode() };
    }

    void write (const char* name, const std::string& bytes) const
    {
        EXPECT_TRUE (folder.getChildFile (name).replaceWithData (bytes.data(), bytes.size()));
    }

    // Returns an empty buffer unless out.wav can be read, holds floating-point samples and has a
    // rate of 44100 Hz, so the format is checked along with the audio. The reader owns the stream,
    // and the final true has the stream deleted if no reader can be made.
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

    // Maps each file's name to its bytes. Hidden files are listed too, so a partial file left
    // behind shows up as an extra entry. A named pipe or an empty file gets an entry with no
    // bytes, so its disappearance would still be noticed.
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

    // This only picks an unused name in the system's temporary directory. It is initialised before
    // the constructor's body runs, which then creates the directory.
    const juce::File folder = juce::File::createTempFile ("");
};

TEST_F (OfflineHost, AppliesTheFullCurveFromTheFirstSampleByDefault)
{
    const auto noise = makeNoise (2, 5000);
    write ("in.wav", wav::file (noise));

    EXPECT_EQ (run ("vell in.wav out.wav").exitCode, 0u);
    // No --grease is given, so the full curve has to be the default. The comparison starts at
    // sample 0, so a fade-in or a delay would fail it.
    EXPECT_TRUE (sameSamples (readOutput(), filtered (ReferenceCurve (44100.0), noise), 1.0e-4f));
}

TEST_F (OfflineHost, TakesBothSettingsAndPrintsThePeak)
{
    auto signal = makeNoise (1, 1001);
    // The peak is negative and sits in the last of 1001 samples, so a host that ignored signs or
    // dropped the end would print another level. At -6 dB, 0.5 becomes 0.5 * 0.5011872 = 0.2506,
    // which is -12.02 dBFS.
    signal.setSample (0, 1000, -0.5f);
    write ("in.wav", wav::file (signal, 24));
    // An older output with more channels and more samples is already there. Anything left of it
    // after the run would spoil the comparison.
    write ("out.wav", wav::file (makeNoise (2, 9000)));

    // One option stands before the file names and one after them, so both positions have to work.
    const auto result = run ("vell --grease 0 in.wav out.wav --output -6");
    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_EQ (result.printed, "Peak level: -12.02 dBFS\n");

    signal.applyGain (0.5011872f);
    EXPECT_TRUE (sameSamples (readOutput(), signal, 1.0e-6f));
}

TEST_F (OfflineHost, AFileWhoseAudioIsWholeGivesAllOfIt)
{
    const auto noise = makeNoise (2, 1300);
    // The arguments are channels, bits per sample and bytes per frame: 2 channels of 16 bits make
    // 4 bytes.
    const auto format = wav::format (2, 16, 4);
    const auto audio = wav::samples (noise, 16);
    const auto chunks = format + wav::chunk ("data", audio);
    const auto label = wav::chunk ("labl", wav::littleEndian (1, 4) + "Where the chorus starts.");
    // Cutting 20 bytes off this takes most of the second label's 24 characters. The RIFF, LIST and
    // label lengths then point past the end of the file, while the audio before them is complete.
    const auto marked = wav::riff (chunks + wav::chunk ("LIST", "adtl" + label + label));

    const std::pair<const char*, std::string> cases[] {
        { "nothing wrong", wav::riff (chunks) },
        { "RF64", wav::rf64 (format, audio) },
        { "padding at the end", wav::riff (chunks) + std::string (500, '\0') },
        { "a tag at the end", wav::riff (chunks) + "ID3\x04" + std::string (6, '\0') },
        { "markers that are cut off", marked.substr (0, marked.size() - 20) },
        { "a description of 2 GB", wav::riff (chunks + wav::header ("bext", 0x7fffffff) + std::string (602, ' ')) },
        { "a RIFF length that ends before the audio", wav::header ("RIFF", 28) + "WAVE" + chunks },
    };

    for (const auto& [what, bytes] : cases)
    {
        write ("in.wav", bytes);

        // The last case's output is removed first, so that it cannot pass for this one's.
        EXPECT_EQ (run ("rm -f out.wav; vell in.wav out.wav --grease 0").exitCode, 0u) << what;
        // The tolerance is half a 16-bit step, 1/32768 / 2, which is the most that rounding to 16
        // bits should cost.
        EXPECT_TRUE (sameSamples (readOutput(), noise, 1.0f / 65536.0f)) << what;
    }
}

TEST_F (OfflineHost, KeepsNamesThatAreNotUtf8)
{
    const auto noise = makeNoise (1, 100);
    write ("in.wav", wav::file (noise));

    // Byte 351 octal on its own is not valid UTF-8. The shell does all the renaming, so the name
    // never passes through this test's own strings, and out.wav is back under a plain name for
    // readOutput(). The && chain turns a failure at any step into a non-zero exit code.
    const auto result = run (R"sh(name=$(printf 'caf\351'); mv in.wav "$name" &&
                                  vell "$name" "$name.wav" --grease 0 && rm "$name" && mv "$name.wav" out.wav)sh");

    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_TRUE (sameSamples (readOutput(), noise));
}

TEST_F (OfflineHost, AFailureGetsOneLineAndLeavesEveryFileAsItWas)
{
    const auto noise = makeNoise (2, 20000);
    const auto format = wav::format (2, 16, 4);
    // This is 20000 frames of 4 bytes, 80000 in all. So cut64.wav, at 50000 bytes, ends inside its
    // audio, and unfinished.wav declares 4000 bytes and leaves 76000 after the RIFF chunk's end.
    const auto audio = wav::samples (noise, 16);

    write ("in.wav", wav::file (noise));
    write ("three.wav", wav::file (makeNoise (3, 100)));
    write ("stub.wav", wav::file (noise).substr (0, 40));
    write ("cut64.wav", wav::rf64 (format, audio).substr (0, 50000));
    write ("zero.wav", wav::riff (format + wav::header ("data", 0) + audio));
    write ("unfinished.wav", wav::riff (format + wav::chunk ("data", audio.substr (0, 4000))) + audio.substr (4000));
    write ("mp3.wav", "\xff\xfb\x90" + audio);
    write ("bext.wav", wav::riff (wav::header ("bext", 0x7fffffff) + format + wav::chunk ("data", audio)));
    // Three bytes for each of two channels make a frame of 6, but the header says 8.
    write ("padded.wav", wav::riff (wav::format (2, 24, 8) + wav::chunk ("data", audio)));
    // 16 MiB of 8-bit mono is about 16.8 million samples, to keep a render busy while the signal
    // is on its way.
    write ("long.wav", wav::riff (wav::format (1, 8, 1) + wav::chunk ("data", std::string (16 << 20, 'x'))));
    // link.wav is a hard link: another name for the same file, which comparing paths would not
    // reveal. The existing out.wav has to survive each failure below.
    run ("echo precious > out.wav; echo words > text.wav; head -c 100000 in.wav > cut.wav; ln in.wav link.wav; mkfifo "
         "pipe");

    const struct
    {
        const char* command;
        const char* message;
        // Cases that give no code expect 1. The interrupted ones expect 128 plus the signal's
        // number, such as 130 for SIGINT, which the shell function passes on through wait.
        juce::uint32 exitCode = 1;
    } cases[] {
        { "vell in.wav", "expected IN.wav OUT.wav" },
        { "vell in.wav out.wav --loud", "expected IN.wav OUT.wav" },
        { "vell missing.wav out.wav", "cannot open" },
        { "vell text.wav out.wav", "not a WAV file" },
        { "vell cut.wav out.wav", "to its end" },
        { "vell cut64.wav out.wav", "to its end" },
        { "vell stub.wav out.wav", "is damaged" },
        { "vell bext.wav out.wav", "is damaged" },
        { "vell zero.wav out.wav", "has no audio" },
        { "vell unfinished.wav out.wav", "goes on after the end" },
        { "vell mp3.wav out.wav", "not a WAV file" },
        { "vell padded.wav out.wav", "frame size" },
        { "vell pipe out.wav", "cannot open" },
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
        { "interrupt INT", "interrupted", 128 + SIGINT },
        { "interrupt TERM", "interrupted", 128 + SIGTERM },
        { "interrupt HUP", "interrupted", 128 + SIGHUP },
    };

    // Taken after all the files are made and before the first failing command, so each case is
    // held against the same starting point.
    const auto before = getFolderContents();

    for (const auto& [command, message, exitCode] : cases)
    {
        const auto result = run (command);

        EXPECT_EQ (result.exitCode, exitCode) << command;
        EXPECT_TRUE (result.printed.contains (message)) << command << ": " << result.printed;
        // With everything but line breaks removed, exactly one must be left, so a second line or a
        // missing line end fails.
        EXPECT_EQ (result.printed.retainCharacters ("\n"), "\n") << command << ": " << result.printed;
        EXPECT_TRUE (getFolderContents() == before) << command;
    }
}

} // namespace
} // namespace vell::test
