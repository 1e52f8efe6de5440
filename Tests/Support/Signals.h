#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vell::test
{

using Buffer = juce::AudioBuffer<float>;

/** White noise peaking at -12 dBFS: different on each channel, the same on each call. */
inline Buffer makeNoise (int numChannels, int numSamples)
{
    Buffer buffer (numChannels, numSamples);
    juce::Random random (1);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, (random.nextFloat() - 0.5f) * 0.5f);

    return buffer;
}

inline Buffer makeSilence (int numChannels, int numSamples)
{
    Buffer buffer (numChannels, numSamples);
    buffer.clear();
    return buffer;
}

/** Runs a copy of the signal through anything that has a process() call, as one block. */
template <typename Filter>
Buffer filtered (Filter&& filter, Buffer signal)
{
    filter.process (signal);
    return signal;
}

} // namespace vell::test
