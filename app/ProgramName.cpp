/*
 * Holds argv[0], or a fixed name, as a one-argument command line.
 */
#include "ProgramName.h"

ProgramName::ProgramName(const char *argv0)
    : m_name(argv0 != nullptr && *argv0 != '\0' ? argv0 : "tube-weight")
{
    m_argv = {m_name.data(), nullptr};
}
