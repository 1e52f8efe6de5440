/*
 * Builds WAV data as strings, from little-endian numbers up to chunks and whole files. Sizes are
 * normally taken from the finished body, so the inner parts have to be built first. A bare header
 * takes any size it is given, which lets a test claim a length that the data doesn't have.
 */
#pragma once

// WAV files put together byte by byte, so that a test can get any part of one wrong.

#include "Signals.h"

namespace vell::test::wav
{

// Gives the lowest numBytes bytes, at most 8, and drops the rest: 44100 in four bytes is 44 AC 00
// 00.
inline std::string littleEndian (size_t value, size_t numBytes)
{
    const auto bytes = juce::ByteOrder::swapIfBigEndian ((juce::uint64) value);
    return { reinterpret_cast<const char*> (&bytes), numBytes };
}

inline std::string header (const std::string& id, size_t claimedSize)
{
    return id + littleEndian (claimedSize, 4);
}

inline std::string chunk (const std::string& id, const std::string& body)
{
    return header (id, body.size()) + body;
}

/** Always 44.1 kHz. A depth of 32 bits means floats. */
inline std::string format (size_t numChannels, size_t bitDepth, size_t bytesPerFrame)
{
    return chunk ("fmt ",
                  littleEndian (bitDepth == 32 ? 3 : 1, 2) + littleEndian (numChannels, 2) + littleEndian (44100, 4)
                      + littleEndian (44100 * bytesPerFrame, 4) + littleEndian (bytesPerFrame, 2)
                      + littleEndian (bitDepth, 2));
}

inline std::string samples (const Buffer& signal, size_t bitDepth)
{
    std::string bytes;

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        {
            // Floats keep their bits, while integers are scaled: 0.25 at 16 bits is 0.25 * 2^15 =
            // 8192. Negative words survive the cast because their low bytes stay two's complement.
            const auto sample = signal.getSample (channel, i);
            const auto word = bitDepth == 32 ? juce::readUnaligned<int> (&sample)
                                             : juce::roundToInt (std::ldexp (sample, (int) bitDepth - 1));

            bytes += littleEndian ((size_t) word, bitDepth / 8);
        }
    }

    return bytes;
}

inline std::string riff (const std::string& chunks)
{
    return chunk ("RIFF", "WAVE" + chunks);
}

inline std::string rf64 (const std::string& formatChunk, const std::string& audio)
{
    const auto rest = formatChunk + header ("data", 0xffffffff) + audio;
    // The 40 bytes are "WAVE" (4), the ds64 header (8) and its body (8 + 8 + 12). The real sizes
    // stand here because the 32-bit fields hold only 0xffffffff.
    const auto sizes = littleEndian (40 + rest.size(), 8) + littleEndian (audio.size(), 8) + std::string (12, '\0');

    return header ("RF64", 0xffffffff) + "WAVE" + chunk ("ds64", sizes) + rest;
}

/** A file with nothing wrong with it. */
inline std::string file (const Buffer& signal, size_t bitDepth = 32)
{
    const auto numChannels = (size_t) signal.getNumChannels();
    return riff (format (numChannels, bitDepth, numChannels * bitDepth / 8)
                 + chunk ("data", samples (signal, bitDepth)));
}

} // namespace vell::test::wav
