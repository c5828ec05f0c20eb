#!/usr/bin/python3
# The test tidy_rules_ai: clang-tidy on every source of rules/, ai/ and players/, each once, several at
# a time.
# clang-tidy judges a file once for every command the compile database holds for it: the test
# hands it a database of the libraries' commands alone, so that a second compile of a source (a
# program of its own built from it) never doubles the work, and it judges the same code the game
# is built from.
# Usage: tidy.py BUILD_DIR SOURCE_DIR JOBS RUN_CLANG_TIDY CLANG_TIDY
import json
import os
import re
import shlex
import subprocess
import sys

build, source, jobs, run_clang_tidy, clang_tidy = sys.argv[1:6]
sources = re.compile("^%s/(rules|ai|players)/[^/]*\\.cpp$" % re.escape(source))
libraries = re.compile(r"(^|/)CMakeFiles/velkaran_(rules|ai|players)\.dir/")


def output(entry):
    words = shlex.split(entry["command"])
    return words[words.index("-o") + 1] if "-o" in words else ""


with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
    database = json.load(f)
chosen = [e for e in database if sources.match(e["file"]) and libraries.search(output(e))]
judged = {e["file"] for e in chosen}
missed = sorted({e["file"] for e in database if sources.match(e["file"])} - judged)
if missed or not chosen:
    # A source of these folders outside their libraries would go unjudged: say so, and fail.
    print("no library command for: %s" % (" ".join(missed) or "any source"))
    sys.exit(1)
own = os.path.join(build, "tidy")
os.makedirs(own, exist_ok=True)
with open(os.path.join(own, "compile_commands.json"), "w", encoding="utf-8") as f:
    json.dump(chosen, f, indent=1)
print("clang-tidy on %d sources, %s at a time" % (len(chosen), jobs), flush=True)
sys.exit(subprocess.call([run_clang_tidy, "-quiet", "-j", jobs, "-clang-tidy-binary", clang_tidy,
                          "-p", own, sources.pattern]))
