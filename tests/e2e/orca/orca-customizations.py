# Orca's settings for the end-to-end test: whatever Orca would speak goes into a file, one line an
# utterance, instead of to a speech server and a sound card. Orca loads this file from the folder
# given with `orca -u DIR`; the file's name is VELKARAN_SPEECH_LOG.
import os

import orca.settings as settings
import orca.speech as speech

_log = os.environ["VELKARAN_SPEECH_LOG"]

# No speech server at all: speech-dispatcher is neither started nor asked.
settings.speechServerFactory = ""
# Keys are the test's, not news: they are not echoed.
settings.enableKeyEcho = False
settings.enableEchoByCharacter = False
settings.enableEchoByWord = False


def _write(text):
    with open(_log, "a", encoding="utf-8") as f:
        f.write(" ".join(str(text).split()) + "\n")


# The one function every utterance passes through on its way to the speech server.
def _speak(text, acss=None, interrupt=True):
    _write(text)


speech._speak = _speak
speech.speakCharacter = lambda character, acss=None: _write(character)
speech.speakKeyEvent = lambda event, acss=None: None
