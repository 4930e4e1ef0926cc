#!/usr/bin/env python3
"""Writes the program's caption font: the Gothic face the windows are drawn
with, cut down to the characters the program itself shows.

The full face holds some 12,000 glyphs; the captions, messages, the problem
catalogue and the help text use a few hundred. Drawn from the small file the
program keeps a fifth of the memory it would keep of the full one (the pages
of the font file it touches stay resident), and every outline and hinting
instruction is the original's, so the text looks the same. The family is
renamed, as the face's licence asks of a changed copy; characters the file
lacks (anything the user types) are drawn from the full face.

Usage: make_caption_font.py FULL_FACE OUTPUT SOURCE...
Every character above ASCII in the SOURCE files is kept, with printable
ASCII, Latin-1 and the Japanese punctuation and full-width forms.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "TAVIO Gothic"
POSTSCRIPT_NAME = "TAVIOGothic"
ALWAYS_KEPT = [*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x3000, 0x3040), *range(0xFF01, 0xFF5F)]
# FreeType's auto-hinter, which draws the captions at the desktop's usual
# "slight" hinting, sets its CJK blue zones and stem widths from these
# ideographs when the face has them; without them the copy's glyphs would sit
# a pixel apart from the full face's.
AUTO_HINTER_IDEOGRAPHS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗")


def characters_of(paths):
    kept = set(ALWAYS_KEPT) | {ord(c) for c in AUTO_HINTER_IDEOGRAPHS}
    for path in paths:
        with open(path, encoding="utf-8", errors="ignore") as source:
            kept.update(ord(c) for c in source.read() if ord(c) > 0x7F)
    return kept


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    full_face, output, sources = argv[0], argv[1], argv[2:]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    options.notdef_outline = True
    options.glyph_names = True
    font = TTFont(full_face)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters_of(sources))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 4:
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = POSTSCRIPT_NAME
        elif record.nameID == 3:
            record.string = POSTSCRIPT_NAME + ":caption subset"
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
