#!/usr/bin/python3
"""What a screen reader sees of a running program: its accessibility tree over AT-SPI.

  atspi_tree.py session [--] COMMAND [ARGS...]
      Runs COMMAND on a private session bus of its own (dbus-run-session) with the accessibility
      bus started (at-spi-bus-launcher) and Qt's accessibility switched on for the programs it
      starts (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Ends with COMMAND's exit code, or 77 when the
      accessibility bus cannot be started (a test runner's "skipped").

  atspi_tree.py list [--app NAME] [--wait SECONDS] [--active] [--max-lines N]
      Inside such a session: lists the tree of the application NAME (the first one found when no
      name is given), one line per object that shows: role, name, "focusable", its actions; then
      the counts "controls N named N" (controls: objects that take the focus or offer a press or
      toggle action; named: those of them with a name). --wait waits until the application shows
      a window with something in it; --active lists only its active window. Ends with 1 when the
      application never came.

Needs Debian's at-spi2-core, python3-pyatspi and dbus-daemon.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SKIP = 77


def in_private_session():
    return os.environ.get("ORL_ATSPI_SESSION") == "1"


def a11y_bus_address(session_bus):
    """The accessibility bus's address as the launcher gives it on the session bus, or None."""
    import dbus

    try:
        bus = session_bus.get_object("org.a11y.Bus", "/org/a11y/bus")
        return str(dbus.Interface(bus, "org.a11y.Bus").GetAddress())
    except dbus.exceptions.DBusException:
        return None


def run_session(command):
    if not command:
        sys.exit("atspi_tree.py session: no command")
    if not in_private_session():
        if not shutil.which("dbus-run-session") or not os.access(LAUNCHER, os.X_OK):
            print("atspi_tree.py: dbus-run-session or at-spi-bus-launcher missing", file=sys.stderr)
            sys.exit(SKIP)
        env = dict(os.environ, ORL_ATSPI_SESSION="1")
        argv = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "session",
                "--"] + command
        sys.exit(subprocess.call(argv, env=env))

    import dbus

    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        session_bus = dbus.SessionBus()
        address = None
        for _ in range(100):
            address = a11y_bus_address(session_bus)
            if address or launcher.poll() is not None:
                break
            time.sleep(0.1)
        if not address:
            print("atspi_tree.py: the accessibility bus did not start", file=sys.stderr)
            sys.exit(SKIP)
        # The programs find the accessibility bus through the session bus, as on a desktop: Qt
        # 6.4 given the address directly (AT_SPI_BUS_ADDRESS) connects but never registers.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        sys.exit(subprocess.call(command, env=env))
    finally:
        if launcher.poll() is None:
            launcher.terminate()
            try:
                launcher.wait(timeout=5)
            except subprocess.TimeoutExpired:
                launcher.kill()


def state_set(accessible):
    try:
        return accessible.getState()
    except Exception:  # an object that went away while it was read
        return None


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def find_application(pyatspi, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        if name is None or (app.name or "").lower() == name.lower():
            return app
    return None


def has_content(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.childCount > 0:
            return True
    return False


def walk(pyatspi, accessible, depth, out, counts):
    states = state_set(accessible)
    if states is None:
        return
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    role = accessible.getRoleName()
    name = accessible.name or ""
    focusable = states.contains(pyatspi.STATE_FOCUSABLE)
    actions = [a for a in action_names(accessible) if a]
    # The windows themselves are not counted: the in-program walk counts their controls only.
    control = depth > 1 and (focusable or
                             any(a.lower() in ("press", "toggle", "click") for a in actions))
    if control:
        counts["controls"] += 1
        if name.strip():
            counts["named"] += 1
    line = "  " * depth + role
    if name:
        line += " '" + " ".join(name.split()) + "'"
    if focusable:
        line += " focusable"
    if states.contains(pyatspi.STATE_FOCUSED):
        line += " focused"
    if actions:
        line += " actions=" + ",".join(actions)
    out.append(line)
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(pyatspi, child, depth + 1, out, counts)


def run_list(args):
    import pyatspi

    deadline = time.monotonic() + args.wait
    app = None
    while True:
        app = find_application(pyatspi, args.app)
        if app is not None and has_content(app):
            break
        if time.monotonic() >= deadline:
            break
        time.sleep(0.3)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        seen = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        print("atspi_tree.py: no application %s on the accessibility bus (there: %s)"
              % (repr(args.app) if args.app else "",
                 ", ".join(repr(a.name) for a in seen if a is not None) or "none"),
              file=sys.stderr)
        return 1
    out = ["application '%s'" % (app.name or "")]
    counts = {"controls": 0, "named": 0}
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None:
            continue
        states = state_set(window)
        if states is None or not states.contains(pyatspi.STATE_SHOWING):
            continue
        if args.active and not states.contains(pyatspi.STATE_ACTIVE):
            continue
        walk(pyatspi, window, 1, out, counts)
    if args.max_lines and len(out) > args.max_lines:
        left = len(out) - args.max_lines
        out = out[:args.max_lines] + ["... %d more lines" % left]
    print("\n".join(out))
    print("controls %d named %d" % (counts["controls"], counts["named"]))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    session = sub.add_parser("session")
    session.add_argument("command", nargs=argparse.REMAINDER)
    listing = sub.add_parser("list")
    listing.add_argument("--app")
    listing.add_argument("--wait", type=float, default=0)
    listing.add_argument("--active", action="store_true")
    listing.add_argument("--max-lines", type=int, default=0)
    args = parser.parse_args()
    if args.mode == "session":
        command = args.command[1:] if args.command[:1] == ["--"] else args.command
        run_session(command)
    else:
        sys.exit(run_list(args))


if __name__ == "__main__":
    main()
