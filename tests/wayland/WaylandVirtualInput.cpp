// wayland-virtual-input: real keyboard and pointer input for a wlroots compositor (sway), through
// its virtual-keyboard and virtual-pointer protocols, as a long-lived helper of the Wayland tests.
//
//   wayland-virtual-input WIDTHxHEIGHT
//
// WIDTHxHEIGHT is the size of the compositor's output layout: absolute pointer positions are
// given in its pixels. The helper connects to $WAYLAND_DISPLAY, makes one keyboard (US layout) and
// one pointer, and keeps them for its whole life: a keyboard made per key would send a new keymap
// each time, and clients lose keys that arrive while they load it. It reads one command per line
// from standard input and answers each with "ok" (or "error: ...") once the compositor has
// handled it (a round trip):
//
//   move X Y          the pointer to (X, Y) of the layout
//   down|up|click B   press, release, or press and release button B (left, right, middle)
//   wheel N           N notches of the vertical wheel (positive: down)
//   key COMBO...      each COMBO pressed and released in turn: a key name, with modifiers
//                     before it joined by "+" (Tab, shift+Tab, alt+F4, ctrl+a, Return)
//   type TEXT         the rest of the line, character by character (US layout characters only)
//
// End of input ends the helper, and with it both devices.

#include "virtual-input-protocols-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Linux input event codes (linux/input-event-codes.h) of the buttons.
constexpr std::uint32_t buttonLeft = 0x110;
constexpr std::uint32_t buttonRight = 0x111;
constexpr std::uint32_t buttonMiddle = 0x112;

// xkb key codes are Linux key codes plus 8.
constexpr std::uint32_t xkbKeycodeOffset = 8;

struct Globals
{
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *keyboardManager = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointerManager = nullptr;
};

void onGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
              std::uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->pointerManager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void onGlobalRemove(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

std::uint32_t nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Where a key symbol is on the keyboard: its Linux key code, and whether Shift gives it.
struct KeyPlace
{
    std::uint32_t key = 0;
    bool shifted = false;
};

class Keyboard
{
public:
    Keyboard(zwp_virtual_keyboard_manager_v1 *manager, wl_seat *seat)
    {
        m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
        m_keymap = xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (m_keymap == nullptr)
            throw std::runtime_error("cannot compile the US keymap (xkeyboard-config missing?)");
        m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
        sendKeymap();
        m_shiftMask = maskOf(XKB_MOD_NAME_SHIFT);
        m_modifiers = {
            {"shift", m_shiftMask, 42},                // Shift_L
            {"ctrl", maskOf(XKB_MOD_NAME_CTRL), 29},   // Control_L
            {"alt", maskOf(XKB_MOD_NAME_ALT), 56},     // Alt_L
            {"super", maskOf(XKB_MOD_NAME_LOGO), 125}, // Super_L
        };
    }

    // Presses and releases one combination such as "alt+F4" or "Tab".
    void combination(const std::string &text)
    {
        std::vector<const Modifier *> held;
        std::string rest = text;
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus > 0;) {
            const std::string name = rest.substr(0, plus);
            const Modifier *modifier = modifierNamed(name);
            if (modifier == nullptr)
                throw std::runtime_error("unknown modifier " + name);
            held.push_back(modifier);
            rest = rest.substr(plus + 1);
        }
        const xkb_keysym_t symbol = xkb_keysym_from_name(rest.c_str(), XKB_KEYSYM_NO_FLAGS);
        if (symbol == XKB_KEY_NoSymbol)
            throw std::runtime_error("unknown key " + rest);
        const std::optional<KeyPlace> place = placeOf(symbol);
        if (!place)
            throw std::runtime_error("no key gives " + rest);
        std::uint32_t mask = 0;
        for (const Modifier *modifier : held) {
            mask |= modifier->mask;
            press(modifier->key, mask);
        }
        tap(*place, mask);
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            mask &= ~(*it)->mask;
            release((*it)->key, mask);
        }
    }

    // Types `text` (UTF-8) character by character.
    void type(const std::string &text)
    {
        for (std::size_t i = 0; i < text.size();) {
            const std::uint32_t codePoint = decodeUtf8(text, i);
            const xkb_keysym_t symbol = xkb_utf32_to_keysym(codePoint);
            const std::optional<KeyPlace> place = placeOf(symbol);
            if (!place)
                throw std::runtime_error("no key types U+" + std::to_string(codePoint));
            tap(*place, 0);
        }
    }

