/*
 * Checks switching between two slots of settings, and reading the slots back from a saved state.
 * HostLog gathers what the host is told, and take empties it, so each expectation covers just what
 * happened since the last take.
 */
#include "Support/ProcessorTest.h"

namespace vell::test
{
namespace
{

using ABSlots = ProcessorTest;

TEST_F (ABSlots, AFirstVisitCopiesAndALaterOneRecallsWithGestures)
{
    set (0.3f, -6.0f);
    HostLog log (processor);

    processor.setABSlot (1);
    EXPECT_EQ (processor.getABSlot(), 1);
    EXPECT_EQ (log.take(), "");

    set (0.8f, -6.0f);
    log.take();

    processor.setABSlot (0);
    EXPECT_EQ (processor.getABSlot(), 0);
    // Output is logged as a share of its range: -6 dB between -24 and 0 is 18 / 24 = 0.75. It
    // appears although both slots hold the same output.
    EXPECT_EQ (log.take(), "Grease( 0.30 ) Output( 0.75 )");

    processor.setABSlot (1);
    EXPECT_TRUE (settingsAre (0.8f, -6.0f));
}

TEST_F (ABSlots, SelectingTheCurrentSlotChangesNothing)
{
    const auto expectNoChange = [this] (int slot)
    {
        set (0.7f, -3.0f);
        const auto before = save();
        HostLog log (processor);

        processor.setABSlot (slot);
        EXPECT_EQ (save(), before) << slot;
        EXPECT_EQ (log.take(), "") << slot;
    };

    // Slot numbers other than 0 and 1 count as slot 0, which is current here.
    for (auto meansA : { 0, 2, -1 })
        expectNoChange (meansA);

    set (0.1f, 0.0f);
    processor.setABSlot (1);
    expectNoChange (1);
}

TEST_F (ABSlots, RestoredSlotsAreReadLeniently)
{
    // The attribute ending in 0 decides whether a slot was stored. With abB0 alone, the missing
    // output reads as 0, which is -24 dB; with abA1 alone, the slot counts as unvisited and copies
    // the current settings. Stored shares are clamped to 0 to 1, and NaN reads as 0.
    const struct
    {
        const char* attributes;
        int slot;
        float otherGrease, otherOutputDb;
    } cases[] {
        { "", 0, 0.5f, -12.0f },
        { "abSlot='1' abB0='0.1' abA1='0.1'", 1, 0.5f, -12.0f },
        { "abSlot='2' abB0='1.5' abB1='-0.2'", 0, 1.0f, -24.0f },
        { "abSlot='B' abB0='0.25'", 0, 0.25f, -24.0f },
        { "abSlot='1' abA0='nan' abA1='NaN'", 1, 0.0f, -24.0f },
    };

    for (const auto& c : cases)
    {
        set (0.5f, -12.0f);
        restore (makeState (c.attributes));
        EXPECT_EQ (processor.getABSlot(), c.slot) << c.attributes;

        processor.setABSlot (1 - c.slot);
        EXPECT_TRUE (settingsAre (c.otherGrease, c.otherOutputDb)) << c.attributes;
    }
}

} // namespace
} // namespace vell::test
