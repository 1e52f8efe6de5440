// Stereo at 48 kHz. Each benchmark reports the time for one block, and its ratio to a yardstick. The two
// take turns block by block, so that a change in the machine's speed cancels out.

#include "Parameters.h"
#include "PluginProcessor.h"
#include "Support/ReferenceCurve.h"
#include "Support/Signals.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

using namespace vell::test;

constexpr double sampleRate = 48000.0;

struct Plugin
{
    explicit Plugin (int blockSize)
    {
        // Part way on both, so that neither the blend nor the gain can take a short cut.
        for (auto* id : vell::parameterIDs)
            processor.apvts.getParameter (id)->setValueNotifyingHost (0.75f);

        processor.prepareToPlay (sampleRate, blockSize);
    }

    void process (Buffer& buffer) { processor.processBlock (buffer, midi); }

    VellAudioProcessor processor;
    juce::MidiBuffer midi;
};

template <typename Filter>
double secondsToProcess (Filter& filter, Buffer block)
{
    const auto start = std::chrono::steady_clock::now();
    filter.process (block);
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

template <typename Subject, typename Yardstick>
void compare (benchmark::State& state, Subject timeSubject, Yardstick timeYardstick)
{
    double subjectTotal = 0.0, yardstickTotal = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto seconds = timeSubject();
        state.SetIterationTime (seconds);

        subjectTotal += seconds;
        yardstickTotal += timeYardstick();
    }

    state.counters["ratio"] = subjectTotal / yardstickTotal;
}

/** Should stay at or below 1.05. */
void processBlockAgainstBareBands (benchmark::State& state)
{
    const auto noise = makeNoise (2, (int) state.range());
    Plugin plugin (noise.getNumSamples());
    ReferenceCurve bareBands (sampleRate);

    compare (
        state, [&] { return secondsToProcess (plugin, noise); }, [&] { return secondsToProcess (bareBands, noise); });
}

/** Should stay at or below 1.1. More than that means denormals. */
void tailAgainstNoise (benchmark::State& state)
{
    const auto blockSize = (int) state.range();
    const auto noise = makeNoise (2, blockSize);
    const auto silence = makeSilence (2, blockSize);
    Plugin decaying (blockSize), busy (blockSize);

    // One block of noise, then long enough for the slowest band to die away.
    const auto blocksPerTail = 20 * (int) sampleRate / blockSize;
    int block = 0;

    compare (
        state,
        [&] { return secondsToProcess (decaying, block++ % blocksPerTail == 0 ? noise : silence); },
        [&] { return secondsToProcess (busy, noise); });
}

BENCHMARK (processBlockAgainstBareBands)->Arg (64)->Arg (512)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (tailAgainstNoise)->Arg (64)->Arg (512)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace
