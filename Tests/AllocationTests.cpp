/*
 * Checks that processing a block allocates no memory up to the prepared size. Wrapped allocation
 * functions add to a counter and pass the call on; the test zeroes the counter just before
 * processBlock and reads it just after.
 */
#include "Support/ProcessorTest.h"

// One counter per thread, so that allocations on other threads do not disturb the result.
static thread_local int numAllocations = 0;

// The linker's --wrap option sends JUCE's and the plug-in's calls here. Replacing operator new would
// not do: JUCE's containers call malloc directly.
#define COUNT_CALLS_TO(function, parameters, arguments)                                                                \
    extern "C" void* __real_##function parameters;                                                                     \
    extern "C" void* __wrap_##function parameters;                                                                     \
    void* __wrap_##function parameters                                                                                 \
    {                                                                                                                  \
        ++numAllocations;                                                                                              \
        return __real_##function arguments;                                                                            \
    }

// Each name needs its own --wrap option, which resolves __real_ to the original function. The last
// two are the mangled names of operator new where size_t is unsigned long.
COUNT_CALLS_TO (malloc, (size_t size), (size))
COUNT_CALLS_TO (calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS_TO (realloc, (void* block, size_t size), (block, size))
COUNT_CALLS_TO (_Znwm, (size_t size), (size)) // operator new
COUNT_CALLS_TO (_Znam, (size_t size), (size)) // operator new[]

namespace vell::test
{
namespace
{

using Allocation = ProcessorTest;

TEST_F (Allocation, NoneUpToThePreparedBlockSize)
{
    const auto allocationsToPlay = [this] (int numSamples)
    {
        // The noise and the MIDI buffer are made before the counter is zeroed, because making them
        // may allocate.
        auto noise = makeNoise (2, numSamples);
        juce::MidiBuffer midi;

        numAllocations = 0;
        processor.processBlock (noise, midi);
        return numAllocations;
    };

    // At 8 kHz some of the bands are passing their input through.
    for (auto sampleRate : { 48000.0, 8000.0 })
    {
        processor.prepareToPlay (sampleRate, 512);

        for (auto numSamples : { 512, 0, 1, 64, 511, 512 })
        {
            // New settings for each length make the block handle a change as well: 64 samples give
            // a grease of 0.125 and an output of -2 dB.
            set ((float) numSamples / 512.0f, (float) numSamples / -32.0f);
            EXPECT_EQ (allocationsToPlay (numSamples), 0) << numSamples << " samples at " << sampleRate << " Hz";
        }
    }

    // The order matters. This block outgrows the prepared 512 samples and proves that the counter
    // counts; the line after it expects the grown buffer to be kept, so that neither length
    // allocates again.
    EXPECT_GT (allocationsToPlay (4096), 0) << "the dry buffer has to grow, so the counter must be broken";
    EXPECT_EQ (allocationsToPlay (512) + allocationsToPlay (4096), 0);
}

} // namespace
} // namespace vell::test
