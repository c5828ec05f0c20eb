#!/usr/bin/python3
# What a blind player hears: the real screen reader Orca runs on the game, its speech written to a
# file (orca/orca-customizations.py), and the game is played by keys as a blind player plays it,
# each key's answer waited for in Orca's words.
#   play:      one person (Ana) and one computer, set up by keys; the person's turns by keys, with
#              a purchase, a mortgage, the ring moved over squares, the status key, an offer and
#              Ctrl+H; then every line of the game's history must have been heard, once each.
#   computers: two computers play a game to its end; its winner must be heard.
#   files:     two persons; a roll, the game saved by Ctrl+S through the file dialog, one more
#              turn, then Ctrl+O, the question, the dialog: the status heard again as it was saved.
#   guide:     two persons; the first roll draws a card of money, whose own words must be heard
#              once; then F1, "How to play": a section's title, by Ctrl+Page Down, and a picture's
#              caption, by the arrow keys; Escape closes it.
# Usage (inside a session bus and an X server): orca_hears.py VELKARAN MODE OUT_DIR
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from atspi_tree import Checks, find, the_game, wait_for

game, mode, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
here = os.path.dirname(os.path.abspath(__file__))
check = Checks()


work = tempfile.mkdtemp(prefix="orca-hears-")
os.makedirs(out_dir, exist_ok=True)
log = os.path.join(out_dir, "speech-%s.log" % mode)
prefs = os.path.join(work, "prefs")
os.makedirs(prefs)
shutil.copy(os.path.join(here, "orca", "orca-customizations.py"), prefs)
open(log, "w").close()
env = dict(os.environ, VELKARAN_SPEECH_LOG=log)
# The game turns its accessibility on because Orca runs, as on a player's desktop.
for variable in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
    env.pop(variable, None)
# The same game every time: the dice from a fixed seed (the computers' game ends in 13 turns).
# The guide's seed draws "Profit of 150 from your shares." at its first roll.
env["VELKARAN_SEED"] = {"play": "3", "computers": "2497", "files": "5", "guide": "23"}[mode]
# The file dialogs start in the documents folder of a home of the test's own.
if mode == "files":
    env["HOME"] = os.path.join(work, "home")
    os.makedirs(os.path.join(env["HOME"], "Documents"))


class Speech:
    """Orca's utterances, one a line, read as they come."""

    def lines(self):
        with open(log, encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f]

    def mark(self):
        return len(self.lines())

    def note(self, text):
        # The test's own steps, in the same file, so that the log reads as a transcript.
        with open(log, "a", encoding="utf-8") as f:
            f.write("» %.1f s: %s\n" % (time.time() - began, text))

    def find(self, pattern, since=0):
        for i, line in enumerate(self.lines()[since:], since):
            if not line.startswith("» "):
                match = re.search(pattern, line)
                if match:
                    return i, match
        return None

    def wait(self, pattern, since=0, seconds=20.0):
        end = time.time() + seconds
        while True:
            found = self.find(pattern, since)
            if found or time.time() > end:
                return found
            time.sleep(0.1)

    def spoken(self, since=0):
        return [line for line in self.lines()[since:] if not line.startswith("» ")]


began = time.time()
heard = Speech()
# With VELKARAN_ORCA_DEBUG set, Orca's own account of every event it got and what it made of
# it (megabytes a minute): for when a line is missing.
debug = ["--debug-file", os.path.join(out_dir, "orca-debug-%s.log" % mode)] \
    if os.environ.get("VELKARAN_ORCA_DEBUG") else []
