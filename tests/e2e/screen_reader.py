#!/usr/bin/python3
# Reads the game's window as a screen reader does, through AT-SPI from outside the program: the
# "Roll" button, a square's name with its owner, the message bar's text, and the events a reader
# listens to when a message or a turn is announced. Keys are pressed with xdotool.
# Usage (inside a session bus and an X server): screen_reader.py VELKARAN
import os
import subprocess
import sys
import time

import pyatspi
from atspi_tree import Checks, pump, wait_for, find, the_game

game = sys.argv[1]
check = Checks()


heard = []


def on_event(event):
    try:
        name = event.source.name if event.source else ""
    except Exception:
        name = ""
    heard.append((event.type, name, str(event.any_data)))


def named(node, name):
    return find(node, lambda n: n.name == name)


for kind in ("object:property-change:accessible-name", "object:text-changed"):
    pyatspi.Registry.registerEventListener(on_event, kind)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
process = subprocess.Popen([game], env=env)
try:
    app = wait_for(the_game, 20)
    check("the game shows in the accessibility tree", app is not None)
    if app is None:
        sys.exit(1)
    window = wait_for(lambda: named(app, "Velkaran v1.0"), 10)
    check("the window is named by its caption", window is not None)
    win_id = subprocess.run(["xdotool", "search", "--name", "^Velkaran v1\\.0$"],
                            capture_output=True, text=True).stdout.split()[0]

    def key(*keys):
        subprocess.run(["xdotool", "key", "--window", win_id] + list(keys), check=True)
        pump(0.3)

    key("2")
    # Each seat's picture is a button that says who plays the seat and how strongly; pressed as
    # a reader presses it, it goes round the computer's levels and back to a person.
    seat = wait_for(lambda: named(window, "Seat 2: person"), 10)
    check('seat 2 is found as "Seat 2: person"', seat is not None)
    if seat is not None:
        check("a seat is a push button", seat.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        for level in ("easy", "normal", "hard"):
            seat.queryAction().doAction(0)
            words = "Seat 2: computer, " + level
            check('pressing the seat again makes it "%s"' % words,
                  wait_for(lambda: named(window, words), 10) is not None)
        seat.queryAction().doAction(0)
        check('pressing it once more gives it back: "Seat 2: person"',
              wait_for(lambda: named(window, "Seat 2: person"), 10) is not None)
    key("Return")
    roll = wait_for(lambda: named(window, "Roll"), 10)
    check('the "Roll" button is found by its name', roll is not None)
    if roll is not None:
        check('"Roll" is a push button', roll.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    roma = find(window, lambda n: n.name.startswith("Roma, city in Italy, price 60, owner"))
    check("Roma's square says its owner", roma is not None and "owner the bank" in roma.name)
    check("the start of player 1's turn is announced",
          wait_for(lambda: any(n == "Player 1's turn" for _, n, _ in heard), 10) is not None)

    bar = find(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL and
               n.parent is not None and n.parent.name == "Messages")
    check("the message bar is found", bar is not None)
    # The dice are the game's own: roll until a square has something to say.
    message = ""
    for turn in range(24):
        heard.clear()
        key("space")
        # The walk ends when "Next" takes the keys again: its panel is enabled.
        wait_for(lambda: (named(window, "Next") or None) and
                 named(window, "Next").getState().contains(pyatspi.STATE_SENSITIVE), 15)
        pump(0.3)
        message = bar.name.strip() if bar is not None else ""
        if message:
            break
        key("space")
    check("the message bar's text is read: " + repr(message), message != "")
    check("the message arrives as a name or text change",
          any(n.strip() == message or message in d for _, n, d in heard if message))
    if message:
        names = [t for t, n, d in heard if n.strip() == message or message in d]
        print("     events:", sorted(set(names)))
finally:
    process.terminate()
    process.wait(10)
sys.exit(1 if check.failures else 0)
