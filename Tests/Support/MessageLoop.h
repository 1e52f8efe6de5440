#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's public way to run the loop for a while needs modal loops, which a plug-in must not be built with.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace vell::test
{

/** Runs the message loop until the condition holds or the time is up, and says whether it held. */
inline bool runLoopUntil (const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

inline void runLoopFor (int milliseconds)
{
    runLoopUntil ([] { return false; }, milliseconds);
}

} // namespace vell::test
