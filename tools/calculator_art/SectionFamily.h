#pragma once

namespace calculator_art {

// The three shape families of hollow section the calculator offers.
enum class SectionFamily
{
    Square,
    Rectangular,
    Round
};

} // namespace calculator_art
