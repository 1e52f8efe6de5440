// The built Vell.vst3, seen only as a host sees it.

#include "HostedVell.h"
#include "Support/ReferenceCurve.h"
#include "Support/SampleChecks.h"

namespace vell::test
{
namespace
{

using host::HostedVell;

TEST (Bundle, IntroducesItselfAndItsParameters)
{
    // Only the values handed to this constructor are in play: nothing is loaded or set, so the
    // texts checked below describe an instance as a host first gets it.
    HostedVell plugin (2, 48000.0);
    const auto& instance = plugin.getInstance();
    const auto description = instance.getPluginDescription();

    EXPECT_EQ (description.name, "Vell");
    EXPECT_EQ (description.manufacturerName, "Tavoworks");
    EXPECT_EQ (description.version, "2.2.1");
    EXPECT_EQ (description.category, "Fx|EQ");
    EXPECT_FALSE (description.isInstrument || instance.acceptsMidi() || instance.producesMidi());
    EXPECT_EQ (instance.getLatencySamples(), 0);
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);

    juce::StringArray parameters;

    // The bypass parameter is left out, so any further parameter would lengthen the joined text
    // and fail the comparison. Each entry shows the text at normalised 0 and 1, then at the
    // default.
    for (auto* p : instance.getParameters())
        if (p != instance.getBypassParameter())
            parameters.add (p->getName (32) + ": " + p->getText (0.0f, 32) + " to " + p->getText (1.0f, 32) + " "
                            + p->getLabel() + ", from " + p->getText (p->getDefaultValue(), 32));

    EXPECT_EQ (parameters.joinIntoString ("; "), "Grease: 0 to 100 %, from 0; Output: -24.0 to 0.0 dB, from 0.0");
}

TEST (Bundle, IsExactlyDryAtNoGreaseAndExactlyTheCurveAtFull)
{
    for (auto numChannels : { 1, 2 })
    {
        const auto noise = makeNoise (numChannels, HostedVell::blockSize);
        HostedVell plugin (numChannels, 44100.0);
        EXPECT_TRUE (sameSamples (filtered (plugin, noise), noise));

        ReferenceCurve curve (44100.0);
        plugin.restartWith (100.0f, 0.0f);

        // The same noise goes through eight times with no restart in between, so the comparison
        // also covers blocks that follow earlier audio.
        for (int block = 0; block < 8; ++block)
            EXPECT_TRUE (sameSamples (filtered (plugin, noise), filtered (curve, noise)));
    }
}

TEST (Bundle, ASavedStateRestoresIntoANewInstance)
{
    for (auto numChannels : { 1, 2 })
    {
        HostedVell saved (numChannels, 48000.0), restored (numChannels, 48000.0);
        saved.restartWith (45.0f, -7.5f);

        juce::MemoryBlock state;
        saved.getInstance().getStateInformation (state);

        // The state goes in while the instance is released, so it is prepared with its settings
        // already in place and the noise below is the first audio it gets.
        restored.getInstance().releaseResources();
        restored.getInstance().setStateInformation (state.getData(), (int) state.getSize());
        restored.getInstance().prepareToPlay (48000.0, HostedVell::blockSize);

        EXPECT_EQ (restored.getGrease().getCurrentValueAsText(), "45");
        EXPECT_EQ (restored.getOutput().getCurrentValueAsText(), "-7.5");

        // The texts above are rounded for display; comparing the audio shows that the settings
        // behind them came back too.
        const auto noise = makeNoise (numChannels, HostedVell::blockSize);
        EXPECT_TRUE (sameSamples (filtered (restored, noise), filtered (saved, noise)));
    }
}

} // namespace
} // namespace vell::test
