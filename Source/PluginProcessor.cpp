/*
 * Sends each block through six filter banks in series, fades between that result and a copy of the
 * input, then applies the output gain and checks the peaks. prepareToPlay() must run first: it
 * designs the banks and sizes the dry copy. The parameters reach the audio thread as atomics. The
 * A/B slots live as extra properties on apvts.state, so they are saved along with it, and
 * stateLock guards the tree that saving, restoring and slot changes share.
 */
#include "PluginProcessor.h"

#include "Parameters.h"
#include "PluginEditor.h"
#include "StateBlock.h"

namespace
{

// normaliseDrive() divides these by 8.33, and doubles the result for a bank built with true as its
// last argument. So 77 puts fixedBank2's base band at about 9.2 dB, and -20 puts modelBank1's at
// about -4.8 dB.
constexpr float modelBank1Drive = -20.0f;
constexpr float modelBank2Drive = 20.0f;
constexpr float depthBank1Drive = 45.0f;
constexpr float depthBank2Drive = 70.0f;
constexpr float fixedBank1Drive = -15.0f;
constexpr float fixedBank2Drive = 77.0f;

constexpr int maxChannels = 2;
constexpr double dryWetRampSeconds = 0.02;
constexpr float clipThreshold = 0.99f;

constexpr auto abSlotKey = "abSlot";

// Slot 1 and index 0 give "abB0". The index is a position in vell::parameterIDs, so reordering
// that list would change which parameter a saved slot value goes to.
juce::Identifier makeABSlotKey (int slot, int index)
{
    return juce::String (slot != 0 ? "abB" : "abA") + juce::String (index);
}

} // namespace

//==============================================================================
VellAudioProcessor::VellAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, &undoManager, vell::stateType, vell::createParameterLayout()),
      modelBank1 (6.0f, modelBank1Drive, 50.0f, true),
      modelBank2 (11.0f, modelBank2Drive, 100.0f, false),
      depthBank1 (4.0f, depthBank1Drive, 85.0f, true),
      depthBank2 (6.0f, depthBank2Drive, 40.0f, false),
      fixedBank1 (4700.0f, fixedBank1Drive, 64.0f),
      fixedBank2 (132.0f, fixedBank2Drive, 100.0f)
{
    for (auto* id : vell::parameterIDs)
        apvts.addParameterListener (id, this);

    dryWetValue = apvts.getRawParameterValue (vell::dryWetID);
    masterGainValue = apvts.getRawParameterValue (vell::masterGainID);
}

VellAudioProcessor::~VellAudioProcessor()
{
    for (auto* id : vell::parameterIDs)
        apvts.removeParameterListener (id, this);
}

juce::AudioProcessorEditor* VellAudioProcessor::createEditor()
{
    return new VellAudioProcessorEditor (*this, apvts);
}

//==============================================================================
bool VellAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

void VellAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // A tuple of references, so the folds below work on the banks themselves. prepare() goes back
    // to the drive given at construction, which is why applyStageDrives() has to follow it.
    const auto banks = std::tie (modelBank1, modelBank2, depthBank1, depthBank2, fixedBank1, fixedBank2);

    std::apply ([=] (auto&... bank) { (bank.prepare (sampleRate, samplesPerBlock), ...); }, banks);
    std::apply ([] (auto&... bank) { (bank.reset(), ...); }, banks);
    applyStageDrives();

    dryBuffer.setSize (maxChannels, samplesPerBlock, false, false, true);

    dryWetSmoother.reset (sampleRate, dryWetRampSeconds);
    dryWetSmoother.setCurrentAndTargetValue (dryWetValue->load());

    setLatencySamples (0);
}

void VellAudioProcessor::applyStageDrives()
{
    fixedBank2.setDrive (fixedBank2Drive);
    fixedBank1.setDrive (fixedBank1Drive);
    modelBank1.setDrive (modelBank1Drive);
    depthBank1.setDrive (depthBank1Drive);
    modelBank2.setDrive (modelBank2Drive);
    depthBank2.setDrive (depthBank2Drive);
}

void VellAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto numInputs = getTotalNumInputChannels();
    const auto numSamples = buffer.getNumSamples();
    const auto numDryChannels = juce::jmin (dryBuffer.getNumChannels(), numInputs);

    for (auto channel = numInputs; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Some hosts exceed the block size they announced, and an allocation is better than a dropout.
    if (numSamples > dryBuffer.getNumSamples())
        dryBuffer.setSize (dryBuffer.getNumChannels(), numSamples, false, false, true);

    for (int channel = 0; channel < numDryChannels; ++channel)
        dryBuffer.copyFrom (channel, 0, buffer, channel, 0, numSamples);

    // Any order gives the same curve on paper, but not the same rounding.
    fixedBank2.process (buffer);
    fixedBank1.process (buffer);
    modelBank1.process (buffer);
    depthBank1.process (buffer);
    modelBank2.process (buffer);
    depthBank2.process (buffer);

    blendWithDry (buffer, numDryChannels);
    buffer.applyGain (juce::Decibels::decibelsToGain (masterGainValue->load()));

    for (int channel = 0; channel < numInputs; ++channel)
        if (buffer.getMagnitude (channel, 0, numSamples) >= clipThreshold)
            clipFlag = true;
}