private:
    struct Modifier
    {
        const char *name;
        std::uint32_t mask;
        std::uint32_t key;
    };

    std::uint32_t maskOf(const char *name) const
    {
        return 1U << xkb_keymap_mod_get_index(m_keymap, name);
    }

    const Modifier *modifierNamed(const std::string &name) const
    {
        for (const Modifier &modifier : m_modifiers) {
            if (name == modifier.name)
                return &modifier;
        }
        return nullptr;
    }

    void sendKeymap()
    {
        char *text = xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        const std::size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size))
            throw std::runtime_error("cannot write the keymap");
        std::free(text);
        zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<std::uint32_t>(size));
        close(fd);
    }

    std::optional<KeyPlace> placeOf(xkb_keysym_t symbol) const
    {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap);
             code <= xkb_keymap_max_keycode(m_keymap); ++code) {
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t *symbols = nullptr;
                const int count =
                    xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, level, &symbols);
                for (int i = 0; i < count; ++i) {
                    if (symbols[i] == symbol)
                        return KeyPlace{code - xkbKeycodeOffset, level == 1};
                }
            }
        }
        return std::nullopt;
    }

    void press(std::uint32_t key, std::uint32_t mask)
    {
        zwp_virtual_keyboard_v1_key(m_keyboard, nowMs(), key, WL_KEYBOARD_KEY_STATE_PRESSED);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, mask, 0, 0, 0);
    }

    void release(std::uint32_t key, std::uint32_t mask)
    {
        zwp_virtual_keyboard_v1_key(m_keyboard, nowMs(), key, WL_KEYBOARD_KEY_STATE_RELEASED);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, mask, 0, 0, 0);
    }

    void tap(KeyPlace place, std::uint32_t mask)
    {
        const std::uint32_t shiftKey = m_modifiers.front().key;
        if (place.shifted && (mask & m_shiftMask) == 0)
            press(shiftKey, mask | m_shiftMask);
        const std::uint32_t during = place.shifted ? (mask | m_shiftMask) : mask;
        press(place.key, during);
        release(place.key, during);
        if (place.shifted && (mask & m_shiftMask) == 0)
            release(shiftKey, mask);
    }

    static std::uint32_t decodeUtf8(const std::string &text, std::size_t &at)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text.at(i)); };
        const unsigned char first = byte(at);
        int length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        std::uint32_t codePoint = length == 1   ? first
                                  : length == 2 ? first & 0x1FU
                                  : length == 3 ? first & 0x0FU
                                                : first & 0x07U;
        for (int i = 1; i < length; ++i)
            codePoint = (codePoint << 6) | (byte(at + i) & 0x3FU);
        at += length;
        return codePoint;
    }

    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    std::uint32_t m_shiftMask = 0;
    std::vector<Modifier> m_modifiers;
};

std::uint32_t buttonNamed(const std::string &name)
{
    if (name == "left")
        return buttonLeft;
    if (name == "right")
        return buttonRight;
    if (name == "middle")
        return buttonMiddle;
    throw std::runtime_error("unknown button " + name);
}

} // namespace

int main(int argc, char *argv[])
{
    unsigned width = 0;
    unsigned height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2 || width == 0 ||
        height == 0) {
        std::cerr << "usage: wayland-virtual-input WIDTHxHEIGHT\n";
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::cerr << "wayland-virtual-input: cannot connect to the Wayland display\n";
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.keyboardManager == nullptr ||
        globals.pointerManager == nullptr) {
        std::cerr << "wayland-virtual-input: the compositor offers no seat, virtual keyboard or "
                     "virtual pointer\n";
        return 1;
    }

    try {
        Keyboard keyboard(globals.keyboardManager, globals.seat);
        zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(
            globals.pointerManager, globals.seat);
        wl_display_roundtrip(display);
        std::cout << "ready" << std::endl;

        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            try {
                if (command == "move") {
                    unsigned x = 0;
                    unsigned y = 0;
                    if (!(words >> x >> y) || x >= width || y >= height)
                        throw std::runtime_error("move needs a point of the layout");
                    zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), x, y, width, height);
                    zwlr_virtual_pointer_v1_frame(pointer);
                } else if (command == "down" || command == "up" || command == "click") {
                    std::string name;
                    words >> name;
                    const std::uint32_t button = buttonNamed(name);
                    if (command != "up") {
                        zwlr_virtual_pointer_v1_button(pointer, nowMs(), button,
                                                       WL_POINTER_BUTTON_STATE_PRESSED);
                        zwlr_virtual_pointer_v1_frame(pointer);
                    }
                    if (command != "down") {
                        zwlr_virtual_pointer_v1_button(pointer, nowMs(), button,
                                                       WL_POINTER_BUTTON_STATE_RELEASED);
                        zwlr_virtual_pointer_v1_frame(pointer);
                    }
                } else if (command == "wheel") {
                    int notches = 0;
                    words >> notches;
                    const int step = notches < 0 ? -1 : 1;
                    for (int i = 0; i != notches; i += step) {
                        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
                        zwlr_virtual_pointer_v1_axis_discrete(pointer, nowMs(),
                                                              WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                              wl_fixed_from_int(15 * step), step);
                        zwlr_virtual_pointer_v1_frame(pointer);
                    }
                } else if (command == "key") {
                    for (std::string combination; words >> combination;)
                        keyboard.combination(combination);
                } else if (command == "type") {
                    const std::size_t start = line.find("type") + 5;
                    keyboard.type(start < line.size() ? line.substr(start) : std::string());
                } else {
                    throw std::runtime_error("unknown command " + command);
                }
                if (wl_display_roundtrip(display) < 0) {
                    std::cerr << "wayland-virtual-input: the compositor closed the connection\n";
                    return 1;
                }
                std::cout << "ok" << std::endl;
            } catch (const std::exception &error) {
                std::cout << "error: " << error.what() << std::endl;
            }
        }
    } catch (const std::exception &error) {
        std::cerr << "wayland-virtual-input: " << error.what() << '\n';
        return 1;
    }
    wl_display_disconnect(display);
    return 0;
}
