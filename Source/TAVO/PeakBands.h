#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace vell
{

constexpr size_t numBands = 8;

/** One number for each band of a bank. */
using BandValues = std::array<float, numBands>;

/** The eight peaking filters in series that every kind of bank runs.

    Nothing here is locked, so calls must not overlap. design() and prepare() allocate; reset() and
    process() are safe on the audio thread.
*/
class PeakBands
{
public:
    /** Redesigns the filters without disturbing their state. The gains are linear factors.

        A band passes its input through if it has no sound design: it is at or above half the sample
        rate, its frequency, Q or gain is zero, or rounding to float has made it unstable.
    */
    void design (float sampleRate, const BandValues& frequencies, const BandValues& qualities, const BandValues& gains);

    /** Sets up two channels, each starting from silence. */
    void prepare (double sampleRate, int blockSize);

    void reset() noexcept;

    /** Filters the first two channels in place. Does nothing until prepare() has been called. */
    void process (juce::AudioBuffer<float>& buffer) noexcept;

private:
    using Band = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;

    std::array<Band, numBands> filters;
    int numChannels = 0;
};

} // namespace vell
