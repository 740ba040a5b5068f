#include "ExtendedPrecisionGuard.h"

namespace numeric {

// The slow paths, out of line so that the usual case stays a load and a comparison.

void ExtendedPrecisionGuard::enterExtendedNearest() const noexcept
{
    setX87ControlWord(
        static_cast<std::uint16_t>((m_callerWord & ~x87GuardedFields) | x87ExtendedNearest));
}

void ExtendedPrecisionGuard::restoreCallerWord() const noexcept
{
    const auto unmaskedByCaller = static_cast<std::uint16_t>(~m_callerWord & x87ExceptionMasks);
    // A flag pending on entry for an exception the caller unmasked has trapped already, at the
    // fldcw in enterExtendedNearest (a waiting instruction): every such flag now is ours.
    if ((x87StatusWord() & unmaskedByCaller) != 0)
        clearX87Exceptions();
    setX87ControlWord(m_callerWord);
}

} // namespace numeric
