// The argument is the display scale.

#include "PluginEditor.h"

#include <benchmark/benchmark.h>

namespace
{

/** With no other editor open, so this includes loading the fonts, as well as the first paint and closing. */
void openEditor (benchmark::State& state)
{
    VellAudioProcessor processor;

    for ([[maybe_unused]] auto iteration : state)
    {
        VellAudioProcessorEditor editor (processor, processor.apvts);
        editor.createComponentSnapshot (editor.getLocalBounds(), true, (float) state.range());
    }
}

/** The larger knob with its whole scale lit, and everything that lies over or under it. */
void repaintKnob (benchmark::State& state)
{
    VellAudioProcessor processor;
    processor.getParameters()[0]->setValueNotifyingHost (1.0f);

    VellAudioProcessorEditor editor (processor, processor.apvts);
    editor.setVisible (true);
    const auto knobBounds = editor.getComponentAt (120, 176)->getBounds();

    for ([[maybe_unused]] auto iteration : state)
        editor.createComponentSnapshot (knobBounds, true, (float) state.range());
}

BENCHMARK (openEditor)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintKnob)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

} // namespace
