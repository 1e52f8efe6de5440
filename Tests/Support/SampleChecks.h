/*
 * Compares buffers sample by sample and reports the first mismatch with its channel and index, so
 * that a failed expectation says where the signals part. The bound check is the same comparison
 * made against silence.
 */
#pragma once

#include "Signals.h"

#include <gtest/gtest.h>

namespace vell::test
{

/** Compares exactly unless given a tolerance. A NaN matches nothing. */
inline testing::AssertionResult sameSamples (const Buffer& actual, const Buffer& expected, float tolerance = 0.0f)
{
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure()
               << "got " << actual.getNumChannels() << " channels of " << actual.getNumSamples() << " samples";

    // The test is negated so that a NaN difference fails. Equal infinities fail too, since their
    // difference is NaN.
    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        for (int i = 0; i < actual.getNumSamples(); ++i)
            if (! (std::abs (actual.getSample (channel, i) - expected.getSample (channel, i)) <= tolerance))
                return testing::AssertionFailure()
                       << "channel " << channel << ", sample " << i << " is " << actual.getSample (channel, i)
                       << ", expected " << expected.getSample (channel, i);

    return testing::AssertionSuccess();
}

inline testing::AssertionResult staysWithin (const Buffer& signal, float limit)
{
    // Against zeros the difference is the sample itself, so the limit applies to both signs and is
    // inclusive.
    return sameSamples (signal, makeSilence (signal.getNumChannels(), signal.getNumSamples()), limit);
}

} // namespace vell::test
