#!/usr/bin/python3
"""What a screen reader meets on the real accessibility bus, driving the real program.

Run inside its own D-Bus session (dbus-run-session): at-spi2-core's bus launcher and registry
start on demand there. Run on a private X server of its own too, in DISPLAY
(tests/support/with-xvfb.sh, started inside the session, so that the bus's services see no
display). The test starts the accessibility bus with accessibility off, starts the program, waits
for its window, and only then turns accessibility on the way a screen reader starting up does (the
bus's IsEnabled property): the program must reach a screen reader started after it. It drives the
program with real X input (xdotool) and reads the bus with pyatspi, as a screen reader does:

  - the windows are frames (calculator, portfolio) and a dialog (error report);
  - a Tab round visits each focus stop once, each with a role and a name that contains the
    caption shown beside or on it; the hidden gallery index and the "L" are not in the tree;
  - after "Calc." the result label's name and text hold the weight, and a notification is shown
    whose name carries it (a screen reader speaks a notification when it is shown);
  - the error report's text can be read;
  - after next, the current subtitle reads the new entry's and a notification carries the new
    title and subtitle; labels beneath the enlarged picture are not showing; the Persian titles
    carry their language as a text attribute.

Every wait polls the bus for a state, with a generous watchdog; nothing sleeps and then reads.
Usage: dbus-run-session -- with-xvfb.sh screen_reader_bus_test.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

WATCHDOG_SECONDS = 120
PROGRAM = None


def set_accessibility(enabled):
    """Sets the bus's IsEnabled and ScreenReaderEnabled, as a screen reader does when it starts
    (True) and as a desktop without one has them (False). Starts the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for status in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", status,
                                             GLib.Variant("b", enabled))),
                      None, Gio.DBusCallFlags.NONE, 20000, None)


def stop(process):
    """Ends `process` (SIGTERM) unless it has ended, and waits for it."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    process.wait(timeout=WATCHDOG_SECONDS)


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=WATCHDOG_SECONDS):
    """Polls `condition` (pumping bus events) until it returns something true; returns it."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        pump_events()
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # an object that went away while the tree changed
            last_error = error
        time.sleep(0.05)
    raise AssertionError("timed out waiting for %s%s" % (
        what, "" if last_error is None else " (last error: %r)" % last_error))


def states(accessible):
    return set(accessible.getState().getStates())


def is_showing(accessible):
    return pyatspi.STATE_SHOWING in states(accessible)


def descendants(accessible):
    """Every object beneath `accessible`, depth first, without the items of closed lists."""
    for child in accessible:
        if child is None:
            continue
        yield child
        if child.getRole() == pyatspi.ROLE_LIST and not is_showing(child):
            continue
        yield from descendants(child)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def label_and_name(accessible):
    """What a screen reader speaks as the object's label: the names of the objects it is
    labelled by (a caption label beside it), then its own name."""
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(labels + [accessible.name])


def center_of(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=WATCHDOG_SECONDS)


def click(accessible):
    x, y = center_of(accessible)
    xdotool("mousemove", str(x), str(y), "click", "1")


class EventLog:
    """The bus events a screen reader listens to, in order of arrival."""

    # What Orca listens to; the program sends only the events someone listens to, and the bus
    # library updates what it keeps from them.
    kinds = ("object:state-changed", "object:property-change", "object:children-changed",
             "object:text-changed", "window")

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.record, *self.kinds)

    def record(self, event):
        try:
            role, name = event.source.getRole(), event.source.name
        except Exception:  # gone already
            role, name = None, None
        self.events.append((event.type, event.detail1, role, name, event.source))

    def mark(self):
        pump_events()
        return len(self.events)

    def shown_notifications(self, since):
        return [name for kind, detail, role, name, _ in self.events[since:]
                if kind.startswith("object:state-changed:showing") and detail == 1
                and role == pyatspi.ROLE_NOTIFICATION]

    def focused(self, since):
        """The objects that took the focus since `since`, as (role, name, object)."""
        return [(role, name, source) for kind, detail, role, name, source in self.events[since:]
                if kind.startswith("object:state-changed:focused") and detail == 1]


