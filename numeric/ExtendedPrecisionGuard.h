#pragma once

// The x87 state that the numeric core's arithmetic relies on, and a guard that sets it up for the
// length of one call and gives the caller's state back afterwards.
//
// Every `long double` operation is rounded as the x87 control word says: to the precision in its
// precision-control field (64, 53 or 24 significant bits) and in the direction of its
// rounding-control field. The weights are exact only with a 64-bit significand, rounded to
// nearest with ties to even. Linux starts threads that way (0x037F); Windows x64 starts them with
// a 53-bit significand (0x027F), and libraries loaded into the process may change the word and
// leave it changed. So each public entry point of the core that does floating-point work holds
// an ExtendedPrecisionGuard for the whole call.

#include "Extended.h"

#include <cstdint>

#if !defined(__x86_64__) || !(defined(__GNUC__) || defined(__clang__))
#error "The numeric core reads and sets the x87 control word with GCC/Clang inline assembly: \
build with GCC or Clang for x86-64 (Linux, or MinGW-w64 for Windows)."
#endif

namespace numeric {

// Fields of the x87 control word.
constexpr std::uint16_t x87ExceptionMasks = 0x003F;   // invalid, denormal, zero-divide, overflow,
                                                      // underflow, inexact: set = masked
constexpr std::uint16_t x87PrecisionControl = 0x0300; // 00 24-bit, 10 53-bit, 11 64-bit
constexpr std::uint16_t x87RoundingControl = 0x0C00;  // 00 nearest, 01 down, 10 up, 11 toward zero

// The fields the core depends on, and the value they must have while it computes: a 64-bit
// significand, round to nearest, every exception masked (the core finds overflow by looking at
// its results and reports it as NumericError; a trap would end the process instead).
constexpr std::uint16_t x87GuardedFields =
    x87ExceptionMasks | x87PrecisionControl | x87RoundingControl;
constexpr std::uint16_t x87ExtendedNearest = x87ExceptionMasks | x87PrecisionControl;

// The control word of the calling thread (fnstcw: waits for nothing, never traps).
inline std::uint16_t x87ControlWord() noexcept
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Loads `word` as the calling thread's control word (fldcw). If the status word holds an
// exception flag that `word` unmasks, the next waiting x87 instruction traps.
inline void setX87ControlWord(std::uint16_t word) noexcept
{
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

// The status word of the calling thread; its low six bits are the sticky exception flags, in
// the order of the control word's masks (fnstsw: waits for nothing, never traps).
inline std::uint16_t x87StatusWord() noexcept
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=m"(word));
    return word;
}

// Clears the exception flags of the status word (fnclex: waits for nothing, never traps).
inline void clearX87Exceptions() noexcept
{
    asm volatile("fnclex" : : : "memory");
}

// Holds the x87 control word at x87ExtendedNearest from construction to destruction, keeping its
// other bits, and then loads the caller's word again: on return and while an exception
// propagates alike. Costs one fnstcw and a comparison when the word is right already; only
// otherwise does it load a word on entry and on exit.
//
// Exception flags that the guarded code raised for exceptions the caller has unmasked are
// cleared before the caller's word is loaded again (a flag for an unmasked exception would trap
// at the caller's next x87 instruction). That clears the caller's other sticky flags with them;
// with every exception masked, as usual, nothing is cleared.
//
// The compiler does not know that arithmetic depends on the control word, and may move an
// operation whose operands it already has across the instructions that change the word. So
// operands that reach the guarded code in registers, and results that leave it in registers, go
// through pin(), which orders them after the guard took effect and before it gives the caller's
// word back. Values read from memory after construction need nothing: loading the word is a
// memory barrier.
class ExtendedPrecisionGuard
{
public:
    ExtendedPrecisionGuard() noexcept : m_callerWord(x87ControlWord())
    {
        if (needsChange()) [[unlikely]]
            enterExtendedNearest();
    }
    ~ExtendedPrecisionGuard()
    {
        if (needsChange()) [[unlikely]]
            restoreCallerWord();
    }
    ExtendedPrecisionGuard(const ExtendedPrecisionGuard &) = delete;
    ExtendedPrecisionGuard &operator=(const ExtendedPrecisionGuard &) = delete;

    // Orders every use of `value` after construction, and its computation before destruction.
    // Costs nothing: the value only has to be on top of the x87 register stack.
    static void pin(long double &value) noexcept { asm volatile("" : "+t"(value)); }

private:
    bool needsChange() const noexcept
    {
        return (m_callerWord & x87GuardedFields) != x87ExtendedNearest;
    }
    void enterExtendedNearest() const noexcept;
    void restoreCallerWord() const noexcept;

    std::uint16_t m_callerWord;
};

} // namespace numeric
