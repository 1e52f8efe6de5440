#pragma once

#include "HostLog.h"
#include "PluginProcessor.h"
#include "SampleChecks.h"

namespace vell::test
{

/** Wraps XML text the way a saved state is wrapped. */
inline std::string makeBlock (const std::string& xml)
{
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) xml.size());
    return "VC2!" + std::string (reinterpret_cast<const char*> (&length), 4) + xml + '\0';
}

inline std::string makeState (const std::string& attributes, const std::string& children = {})
{
    return makeBlock ("<TAVOVELLFREESETTINGS " + attributes + ">" + children + "</TAVOVELLFREESETTINGS>");
}

inline std::string makeParam (const std::string& id, const std::string& value)
{
    return "<PARAM id='" + id + "' value='" + value + "'/>";
}

/** A processor, prepared for stereo at 48 kHz in blocks of 512, and the calls a host would make on it. */
struct ProcessorTest : testing::Test
{
    ProcessorTest() { prepare(); }

    void prepare() { processor.prepareToPlay (48000.0, 512); }

    void set (float greaseValue, float outputDb)
    {
        grease.setValueNotifyingHost (greaseValue);
        output.setValueNotifyingHost ((outputDb + 24.0f) / 24.0f);
    }

    testing::AssertionResult settingsAre (float greaseValue, float outputDb) const
    {
        if (std::abs (grease.get() - greaseValue) < 1.0e-4f && std::abs (output.get() - outputDb) < 1.0e-4f)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << "Grease is " << grease.get() << " and Output is " << output.get();
    }

    Buffer play (Buffer signal)
    {
        juce::MidiBuffer midi;
        processor.processBlock (signal, midi);
        return signal;
    }

    std::string save()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    void restore (const std::string& block)
    {
        // A copy with no terminator or slack after it, so that a sanitizer notices a read past the end.
        const std::vector<char> bytes (block.begin(), block.end());
        processor.setStateInformation (bytes.data(), (int) bytes.size());
    }

    VellAudioProcessor processor;
    juce::AudioParameterFloat& grease = dynamic_cast<juce::AudioParameterFloat&> (*processor.getParameters()[0]);
    juce::AudioParameterFloat& output = dynamic_cast<juce::AudioParameterFloat&> (*processor.getParameters()[1]);
};

} // namespace vell::test