class ScreenReaderBusTest(unittest.TestCase):
    """One run of the program, walked in order: each test leaves the program where the next one
    starts (unittest runs them in name order)."""

    @classmethod
    def setUpClass(cls):
        # Class cleanups run, last added first, also when the set-up fails half way.
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        environment.pop("QT_ACCESSIBILITY", None)
        # A desktop whose accessibility bus runs, with no screen reader yet.
        set_accessibility(False)
        cls.program = subprocess.Popen([PROGRAM], env=environment)
        cls.addClassCleanup(stop, cls.program)
        # The screen reader starts after the program's window is up.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "^Structural  Tube Weight$"], check=True, stdout=subprocess.DEVNULL,
                       timeout=WATCHDOG_SECONDS)
        set_accessibility(True)
        cls.log = EventLog()
        cls.addClassCleanup(pyatspi.Registry.deregisterEventListener, cls.log.record,
                            *EventLog.kinds)
        desktop = pyatspi.Registry.getDesktop(0)
        program_name = os.path.basename(PROGRAM)

        def calculator_frame():
            for application in desktop:
                if application is None or application.name != program_name:
                    continue
                for window in application:
                    if window is not None and window.name == "Structural  Tube Weight" \
                            and is_showing(window) and window.childCount > 0:
                        return application, window
            return None

        cls.application, cls.calculator = wait_for(
            "the calculator window on the bus (a screen reader started after the program)",
            calculator_frame)
        # Keep what was read, states included, and follow the program's events to update it, as
        # a screen reader's bus library does: a change the program does not announce stays
        # unseen.
        Atspi.Accessible.set_cache_mask(cls.application, Atspi.Cache.ALL)

    def test_9_program_still_runs(self):
        # Last: nothing in the walk ended the program (a sanitizer report ends it at once).
        self.assertIsNone(self.program.poll(), "the program ended with code %s"
                          % self.program.returncode)

    def control(self, window, role, name=None, showing=True):
        """The one object of `role` (named `name`, when given) in `window`."""
        found = [child for child in descendants(window) if child.getRole() == role
                 and (name is None or child.name == name)
                 and (not showing or is_showing(child))]
        self.assertEqual(len(found), 1, "%s %r: %d found" % (
            pyatspi.Accessible.getRoleName(found[0]) if found else role, name, len(found)))
        return found[0]

    def window_named(self, name):
        def window():
            for child in self.application:
                if child is not None and child.name == name and is_showing(child):
                    return child
            return None
        return wait_for("the window %r" % name, window)

    def test_1_calculator_is_a_frame_with_named_focus_stops(self):
        self.assertEqual(self.calculator.getRole(), pyatspi.ROLE_FRAME)
        # Every control that takes the focus has a real role and a name.
        for child in descendants(self.calculator):
            if pyatspi.STATE_FOCUSABLE in states(child) and is_showing(child):
                self.assertNotIn(child.getRole(), (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN,
                                                   pyatspi.ROLE_PANEL), child.name)
                self.assertTrue(child.name.strip(), "unnamed %s" % child.getRoleName())
        # Nothing a screen reader should not meet: the "L" over the drawing.
        names = [child.name for child in descendants(self.calculator)]
        self.assertNotIn("L", names)

    def test_2_tab_round_names_each_stop_with_its_caption(self):
        # Role and a text that its label and name must contain: the caption shown beside or on
        # the control. The drop-down is named by its text, and labelled by its caption.
        expected = [
            (pyatspi.ROLE_COMBO_BOX, "Profile :"),
            (pyatspi.ROLE_TEXT, "Length :"),
            (pyatspi.ROLE_TEXT, "Qty :"),
            (pyatspi.ROLE_PUSH_BUTTON, "Calc."),
            (pyatspi.ROLE_PUSH_BUTTON, "KORVEL"),
            (pyatspi.ROLE_RADIO_BUTTON, "Square hollow section"),
        ]
        square = self.control(self.calculator, pyatspi.ROLE_RADIO_BUTTON, "Square hollow section")
        click(square)  # already checked: changes nothing, gives the window the focus
        wait_for("the focus on the square radio button",
                 lambda: pyatspi.STATE_FOCUSED in states(square))
        previous = square
        for step, (role, caption) in enumerate(expected):
            since = self.log.mark()
            xdotool("key", "Tab")
            # The stop left behind may still report its focus late: the next stop is the first
            # other object that takes the focus.
            focused = wait_for("focus stop %d (%s)" % (step + 1, caption), lambda: [
                event for event in self.log.focused(since) if event[2] != previous])
            focused_role, name, previous = focused[0]
            self.assertEqual(focused_role, role, (name, focused))
            self.assertIn(caption, label_and_name(previous))

    def test_3_calc_weight_is_readable_and_announced(self):
        length = self.control(self.calculator, pyatspi.ROLE_TEXT, "Length in millimetres")
        click(length)
        wait_for("the focus in the length box", lambda: pyatspi.STATE_FOCUSED in states(length))
        xdotool("key", "ctrl+a", "type", "1000")
        wait_for("the typed length", lambda: text_of(length) == "1000")
        since = self.log.mark()
        click(self.control(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "Calc."))
        # 3.41 kg/m x 1000 mm x 1 piece / 1000 = 3.41 kg, shown with one decimal.
        result = wait_for("the weight in the result label", lambda: [
            child for child in descendants(self.calculator)
            if child.getRole() == pyatspi.ROLE_LABEL and "kg" in child.name])[0]
        self.assertEqual(result.name, "Total weight  3.4 kg")
        self.assertEqual(text_of(result), " 3.4 kg")
        spoken = wait_for("a notification carrying the weight",
                          lambda: self.log.shown_notifications(since))
        self.assertEqual(spoken, ["Total weight 3.4 kg"])

    def test_4_error_report_text_is_readable(self):
        length = self.control(self.calculator, pyatspi.ROLE_TEXT, "Length in millimetres")
        click(length)
        wait_for("the focus in the length box", lambda: pyatspi.STATE_FOCUSED in states(length))
        xdotool("key", "ctrl+a", "type", "abc")
        wait_for("the typed length", lambda: text_of(length) == "abc")
        xdotool("key", "Tab")
        report = wait_for("the error report", lambda: [
            child for child in self.application
            if child is not None and child.getRole() == pyatspi.ROLE_DIALOG
            and is_showing(child) and child.name != "Resume"])[0]
        message = "'abc' is not a valid floating point value."
        readable = [text_of(child) for child in descendants(report)
                    if "Text" in pyatspi.listInterfaces(child)]
        self.assertIn(message, readable)
        # What a screen reader speaks as the dialog opens: its title, role and description.
        self.assertEqual(report.description, message)
        ok = self.control(report, pyatspi.ROLE_PUSH_BUTTON, "OK")
        wait_for("the focus on OK", lambda: pyatspi.STATE_FOCUSED in states(ok))
        xdotool("key", "Return")
        wait_for("the error report to close", lambda: not any(
            child is not None and child.getRole() == pyatspi.ROLE_DIALOG and is_showing(child)
            for child in self.application))
        # Leave a valid length for whatever follows.
        click(length)
        wait_for("the focus in the length box", lambda: pyatspi.STATE_FOCUSED in states(length))
        xdotool("key", "ctrl+a", "type", "0")
        wait_for("the typed length", lambda: text_of(length) == "0")

    def test_5_portfolio_next_is_announced(self):
        click(self.control(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "KORVEL"))
        portfolio = self.window_named("Resume")
        self.assertEqual(portfolio.getRole(), pyatspi.ROLE_FRAME)
        names = [child.name for child in descendants(portfolio)]
        self.assertNotIn("Gallery index", names)  # the hidden index box
        # The grid's labels, read (and so cached by the bus library) while they are showing.
        grid_labels = [child for child in descendants(portfolio)
                       if child.getRole() == pyatspi.ROLE_LABEL and child.name in (
                           "( Drag Chain )", "( Ducting )", "( 3D Drawing )")]
        self.assertEqual(len(grid_labels), 3)
        self.assertTrue(all(is_showing(label) for label in grid_labels))

        since = self.log.mark()
        click(self.control(portfolio, pyatspi.ROLE_PUSH_BUTTON, "Next entry"))
        spoken = wait_for("a notification carrying entry 1",
                          lambda: self.log.shown_notifications(since))
        self.assertEqual(spoken, ["طراحي نوار نقاله ( Belt conveyor )"])
        # The enlarged picture covers the grid: its labels stop showing, and say so.
        wait_for("the grid's labels to stop showing",
                 lambda: not any(is_showing(label) for label in grid_labels))

        since = self.log.mark()
        click(self.control(portfolio, pyatspi.ROLE_PUSH_BUTTON, "Next entry"))
        spoken = wait_for("a notification carrying entry 2",
                          lambda: self.log.shown_notifications(since))
        self.assertEqual(spoken, ["طراحي مارپيچها ( Screw Conveyor )"])
        # The current subtitle is the only showing label with entry 2's subtitle: the grid's own
        # labels lie beneath the enlarged picture.
        showing_subtitles = wait_for("the new current subtitle", lambda: [
            child for child in descendants(portfolio) if child.getRole() == pyatspi.ROLE_LABEL
            and child.name == "( Screw Conveyor )" and is_showing(child)])
        self.assertEqual(len(showing_subtitles), 1)
        self.assertEqual(center_of(showing_subtitles[0])[1] < center_of(portfolio)[1], True)

    def test_6_persian_titles_carry_their_language(self):
        portfolio = self.window_named("Resume")
        title = self.control(portfolio, pyatspi.ROLE_LABEL, "طراحي مارپيچها")
        attributes, start, end = title.queryText().getAttributeRun(0, False)
        self.assertIn("language:fa", attributes)
        self.assertEqual((start, end), (0, len("طراحي مارپيچها")))
        subtitle = self.control(portfolio, pyatspi.ROLE_LABEL, "( Screw Conveyor )")
        attributes, start, end = subtitle.queryText().getAttributeRun(0, False)
        self.assertFalse([attribute for attribute in attributes
                          if attribute.startswith("language:")])


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.environ.get("DISPLAY"):
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
