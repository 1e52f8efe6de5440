/*
 * Compares what the processor plays with an independent reference: noise filtered by
 * ReferenceCurve, blended with the dry signal and scaled by the output gain. The tests cover the
 * blend's ramp, the output gain, preparing again, unusual block lengths and the clip flag. Several
 * call prepare after set, so that the blend has settled before the first sample.
 */
#include "Support/ProcessorTest.h"
#include "Support/ReferenceCurve.h"

namespace vell::test
{
namespace
{

using AudioPath = ProcessorTest;

// A weight of 0 gives the dry sample and 1 the wet one. The wet buffer is taken by value and
// overwritten to hold the result.
Buffer blend (const Buffer& dry, Buffer wet, const std::function<float (int)>& weightOfSample)
{
    for (int channel = 0; channel < dry.getNumChannels(); ++channel)
        for (int i = 0; i < dry.getNumSamples(); ++i)
            wet.setSample (channel,
                           i,
                           juce::jmap (weightOfSample (i), dry.getSample (channel, i), wet.getSample (channel, i)));

    return wet;
}

TEST_F (AudioPath, TakesMonoOrStereoWithMatchingSides)
{
    using Set = juce::AudioChannelSet;
    const Set sets[] { Set::disabled(), Set::mono(), Set::stereo(), Set::createLCR() };

    for (const auto& in : sets)
        for (const auto& out : sets)
            EXPECT_EQ (processor.isBusesLayoutSupported ({ { in }, { out } }),
                       in == out && (in.size() == 1 || in.size() == 2))
                << in.size() << " in, " << out.size() << " out";
}

TEST_F (AudioPath, GreaseRampsOver20MsFromWhereverItHasGot)
{
    ReferenceCurve curve (48000.0);
    const auto halfARamp = makeNoise (2, 480);
    const auto longBlock = makeNoise (2, 1500);

    set (1.0f, 0.0f);
    // 20 ms at 48 kHz is 960 samples. The first sample already has a weight of 1 / 960, and the
    // last of the 480 reaches 0.5.
    const auto rising = [] (int i) { return (float) (i + 1) / 960.0f; };
    EXPECT_TRUE (sameSamples (play (halfARamp), blend (halfARamp, filtered (curve, halfARamp), rising), 1.0e-5f));

    set (0.2f, 0.0f);
    // The new ramp starts from the 0.5 reached so far, not from 1, and again takes the full 960
    // samples. It arrives at 0.2, where the remaining 540 samples of the long block stay.
    const auto falling = [&] (int i) { return 0.5f - 0.3f * std::min (1.0f, rising (i)); };
    EXPECT_TRUE (sameSamples (play (longBlock), blend (longBlock, filtered (curve, longBlock), falling), 1.0e-5f));
}

TEST_F (AudioPath, OutputIsAStepAppliedAfterTheBlend)
{
    ReferenceCurve curve (48000.0);
    const auto noise = makeNoise (2, 512);

    set (0.5f, 0.0f);
    // Ends the ramp towards 0.5, so the expected weight can be constant.
    prepare();

    // The gains are 10 to the power of decibels / 20. They apply in full from the first sample, so
    // a ramp on the output would fail here.
    for (const auto& [decibels, gain] : { std::pair { -24.0f, 0.0630957f }, { -6.0f, 0.5011872f }, { 0.0f, 1.0f } })
    {
        auto expected = blend (noise, filtered (curve, noise), [] (int) { return 0.5f; });
        expected.applyGain (gain);

        set (0.5f, decibels);
        EXPECT_TRUE (sameSamples (play (noise), expected, 1.0e-6f)) << decibels;
    }
}

TEST_F (AudioPath, PreparingAgainClearsTheFiltersAndEndsTheRamp)
{
    const auto noise = makeNoise (2, 256);

    set (1.0f, 0.0f);
    play (noise);
    processor.prepareToPlay (96000.0, 256);

    // A new reference with no blend at all: a leftover of the old ramp or of the filters' memory
    // would show in the first samples.
    EXPECT_TRUE (sameSamples (play (noise), filtered (ReferenceCurve (96000.0), noise)));
}

TEST_F (AudioPath, EmptyAndOverlongBlocksPlayLikeAnyOther)
{
    ReferenceCurve curve (48000.0);

    set (1.0f, 0.0f);
    prepare();

    for (auto length : { 512, 0, 4096, 1 })
    {
        const auto noise = makeNoise (2, length);
        // An empty block is compared with itself, without going through the reference filter.
        EXPECT_TRUE (sameSamples (play (noise), length > 0 ? filtered (curve, noise) : noise)) << length;
    }

    EXPECT_FALSE (processor.clipFlag);
}

TEST_F (AudioPath, TheClipFlagWatchesTheOutputAndStaysRaised)
{
    // The limit lies above 0.9899 and no higher than 0.99, for either sign and channel. It applies
    // to the output: 1.0 at -6 dB leaves at about 0.5, while 0.95 with full grease gets past it.
    const struct
    {
        int channel;
        float sample, grease, outputDb;
        bool clips;
    } cases[] {
        { 0, 0.99f, 0.0f, 0.0f, true },  { 1, -0.99f, 0.0f, 0.0f, true }, { 0, 0.9899f, 0.0f, 0.0f, false },
        { 0, 1.0f, 0.0f, -6.0f, false }, { 0, 0.95f, 1.0f, 0.0f, true },
    };

    for (const auto& c : cases)
    {
        auto click = makeSilence (2, 512);
        // The last sample of the block, so a check that stops early would miss it.
        click.setSample (c.channel, 511, c.sample);

        set (c.grease, c.outputDb);
        prepare();
        processor.clipFlag = false;

        play (click);
        // A silent block after the click must not lower the flag.
        play (makeSilence (2, 512));
        EXPECT_EQ (processor.clipFlag, c.clips) << c.sample;
    }
}

} // namespace
} // namespace vell::test
