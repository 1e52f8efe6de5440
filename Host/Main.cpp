// Streams a WAV file through the built plug-in, for machines with no workstation, display or sound card.

#include "HostedVell.h"
#include "Interruption.h"
#include "Options.h"
#include "WavInput.h"
#include "WavOutput.h"

#include <csignal>
#include <iostream>

namespace
{

using namespace vell::host;

/** Returns the peak of the output, as a linear level. */
float render (const Options& options)
{
    WavInput input (options.inputFile);

    HostedVell plugin (input.getNumChannels(), input.getSampleRate());
    plugin.restartWith (options.greasePercent, options.outputDb);

    // From here on there is a partial file to clean up.
    deferInterruptions();

    WavOutput output (options.outputFile, input.getNumChannels(), input.getSampleRate(), input.getLength());
    juce::AudioBuffer<float> block;
    auto peak = 0.0f;

    for (juce::int64 position = 0; position < input.getLength(); position += HostedVell::blockSize)
    {
        const auto numSamples = (int) std::min<juce::int64> (HostedVell::blockSize, input.getLength() - position);
        block.setSize (input.getNumChannels(), numSamples);

        input.read (block);
        plugin.process (block);
        output.write (block);

        peak = juce::jmax (peak, block.getMagnitude (0, numSamples));
        throwIfInterrupted();
    }

    output.commit();
    return peak;
}

} // namespace

int main (int argc, char* argv[])
{
    // Running into a file size limit should be a failed write that we clean up after, not sudden death.
    std::signal (SIGXFSZ, SIG_IGN);

    const juce::ScopedJuceInitialiser_GUI initialiser;

    try
    {
        const auto peak = render (parseOptions ({ argv + 1, argv + argc }));
        std::cout << "Peak level: " << juce::Decibels::toString (juce::Decibels::gainToDecibels (peak), 2) << "FS\n";
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "Error: " << failure.what() << '\n';
        resumeInterruption();
        return EXIT_FAILURE;
    }
}
