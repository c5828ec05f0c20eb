"""What the end-to-end scripts share of the accessible tree: letting AT-SPI's events in, waiting
for something to appear, finding the game and a node by a test; and their checks."""

import time

import pyatspi
from gi.repository import GLib


class Checks:
    """Prints each check as ok or FAIL, counts the failures, and gives back the outcome."""

    def __init__(self):
        self.failures = 0

    def __call__(self, what, ok):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures += 1
        return ok


def the_game():
    """The game's application on the accessible desktop, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "velkaran":
            return app
    return None


def pump(seconds):
    """Lets AT-SPI's events in for a while."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, seconds):
    """The first true value of what(), asked while events come in; None after the seconds."""
    end = time.time() + seconds
    while time.time() < end:
        value = what()
        if value:
            return value
        pump(0.1)
    return None


def find(node, predicate, depth=0):
    """The first node under node (itself included) that the predicate takes, or None; a node
    that goes away while it is read is passed over."""
    if node is None or depth > 14:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None
