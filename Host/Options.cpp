#include "Options.h"

#include "Failure.h"

#include <filesystem>

namespace vell::host
{

namespace
{

namespace fs = std::filesystem;

constexpr auto usage = "expected IN.wav OUT.wav [--grease PERCENT] [--output DB]";

float parseNumber (const juce::String& option, const juce::String& text, int minimum, int maximum)
{
    char* end = nullptr;
    const auto value = std::strtod (text.toRawUTF8(), &end);

    if (text.isNotEmpty() && *end == '\0' && value >= minimum && value <= maximum)
        return (float) value;

    throw Failure (option + " takes a number from " + juce::String (minimum) + " to " + juce::String (maximum)
                   + ", not " + text.quoted());
}

/** Follows links, so that writing to a link replaces the file behind it. */
fs::path resolve (const juce::String& name)
{
    return fs::weakly_canonical (fs::absolute (fs::u8path (name.toStdString())));
}

} // namespace

Options parseOptions (const juce::StringArray& arguments)
{
    Options options;
    std::vector<fs::path> paths;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        if (argument == "--grease")
            options.greasePercent = parseNumber (argument, arguments[++i], 0, 100);
        else if (argument == "--output")
            options.outputDb = parseNumber (argument, arguments[++i], -24, 0);
        else if (argument.isEmpty() || argument.startsWith ("--"))
            throw Failure (usage);
        else
            paths.push_back (resolve (argument));
    }

    if (paths.size() != 2)
        throw Failure (usage);

    options.inputFile = juce::String (paths[0].u8string());
    options.outputFile = juce::String (paths[1].u8string());

    if (std::error_code ignored; fs::equivalent (paths[0], paths[1], ignored))
        throw Failure ("the output would overwrite the input, " + options.inputFile.getFullPathName());

    // The result is renamed into place, which must never happen to a device such as /dev/null.
    if (fs::exists (paths[1]) && ! fs::is_regular_file (paths[1]))
        throw Failure ("cannot write " + options.outputFile.getFullPathName() + ", which is not an ordinary file");

    return options;
}

} // namespace vell::host
