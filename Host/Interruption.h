#pragma once

// Ctrl-C, TERM and HUP end a process without running its destructors. These turn them into a Failure first.

namespace vell::host
{

/** From now on those signals are only noted, so throwIfInterrupted() has to be called often. */
void deferInterruptions();

void throwIfInterrupted();

/** Lets a noted signal end the process after all, which is how a shell knows to stop a loop over many files. */
void resumeInterruption();

} // namespace vell::host