void VellAudioProcessor::blendWithDry (juce::AudioBuffer<float>& buffer, int numChannels)
{
    const auto* const* dry = dryBuffer.getArrayOfReadPointers();
    auto* const* wet = buffer.getArrayOfWritePointers();

    dryWetSmoother.setTargetValue (dryWetValue->load());

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        // Taken once per frame, outside the channel loop, so that the channels share a weight and
        // the ramp keeps its length in stereo. At 0.25, a dry 0.8 and a wet 0.4 make 0.6 + 0.1 =
        // 0.7.
        const auto weight = dryWetSmoother.getNextValue();

        for (int channel = 0; channel < numChannels; ++channel)
            wet[channel][i] = (1.0f - weight) * dry[channel][i] + weight * wet[channel][i];
    }
}

//==============================================================================
void VellAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::ValueTree state;

    {
        // copyState() returns a separate tree, so the lock need not be held during the conversion
        // to XML.
        const juce::ScopedLock lock (stateLock);
        state = apvts.copyState();
    }

    copyXmlToBinary (*state.createXml(), destData);
}

void VellAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto state = vell::readStateBlock (data, sizeInBytes);

    if (! state.isValid())
        return;

    // This comes before survivesSaving() because the children it appends count towards the limit
    // on tags.
    repairParameterValues (state);

    // Taking this one on would lose every later change, each time the project was reopened.
    if (! vell::survivesSaving (state))
        return;

    const juce::ScopedLock lock (stateLock);
    apvts.replaceState (state);
}

/** Left to itself, the parameter tree would take on a NaN, and reset a parameter that the state omits. */
void VellAudioProcessor::repairParameterValues (juce::ValueTree& restoredState) const
{
    for (auto* id : vell::parameterIDs)
    {
        auto found = false;

        // The parameter tree goes by the ID alone, whatever the type of the child.
        for (auto child : restoredState)
        {
            if (child["id"] != id)
                continue;

            // A child of another type has its value repaired too, but does not count as the
            // parameter's own entry. The loop runs on after a match, so duplicates are repaired as
            // well.
            found = found || child.hasType ("PARAM");

            if (std::isnan ((float) child["value"]))
                child.setProperty ("value", 0.0, nullptr);
        }

        if (! found)
        {
            // An omitted parameter keeps its present setting. This value is in the parameter's own
            // units, as the tree stores it.
            const auto current = apvts.getRawParameterValue (id)->load();
            restoredState.appendChild ({ "PARAM", { { "id", id }, { "value", current } } }, nullptr);
        }
    }
}

//==============================================================================
int VellAudioProcessor::getABSlot() const
{
    // setABSlot() calls this with the lock already held, which works because a CriticalSection is
    // re-entrant.
    const juce::ScopedLock lock (stateLock);
    return (int) apvts.state.getProperty (abSlotKey, 0) == 1 ? 1 : 0;
}

void VellAudioProcessor::setABSlot (int slot)
{
    const juce::ScopedLock lock (stateLock);

    const auto target = slot == 1 ? 1 : 0;
    const auto current = getABSlot();

    if (target == current)
        return;

    // Going from A to B for the first time writes abA0 onwards here and abB0 onwards in the else
    // branch. Going back stores B here, then plays A's values into the parameters.
    storeABSlot (current);

    if (apvts.state.hasProperty (makeABSlotKey (target, 0)))
    {
        // A deep copy, because a restore on another thread may replace the tree while the lock is
        // released.
        const auto slots = apvts.state.createCopy();

        // A host may answer a gesture by waiting for another of its threads to save the state.
        const juce::ScopedUnlock unlock (stateLock);

        for (size_t i = 0; i < vell::parameterIDs.size(); ++i)
        {
            auto* parameter = apvts.getParameter (vell::parameterIDs[i]);
            const auto value = vell::readNumber (slots[makeABSlotKey (target, (int) i)]);

            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
            parameter->endChangeGesture();
        }
    }
    else
    {
        storeABSlot (target);
    }

    // The lock is held again here, whichever branch ran. Passing nullptr keeps this change out of
    // the undo history.
    apvts.state.setProperty (abSlotKey, target, nullptr);
}

/** The caller holds stateLock. */
void VellAudioProcessor::storeABSlot (int slot)
{
    for (size_t i = 0; i < vell::parameterIDs.size(); ++i)
    {
        // getValue() is normalised, from 0 to 1, which is the form that setABSlot() hands back to
        // setValueNotifyingHost().
        const double value = apvts.getParameter (vell::parameterIDs[i])->getValue();
        apvts.state.setProperty (makeABSlotKey (slot, (int) i), value, nullptr);
    }
}
