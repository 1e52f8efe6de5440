/*
 * Defines the two parameters and how their values turn into text and back. The text functions
 * leave out the unit, which the label supplies, and both parsers go through readNumber() before
 * they clamp.
 */
#include "Parameters.h"

namespace vell
{

namespace
{

constexpr float minimumGainDb = -24.0f;
constexpr float interval = 0.01f;
constexpr int versionHint = 1;

// The value runs from 0 to 1 but reads as a percentage: 0.37 gives "37". One interval is one
// percent, so whole percentages survive the trip to text and back.
juce::String dryWetStringFromValue (float value, int)
{
    return juce::String (juce::roundToInt (value * 100.0f));
}

float dryWetValueFromString (const juce::String& text)
{
    return juce::jlimit (0.0f, 1.0f, readNumber (text) / 100.0f);
}

// Shows one decimal although the interval is 0.01 dB, so -3.27 reads "-3.3".
juce::String masterGainStringFromValue (float value, int)
{
    return juce::String (value, 1);
}

float masterGainValueFromString (const juce::String& text)
{
    return juce::jlimit (minimumGainDb, 0.0f, readNumber (text));
}

} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using Parameter = juce::AudioParameterFloat;

    // The order matters: HostedVell fetches Grease as parameter 0 and Output as parameter 1, and
    // parameterIDs lists them likewise.
    return { std::make_unique<Parameter> (juce::ParameterID { dryWetID, versionHint },
                                          "Grease",
                                          juce::NormalisableRange<float> (0.0f, 1.0f, interval),
                                          0.0f,
                                          juce::AudioParameterFloatAttributes()
                                              .withLabel ("%")
                                              .withStringFromValueFunction (dryWetStringFromValue)
                                              .withValueFromStringFunction (dryWetValueFromString)),
             std::make_unique<Parameter> (juce::ParameterID { masterGainID, versionHint },
                                          "Output",
                                          juce::NormalisableRange<float> (minimumGainDb, 0.0f, interval),
                                          0.0f,
                                          juce::AudioParameterFloatAttributes()
                                              .withLabel ("dB")
                                              .withStringFromValueFunction (masterGainStringFromValue)
                                              .withValueFromStringFunction (masterGainValueFromString)) };
}

float readNumber (const juce::var& value)
{
    // Infinity passes through here, and the parsers above clamp it to the end of their range.
    const auto number = (float) value;
    return std::isnan (number) ? 0.0f : number;
}

} // namespace vell
