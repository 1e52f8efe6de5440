/*
 * Derives eight filter bands from a model number, a drive and an amount. prepare() copies the
 * model's base frequency and qualities out of the table, which setDrive() relies on. setDrive()
 * computes a frequency and a level in dB for each band, and updateCoefficients() turns the levels
 * into gain factors in place before designing the filters.
 */
#include "ModelPeakBank.h"

#include "BandFormulas.h"

namespace vell
{

namespace
{

struct ModelRow
{
    float model, baseFrequency;
    BandValues qualities;
};

constexpr ModelRow modelTable[] {
    { 5.0f, 520.0f, { 1.0f, 11.0f, 3.3f, 4.5f, 3.9f, 30.0f, 30.0f, 6.9f } },
    { 6.0f, 1030.0f, { 1.0f, 1.0f, 3.3f, 4.5f, 3.9f, 30.0f, 30.0f, 6.9f } },
    { 11.0f, 6300.0f, { 1.0f, 1.7f, 1.2f, 2.0f, 1.9f, 0.1f, 30.0f, 0.1f } },
    { 13.0f, 10300.0f, { 1.0f, 0.9f, 1.2f, 2.0f, 1.9f, 0.1f, 4.5f, 0.1f } },
    { 14.0f, 12000.0f, { 1.0f, 0.9f, 1.2f, 2.0f, 1.9f, 0.1f, 4.5f, 0.1f } },
    { 15.0f, 16380.0f, { 1.0f, 0.9f, 1.2f, 2.0f, 1.9f, 0.1f, 4.5f, 0.1f } },
};

constexpr float lowLimit = 12.0f;
constexpr float highLimit = 20000.0f;

// The result is not parked, as the table's frequencies keep it within the limits: 6300 * 3 is
// 18900 Hz, and 10300 / 64 is about 161 Hz. In the last case, model 6 gets a level, while 5 and 11
// stay flat.
BandSetting makeBand6 (float model, float b, float a, float x)
{
    if (b > 8000.0f)
        return { b * 0.015625f, a * 0.5f * x };

    if (b < 129.0f)
        return { b * 128.0f, a * 0.5f * x };

    return { b * 3.0f, model > 5.0f && model < 11.0f ? a * 0.8f * x : 0.0f };
}

} // namespace

ModelPeakBank::ModelPeakBank (float modelToUse, float driveToUse, float amountPercent, bool shouldDoubleDrive)
    : model (modelToUse),
      doubleDrive (shouldDoubleDrive),
      drive (driveToUse),
      amount (amountPercent / 100.0f)
{
}

void ModelPeakBank::prepare (double newSampleRate, int blockSize)
{
    sampleRate = (float) newSampleRate;

    const auto row = findModel (modelTable, model);
    baseFrequency = row.baseFrequency;
    qualities = row.qualities;

    setDrive (drive);
    bands.prepare (newSampleRate, blockSize);
}

void ModelPeakBank::setDrive (float newDrive)
{
    const auto x = normaliseDrive (newDrive, doubleDrive);
    const auto b = baseFrequency;
    const auto a = amount;

    // Past the threshold, the lowest band stops rising and band 7 rises faster. With drive 45, not
    // doubled, and an amount of 1, x is about 5.4: the lowest band is held at 2.25 dB, and band 7
    // gets about 4.05 dB unless it is parked.
    const auto threshold = doubleDrive ? 9.0f : 4.5f;
    const auto k5 = model > 5.0f && model < 9.0f ? 0.8f : 0.375f;
    const auto drivenK7 = doubleDrive ? 1.5f : 0.75f;
    const auto k7 = x > threshold ? drivenK7 : 0.375f;
    const auto lowest = b * 0.0638f;

    // Bands parked from above run at the limit itself: model 11's band 5 would be at 25200 Hz, and
    // moves to 20000 Hz at 0 dB.
    const BandSetting settings[numBands] {
        BandSetting { b, x },
        BandSetting { lowest, a * 0.5f * juce::jmin (x, threshold) }.parkedBelow (lowLimit, lowest),
        BandSetting { b * 0.257f, a * 0.375f * x }.parkedAbove (highLimit, highLimit),
        BandSetting { b * 0.515f, a * -0.375f * x }.parkedAbove (highLimit, highLimit),
        BandSetting { b + b, a * -0.25f * x }.parkedAbove (highLimit, highLimit),
        BandSetting { b * 4.0f, a * k5 * x }.parkedAbove (highLimit, highLimit),
        makeBand6 (model, b, a, x),
        BandSetting { b * 16.0f, a * k7 * x }.parkedAbove (highLimit, highLimit),
    };

    for (size_t i = 0; i < numBands; ++i)
    {
        frequencies[i] = settings[i].frequency;
        gains[i] = settings[i].level;
    }

    updateCoefficients();
}

void ModelPeakBank::updateCoefficients()
{
    for (auto& gain : gains)
        gain = juce::Decibels::decibelsToGain (gain);

    bands.design (sampleRate, frequencies, qualities, gains);
}

} // namespace vell
