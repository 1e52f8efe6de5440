#include "PluginProcessor.h"

// JUCE's plug-in client calls this once for each instance, and owns the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VellAudioProcessor();
}
