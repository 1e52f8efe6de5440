/*
 * Runs the registered benchmarks while JUCE is initialised, and fails before any of them if an
 * argument is not recognised.
 */
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI initialiser;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
