// Measures each kind of bank against a table of the eight bands it should have.

#include "Support/SampleChecks.h"
#include "TAVO/TAVO.h"

#include <complex>

namespace vell::test
{
namespace
{

using Complex = std::complex<double>;

struct BandTable
{
    // In Hz, Q and dB, by band number. A band at 0 dB contributes a factor of exactly 1, so its
    // frequency and Q only decide where expectBands() measures.
    std::array<double, 8> frequencies, qualities, levels;
};

constexpr std::array<double, 8> allQualities4p5 { 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5 };

/** The level in dB of an ideal bank, from the analogue prototype of a peaking filter. */
double idealLevel (const BandTable& table, double sampleRate, double frequency)
{
    // The bilinear transform squeezes the frequency axis towards half the sample rate. Warping
    // both the probe and the centre the same way lets the analogue formula predict the digital
    // filter.
    const auto warp = [=] (double f) { return std::tan (juce::MathConstants<double>::pi * f / sampleRate); };
    Complex response = 1.0;

    for (size_t i = 0; i < 8; ++i)
    {
        const Complex s (0.0, warp (frequency) / warp (table.frequencies[i]));
        // This is the square root of the band's gain, hence 40 rather than 20. At the centre s is
        // j, so s * s + 1 vanishes and the quotient below is a * a: a level of 12 dB gives a =
        // 1.995 and a gain of 3.98.
        const auto a = std::pow (10.0, table.levels[i] / 40.0);

        response *= (s * s + s * a / table.qualities[i] + 1.0) / (s * s + s / (a * table.qualities[i]) + 1.0);
    }

    return 20.0 * std::log10 (std::abs (response));
}

// Evaluates the Fourier sum of the impulse response at a single frequency, which needn't fall on
// an FFT bin.
double measuredLevel (const Buffer& impulseResponse, double sampleRate, double frequency)
{
    const auto turn = std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / sampleRate);
    const auto* samples = impulseResponse.getReadPointer (0);
    Complex sum;

    // Horner's scheme, from the last sample to the first: sample n ends up multiplied by turn to
    // the power n without any call to a trigonometric function in the loop.
    for (auto i = impulseResponse.getNumSamples(); --i >= 0;)
        sum = sum * turn + (double) samples[i];

