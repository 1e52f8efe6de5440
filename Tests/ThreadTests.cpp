// These are the tests that the ThreadSanitizer build runs.

#include "Support/MessageLoop.h"
#include "Support/ProcessorTest.h"

#include <future>
#include <thread>

namespace vell::test
{
namespace
{

using namespace std::chrono_literals;
using Threads = ProcessorTest;

TEST_F (Threads, SaveRestoreSwitchAndPlayMayOverlap)
{
    const auto state = makeState ("abA0='0.2' abA1='0.5' abB0='0.9' abB1='1' abSlot='1'",
                                  makeParam ("DryWetParam", "0.9"));
    // Restored before any thread starts, so that even the first save has a slot to find.
    restore (state);

    std::atomic<bool> finished { false };

    const auto keepDoing = [&] (std::function<void()> action)
    {
        // The action is copied because the parameter is gone once keepDoing() returns. The flag
        // can be a reference, since the threads are joined before it goes out of scope.
        return std::thread (
            [&finished, action]
            {
                do
                {
                    action();
                    std::this_thread::sleep_for (50us);
                } while (! finished);
            });
    };

    std::thread threads[] {
        keepDoing ([&] { restore (state); }),
        keepDoing ([&] { EXPECT_NE (save().find ("abSlot"), std::string::npos); }),
        keepDoing ([&] { EXPECT_TRUE (staysWithin (play (makeNoise (2, 64)), 4.0f)); }),
    };

    // The parameter tree's own timer joins in from the message loop.
    for (int i = 0; i < 1000; ++i)
    {
        // Switching stays on the test's own thread, between turns of the message loop, while the
        // three others run.
        processor.setABSlot (1 - processor.getABSlot());
        runLoopFor (1);
    }

    finished = true;

    for (auto& thread : threads)
        thread.join();
}

TEST_F (Threads, AHostMayWaitForASaveDuringTheSwitchsGestures)
{
    // Done before the log is attached, so that the switch below is a real change and only its
    // gestures are counted.
    processor.setABSlot (1);

    std::vector<std::future<std::string>> saves;
    HostLog log (processor);

    log.onGestureEnd = [&]
    {
        // The save needs a thread of its own to show that it can finish while the switch is still
        // inside this callback. If it had to wait for the switch, neither could go on and the wait
        // would time out. Keeping the future matters as well, because destroying one from
        // std::async blocks until its task is done.
        saves.push_back (std::async (std::launch::async, [this] { return save(); }));
        EXPECT_EQ (saves.back().wait_for (10s), std::future_status::ready);
    };

    processor.setABSlot (0);
    EXPECT_EQ (saves.size(), 2u);
}

} // namespace
} // namespace vell::test
