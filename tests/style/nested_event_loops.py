"""The program runs one event loop, app.exec() in app/main.cpp; everything that
waits (a drawn move, a delay, a mode waiting for the user) is a coroutine
resumed from it. Lists every other event loop in the program's own code (the
tests and the benchmarks, which drive windows from outside, may spin it): a
QEventLoop, processEvents, exec() of a dialog (a dialog is awaited, see
ui/common/DialogAnswer.h), the exec(...) of a menu or a drag, and Qt's static
helpers that run a dialog in a loop of their own (QMessageBox::warning,
QInputDialog::getText, QFileDialog::getOpenFileName, ...). Fails on any of them.

Before the program's code, the check is tried on a few lines of its own (the
table PLANTED), so that a check that no longer finds what it should fails too.

    python3 nested_event_loops.py <project root>
"""
import pathlib
import re
import sys
import tempfile

from sources import report, sources

OUTSIDE = ("build", ".git", "tests", "bench", "tools", "scripts")
THE_LOOP = ("app/main.cpp", "app.exec()")

LOOP = re.compile(r"\bQEventLoop\b|\bprocessEvents\b")
EXEC = re.compile(r"(?:\b(\w+)\s*(?:\.|->)\s*)?\bexec\(\)")
QUERY = re.compile(r"\bQSqlQuery\s+([^;]*);")
# Qt's static functions that show a dialog and return once it is answered.
STATIC_HELPERS = {
    "QMessageBox": ("warning", "information", "critical", "question", "about", "aboutQt"),
    "QInputDialog": ("getText", "getInt", "getDouble", "getItem", "getMultiLineText"),
    "QFileDialog": ("getOpenFileName", "getOpenFileNames", "getSaveFileName", "getExistingDirectory",
                    "getExistingDirectoryUrl", "getOpenFileUrl", "getOpenFileUrls", "getSaveFileUrl",
                    "getOpenFileContent"),
    "QColorDialog": ("getColor",),
    "QFontDialog": ("getFont",),
    "QMenu": ("exec",),
}
STATIC = re.compile(r"\b(" + "|".join(STATIC_HELPERS) + r")\s*::\s*(\w+)\s*\(")
# exec with arguments: a menu's popup at a point, a drag; found by the names
# declared with those types, in any file (a member is declared in the header).
LOOPING_TYPES = re.compile(r"\b(?:QMenu|QDrag)\b\s*\*?\s*(\w+)\s*[;=({,)]|\b(\w+)\s*=\s*new\s+(?:QMenu|QDrag)\b")
EXEC_WITH = re.compile(r"\b(\w+)\s*(?:\.|->)\s*exec\s*\(\s*[^)\s]")

# Lines planted in a file of a program's own: how many places each must show.
PLANTED = [
    ("QMessageBox::warning(this, title, text);", 1),
    ("QMessageBox :: information (nullptr, title, text);", 1),
    ("QMessageBox::critical(this, t, x); QMessageBox::question(this, t, x);", 2),
    ("QMessageBox::about(this, t, x); QMessageBox::aboutQt(this);", 2),
    ("const QString name = QInputDialog::getText(this, t, label);", 1),
    ("QInputDialog::getInt(this, t, l); QInputDialog::getDouble(this, t, l);", 2),
    ("QInputDialog::getItem(this, t, l, items); QInputDialog::getMultiLineText(this, t, l);", 2),
    ("auto path = QFileDialog::getOpenFileName(this);", 1),
    ("QFileDialog::getOpenFileNames(this); QFileDialog::getSaveFileName(this);", 2),
    ("QFileDialog::getExistingDirectory(this); QFileDialog::getExistingDirectoryUrl(this);", 2),
    ("QFileDialog::getOpenFileUrl(this); QFileDialog::getOpenFileUrls(this); QFileDialog::getSaveFileUrl(this);", 3),
    ("const QColor c = QColorDialog::getColor(Qt::red, this);", 1),
    ("bool ok; QFont f = QFontDialog::getFont(&ok, this);", 1),
    ("QProgressDialog progress(this); progress.exec();", 1),
    ("dialog->exec();", 1),
    ("QMenu menu(this); menu.exec(QCursor::pos());", 1),
    ("auto* popup = new QMenu(this); popup->exec(at);", 1),
    ("QMenu::exec(actions, at);", 1),
    ("QEventLoop loop; loop.exec();", 2),
    ("QCoreApplication::processEvents();", 1),
    # Not loops: a box shown and answered later, the enum, texts, comments,
    # database queries, the solver's own exec(formula).
    ("auto* box = new QMessageBox(QMessageBox::Warning, t, x, QMessageBox::Ok, this); box->open();", 0),
    ('label->setText("QMessageBox::warning(this)"); // QInputDialog::getText(this)', 0),
    ("/* QFileDialog::getOpenFileName(this) */ box->show();", 0),
    ("QSqlQuery q(db); q.exec(QStringLiteral(\"PRAGMA quick_check\")); q.exec();", 0),
    ("co_await run.exec(formula);", 0),
]


def code_of(text):
    """The text with comments and string literals blanked, line breaks kept."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"',
                  lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def places(root):
    """Every other event loop below root, as "  file:line: what"."""
    found = []
    files = [(name, code_of(text)) for name, text in sources(root, OUTSIDE)]
    looping = {a or b for _, code in files for a, b in LOOPING_TYPES.findall(code)}
    for name, code in files:
        def at(match):
            return f"  {name}:{code.count(chr(10), 0, match.start()) + 1}: "
        # The names declared as database queries, several to a statement included.
        queries = {name for statement in QUERY.findall(code)
                   for name in re.findall(r"(?:^|,)\s*(\w+)\s*(?:[({=]|$)", statement)}
        for match in LOOP.finditer(code):
            found.append(at(match) + match.group(0))
        for match in EXEC.finditer(code):
            receiver = match.group(1)
            if receiver in queries:
                continue  # a database query, not a loop
            call = match.group(0).replace(" ", "")
            if (name, call) == THE_LOOP:
                continue
            found.append(at(match) + call)
        for match in EXEC_WITH.finditer(code):
            if match.group(1) in looping:
                found.append(at(match) + f"{match.group(1)}.exec(...)")
        for match in STATIC.finditer(code):
            owner, function = match.groups()
            if function in STATIC_HELPERS[owner]:
                found.append(at(match) + f"{owner}::{function}")
    return found


def planted_misses():
    """The lines of PLANTED the check reads wrongly, as texts."""
    misses = []
    with tempfile.TemporaryDirectory() as folder:
        code = pathlib.Path(folder, "ui", "Planted.cpp")
        code.parent.mkdir()
        for line, expected in PLANTED:
            code.write_text("void planted() {\n    " + line + "\n}\n", encoding="utf-8")
            shown = len(places(folder))
            if shown != expected:
                misses.append(f"  {line}  ({shown} found, {expected} expected)")
    return misses


def main(root):
    misses = planted_misses()
    if misses:
        return report("The check itself reads these lines wrongly:", misses)
    return report("An event loop besides the program's one:", places(root))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
