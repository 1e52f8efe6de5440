#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vell::test
{

/** Writes down what a host is told, with normalised values: "Grease( 0.30 )" is one whole gesture. */
class HostLog : private juce::AudioProcessorListener
{
public:
    explicit HostLog (juce::AudioProcessor& processorToWatch)
        : processor (processorToWatch)
    {
        processor.addListener (this);
    }

    ~HostLog() override { processor.removeListener (this); }

    /** Returns what has happened since the last call. */
    std::string take() { return std::exchange (entries, {}).joinIntoString (" ").toStdString(); }

    std::function<void()> onGestureEnd = [] {};

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        entries.add (processor.getParameters()[index]->getName (32) + "(");
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float value) override
    {
        entries.add (juce::String (value, 2));
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override
    {
        entries.add (")");
        onGestureEnd();
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    juce::StringArray entries;
};

} // namespace vell::test
