// Entry point of the benchmarks: a private HOME (nothing measured here touches the user's
// application data), a framework context, then Google Benchmark's runner.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    const auto home = juce::File::createTempFile ("vx7bench-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_CONFIG_HOME");

    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    home.deleteRecursively();
    return 0;
}
