#pragma once

#include <juce_core/juce_core.h>

namespace vell::host
{

/** What the command line asks for. */
struct Options
{
    juce::File inputFile, outputFile;
    float greasePercent = 100.0f;
    float outputDb = 0.0f;
};

/** Reads the arguments that follow the program's name, or throws a Failure. */
Options parseOptions (const juce::StringArray& arguments);

} // namespace vell::host