    return 20.0 * std::log10 (std::abs (sum));
}

/** Checks each band at its centre, for its level, and on its slope, for its frequency and Q.
    Rounding bends the bands that lie far below the sample rate, so use a low one.
*/
template <typename Bank>
void expectBands (Bank&& bank, double sampleRate, const BandTable& table)
{
    // The response has to die away within these 32768 samples, because a ringing tail cut short
    // would falsify the measured level.
    auto impulse = makeSilence (1, 1 << 15);
    impulse.setSample (0, 0, 1.0f);

    bank.prepare (sampleRate, impulse.getNumSamples());
    const auto response = filtered (bank, impulse);

    // Some tests call this in a loop, so the trace tells which table a failure belongs to.
    SCOPED_TRACE (testing::Message() << "band 0 at " << table.frequencies[0] << " Hz, " << table.levels[0] << " dB");

    for (size_t i = 0; i < 8; ++i)
    {
        // The bands overlap, so neither side of the comparison isolates one: both are the level of
        // all eight together at this frequency.
        const auto centre = table.frequencies[i];
        // At 44100 Hz the looser limit applies below 110.25 Hz, which takes in model 6's band at
        // 65.71 Hz.
        const auto tolerance = centre < sampleRate / 400.0 ? 0.05 : 0.01;

        // The second point lies below the centre, so it can't cross half the sample rate. With a Q
        // of 4.5 it is at 0.9 of the centre, with a Q of 1 at two thirds.
        for (auto f : { centre, centre / (1.0 + 0.5 / table.qualities[i]) })
            EXPECT_NEAR (measuredLevel (response, sampleRate, f), idealLevel (table, sampleRate, f), tolerance)
                << "band " << i << " at " << f << " Hz";
    }
}

//==============================================================================
BandTable model6 (const std::array<double, 8>& levels)
{
    return { { 1030, 65.71, 264.71, 530.45, 2060, 4120, 3090, 16480 }, { 1, 1, 3.3, 4.5, 3.9, 30, 30, 6.9 }, levels };
}

TEST (ModelPeakBank, EveryModelMeasuresAsItsTable)
{
    // The rate is just over twice the highest band, 8320 Hz, which keeps the low bands as accurate
    // as this table allows.
    expectBands (ModelPeakBank (5, 20, 80, false),
                 17000,
                 { { 520, 33.176, 133.64, 267.8, 1040, 2080, 1560, 8320 },
                   { 1, 11, 3.3, 4.5, 3.9, 30, 30, 6.9 },
                   { 2.401, 0.96, 0.72, -0.72, -0.48, 0.72, 0, 0.72 } });

    // In these tables the third argument scales the outer bands but not band 0. A doubled drive of
    // -20 gives band 0 -4.802 dB, and band 1 gets half of that times 50 %, or -1.2 dB.
    expectBands (ModelPeakBank (6, -20, 50, true),
                 44100,
                 model6 ({ -4.802, -1.2, -0.9, 0.9, 0.6, -1.921, -1.921, -0.9 }));

    expectBands (ModelPeakBank (11, 20, 100, false),
                 44100,
                 { { 6300, 401.94, 1619.1, 3244.5, 12600, 20000, 18900, 20000 },
                   { 1, 1.7, 1.2, 2, 1.9, 0.1, 30, 0.1 },
                   { 2.401, 1.2, 0.9, -0.9, -0.6, 0, 0, 0 } });

    // These three models differ only in their frequencies, so they share the Qs and levels below.
    // Their bands at 20000 Hz are expected to be flat.
    const std::pair<float, std::array<double, 8>> highModels[] {
        { 13.0f, { 10300, 657.14, 2647.1, 5304.5, 20000, 20000, 160.94, 20000 } },
        { 14.0f, { 12000, 765.6, 3084, 6180, 20000, 20000, 187.5, 20000 } },
        { 15.0f, { 16380, 1045.04, 4209.66, 8435.7, 20000, 20000, 255.94, 20000 } },
    };

    for (const auto& [model, frequencies] : highModels)
        expectBands (ModelPeakBank (model, 20, 80, false),
                     48000,
                     { frequencies,
                       { 1, 0.9, 1.2, 2, 1.9, 0.1, 4.5, 0.1 },
                       { 2.401, 0.96, 0.72, -0.72, 0, 0, 0.96, 0 } });
}

TEST (ModelPeakBank, PastTheThresholdBand1IsCappedAndBand7Jumps)
{
    // A drive of 37.485 is exactly on the threshold.
    const std::tuple<float, bool, std::array<double, 8>> cases[] {
        { 37.485f, false, { 4.5, 2.25, 1.688, -1.688, -1.125, 3.6, 3.6, 1.688 } },
        { 37.49f, false, { 4.501, 2.25, 1.688, -1.688, -1.125, 3.6, 3.6, 3.375 } },
        { 60.0f, false, { 7.203, 2.25, 2.701, -2.701, -1.801, 5.762, 5.762, 5.402 } },
        { -60.0f, false, { -7.203, -3.601, -2.701, 2.701, 1.801, -5.762, -5.762, -2.701 } },
        { 37.485f, true, { 9, 4.5, 3.375, -3.375, -2.25, 7.2, 7.2, 3.375 } },
        { 37.49f, true, { 9.001, 4.5, 3.375, -3.375, -2.25, 7.201, 7.201, 13.502 } },
        { 60.0f, true, { 14.406, 4.5, 5.402, -5.402, -3.601, 11.525, 11.525, 21.609 } },
    };

    for (const auto& [drive, doubleDrive, levels] : cases)
        expectBands (ModelPeakBank (6, drive, 100, doubleDrive), 44100, model6 (levels));
}

//==============================================================================
BandTable depth4 (const std::array<double, 8>& levels)
{
    return { { 52, 1000, 13, 26, 104, 208, 416, 832 }, { 5.6, 10, 10, 30, 4.5, 4.5, 4.5, 4.5 }, levels };
}

TEST (DepthPeakBank, EveryModelMeasuresAsItsTable)
{
    // A drive of 45 is already past the threshold, so bands 3 and 4 carry the doubled cut: a third
    // of 14.046 dB, times 85 %, times two, is 7.951 dB.
    expectBands (DepthPeakBank (4, 45, 85, true), 2100, depth4 ({ 14.046, 0, 5.969, -7.951, -7.951, 5.969, 0, 7.963 }));

    expectBands (DepthPeakBank (6, 70, 40, false),
                 4000,
                 { { 80, 1000, 20, 40, 160, 320, 640, 1280 },
                   { 2.5, 0.1, 0.1, 0.1, 16.6, 0.1, 0.1, 19.7 },
                   { 10.084, 0, 2.017, -2.686, -2.686, 2.017, 0, 2.69 } });

    expectBands (DepthPeakBank (7, 20, 80, false),
                 4000,
                 { { 100, 1000, 25, 50, 200, 400, 800, 1600 },
                   { 2.5, 0.1, 0.1, 0.1, 16.6, 0.1, 0.1, 19.7 },
                   { 3.361, 0, 1.345, -0.895, -0.895, 1.345, 0, 1.794 } });

    // At this rate band 4 would fit at 25 kHz, so only the bank's own limit can flatten it.
    expectBands (DepthPeakBank (29, 45, 85, true),
                 64000,
                 { { 12500, 775, 3125, 6250, 12500, 1000, 1000, 1000 },
                   { 2.3, 14.4, 18.8, 6.7, 30, 30, 30, 30 },
                   { 28.091, 15.926, 11.939, -15.902, 0, 0, 0, 0 } });
}

// Bands 3 and 4 are the ones that double, from -1.558 to -3.117 dB. The threshold applies to the
// drive before it is doubled, since both settings of the flag switch between 29.98 and 29.99, and
// a negative drive doesn't trigger it.
TEST (DepthPeakBank, PastTheThresholdTheInnerCutsDouble)
{
    const std::tuple<float, bool, std::array<double, 8>> cases[] {
        { 29.98f, false, { 4.679, 0, 2.339, -1.558, -1.558, 2.339, 0, 3.121 } },
        { 29.99f, false, { 4.68, 0, 2.34, -3.117, -3.117, 2.34, 0, 3.122 } },
        { -29.99f, false, { -4.68, 0, -2.34, 1.559, 1.559, -2.34, 0, -3.122 } },
        { 29.98f, true, { 9.358, 0, 4.679, -3.116, -3.116, 4.679, 0, 6.241 } },
        { 29.99f, true, { 9.361, 0, 4.68, -6.234, -6.234, 4.68, 0, 6.244 } },
    };

    for (const auto& [drive, doubleDrive, levels] : cases)
        expectBands (DepthPeakBank (4, drive, 100, doubleDrive), 2100, depth4 (levels));
}

//==============================================================================
TEST (FixedPeakBank, ThePlugInsTwoBanksMeasureAsTheirTables)
{
    // The bands sit at fixed ratios to the base: 4700 * 0.062 = 291.4 and 4700 / 4 = 1175. Eight
    // times 4700 is above 20 kHz, so the last two are expected flat, with 1000 Hz in the table.
    expectBands (FixedPeakBank (4700, -15, 64),
                 96000,
                 { { 4700, 291.4, 1175, 2350, 9400, 18800, 1000, 1000 },
                   allQualities4p5,
                   { -1.801, 0, -0.384, 0.384, -0.38, -0.384, 0, 0 } });

    expectBands (FixedPeakBank (132, 77, 100),
                 4000,
                 { { 132, 1000, 33, 66, 264, 528, 1056, 1056 },
                   allQualities4p5,
                   { 9.244, 0, 3.078, -3.078, 3.05, 3.078, 1.544, 0 } });
}

TEST (FixedPeakBank, QualityStepsAndTheHighLimitHoldOnBothSides)
{
    // The rows come in pairs around each edge. Some edges change the Qs, such as 6300 and 7500.
    // Others take a multiple of the base past 20 kHz: 8 * 2500 is exactly 20000 and still sounds,
    // 8 * 2500.5 doesn't.
    const std::tuple<double, double, double> cases[] {
        // Base frequency, Q of band 0, Q of band 4.
        { 2500, 4.5, 4.5 },    { 2500.5, 4.5, 4.5 }, { 5000, 4.5, 4.5 },    { 5000.5, 4.5, 4.5 }, { 6300, 4.5, 4.5 },
        { 6300.5, 4, 3.7 },    { 6600, 4, 3.7 },     { 6600.5, 3.5, 3.1 },  { 6900, 3.5, 3.1 },   { 6900.5, 2.5, 2.3 },
        { 7200, 2.5, 2.3 },    { 7200.5, 1.5, 1.3 }, { 7500, 1.5, 1.3 },    { 7500.5, 1.5, 0.1 }, { 10000, 1.5, 0.1 },
        { 10000.5, 1.5, 0.1 }, { 40000, 1.5, 0.1 },  { 40000.5, 1.5, 0.1 }, { 80000, 1.5, 0.1 },  { 80000.5, 1.5, 0.1 },
    };

    for (const auto& [b, q0, q4] : cases)
    {
        BandTable table { { b, b * 0.062, b / 4, b / 2, b * 2, b * 4, b * 8, b * 8 },
                          { q0, 4.5, 4.5, 4.5, q4, 4.5, 4.5, 4.5 },
                          { 4.802, 0, 1.599, -1.599, 1.585, 1.599, 0.802, 0 } };

        // Starts at 1 because band 0 is exempt from the limit: it keeps its 4.802 dB even at
        // 80000.5 Hz.
        for (size_t i = 1; i < 8; ++i)
            if (table.frequencies[i] > 20000)
                table.levels[i] = 0;

        // A rate tied to the base keeps every band at the same fraction of it. The highest, at b *
        // 8, stays below half the rate, and the lowest, at b * 0.062, is about a 322nd of it, so
        // the tight tolerance applies to all.
        expectBands (FixedPeakBank ((float) b, 40, 100), b * 20, table);
    }
}

} // namespace
} // namespace vell::test
