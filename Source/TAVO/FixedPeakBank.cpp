/*
 * Builds eight filter bands around a base frequency chosen at construction, with no table of
 * models. prepare() picks the qualities from that frequency and stores the sample rate. It then
 * calls setDrive(), which derives the levels and has updateCoefficients() design the filters.
 */
#include "FixedPeakBank.h"

#include "BandFormulas.h"

namespace vell
{

namespace
{

/** Bands 0 and 4 widen in steps as the base frequency rises. The last step it is above applies. */
struct QualityStep
{
    float above, q0, q4;
};

// clang-format off
constexpr QualityStep qualitySteps[] {
    { 6300.0f, 4.0f, 3.7f },
    { 6600.0f, 3.5f, 3.1f },
    { 6900.0f, 2.5f, 2.3f },
    { 7200.0f, 1.5f, 1.3f },
    { 7500.0f, 1.5f, 0.1f },
};
// clang-format on

constexpr float defaultQuality = 4.5f;
constexpr float lowLimit = 20.0f;
constexpr float highLimit = 20000.0f;
constexpr float parkedFrequency = 1000.0f;

} // namespace

FixedPeakBank::FixedPeakBank (float baseFrequencyToUse, float driveToUse, float amountPercent)
    : baseFrequency (baseFrequencyToUse),
      drive (driveToUse),
      amount (amountPercent / 100.0f)
{
}

void FixedPeakBank::prepare (double newSampleRate, int blockSize)
{
    sampleRate = (float) newSampleRate;
    qualities.fill (defaultQuality);

    // The steps must stay in ascending order, because a later match overwrites an earlier one. A
    // base of 7000 Hz passes the first three and ends with 2.5 and 2.3, while 4700 Hz passes none
    // and keeps 4.5.
    for (const auto& step : qualitySteps)
    {
        if (baseFrequency > step.above)
        {
            qualities[0] = step.q0;
            qualities[4] = step.q4;
        }
    }

    setDrive (drive);
    bands.prepare (newSampleRate, blockSize);
}

void FixedPeakBank::setDrive (float newDrive)
{
    const auto x = normaliseDrive (newDrive);
    const auto b = baseFrequency;
    const auto third = amount * (x * 0.333f);

    // For a base of 4700 Hz, band 5 stays at 18800 Hz, while bands 6 and 7 would reach 37600 Hz
    // and are parked.
    const BandSetting settings[numBands] {
        BandSetting { b, x },
        BandSetting { b * 0.062f, 0.0f }.parkedBelow (lowLimit, parkedFrequency),
        BandSetting { b * 0.25f, third }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 0.5f, -third }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b + b, (x * 0.33f) * amount }.parkedAbove (highLimit, b), // 0.33 is not a typo.
        BandSetting { b * 4.0f, third }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 8.0f, (x * 0.167f) * amount }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 8.0f, 0.0f }.parkedAbove (highLimit, parkedFrequency),
    };

    for (size_t i = 0; i < numBands; ++i)
    {
        frequencies[i] = settings[i].frequency;
        gains[i] = -settings[i].level;
    }

    updateCoefficients();
}

void FixedPeakBank::updateCoefficients()
{
    // A level of 6 dB was stored as -6, and the minus here turns it back into a boost, a factor of
    // about 2.
    for (auto& gain : gains)
        gain = juce::Decibels::decibelsToGain (-gain);

    bands.design (sampleRate, frequencies, qualities, gains);
}

} // namespace vell
