"""GCC 12 miscompiles a co_await inside the condition of an if, while, for or
switch: the coroutine stops short of its end, or runs into an illegal
instruction. Lists every such place and fails, so the await goes into a local.

    python3 coroutine_conditions.py <project root>
"""
import re
import sys

from sources import report, sources

KEYWORD = re.compile(r"\b(if|while|for|switch)\s*\(")


def conditions(text):
    """Yields (line number, condition text) for every condition in the text."""
    for match in KEYWORD.finditer(text):
        depth, end = 1, match.end()
        while end < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        yield text.count("\n", 0, match.start()) + 1, text[match.end():end - 1]


def main(root):
    found = []
    for name, text in sources(root):
        if "co_await" not in text:
            continue
        for line, condition in conditions(text):
            if re.search(r"\bco_await\b", condition):
                found.append(f"  {name}:{line}: ({' '.join(condition.split())})")
    return report("co_await inside a condition (await into a local first):", found)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
