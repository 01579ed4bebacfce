#!/usr/bin/env python3
"""Fills the translations of a Qt Linguist source (.ts) from JSON files.

Each JSON file is a list of objects {"context", "source", "comment", "translation"}; an entry of
the .ts with the same context, source text and comment (an absent comment is "") gets the
translation and loses its "unfinished" mark. A plural entry (numerus="yes") takes a list of the
language's plural forms in Qt's order. Entries of the .ts that no JSON entry matches are left as
they are and counted; so are JSON entries the .ts does not have (run
scripts/update-translations.sh first so that the .ts has every text of the code).

Usage: scripts/fill-translations.py [--keep-finished] FILE.ts TRANSLATIONS.json [MORE.json...]
  --keep-finished  leave entries that are already translated and finished alone
Writes the .ts in place; run scripts/update-translations.sh afterwards to bring it back to
lupdate's own layout.
"""

import argparse
import json
import sys
import xml.etree.ElementTree as ET


def key_of(context, message):
    comment = message.find("comment")
    return (context, message.findtext("source", ""),
            comment.text or "" if comment is not None else "")


def load_translations(paths):
    table = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
        if not isinstance(entries, list):
            sys.exit(f"{path}: not a list of entries")
        for number, entry in enumerate(entries):
            try:
                key = (entry["context"], entry["source"], entry.get("comment") or "")
                text = entry["translation"]
            except (KeyError, TypeError):
                sys.exit(f"{path}: entry {number} lacks context, source or translation")
            if not isinstance(text, (str, list)):
                sys.exit(f"{path}: entry {number}: the translation is neither text nor a list")
            table[key] = text  # a later file wins
    return table


def fill(ts_path, table, keep_finished):
    tree = ET.parse(ts_path)
    filled = untouched = 0
    used = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = key_of(name, message)
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            finished = translation.get("type") is None
            if key not in table:
                untouched += 1
                continue
            used.add(key)
            if keep_finished and finished and (translation.text or len(translation)):
                continue
            text = table[key]
            plural = message.get("numerus") == "yes"
            if plural != isinstance(text, list):
                sys.exit(f"{ts_path}: {key}: a plural entry needs a list, any other a text")
            if plural and (not text or not all(isinstance(form, str) and form for form in text)):
                sys.exit(f"{ts_path}: {key}: empty plural form")
            if not plural and not text:
                sys.exit(f"{ts_path}: {key}: empty translation")
            tail = translation.tail
            translation.clear()
            translation.tail = tail
            if plural:
                translation.text = "\n            "
                for index, form in enumerate(text):
                    element = ET.SubElement(translation, "numerusform")
                    element.text = form
                    element.tail = "\n            " if index + 1 < len(text) else "\n        "
            else:
                translation.text = text
            filled += 1
    language = tree.getroot().get("language", "")
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding="unicode"))
        f.write("\n")
    unused = len(set(table) - used)
    print(f"{ts_path} ({language}): {filled} filled, {untouched} without a translation, "
          f"{unused} translations without an entry")
    return untouched


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--keep-finished", action="store_true")
    parser.add_argument("ts")
    parser.add_argument("json", nargs="+")
    args = parser.parse_args()
    fill(args.ts, load_translations(args.json), args.keep_finished)


if __name__ == "__main__":
    main()
