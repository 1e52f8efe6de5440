#pragma once

#include "PeakBands.h"

namespace vell
{

/** Eight peaking filters around a base frequency that a model number picks from a table.

    Calls must not overlap. prepare() and setDrive() allocate, so keep them off the audio thread.
*/
class ModelPeakBank
{
public:
    /** The models are 5, 6, 11, 13, 14 and 15. Any other gives a bank that leaves the signal alone. */
    ModelPeakBank (float model, float drive, float amountPercent, bool doubleDrive);

    /** Designs the bands from the constructor's drive and clears their state. */
    void prepare (double newSampleRate, int blockSize);

    /** Redesigns the bands, keeping their state. The new drive lasts until the next prepare(). */
    void setDrive (float newDrive);

    void reset() noexcept { bands.reset(); }
    void process (juce::AudioBuffer<float>& buffer) noexcept { bands.process (buffer); }

private:
    void updateCoefficients();

    float sampleRate = 0.0f;
    const float model;
    float baseFrequency = 0.0f;
    BandValues frequencies {};
    const bool doubleDrive;
    const float drive;
    const float amount;
    BandValues gains {}; // Levels in dB, until updateCoefficients() makes them linear factors.
    BandValues qualities {};
    PeakBands bands;

    JUCE_DECLARE_NON_COPYABLE (ModelPeakBank)
};

} // namespace vell
