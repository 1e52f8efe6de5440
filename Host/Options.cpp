/*
 * Turns the command line into Options: options consume the argument after them, and whatever
 * remains must be exactly two paths, input first. Every fault is thrown as a Failure before any
 * file is opened for audio.
 */
#include "Options.h"

#include "Failure.h"

#include <cstdlib>

namespace vell::host
{

namespace
{

namespace fs = std::filesystem;

constexpr auto usage = "expected IN.wav OUT.wav [--grease PERCENT] [--output DB]";

float parseNumber (const std::string& option, const std::string& text, int minimum, int maximum)
{
    char* end = nullptr;
    const auto value = std::strtod (text.c_str(), &end);

    // The whole text has to be a number, so "50x" fails because strtod() stops at the x. NaN fails
    // both comparisons, and infinity fails one.
    if (! text.empty() && *end == '\0' && value >= minimum && value <= maximum)
        return (float) value;

    throw Failure (option + " takes a number from " + std::to_string (minimum) + " to " + std::to_string (maximum)
                   + ", not \"" + text + "\"");
}

/** Follows links, so that writing to a link replaces the file behind it. */
fs::path resolve (const std::string& name)
{
    return fs::weakly_canonical (fs::absolute (name));
}

} // namespace

Options parseOptions (const std::vector<std::string>& arguments)
{
    Options options;
    std::vector<fs::path> paths;

    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // Moves i on, so that the loop does not take the value for a path. After the last argument
        // it gives an empty string, which parseNumber() rejects.
        const auto takeValue = [&] { return ++i < arguments.size() ? arguments[i] : std::string(); };

        if (argument == "--grease")
            options.greasePercent = parseNumber (argument, takeValue(), 0, 100);
        else if (argument == "--output")
            options.outputDb = parseNumber (argument, takeValue(), -24, 0);
        else if (argument.empty() || argument.substr (0, 2) == "--")
            throw Failure (usage);
        else
            paths.push_back (resolve (argument));
    }

    if (paths.size() != 2)
        throw Failure (usage);

    options.inputFile = paths[0];
    options.outputFile = paths[1];

    // Compares the files themselves, so two hard links to one file count as equal. An output that
    // does not exist yet gives false, and its error is of no interest.
    if (std::error_code ignored; fs::equivalent (paths[0], paths[1], ignored))
        throw Failure ("the output would overwrite the input, " + paths[0].string());

    // The result is renamed into place, which must never happen to a device such as /dev/null.
    if (fs::exists (paths[1]) && ! fs::is_regular_file (paths[1]))
        throw Failure ("cannot write " + paths[1].string() + ", which is not an ordinary file");

    return options;
}

} // namespace vell::host
