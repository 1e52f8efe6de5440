#pragma once

#include <stdexcept>

namespace vell::host
{

/** Thrown when the host cannot go on. The message is the one line that the user sees. */
struct Failure : std::runtime_error
{
    using runtime_error::runtime_error;
};

} // namespace vell::host
