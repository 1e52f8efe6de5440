#include "PeakBands.h"

namespace vell
{

namespace
{

using Coefficients = juce::dsp::IIR::Coefficients<float>;

/** True if both poles are inside the unit circle. The margin of a low band at a high sample rate is
    smaller than a float can resolve, so the sum is taken in double precision.
*/
bool isStable (const Coefficients& biquad)
{
    const double a1 = biquad.coefficients[3];
    const double a2 = biquad.coefficients[4];

    return std::abs (a2) < 1.0 && std::abs (a1) < 1.0 + a2;
}

Coefficients::Ptr designBand (double sampleRate, float frequency, float quality, float gain)
{
    if (frequency > 0.0f && frequency < sampleRate / 2.0 && quality > 0.0f && gain > 0.0f)
        if (auto peak = Coefficients::makePeakFilter (sampleRate, frequency, quality, gain); isStable (*peak))
            return peak;

    // Still second order, because a filter whose order changes reallocates in its next process() call.
    return new Coefficients (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

} // namespace

void PeakBands::design (float sampleRate,
                        const BandValues& frequencies,
                        const BandValues& qualities,
                        const BandValues& gains)
{
    // The channel filters point at the band's coefficient object, so it is overwritten, not replaced.
    for (size_t i = 0; i < numBands; ++i)
        *filters[i].state = *designBand (sampleRate, frequencies[i], qualities[i], gains[i]);
}

void PeakBands::prepare (double sampleRate, int blockSize)
{
    numChannels = 2;

    for (auto& filter : filters)
        filter.prepare ({ sampleRate, (juce::uint32) blockSize, (juce::uint32) numChannels });
}

void PeakBands::reset() noexcept
{
    for (auto& filter : filters)
        filter.reset();
}

void PeakBands::process (juce::AudioBuffer<float>& buffer) noexcept
{
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(),
                                        (size_t) juce::jmin (numChannels, buffer.getNumChannels()),
                                        (size_t) buffer.getNumSamples());

    // JUCE's filters assert on an empty block.
    if (block.getNumSamples() == 0)
        return;

    const juce::dsp::ProcessContextReplacing<float> context (block);

    for (auto& filter : filters)
        filter.process (context);
}

} // namespace vell
