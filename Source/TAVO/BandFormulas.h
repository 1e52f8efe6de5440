#pragma once

// What the banks' formulas have in common. The formulas are all single precision, and their rounding
// is part of the sound: regrouping a product changes the coefficients of the low bands.

#include <cstddef>
#include <functional>

namespace vell
{

/** Turns a drive into the level in dB that all of a bank's band levels are proportional to. */
constexpr float normaliseDrive (float drive, bool doubleDrive = false)
{
    const auto x = drive / 8.33f;
    return doubleDrive ? x + x : x;
}

/** Returns the row for exactly this model number, or a row of zeros, which leaves every band flat. */
template <typename Row, std::size_t numRows>
constexpr Row findModel (const Row (&table)[numRows], float model)
{
    for (const auto& row : table)
        if (std::equal_to<float>() (row.model, model))
            return row;

    return {};
}

/** A band's frequency in Hz and level in dB. A band that strays past a limit is parked: it moves to a
    substitute frequency at 0 dB. It still runs there, so even that frequency shows in the last bits.
*/
struct BandSetting
{
    constexpr BandSetting parkedAbove (float limit, float substitute) const
    {
        return frequency > limit ? BandSetting { substitute, 0.0f } : *this;
    }

    constexpr BandSetting parkedBelow (float limit, float substitute) const
    {
        return frequency < limit ? BandSetting { substitute, 0.0f } : *this;
    }

    float frequency, level;
};

} // namespace vell
