#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vell
{

// Saved projects and automation lanes refer to these, so they can never change.
constexpr auto dryWetID = "DryWetParam";
constexpr auto masterGainID = "MasterGainParam";

/** In the order that the host and the A/B slots number them. */
inline constexpr std::array parameterIDs { dryWetID, masterGainID };

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** Reads a number from typed or restored text. JUCE takes "nan" at its word, and a NaN slips past every
    range check, so here it reads as 0 like any other text that is not a number.
*/
float readNumber (const juce::var& value);

} // namespace vell
