#include "Support/ProcessorTest.h"

namespace vell::test
{
namespace
{

using Parameters = ProcessorTest;

// No AAX module is built here, so this is the only check that Pro Tools would be told the right thing.
static_assert (JucePlugin_AAXCategory == 1 && JucePlugin_VersionCode == 0x20201);
static_assert (JucePlugin_AAXProductId == 0x56543031 && JucePlugin_AAXManufacturerCode == 0x5461766f); // VT01, Tavo

TEST_F (Parameters, AreShownAsBareNumbers)
{
    const auto shown = [] (juce::AudioProcessorParameter& p, float normalised) { return p.getText (normalised, 2); };

    EXPECT_EQ (shown (grease, 0.45f), "45");
    EXPECT_EQ (shown (grease, 1.0f), "100");
    EXPECT_EQ (shown (output, 0.75f), "-6.0");
    EXPECT_EQ (shown (output, 1.0f), "0.0");
}

TEST_F (Parameters, AcceptAnyText)
{
    const std::tuple<juce::RangedAudioParameter*, const char*, float> cases[] {
        { &grease, "45", 0.45f }, { &grease, "150", 1.0f }, { &grease, "-20", 0.0f },   { &grease, "lots", 0.0f },
        { &grease, "nan", 0.0f }, { &grease, "inf", 1.0f }, { &output, "-30", -24.0f }, { &output, "-12.5 dB", -12.5f },
        { &output, "3", 0.0f },   { &output, "", 0.0f },    { &output, "-NaN", 0.0f },  { &output, "-inf", -24.0f },
    };

    for (const auto& [parameter, text, expected] : cases)
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValueForText (text)), expected, 1.0e-5f) << text;
}

} // namespace
} // namespace vell::test
