/*
 * Picks the session's compositor. Sway is checked first, through SWAYSOCK, then GNOME Shell over
 * D-Bus; otherwise there is none.
 */
#include "Compositor.h"

#include "GnomeShellCompositor.h"
#include "SwayCompositor.h"

std::unique_ptr<Compositor> Compositor::ofThisSession()
{
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return std::make_unique<SwayCompositor>();
    if (GnomeShellCompositor::runs())
        return std::make_unique<GnomeShellCompositor>();
    return nullptr;
}
