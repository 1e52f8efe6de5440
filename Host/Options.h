#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vell::host
{

/** What the command line asks for. */
struct Options
{
    // A juce::File would alter a name that is not UTF-8.
    std::filesystem::path inputFile, outputFile;

    float greasePercent = 100.0f;
    float outputDb = 0.0f;
};

/** Reads the arguments that follow the program's name, or throws a Failure. */
Options parseOptions (const std::vector<std::string>& arguments);

} // namespace vell::host
