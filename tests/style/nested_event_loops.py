"""The program runs one event loop, app.exec() in app/main.cpp; everything that
waits (a drawn move, a delay, a mode waiting for the user) is a coroutine
resumed from it. Lists every other event loop in the program's own code (the
tests and the benchmarks, which drive windows from outside, may spin it): a
QEventLoop, processEvents, or exec() of a dialog (a dialog is awaited, see
ui/common/DialogAnswer.h). Fails on any of them.

    python3 nested_event_loops.py <project root>
"""
import re
import sys

from sources import report, sources

OUTSIDE = ("build", ".git", "tests", "bench", "tools", "scripts")
THE_LOOP = ("app/main.cpp", "app.exec()")

LOOP = re.compile(r"\bQEventLoop\b|\bprocessEvents\b")
EXEC = re.compile(r"(?:\b(\w+)\s*(?:\.|->)\s*)?\bexec\(\)")
QUERY = re.compile(r"\bQSqlQuery\s+([^;]*);")


def code_of(text):
    """The text with comments and string literals blanked, line breaks kept."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"',
                  lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def main(root):
    found = []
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
            found.append(f"  {name}:{code.count(chr(10), 0, match.start()) + 1}: {call}")
    return report("An event loop besides the program's one:", found)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
