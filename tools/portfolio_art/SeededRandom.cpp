/*
 * Advances a 64-bit counter by a fixed step and scrambles it with shifts and multiplies; unit,
 * between and jitter all build on next.
 */
#include "SeededRandom.h"

namespace portfolio_art {

std::uint64_t SeededRandom::next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = m_state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

double SeededRandom::unit()
{
    // 53 random bits give every double in [0, 1) with a spacing of 2^-53.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double SeededRandom::between(double low, double high)
{
    // Example: low 2, high 6 and unit 0.25 give 3.
    return low + (high - low) * unit();
}

double SeededRandom::jitter(double spread)
{
    return (unit() + unit() + unit() - 1.5) * spread;
}

} // namespace portfolio_art
