#include "Interruption.h"

#include "Failure.h"

#include <atomic>
#include <csignal>

namespace vell::host
{

namespace
{

// The handler may run on any of JUCE's threads.
std::atomic<int> notedSignal { 0 };

} // namespace

void deferInterruptions()
{
    // One that was being ignored, as under nohup, stays ignored.
    for (auto number : { SIGINT, SIGTERM, SIGHUP })
        if (std::signal (number, SIG_IGN) != SIG_IGN)
            std::signal (number, [] (int received) { notedSignal = received; });
}

void throwIfInterrupted()
{
    if (notedSignal != 0)
        throw Failure ("interrupted");
}

void resumeInterruption()
{
    if (const int number = notedSignal; number != 0)
    {
        std::signal (number, SIG_DFL);
        std::raise (number);
    }
}

} // namespace vell::host
