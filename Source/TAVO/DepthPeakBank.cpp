/*
 * Works out eight filter bands around a model's base frequency. prepare() looks up the model's row
 * and stores it with the sample rate. setDrive() relies on both to derive a frequency and a level
 * for each band, and updateCoefficients() converts the levels and designs the filters.
 */
#include "DepthPeakBank.h"

#include "BandFormulas.h"

namespace vell
{

namespace
{

struct DepthRow
{
    float model, baseFrequency, depth;
    BandValues qualities;
};

constexpr DepthRow modelTable[] {
    { 4.0f, 52.0f, 1.3f, { 5.6f, 10.0f, 10.0f, 30.0f, 4.5f, 4.5f, 4.5f, 4.5f } },
    { 6.0f, 80.0f, 1.2f, { 2.5f, 0.1f, 0.1f, 0.1f, 16.6f, 0.1f, 0.1f, 19.7f } },
    { 7.0f, 100.0f, 1.4f, { 2.5f, 0.1f, 0.1f, 0.1f, 16.6f, 0.1f, 0.1f, 19.7f } },
    { 29.0f, 12500.0f, 2.6f, { 2.3f, 14.4f, 18.8f, 6.7f, 30.0f, 30.0f, 30.0f, 30.0f } },
};

constexpr float lowLimit = 12.0f;
constexpr float highLimit = 24000.0f;
constexpr float parkedFrequency = 1000.0f;

} // namespace

DepthPeakBank::DepthPeakBank (float modelToUse, float driveToUse, float amountPercent, bool shouldDoubleDrive)
    : model (modelToUse),
      doubleDrive (shouldDoubleDrive),
      drive (driveToUse),
      amount (amountPercent / 100.0f)
{
}

void DepthPeakBank::prepare (double newSampleRate, int blockSize)
{
    sampleRate = (float) newSampleRate;

    const auto row = findModel (modelTable, model);
    baseFrequency = row.baseFrequency;
    depth = row.depth;
    qualities = row.qualities;

    setDrive (drive);
    bands.prepare (newSampleRate, blockSize);
}

void DepthPeakBank::setDrive (float newDrive)
{
    const auto x = normaliseDrive (newDrive, doubleDrive);
    const auto b = baseFrequency;

    // The bands pair up at one, two and four octaves on either side of the base frequency.
    const auto threshold = doubleDrive ? 7.2f : 3.6f;
    const auto innerCut = amount * 0.333f * x * depth;
    // Past the threshold the inner cut doubles. For model 4 with drive 45 doubled and an amount of
    // 0.85, x is about 10.8, so innerCut is about 3.98 and both inner bands get about -7.95 dB.
    const auto innerLevel = x > threshold ? -(innerCut + innerCut) : -innerCut;
    const auto middleLevel = amount * 0.5f * x * depth;
    const auto outerLevel = amount * 0.667f * x * depth;

    // Model 4's band 1 would sit at 52 * 0.062, about 3.2 Hz, and is parked at 1000 Hz. Model 29's
    // band 5, at 50000 Hz, is parked likewise, while its band 4 goes to the base frequency
    // instead.
    const BandSetting settings[numBands] {
        BandSetting { b, x * depth },
        BandSetting { b * 0.062f, outerLevel }.parkedBelow (lowLimit, parkedFrequency),
        BandSetting { b * 0.25f, middleLevel }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 0.5f, innerLevel }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b + b, innerLevel }.parkedAbove (highLimit, b),
        BandSetting { b * 4.0f, middleLevel }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 8.0f, 0.0f }.parkedAbove (highLimit, parkedFrequency),
        BandSetting { b * 16.0f, outerLevel }.parkedAbove (highLimit, parkedFrequency),
    };

    for (size_t i = 0; i < numBands; ++i)
    {
        frequencies[i] = settings[i].frequency;
        gains[i] = -settings[i].level;
    }

    updateCoefficients();
}

void DepthPeakBank::updateCoefficients()
{
    // The gains arrive as cuts in dB and leave as factors, so a second run without setDrive()
    // would convert them twice.
    for (auto& gain : gains)
        gain = juce::Decibels::decibelsToGain (-gain);

    bands.design (sampleRate, frequencies, qualities, gains);
}

} // namespace vell
