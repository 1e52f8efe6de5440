#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vell
{

/** The type of the state tree, and so the root tag of every saved state. */
constexpr auto stateType = "TAVOVELLFREESETTINGS";

/** Returns the state tree in a block from the host, or an invalid tree if the block is not one of ours.

    The block comes out of a project file and may hold anything at all. This can be called on any thread
    but the audio thread.
*/
juce::ValueTree readStateBlock (const void* data, int sizeInBytes);

/** True if readStateBlock() would accept this valid tree once it has been saved. A saved block can hold more
    tags than the one that the tree was read from.
*/
bool survivesSaving (const juce::ValueTree& state);

} // namespace vell