orca = subprocess.Popen(["orca", "-u", prefs] + debug, env=env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
process = None
win = None


def key(*keys):
    heard.note("key " + " ".join(keys))
    subprocess.run(["xdotool", "key", "--window", win] + list(keys), check=True)


def type_text(text):
    heard.note("type " + text)
    subprocess.run(["xdotool", "type", "--window", win, "--delay", "60", text], check=True)


def step(keys, pattern, what, seconds=20.0):
    """Presses keys and waits for Orca to say something that matches; the match or None."""
    since = heard.mark()
    key(*(keys if isinstance(keys, tuple) else (keys,)))
    found = heard.wait(pattern, since, seconds)
    check("%s: %s" % (what, found[1].group(0) if found else "nothing like /%s/" % pattern),
          found is not None)
    return found[1] if found else None


def start():
    global process, win
    up = heard.wait(r"^Screen reader on", 0, 60)
    check("Orca is up and speaks into the log", up is not None)
    if up is None:
        sys.exit(1)
    process = subprocess.Popen([game], env=env)
    end = time.time() + 30
    while time.time() < end and not win:
        ids = subprocess.run(["xdotool", "search", "--name", "^Velkaran v1\\.0$"],
                             capture_output=True, text=True).stdout.split()
        win = ids[0] if ids else None
        time.sleep(0.2)
    check("the window appeared", win is not None)
    if win is None:
        sys.exit(1)
    check("Orca says the window and the focused number of players",
          heard.wait(r"2 players", 0, 30) is not None)


NAME = r"[A-Z][A-Za-z]+(?: [A-Za-z]+)*"  # a square's name: "Roma", "New York", "Water supply"
SQUARE = r"(%s), (?:city in [A-Za-z ]+|facility|utility), price \d+, " % NAME


def finish():
    try:
        process.terminate()
        process.wait(10)
    except Exception:
        pass
    orca.terminate()
    try:
        orca.wait(10)
    except subprocess.TimeoutExpired:
        orca.kill()
    shutil.rmtree(work, ignore_errors=True)
    print("     Orca's speech: %s" % log)
    sys.exit(1 if check.failures else 0)


# ---------------------------------------------------------------------------------------------
def play():
    start()
    # The number of players by its key; Tab to seat 1's picture, its name, seat 2's picture.
    key("2")  # two players, as the setup starts: the focus stays on "2 players"
    step("Tab", r"^Seat 1: person push button", "Tab: seat 1's picture is spoken")
    step("Tab", r"^Name of player 1 text", "Tab: the first player's name field is spoken")
    # The name given as a reader gives it, through the field's editable text.
    app = the_game()
    field = find(app, lambda n: n.name == "Name of player 1")
    check("the name field is found", field is not None)
    if field is not None:
        field.queryEditableText().setTextContents("Ana")
        time.sleep(0.5)
    step("Tab", r"^Seat 2: person push button", "Tab: seat 2's picture is spoken")
    # Space goes round the seat's players: the computer easy, then normal ("Robot 2").
    step("space", r"^notification Seat 2: computer, easy", "Space: seat 2 turns to the computer")
    step("space", r"^notification Seat 2: computer, normal", "Space again: normal")
    step("Tab", r"^Name of player 2 text", "Tab: the second player's name field is spoken")
    since = heard.mark()
    step("Return", r"^notification Ana's turn", "Enter starts: the person's name, set through "
         "the accessibility interface, is the game's")
    check("the focus goes to Roll", heard.wait(r"^Roll push button", since, 10) is not None)

    turns = 0
    ring_done = purchase = mortgage = status = offer = history = False
    robot_bought = []
    started = time.time()
    while time.time() - started < 420:
        turns += 1
        # --- a turn of the person: roll until "Next" comes; doubles roll again
        for _ in range(4):
            rolled = step("space", r"^notification Ana rolled (\d) and (\d)",
                          "turn %d: the roll is spoken" % turns)
            if rolled is None:
                break
            since = heard.mark()
            after = heard.wait(r"^(Next|Roll|Keep) push button|^notification Ana rolls again",
                               since, 40)
            check("turn %d: the walk's end is spoken: %s"
                  % (turns, after[1].group(0) if after else "nothing"), after is not None)
            if after is None or after[1].group(0).startswith("Next"):
                break
            if after[1].group(0).startswith("Keep"):
                answer_offer()
                break
        # --- business by keys while "Next" waits
        if not ring_done or not purchase:
            ring = step("1", r"^" + SQUARE, "turn %d: key 1 puts the ring on a square" % turns)
            if ring and not ring_done:
                seen = [ring.group(1)]
                for arrow in ("Right", "Right", "Right"):
                    moved = step(arrow, r"^" + SQUARE, "the ring moved by %s is spoken" % arrow)
                    if moved:
                        seen.append(moved.group(1))
                check("the ring reached three more squares, each spoken: %s" % seen,
                      len(set(seen)) == 4)
                for arrow in ("Left", "Left", "Left"):
                    step(arrow, r"^" + SQUARE, "the ring moved back by %s is spoken" % arrow)
                ring_done = True
            if ring and "for sale" in ring.string and not purchase:
                purchase = buy(ring.group(1))
                if purchase:
                    mortgage = mortgage_square(purchase)
                since = heard.mark()
                step("Escape", r"^notification Business panel closed, nothing done",
                     "Escape: the panel's closing is spoken")
                check("the focus is back on Next or, after a double, Roll",
                      heard.wait(r"^(Next|Roll) push button", since, 10) is not None)
            else:
                step("Escape", r"^notification Business panel closed, nothing done",
                     "Escape: the panel's closing is spoken")
        if not status and turns >= 2:
            summary = step("F2", r"^notification Ana's turn\. Ana: cash \d+, on [^.]+\. "
                           r"Robot 2: cash \d+[^.]*\. last roll: Ana, yellow \d, blue \d\.",
                           "F2: the status is spoken")
            status = summary is not None
        for line in heard.spoken():
            m = re.match(r"^notification Robot 2: bought (%s) for \d+" % NAME, line)
            if m and m.group(1) not in robot_bought:
                robot_bought.append(m.group(1))
        if not offer and robot_bought:
            offer = make_offer(robot_bought[-1])
        done = turns >= 5 and purchase and mortgage and status and offer and robot_bought
        if done and not history:
            step(("ctrl+h",), r"^notification History of the game, \d+ lines",
                 "Ctrl+H: the history opens with the focus in it")
            step("Up", r"^Round \d+ \u00b7 ", "Up: a line of the history is spoken")
            step(("ctrl+h",), r"^Next push button", "Ctrl+H again: the focus is back on Next")
            history = True
            break
        # --- "Next", and the computer's turn until the person's comes again
        since = heard.mark()
        step("space", r"^notification Robot 2's turn", "turn %d: Next: the computer's turn "
             "is spoken" % turns)
        check("the focus rests on whose turn it is while the computer plays",
              heard.wait(r"^Robot 2's turn, the computer plays", since, 10) is not None)
        if not wait_for_my_turn(since):
            break
    check("five turns of the person were played (%d)" % turns, turns >= 5)
    check("a purchase by keys: %s" % purchase, bool(purchase))
    check("a mortgage by keys: %s" % mortgage, bool(mortgage))
    check("the status key was heard", status)
    check("the computer's purchases were heard: %s" % robot_bought, bool(robot_bought))
    check("an offer and its answer were heard", bool(offer))
    check("the history was opened and read", history)
    every_line_heard_once()
    finish()


def buy(name):
    step("Return", r"^notification %s chosen" % re.escape(name), "Enter chooses %s" % name)
    step("Tab", r"^Buy a contract", "Tab lands on the first option open: Buy a contract")
    step("space", r"^selected|Amount", "Space selects it")
    bought = step("Return", r"^notification Ana: bought (%s) for (\d+)" % re.escape(name),
                  "Enter: the purchase is spoken with who bought")
    return bought.group(1) if bought else None


def mortgage_square(name):
    ring = step("1", r"^%s, " % re.escape(name), "key 1: the ring is on the bought square")
    if ring is None:
        step("Escape", r"nothing done", "Escape closes the panel")
        return None
    step("Return", r"^notification %s chosen" % re.escape(name), "Enter chooses %s" % name)
    option = step("Tab", r"^(Mortgage|Buy an object from the bank)",
                  "Tab lands on the first option open")
    if option and option.group(1) != "Mortgage":
        step("Down", r"^Mortgage", "Down goes on to Mortgage")
    step("space", r"^selected", "Space selects Mortgage")
    done = step("Return", r"^notification Ana: mortgaged (%s) for (\d+)" % re.escape(name),
                "Enter: the mortgage is spoken with who mortgaged")
    return done.group(1) if done else None


def make_offer(name):
    since = heard.mark()
    step("1", r"^" + SQUARE, "key 1 opens the business panel for an offer")
    type_text(name)
    found = heard.wait(r"^%s, .*owner Robot 2" % re.escape(name), since, 10)
    check("typing its name takes the ring to %s, spoken with its owner" % name, found is not None)
    if found is None:
        step("Escape", r"nothing done", "Escape closes the panel")
        return False
    step("Return", r"^notification %s chosen" % re.escape(name), "Enter chooses %s" % name)
    step("Tab", r"^Buy a contract", "Tab lands on Buy a contract")
    step("space", r"^selected|Amount", "Space selects it")
    made = step("Return", r"^notification Ana offers (\d+) for %s of Robot 2\. (\S.*)$"
                % re.escape(name), "Enter: the offer is spoken with what is at stake")
    answer = made and heard.wait(r"^notification Robot 2: (accepted the offer of \d+ for %s from "
                                 r"Ana|would sell %s to Ana for (?P<price>\d+)|won't sell %s to Ana)"
                                 % ((re.escape(name),) * 3), since, 30)
    check("the computer's answer is spoken: %s" % (answer[1].group(0) if answer else "nothing"),
          bool(answer))
    if answer and answer[1].group("price"):
        # A price named: the focus is on "No", the safe answer; Left goes to "Buy for", Space
        # buys at that price when the cash covers it.
        price = answer[1].group("price")
        check("the named price takes the focus to No, spoken",
              heard.wait(r"^No push button", since, 10) is not None)
        left = heard.mark()
        key("Left")
        buy = heard.wait(r"^Buy for %s push button" % price, left, 5)
        check("Left goes to Buy for %s, or stays on No when the cash is short" % price, True)
        if buy:
            step("space", r"^notification Ana: takes the price of %s Robot 2 named for %s"
                 % (price, re.escape(name)), "Space buys at the named price, spoken")
        else:
            step("Return", r"^notification Ana: leaves the price", "Enter leaves the price")
    # Nothing moves while the offer waits; once answered, Escape closes the panel.
    step("Escape", r"nothing done", "Escape closes the panel")
    return bool(answer)


def answer_offer():
    since = heard.mark()
    kept = step("Return", r"^notification Ana: declined the offer", "Enter on Keep: the answer is "
                "spoken")
    return kept is not None and since >= 0


def wait_for_my_turn(since):
    """Lets the computer play; answers its offers with "Keep". True once the person's turn came."""
    end = time.time() + 150
    handled = since
    while time.time() < end:
        mine = heard.find(r"^notification Ana's turn", since)
        offer = heard.find(r"^Keep push button", handled)
        if offer:
            handled = offer[0] + 1
            check("a computer's offer to the person takes the focus to Keep, spoken", True)
            answer_offer()
            continue
        if mine:
            roll = heard.wait(r"^Roll push button", since, 15)
            check("the person's turn brings the focus back to Roll", roll is not None)
            rolls = [line for line in heard.spoken(since)[: mine[0] - since]
                     if line.startswith("notification Robot 2 rolled ")]
            check("the computer's rolls are spoken (%d)" % len(rolls), len(rolls) >= 1)
            return True
        time.sleep(0.2)
    check("the person's turn came again", False)
    return False


def normal(line):
    """A line as told, in one form, without who told it: "Round 3 · Ana: bought Roma for 60" of
    the history and "notification Ana: bought Roma for 60." of Orca are both "bought Roma for 60";
    a message that names its player ("Robot 2: Robot 2 does not sell ...") is said without the
    name before it."""
    line = re.sub(r"^notification ", "", line)
    line = re.sub(r"^Round \d+ \u00b7 ", "", line)
    # Who said it, with or without a colon, and a message that names its player itself.
    while re.match(r"^(Ana|Robot \d):? ", line):
        line = re.sub(r"^(Ana|Robot \d):? ", "", line)
    return line.rstrip(".!").strip()


def every_line_heard_once():
    app = the_game()
    text = find(app, lambda n: n.name == "History" and n.getRole() == pyatspi.ROLE_TEXT)
    check("the history's text is found", text is not None)
    if text is None:
        return
    t = text.queryText()
    told = [normal(line) for line in t.getText(0, t.characterCount).split("\n") if line.strip()]
    said = [normal(line) for line in heard.spoken() if line.startswith("notification ")]
    missing = []
    for line in sorted(set(told)):
        if told.count(line) != said.count(line):
            missing.append("%r told %d, heard %d" % (line, told.count(line), said.count(line)))
    check("every line of the history (%d: rolls and walks, messages of the bar, purchases, "
          "payments, mortgages, offers) was heard as often as it happened" % len(told),
          not missing)
    for m in missing:
        print("     " + m)


# ---------------------------------------------------------------------------------------------
def computers():
    start()
    key("2")
    step("Tab", r"^Seat 1: person push button", "Tab: seat 1's picture")
    step("space", r"^notification Seat 1: computer, easy", "Space: seat 1 to the computer")
    step("space", r"^notification Seat 1: computer, normal", "Space again: normal")
    step("Tab", r"^Name of player 1 text", "Tab: the first name field")
    step("Tab", r"^Seat 2: person push button", "Tab: seat 2's picture")
    step("space", r"^notification Seat 2: computer, easy", "Space: seat 2 to the computer")
    step("space", r"^notification Seat 2: computer, normal", "Space again: normal")
    step("Tab", r"^Name of player 2 text", "Tab: the second name field")
    since = heard.mark()
    step("Return", r"^notification Robot 1's turn", "Enter starts: the first turn is spoken")
    end = heard.wait(r"^notification The game is over, (Robot [12]) wins", since, 480)
    check("the end of the game is spoken with its winner: %s"
          % (end[1].group(0) if end else "nothing"), end is not None)
    if end:
        winner = end[1].group(1)
        loser = "Robot 1" if winner == "Robot 2" else "Robot 2"
        won = heard.find(r"^notification %s: won the game with a capital of \d+" % winner, since)
        check("the winner's line of the record is spoken", won is not None)
        check("the loser's bankruptcy is spoken",
              heard.find(r"^notification %s: went bankrupt" % loser, since) is not None)
        time.sleep(2)
        every_line_heard_once()
    finish()


# ---------------------------------------------------------------------------------------------
def press(*keys):
    """Keys to whichever window has the focus: a dialog of the game's, not only its window."""
    heard.note("key " + " ".join(keys))
    subprocess.run(["xdotool", "key"] + list(keys), check=True)


def said(keys, pattern, what, seconds=20.0):
    since = heard.mark()
    press(*keys)
    found = heard.wait(pattern, since, seconds)
    check("%s: %s" % (what, found[1].group(0) if found else "nothing like /%s/" % pattern),
          found is not None)
    return found


def dialog_of_the_game(title):
    """Qt's own file dialog is part of the game's accessible tree; a desktop's dialog is not."""
    app = the_game()
    return app is not None and find(
        app, lambda n: n.name == title and n.getRole() == pyatspi.ROLE_DIALOG) is not None


def files():
    start()
    saved = os.path.join(env["HOME"], "Documents", "Friday.velkaran")
    key("2")
    step("Tab", r"^Seat 1: person push button", "Tab: seat 1's picture")
    step("Tab", r"^Name of player 1 text", "Tab: the first name field")
    step("Tab", r"^Seat 2: person push button", "Tab: seat 2's picture")
    step("Tab", r"^Name of player 2 text", "Tab: the second name field")
    since = heard.mark()
    turn = step("Return", r"^notification (.+)'s turn", "Enter starts the game")
    first = turn.group(1) if turn else ""
    check("the focus goes to Roll", heard.wait(r"^Roll push button", since, 10) is not None)
    step("space", r"^notification %s rolled \d and \d" % re.escape(first), "the roll is spoken")
    since = heard.mark()
    # The seed's first roll is no double: Next comes.
    check("the walk's end is spoken", heard.wait(r"^Next push button", since, 40) is not None)
    before = step("F2", r"^notification %s's turn\. .*last roll: .*" % re.escape(first),
                  "F2: the status before saving")
    before = before.group(0) if before else None

    # Ctrl+S: the dialog and its field spoken, a name typed, Enter; the confirmation heard.
    since = heard.mark()
    said(("ctrl+s",), r"^Save the game dialog", "Ctrl+S: the save dialog's title is spoken")
    check("the save dialog is Qt's own, in the game's accessible tree",
          wait_for(lambda: dialog_of_the_game("Save the game"), 10) is not None)
    # The name is typed once the focus is in the field, as a player waits to hear it.
    check("the file name field is spoken",
          heard.wait(r"^File name: text", since, 10) is not None)
    heard.note("type Friday")
    subprocess.run(["xdotool", "type", "--delay", "60", "Friday"], check=True)
    said(("Return",), r"^notification The game is saved in Friday\.velkaran\.?$",
         "Enter: the confirmation is spoken")
    check("the file is on the disk", os.path.getsize(saved) > 0 if os.path.exists(saved) else False)

    # The game goes on: Next hands the dice on, and the status is no longer the saved one.
    step("space", r"^notification (?!%s).+'s turn" % re.escape(first), "Next: the other's turn")

    # Ctrl+O in the middle of a game: the question first, left without saving; then the dialog.
    since = heard.mark()
    said(("ctrl+o",), r"Leave this game to open a saved one\?", "Ctrl+O: the question is spoken")
    check("the question's focus, Cancel, is spoken",
          heard.wait(r"^Cancel push button", since, 10) is not None)
    since = heard.mark()
    said(("alt+l",), r"^Open a saved game dialog", "Alt+L leaves the game: the open dialog is "
         "spoken")
    check("the file name field is spoken", heard.wait(r"^File name: text", since, 10) is not None)
    heard.note("type Friday.velkaran")
    subprocess.run(["xdotool", "type", "--delay", "60", "Friday.velkaran"], check=True)
    said(("Return",), r"^notification %s's turn" % re.escape(first),
         "Enter opens the game: whose turn it is, as it was saved")
    focus = lambda: subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                   text=True).stdout.strip()
    check("the window has the keys again", wait_for(lambda: focus() == win, 10) is not None)
    # Orca mostly reads the window again as the dialog goes (the dice, Next), but not every
    # time: the status key says the whole game instead.
    after = step("F2", r"^notification %s's turn\. .*last roll: .*" % re.escape(first),
                 "F2: the status after opening")
    after = after.group(0) if after else None
    check("the opened game's status is the saved one's, word for word",
          before is not None and after == before)
    finish()


