#!/usr/bin/python3
# A newcomer's game on the real program under openbox: the suggested amount selected and 200
# typed over it pays 200; "New game" after the end sets the same table up again; F1 opens "How
# to play"; closing mid-game asks "Quit this game?", during the setup it quits at once. Keys and
# clicks go through xdotool; what the window shows is read through AT-SPI, as a screen reader
# reads it. Usage (inside a session bus and an X server with openbox): newcomer.py VELKARAN
import os
import re
import subprocess
import sys
import time

import pyatspi
from atspi_tree import Checks, pump, wait_for, find, the_game

game = sys.argv[1]
check = Checks()
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def sensitive(node):
    try:
        return node.getState().contains(pyatspi.STATE_SENSITIVE)
    except Exception:
        return False


def named(root, name, role=None):
    return find(root, lambda n: n.name == name and showing(n) and
                (role is None or n.getRole() == role))


def key(*keys):
    # Keys go to the focused window, as a player's keyboard does: a window manager's own keys
    # (Alt+F4) reach it only so.
    subprocess.run(["xdotool", "key"] + list(keys), check=True)
    pump(0.3)


def focus_game():
    # The window manager's keys go to the window that has its focus.
    subprocess.run(["xdotool", "search", "--name", "^Velkaran v1\\.0$", "windowactivate",
                    "--sync"], check=False, capture_output=True)
    pump(0.5)


def click_on(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)
    pump(0.3)


def start():
    process = subprocess.Popen([game], env=env)
    app = wait_for(the_game, 20)
    window = wait_for(lambda: named(app, "Velkaran v1.0"), 10) if app else None
    return process, app, window


def exited(process, seconds):
    try:
        process.wait(seconds)
        return True
    except subprocess.TimeoutExpired:
        return False


def cash_of(window):
    label = find(window, lambda n: n.name.startswith("Cash: ") and showing(n))
    digits = re.sub(r"[^0-9-]", "", label.name) if label is not None else ""
    return int(digits) if digits else None


# During the setup, closing the window quits at once.
process, app, window = start()
check("the game shows in the accessibility tree", window is not None)
if window is None:
    process.kill()
    sys.exit(1)
focus_game()
key("alt+F4")
check("closing during the setup quits at once", exited(process, 10))
if process.poll() is None:
    process.kill()

process, app, window = start()
try:
    # F1: "How to play", a text a reader reads.
    key("F1")
    guide = wait_for(lambda: find(app, lambda n: n.name == "How to play" and showing(n) and
                                  n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL)), 10)
    check('F1 opens "How to play", a text with that name', guide is not None)
    if guide is not None:
        text = guide.queryText().getText(0, -1)
        check("the guide tells the goal and the keys", "The goal" in text and "Keys" in text)
        check("the guide cannot be edited",
              not guide.getState().contains(pyatspi.STATE_EDITABLE))
    key("Escape")
    check("Escape closes the guide", wait_for(lambda: named(app, "How to play") is None, 5))
    focus_game()

    # Two players, and rolls until the player on turn stands on a contract for sale.
    key("2")
    key("Return")
    bought = False
    for turn in range(16):
        key("space")
        wait_for(lambda: any(sensitive(b) for b in
                             (named(window, "Next"), named(window, "Roll")) if b), 15)
        pump(0.3)
        for player in ("1", "2"):
            key(player)  # the player's business panel, the ring on the player's square
            key("Return")  # chooses it
            option = named(window, "Buy a contract")
            if option is None or not sensitive(option):
                key("Escape")
                continue
            before = cash_of(window)
            click_on(option)
            amount = wait_for(lambda: named(window, "Amount"), 5)
            if amount is None:
                break
            suggested = amount.queryText().getText(0, -1)
            click_on(amount)
            key("ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "80", "200"], check=True)
            pump(0.3)
            typed = amount.queryText().getText(0, -1)
            check("the suggested amount %r, selected and typed over, reads %r" %
                  (suggested, typed), typed == "200")
            ok = find(window, lambda n: n.name == "OK" and showing(n) and
                      n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            click_on(ok)
            after = wait_for(lambda: cash_of(window) != before and cash_of(window), 5)
            check("the purchase is 200: cash %s, then %s" % (before, after),
                  before is not None and after == before - 200)
            bought = True
            break
        if bought:
            break
        nxt = named(window, "Next")
        if nxt is not None and sensitive(nxt):
            key("space")
    check("a contract was for sale within 16 rolls", bought)

    # Closing in the middle of the game asks, and offers to save; Cancel plays on.
    key("Escape")
    focus_game()
    key("alt+F4")
    question = wait_for(lambda: find(app, lambda n: n.name == "Quit this game?" and showing(n)),
                        10)
    check('closing mid-game asks "Quit this game?"', question is not None)
    no = wait_for(lambda: named(app, "Cancel", pyatspi.ROLE_PUSH_BUTTON), 5)
    if no is not None:
        click_on(no)
    check("Cancel keeps the game", not exited(process, 2))

    # Player 2 gives up: the game ends, and "New game" sets the same table up again.
    focus_game()
    key("2")
    bankrupt = named(window, "Bankrupt")
    if bankrupt is not None:
        click_on(bankrupt)
        ok = find(window, lambda n: n.name == "OK" and showing(n) and
                  n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        click_on(ok)
    again = wait_for(lambda: named(window, "New game", pyatspi.ROLE_PUSH_BUTTON), 10)
    check('the result shows a "New game" button', again is not None)
    if again is not None:
        click_on(again)
    seats = wait_for(lambda: named(window, "Seat 1: person") and named(window, "Seat 2: person")
                     and not named(window, "Seat 3: person"), 10)
    check("New game shows the setup with the same two seats", bool(seats))
    check('"Roll" is gone with the old game', named(window, "Roll") is None)
    key("Return")
    check("the new game starts", wait_for(lambda: named(window, "Roll"), 10) is not None)

    # Closing mid-game, "Quit without saving" quits.
    focus_game()
    key("alt+F4")
    yes = wait_for(lambda: named(app, "Quit without saving", pyatspi.ROLE_PUSH_BUTTON), 10)
    check("the question comes again", yes is not None)
    if yes is not None:
        click_on(yes)
    check("Quit without saving quits the game", exited(process, 10))
finally:
    if process.poll() is None:
        process.terminate()
        process.wait(10)
sys.exit(1 if check.failures else 0)
