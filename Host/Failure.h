#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace vell::host
{

/** Thrown when the host cannot go on. The message is the one line that the user sees. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message)
        : runtime_error (message.toStdString())
    {
    }
};

} // namespace vell::host
