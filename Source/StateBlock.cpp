#include "StateBlock.h"

#include <set>
#include <string_view>

namespace vell
{

namespace
{

/** The text that getXmlFromBinary() would parse: it follows a magic number and a length. */
std::string_view getXmlText (const void* data, int sizeInBytes)
{
    constexpr int headerSize = 8;

    if (sizeInBytes <= headerSize)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto length = juce::jlimit (0, sizeInBytes - headerSize, (int) juce::ByteOrder::littleEndianInt (bytes + 4));
    const std::string_view text (bytes + headerSize, (size_t) length);

    return text.substr (0, text.find ('\0'));
}

/** JUCE reads past the end of broken UTF-8, and decodes overlong sequences that would let markup hide
    from a search of the bytes. Encoding the text again shows those up.
*/
bool isWellFormedUtf8 (std::string_view text)
{
    return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size())
           && text == juce::String (juce::String::fromUTF8 (text.data(), (int) text.size()).toUTF32()).toRawUTF8();
}

/** JUCE's reader trusts its input, and each of these refusals stands for a way to crash or hang it.

    JUCE's writer escapes whatever would trip them, so a state that Vell saves could fail only the count of
    tags. survivesSaving() keeps such a state from being taken on.
*/
bool isSafeToParse (std::string_view text)
{
    // A thousand elements, the root's closing tag and the XML declaration.
    constexpr int maxTags = 1002;

    const auto contains = [text] (std::string_view word) { return text.find (word) != text.npos; };
    const auto last = text.find_last_not_of (" \t\r\n");

    // Text that stops inside a character reference is read beyond its end. So is markup in an entity's name.
    if (last == text.npos || text[last] != '>' || contains ("&<"))
        return false;

    // A processing instruction inside an element, with text after it, is read again and again for ever.
    if (text.find ("<?", text.find ('<') + 1) != text.npos)
        return false;

    // Nested elements, and entities that refer to themselves, recurse until the stack runs out.
    if (std::count (text.begin(), text.end(), '<') > maxTags || contains ("<!DOCTYPE"))
        return false;

    return isWellFormedUtf8 (text);
}

/** Looks for the attributes that parse harmlessly, but do damage on their way into a ValueTree or out again. */
bool isSafeToConvert (const juce::XmlElement& element)
{
    std::set<juce::String> names;

    for (int i = 0, numAttributes = element.getNumAttributes(); i < numAttributes; ++i)
    {
        const auto& name = element.getAttributeName (i);

        // A binary attribute states its own size, and JUCE allocates whatever it says.
        if (name.startsWith ("base64:"))
            return false;

        // Of two with the same name, JUCE would keep the first up to date and save the second.
        if (! names.insert (name).second)
            return false;
    }

    for (const auto* child : element.getChildIterator())
        if (! isSafeToConvert (*child))
            return false;

    return true;
}

} // namespace

juce::ValueTree readStateBlock (const void* data, int sizeInBytes)
{
    if (! isSafeToParse (getXmlText (data, sizeInBytes)))
        return {};

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

    // The same test as hasTagName(), without its assertion about letter case.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType) || ! isSafeToConvert (*xml))
        return {};

    return juce::ValueTree::fromXml (*xml);
}

bool survivesSaving (const juce::ValueTree& state)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), block);

    return readStateBlock (block.getData(), (int) block.getSize()).isValid();
}

} // namespace vell
