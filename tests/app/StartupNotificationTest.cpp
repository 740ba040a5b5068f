// The program completes the desktop's startup notification. A launcher that starts a menu entry
// with StartupNotify=true shows a busy pointer and passes the program DESKTOP_STARTUP_ID; the
// program must answer "remove: ID=<that id>" on the X server's root window once its window is
// shown (freedesktop.org startup notification), or the launcher waits for its time-out.
//
//   startup_notification_test <tube-weight>
//
// Runs on an X server of its own (with-xvfb.sh): watches the root window for startup notification
// messages, starts the program with an id, and waits until the message with that id arrives (the
// test passes) or the program ends first (it fails). The program is then ended. Plain C++ and
// libxcb, the client library Qt's X11 platform uses; nothing of the program is linked.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto length = static_cast<uint16_t>(std::strlen(name));
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    return reply->atom;
}

// Assembles the messages of the startup notification protocol: each one is sent in pieces of 20
// bytes, the first of type _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, and ends at
// its first NUL byte.
class StartupMessages
{
public:
    StartupMessages(xcb_atom_t begin, xcb_atom_t more) : m_begin(begin), m_more(more) {}

    // Takes one X event; returns a message that it completes.
    std::optional<std::string> take(const xcb_generic_event_t &event)
    {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return std::nullopt;
        const auto &message = reinterpret_cast<const xcb_client_message_event_t &>(event);
        if (message.format != 8 || (message.type != m_begin && message.type != m_more))
            return std::nullopt;
        if (message.type == m_begin) {
            m_text.clear();
            m_collecting = true;
        }
        if (!m_collecting)
            return std::nullopt;
        const char *piece = reinterpret_cast<const char *>(message.data.data8);
        const size_t length = strnlen(piece, sizeof message.data.data8);
        m_text.append(piece, length);
        if (length == sizeof message.data.data8)
            return std::nullopt;
        m_collecting = false;
        return m_text;
    }

private:
    xcb_atom_t m_begin;
    xcb_atom_t m_more;
    std::string m_text;
    bool m_collecting = false;
};

int fail(const char *what)
{
    std::fprintf(stderr, "startup_notification_test: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return fail("usage: startup_notification_test <tube-weight>");

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        return fail("cannot connect to the X server in DISPLAY");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    StartupMessages messages(internAtom(connection, "_NET_STARTUP_INFO_BEGIN"),
                             internAtom(connection, "_NET_STARTUP_INFO"));
    // Senders address these messages to the root window's property-change listeners.
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &eventMask);
    // A round trip: the server listens for us before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const std::string id = "startup-notification-test-" + std::to_string(getpid()) + "_TIME0";
    const std::string expected = "remove: ID=" + id;
    std::vector<std::string> settings = {"DESKTOP_STARTUP_ID=" + id, "QT_QPA_PLATFORM=xcb",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    std::vector<char *> environment;
    for (std::string &setting : settings)
        environment.push_back(setting.data());
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string name(*variable, std::strcspn(*variable, "="));
        if (name != "DESKTOP_STARTUP_ID" && name != "QT_QPA_PLATFORM" &&
            name != "DBUS_SESSION_BUS_ADDRESS")
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    char *programArguments[] = {argv[1], nullptr};
    pid_t program = 0;
    if (const int error =
            posix_spawn(&program, argv[1], nullptr, nullptr, programArguments, environment.data());
        error != 0)
        return fail(std::strerror(error));

    // Waits for the answer; looks every tenth of a second whether the program still runs.
    bool answered = false;
    int status = 0;
    while (!answered) {
        pollfd connectionFd{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&connectionFd, 1, 100) < 0 && errno != EINTR)
            break;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if (const std::optional<std::string> message = messages.take(*event)) {
                std::printf("received: %s\n", message->c_str());
                answered = answered || *message == expected;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection) || waitpid(program, &status, WNOHANG) != 0)
            break;
    }
    if (!answered) {
        std::fprintf(stderr, "the program (status %d) ended before it sent '%s'\n", status,
                     expected.c_str());
        xcb_disconnect(connection);
        return 1;
    }
    kill(program, SIGTERM);
    waitpid(program, &status, 0);
    xcb_disconnect(connection);
    std::printf("the program completed its startup notification\n");
    return 0;
}
