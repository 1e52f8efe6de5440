// What all the kinds of bank share, and the six that make the curve, run in series.

#include "Support/ReferenceCurve.h"
#include "Support/SampleChecks.h"
#include "TAVO/TAVO.h"

namespace vell::test
{
namespace
{

// Runs the banks as one chain with the same process() call as ReferenceCurve, so that filtered()
// accepts either.
struct SixBanks
{
    explicit SixBanks (double sampleRate)
    {
        forEach ([=] (auto& bank) { bank.prepare (sampleRate, 512); });
    }

    void process (Buffer& buffer)
    {
        forEach ([&] (auto& bank) { bank.process (buffer); });
    }

    template <typename Action>
    void forEach (Action action)
    {
        // std::tie passes references, so the action changes the members themselves, and the comma
        // fold visits them from first to sixth.
        std::apply ([&] (auto&... bank) { (action (bank), ...); },
                    std::tie (first, second, third, fourth, fifth, sixth));
    }

    // This order has to match the blocks of eight in referenceBands, or the bitwise comparison
    // fails.
    FixedPeakBank first { 132, 77, 100 };
    FixedPeakBank second { 4700, -15, 64 };
    ModelPeakBank third { 6, -20, 50, true };
    DepthPeakBank fourth { 4, 45, 85, true };
    ModelPeakBank fifth { 11, 20, 100, false };
    DepthPeakBank sixth { 6, 70, 40, false };
};

TEST (SixBanks, AreTheReferenceCurveBitForBitAtStudioRates)
{
    const auto noise = makeNoise (2, 8192);

    for (auto sampleRate : { 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 })
        EXPECT_TRUE (
            sameSamples (filtered (SixBanks (sampleRate), noise), filtered (ReferenceCurve (sampleRate), noise)))
            << sampleRate;
}

TEST (SixBanks, StayBoundedAtEveryRate)
{
    // The low rates put several bands above half the sample rate. At 37600 Hz, half the rate is
    // exactly the second bank's 18800 Hz band.
    const int sampleRates[] {
        8000,  11025, 16000, 22050,  24000,  32000,  37600,  40000,  44100,
        48000, 88200, 96000, 176400, 192000, 352800, 384000, 705600, 768000,
    };

    // Three seconds of noise within 0.25 give an unstable filter time to grow past the limit.
    for (auto rate : sampleRates)
        EXPECT_TRUE (staysWithin (filtered (SixBanks (rate), makeNoise (1, 3 * rate)), 2.0f)) << rate;
}

TEST (PeakBands, ABandWithNoSoundDesignPassesItsInputThrough)
{
    // The gain is a factor, not decibels, and is never 1, so a band that did act would show. The
    // rows at 13 Hz resemble the fourth bank's band there: 1.988 is about 5.97 dB.
    const struct
    {
        const char* what;
        float sampleRate, frequency, quality, gain;
    } cases[] {
        { "at half the sample rate", 32000.0f, 16000.0f, 1.0f, 2.0f },
        { "above it, where the design would alias but be stable", 8000.0f, 9400.0f, 1.0f, 2.0f },
        { "a pole rounded onto the unit circle", 352800.0f, 13.0f, 10.0f, 1.98822f },
        { "a pole rounded outside it", 384000.0f, 13.0f, 10.0f, 1.98822f },
        { "no frequency", 8000.0f, 0.0f, 1.0f, 2.0f },
        { "no Q", 48000.0f, 1000.0f, 0.0f, 2.0f },
        { "no gain", 48000.0f, 1000.0f, 1.0f, 0.0f },
    };

    const auto everyBand = [] (float v) { return BandValues { v, v, v, v, v, v, v, v }; };
    const auto noise = makeNoise (2, 512);

    for (const auto& c : cases)
    {
        PeakBands bands;
        bands.design (c.sampleRate, everyBand (c.frequency), everyBand (c.quality), everyBand (c.gain));
        bands.prepare (c.sampleRate, 512);

        EXPECT_TRUE (sameSamples (filtered (bands, noise), noise)) << c.what;
    }
}

TEST (PeakBands, AModelInNoTableLeavesTheSignalAlone)
{
    // Neither 6.5 nor 5 is a known model for its bank, and the strong settings would be plain to
    // see if a band were active.
    const auto noise = makeNoise (2, 512);
    ModelPeakBank modelBank (6.5f, 40, 100, true);
    DepthPeakBank depthBank (5, 40, 100, true);

    modelBank.prepare (48000, 512);
    depthBank.prepare (48000, 512);

    EXPECT_TRUE (sameSamples (filtered (depthBank, filtered (modelBank, noise)), noise));
}

TEST (PeakBands, OnlyPreparedChannelsAreTouched)
{
    const auto noise = makeNoise (3, 512);
    FixedPeakBank bank (132, 77, 100);

    // Both calls have to be harmless on a bank that was never prepared, and neither may make it
    // start filtering.
    bank.reset();
    bank.setDrive (50);
    EXPECT_TRUE (sameSamples (filtered (bank, noise), noise));

    bank.prepare (48000, 512);
    auto output = filtered (bank, noise);

    // Once a prepared channel is shown to have changed, it is overwritten with the input, so the
    // exact comparison at the end judges the third channel alone.
    for (int channel = 0; channel < 2; ++channel)
    {
        EXPECT_NE (output.getSample (channel, 100), noise.getSample (channel, 100));
        output.copyFrom (channel, 0, noise, channel, 0, 512);
    }

    EXPECT_TRUE (sameSamples (output, noise));
}

template <typename MakeBank>
void expectLifeCycle (MakeBank makeBank)
{
    const auto noise = makeNoise (2, 512);
    auto bank = makeBank (20.0f);
    auto undisturbed = makeBank (20.0f);
    auto drivenHarder = makeBank (60.0f);

    for (auto* b : { &bank, &undisturbed, &drivenHarder })
        b->prepare (48000, 512);

    // Both banks take one block first, so that they carry state. If setDrive() cleared it, the
    // second block would come out like the first and not match.
    const auto firstBlock = filtered (undisturbed, noise);
    filtered (bank, noise);
    bank.setDrive (20.0f);
    EXPECT_TRUE (sameSamples (filtered (bank, noise), filtered (undisturbed, noise))) << "setDrive keeps the state";

    // drivenHarder hasn't processed anything yet, so a match needs both an empty state and the
    // design for 60.
    bank.setDrive (60.0f);
    bank.reset();
    EXPECT_TRUE (sameSamples (filtered (bank, noise), filtered (drivenHarder, noise))) << "reset keeps the design";

    bank.prepare (48000, 512);
    EXPECT_TRUE (sameSamples (filtered (bank, noise), firstBlock)) << "prepare starts over from the first drive";
}

TEST (PeakBands, SetDriveResetAndPrepareEachChangeOnlyTheirOwnShare)
{
    // For the first two kinds, drives of 20 and 60 lie on either side of the threshold, so the
    // designs differ in more than scale.
    expectLifeCycle ([] (float drive) { return ModelPeakBank (6, drive, 100, true); });
    expectLifeCycle ([] (float drive) { return DepthPeakBank (4, drive, 100, true); });
    expectLifeCycle ([] (float drive) { return FixedPeakBank (132, drive, 100); });
}

} // namespace
} // namespace vell::test
