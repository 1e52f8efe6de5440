#pragma once

#include <juce_events/juce_events.h>

// JUCE's public way to run the loop for a while needs modal loops, which a plug-in must not be built with.
// This is the private function behind it.
#if JUCE_VERSION >= 0x070006
#define VELL_JUCE_INTERNALS juce::detail
#else
#define VELL_JUCE_INTERNALS juce
#endif

namespace VELL_JUCE_INTERNALS
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace VELL_JUCE_INTERNALS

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

        if (! VELL_JUCE_INTERNALS::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

inline void runLoopFor (int milliseconds)
{
    runLoopUntil ([] { return false; }, milliseconds);
}

} // namespace vell::test
