/*
 * Holds the expected sound as a flat table of peaking bands and turns it into a filter chain that
 * the tests can run. Each entry becomes one JUCE peak filter when a ReferenceCurve is built for a
 * sample rate, and process() then sends a buffer through the filters one after another, in table
 * order. Float rounding makes that order part of the result, so rows can't be rearranged without
 * changing the last bits.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

namespace vell::test
{

struct ReferenceBand
{
    // Hz, Q and dB. The level is a plain decibel figure, which the constructor turns into a gain
    // factor.
    float frequency, quality, level;
};

/** The Vell curve in playing order, to the last bit. These figures were worked out apart from the
    plug-in's code, and they are its sound: if they have to change, old mixes change too.
*/
inline constexpr ReferenceBand referenceBands[] {
    // fixedBank2
    { 132.0f, 4.5f, 9.243697f },
    { 1000.0f, 4.5f, 0.0f },
    { 33.0f, 4.5f, 3.0781512f },
    { 66.0f, 4.5f, -3.0781512f },
    { 264.0f, 4.5f, 3.0504203f },
    { 528.0f, 4.5f, 3.0781512f },
    { 1056.0f, 4.5f, 1.5436974f },
    { 1056.0f, 4.5f, 0.0f },
    // fixedBank1
    { 4700.0f, 4.5f, -1.8007203f },
    { 291.4f, 4.5f, 0.0f },
    { 1175.0f, 4.5f, -0.3837695f },
    { 2350.0f, 4.5f, 0.3837695f },
    { 9400.0f, 4.5f, -0.38031214f },
    { 18800.0f, 4.5f, -0.3837695f },
    { 1000.0f, 4.5f, 0.0f },
    { 1000.0f, 4.5f, 0.0f },
    // modelBank1
    { 1030.0f, 1.0f, -4.801921f },
    { 65.714f, 1.0f, -1.2004802f },
    { 264.71f, 3.3f, -0.90036017f },
    { 530.45f, 4.5f, 0.90036017f },
    { 2060.0f, 3.9f, 0.6002401f },
    { 4120.0f, 30.0f, -1.9207684f },
    { 3090.0f, 30.0f, -1.9207684f },
    { 16480.0f, 6.9f, -0.90036017f },
    // depthBank1
    { 52.0f, 5.6f, 14.045618f },
    { 1000.0f, 10.0f, 0.0f },
    { 13.0f, 10.0f, 5.969388f },
    { 26.0f, 30.0f, -7.9512243f },
    { 104.0f, 4.5f, -7.9512243f },
    { 208.0f, 4.5f, 5.969388f },
    { 416.0f, 4.5f, 0.0f },
    { 832.0f, 4.5f, 7.9631634f },
    // modelBank2
    { 6300.0f, 1.0f, 2.4009604f },
    { 401.94f, 1.7f, 1.2004802f },
    { 1619.1f, 1.2f, 0.90036017f },
    { 3244.5f, 2.0f, -0.90036017f },
    { 12600.0f, 1.9f, -0.6002401f },
    { 20000.0f, 0.1f, 0.0f },
    { 18900.0f, 30.0f, 0.0f },
    { 20000.0f, 0.1f, 0.0f },
    // depthBank2
    { 80.0f, 2.5f, 10.084034f },
    { 1000.0f, 0.1f, 0.0f },
    { 20.0f, 0.1f, 2.0168068f },
    { 40.0f, 0.1f, -2.6863868f },
    { 160.0f, 16.6f, -2.6863868f },
    { 320.0f, 0.1f, 2.0168068f },
    { 640.0f, 0.1f, 0.0f },
    { 1280.0f, 19.7f, 2.6904206f },
};

/** The reference bands on bare JUCE filters, for two channels. */
class ReferenceCurve
{
public:
    explicit ReferenceCurve (double sampleRate)
    {
        for (const auto& band : referenceBands)
        {
            // For example, 9.243697 dB becomes a factor of about 2.899, and 0 dB becomes 1, at
            // which a peak filter is flat.
            const auto gain = juce::Decibels::decibelsToGain (band.level);
            auto& filter = *filters.add (new Filter());

            // The coefficients go in before prepare(), because prepare() creates the per-channel
            // filters and hands them this state object. Replacing the pointer afterwards would
            // leave those filters on the old one.
            filter.state = Coefficients::makePeakFilter (sampleRate, band.frequency, band.quality, gain);
            filter.prepare ({ sampleRate, 512, 2 });
        }
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::dsp::AudioBlock<float> block (buffer);

        // Works in place, so each filter reads what the one before it wrote.
        for (auto* filter : filters)
            filter->process (juce::dsp::ProcessContextReplacing<float> (block));
    }

private:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    using Filter = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, Coefficients>;

    // The filters keep their state between calls to process(), so a fresh start needs a new
    // ReferenceCurve.
    juce::OwnedArray<Filter> filters;
};

} // namespace vell::test
