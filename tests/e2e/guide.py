#!/usr/bin/python3
# "How to play" end to end, as a player meets it: the real program under openbox, keys through
# xdotool, the guide read through AT-SPI and looked at in screenshots. F1 mid-game opens it with
# the game's pictures; F1 with the business panel open opens it at "Business"; Ctrl+F finds
# "mortgage"; Escape gives the focus back to where it was; the guide at zoom 1 and 2 is saved in
# OUT_DIR (guide-zoom1.png, guide-business.png, guide-zoom2.png) to be looked at.
# Usage (inside a session bus and an X server with openbox): guide.py VELKARAN OUT_DIR
import os
import subprocess
import sys

import pyatspi
from atspi_tree import Checks, pump, wait_for, find, the_game

game, out_dir = sys.argv[1], sys.argv[2]
check = Checks()
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
           VELKARAN_SEED="23")
os.makedirs(out_dir, exist_ok=True)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def key(*keys):
    subprocess.run(["xdotool", "key"] + list(keys), check=True)
    pump(0.4)


def focused(app):
    node = find(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and showing(n))
    return (node.name, node.getRole()) if node is not None else None


def the_guide(app):
    # A read-only rich text: Qt gives it the role of a label (a static text), with a caret.
    return find(app, lambda n: n.name == "How to play" and showing(n) and
                n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL))


def caret_line(text_node):
    text = text_node.queryText()
    return text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()


def shot(name):
    """The guide's window as the screen shows it; its file's path."""
    ids = subprocess.run(["xdotool", "search", "--name", "^How to play$"], capture_output=True,
                         text=True).stdout.split()
    path = os.path.join(out_dir, name)
    if ids:
        subprocess.run(["import", "-window", ids[-1], path], check=False)
    return path if os.path.exists(path) else None


def vivid_share(path):
    """The share of the picture's pixels in the art's bright colours (saturated, mid-light):
    the dice, the flags, the panels' faces, not the text's dark ink or its headings."""
    out = subprocess.run(["convert", path, "-colorspace", "HSL", "-fx",
                          "(g>0.55 && b>0.3 && b<0.8) ? 1 : 0", "-format", "%[fx:mean]",
                          "info:"], capture_output=True, text=True).stdout
    try:
        return float(out)
    except ValueError:
        return 0.0


process = subprocess.Popen([game], env=env)
try:
    app = wait_for(the_game, 20)
    window = wait_for(lambda: find(app, lambda n: n.name == "Velkaran v1.0" and showing(n)),
                      10) if app else None
    check("the game shows in the accessibility tree", window is not None)
    if window is None:
        sys.exit(1)
    subprocess.run(["xdotool", "search", "--name", "^Velkaran v1\\.0$", "windowactivate",
                    "--sync"], check=False, capture_output=True)
    pump(0.5)
    key("2")
    key("Return")
    check("the game starts", wait_for(lambda: find(window, lambda n: n.name == "Roll" and
                                                   showing(n)), 10) is not None)
    before = wait_for(lambda: focused(app), 5)
    check("the focus before the guide: %s" % (before,), before is not None)

    # F1 in the middle of a game: the guide at its start, with the game's pictures.
    key("F1")
    guide = wait_for(lambda: the_guide(app), 15)
    check("F1 opens the guide", guide is not None)
    if guide is not None:
        check("it opens at the start: %r" % caret_line(guide), caret_line(guide) == "The goal")
        pump(1.0)
        path = shot("guide-zoom1.png")
        share = vivid_share(path) if path else 0.0
        check("its screenshot shows the game's pictures, not text alone (%.4f of the pixels in "
              "the art's colours)" % share, share > 0.003)

        # Ctrl+F finds "mortgage": the text's selection is the word.
        key("ctrl+f")
        field = wait_for(lambda: find(app, lambda n: n.name == "Find in the guide" and
                                      showing(n)), 5)
        check("Ctrl+F shows the find field", field is not None)
        subprocess.run(["xdotool", "type", "--delay", "60", "mortgage"], check=True)
        pump(0.5)
        text = guide.queryText()
        found = text.getText(*text.getSelection(0)) if text.getNSelections() > 0 else ""
        check("Ctrl+F finds 'mortgage': %r selected" % found, found.lower() == "mortgage")
        key("Escape")  # the find bar
        check("Escape closes the find bar first, the guide stays",
              the_guide(app) is not None)

        # Its own zoom: twice as large, as Ctrl+plus four times gives it.
        for _ in range(4):
            key("ctrl+plus")
        pump(1.5)
        shot("guide-zoom2.png")
        key("ctrl+0")

        key("Escape")
        check("Escape closes the guide", wait_for(lambda: the_guide(app) is None, 5) is not None)
        after = wait_for(lambda: focused(app), 5)
        check("the focus is back where it was: %s" % (after,), after == before)

    # F1 with the business panel open opens at "Business" (the panel opens once the dice have
    # been thrown).
    key("space")
    wait_for(lambda: find(window, lambda n: n.name == "Next" and showing(n) and
                          n.getState().contains(pyatspi.STATE_SENSITIVE)), 20)
    key("1")
    check("key 1 opens the business panel",
          wait_for(lambda: find(window, lambda n: n.name == "Buy a contract" and showing(n)),
                   5) is not None)
    key("F1")
    guide = wait_for(lambda: the_guide(app), 15)
    check("F1 with the business panel open opens the guide", guide is not None)
    if guide is not None:
        line = caret_line(guide)
        check("it opens at 'Business': %r" % line, line == "Business")
        pump(1.0)
        shot("guide-business.png")
        key("Escape")
finally:
    if process.poll() is None:
        process.terminate()
        process.wait(10)
sys.exit(1 if check.failures else 0)