def guide():
    start()
    key("2")
    since = heard.mark()
    turn = step("Return", r"^notification (.+)'s turn", "Enter starts the game")
    first = turn.group(1) if turn else ""
    check("the focus goes to Roll", heard.wait(r"^Roll push button", since, 10) is not None)
    # The card's own words, once, with what it did.
    since = heard.mark()
    key("space")
    card = heard.wait(r"^notification %s: got 150 from the bank for a card: Profit of 150 from "
                      r"your shares\.$" % re.escape(first), since, 40)
    check("a drawn card is heard in its own words: %s" % (card[1].group(0) if card else "no"),
          card is not None)
    heard.wait(r"^Next push button", since, 20)
    time.sleep(2)
    check("the card's words are heard once",
          len([line for line in heard.spoken(since) if "Profit of 150" in line]) == 1)

    # F1: the guide, at its start; Ctrl+Page Down to the next section's title.
    # Orca speaks the dialog, then the focused text; the caret's moves are heard after that.
    said(("F1",), r"^How to play label", "F1: the guide and its text are spoken")
    # The first line, and back up to the title, by the arrows; then the sections' titles.
    said(("Down",), r"^Buy cities, build on them", "Down: the guide's first line is spoken")
    said(("Up",), r"^The goal$", "Up: the section's title is spoken")
    said(("ctrl+Next",), r"^Starting a game$", "Ctrl+Page Down: the next section's title")
    said(("ctrl+Next",), r"^A turn$", "Ctrl+Page Down: the section of a turn")
    # Down through the section's lines to its picture's words.
    caption = None
    for _ in range(14):
        since = heard.mark()
        press("Down")
        caption = heard.wait(r"The dice: a yellow 3 and a blue 4", since, 3)
        if caption:
            break
    check("the arrows reach a picture's caption: %s" % (caption[1].group(0) if caption else
                                                         "not heard"), caption is not None)
    # The contents' links by Tab: Shift+Tab goes back to the last, Enter follows one.
    said(("shift+Tab",), r"^Keys push button", "Shift+Tab: the contents' last link is spoken")
    said(("shift+Tab",), r"^The end of the game push button", "Shift+Tab: the link before it")
    # Enter follows the link: the caret on the section's title in the text, which Orca, back
    # on the object it left, does not name again; the next line is the section's first.
    press("Return")
    time.sleep(1)
    said(("Down",), r"^The last player with any capital wins",
         "Enter on the link, then Down: the section's first line")
    since = heard.mark()
    press("Escape")
    check("Escape closes the guide, and the focus is back on the game's button",
          heard.wait(r"^Next push button", since, 10) is not None)
    finish()


try:
    {"play": play, "computers": computers, "files": files, "guide": guide}[mode]()
finally:
    if orca.poll() is None:
        orca.terminate()
    if process is not None and process.poll() is None:
        process.terminate()
