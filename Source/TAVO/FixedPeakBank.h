#pragma once

#include "PeakBands.h"

namespace vell
{

/** Eight peaking filters at fixed multiples of a base frequency of the caller's choosing.

    Calls must not overlap. prepare() and setDrive() allocate, so keep them off the audio thread.
*/
class FixedPeakBank
{
public:
    FixedPeakBank (float baseFrequency, float drive, float amountPercent);

    /** Designs the bands from the constructor's drive and clears their state. */
    void prepare (double newSampleRate, int blockSize);

    /** Redesigns the bands, keeping their state. The new drive lasts until the next prepare(). */
    void setDrive (float newDrive);

    void reset() noexcept { bands.reset(); }
    void process (juce::AudioBuffer<float>& buffer) noexcept { bands.process (buffer); }

private:
    void updateCoefficients();

    float sampleRate = 0.0f;
    const float baseFrequency;
    BandValues frequencies {};
    const float drive;
    const float amount;
    BandValues gains {}; // Cuts in dB, until updateCoefficients() makes them linear factors.
    BandValues qualities {};
    PeakBands bands;

    JUCE_DECLARE_NON_COPYABLE (FixedPeakBank)
};

} // namespace vell
