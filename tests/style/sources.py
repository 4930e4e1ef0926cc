"""The program's C++ sources as the style checks read them, and how a check
reports what it found."""
import pathlib


def sources(root, outside=("build", ".git")):
    """Yields (path relative to root, as written with /, text) for every .cpp and
    .h file below root, except in the top-level folders named in outside."""
    root = pathlib.Path(root)
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if path.suffix not in (".cpp", ".h") or relative.parts[0] in outside:
            continue
        yield relative.as_posix(), path.read_text(encoding="utf-8", errors="replace")


def report(title, found):
    """Prints the places found under their title; the exit status of a check."""
    if found:
        print(title + "\n" + "\n".join(found))
        return 1
    return 0
