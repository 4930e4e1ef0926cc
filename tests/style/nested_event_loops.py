"""The program runs one event loop, app.exec() in app/main.cpp; everything that
waits (a drawn move, a delay, a mode waiting for the user) is a coroutine
resumed from it. Lists every other event loop in the program's own code (the
tests and the benchmarks, which drive windows from outside, may spin it): a
QEventLoop, processEvents, or exec() of a dialog. Fails on any of them that is
not in STILL_MODAL below, and on an entry there that has gone.

    python3 nested_event_loops.py <project root>
"""
import re
import sys

from sources import report, sources

OUTSIDE = ("build", ".git", "tests", "bench", "tools", "scripts")
THE_LOOP = ("app/main.cpp", "app.exec()")

# Dialogs still shown with exec(), each waiting in a loop of its own until it
# is answered; none of them is opened by a run that another run could need to
# pass. They go when they are awaited as the waits are.
STILL_MODAL = {
    ("ui/common/StandardBoxes.cpp", "box.exec()"): 2,
    ("ui/colours/ColourInputWindow.cpp", "box.exec()"): 1,
    ("ui/colours/ColourInputWindow.cpp", "window->exec()"): 1,
    ("ui/colours/FaceColourDialog.cpp", "dialog.exec()"): 1,
    ("ui/main/MainWindow.cpp", "box.exec()"): 1,
    ("ui/main/MainWindow.cpp", "dialog.exec()"): 2,
    ("ui/main/MessageDialog.cpp", "exec()"): 1,
    ("ui/help/HelpMenu.cpp", "about.exec()"): 1,
}

LOOP = re.compile(r"\bQEventLoop\b|\bprocessEvents\b")
EXEC = re.compile(r"(?:\b(\w+)\s*(?:\.|->)\s*)?\bexec\(\)")
QUERY = re.compile(r"\bQSqlQuery\s+([^;]*);")


def code_of(text):
    """The text with comments and string literals blanked, line breaks kept."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"',
                  lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def main(root):
    found, counts = [], {}
    for name, text in sources(root, OUTSIDE):
        code = code_of(text)
        # The names declared as database queries, several to a statement included.
        queries = {name for statement in QUERY.findall(code)
                   for name in re.findall(r"(?:^|,)\s*(\w+)\s*(?:[({=]|$)", statement)}
        for match in LOOP.finditer(code):
            found.append(f"  {name}:{code.count(chr(10), 0, match.start()) + 1}: {match.group(0)}")
        for match in EXEC.finditer(code):
            receiver = match.group(1)
            if receiver in queries:
                continue  # a database query, not a loop
            call = match.group(0).replace(" ", "")
            if (name, call) == THE_LOOP:
                continue
            if (name, call) in STILL_MODAL:
                counts[(name, call)] = counts.get((name, call), 0) + 1
                continue
            found.append(f"  {name}:{code.count(chr(10), 0, match.start()) + 1}: {call}")
    for place, expected in STILL_MODAL.items():
        if counts.get(place, 0) != expected:
            found.append(f"  {place[0]}: {place[1]} {counts.get(place, 0)} times, listed {expected}: update STILL_MODAL")
    return report("An event loop besides the program's one:", found)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
