#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    // Makes this the message thread, as it would be in a host.
    const juce::ScopedJuceInitialiser_GUI initialiser;

    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
