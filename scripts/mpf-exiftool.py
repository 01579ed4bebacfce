#!/usr/bin/env python3
"""Holds the program's reading of MPF indexes against exiftool's, out of process.

For each JPEG file of the folders given (by default the phototrailer fuzzer's kept corpus and
regressions, and its corpus in build-fuzz/ where there is one), compares what exiftool reads
(exiftool -a -G1:3 -n -MPF:all -ee) with what fuzz_mpfreading prints of MpfIndex::read: for
the file's own index and each listed picture's own (exiftool's embedded documents), the number
of pictures and each one's size and where it starts. Prints every disagreement, with exiftool's
warnings for the file, then a count of files that agree and of each kind of disagreement. Whose
fault each is, is for the reader of the list to judge: the program refuses an index that does
not hold together (a number of pictures its entries or ids do not match, a directory or value
outside the segment, a type of value TIFF does not know), where exiftool reads what it can.

Usage: scripts/mpf-exiftool.py [--reader PATH] [--fail] [FOLDER_OR_FILE...]
  --reader  fuzz_mpfreading, built by the test build (default build-test/bin/fuzz_mpfreading;
            built there when missing)
  --fail    exit with 1 where any file disagrees
"""
import argparse
import json
import os
import subprocess
import sys
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def files_of(paths):
    found = []
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                found.extend(os.path.join(folder, name) for name in sorted(names))
        elif os.path.isfile(path):
            found.append(path)
    return found


def run_json(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    if not result.stdout.strip():
        return []
    return json.loads(result.stdout.decode("utf-8", "replace"))


def run_exiftool(files):
    """exiftool's tags for each file, as "group:document:tag" -> value, the first of each kept:
    exiftool states a tag once for each index it reads (a second MPF segment, TIFF-like data
    elsewhere), the first being of the file's first index, the one compared. Its JSON keeps
    only one of them, so its lines are read."""
    command = ["exiftool", "-a", "-G1:3", "-n", "-s", "-MPF:all", "-ExifTool:Warning", "-ee"]
    result = subprocess.run(command + files, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    records = {}
    current = files[0] if len(files) == 1 else None
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        if line.startswith("======== "):
            current = line[len("======== "):]
            continue
        if current is None or not line.startswith("[") or "]" not in line or ":" not in line:
            continue
        group, rest = line[1:].split("]", 1)
        tag, _, value = rest.strip().partition(":")
        key = f"{group}:{tag.strip()}"
        record = records.setdefault(current, {})
        if key.endswith(":Warning"):
            record.setdefault("warnings", []).append(value.strip())
        else:
            record.setdefault(key, value.strip())
    return records


def number(value):
    """A number exiftool states, or None where it states none."""
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def exiftool_documents(record):
    """exiftool's reading: for each document (Main, Doc2, ...), its pictures, and the warnings."""
    documents = {}
    warnings = record.get("warnings", [])
    for key, value in record.items():
        parts = key.split(":")
        if len(parts) != 3:
            continue
        group, document, tag = parts
        if group.startswith("MPImage") and tag in ("MPImageLength", "MPImageStart"):
            picture = number(group[len("MPImage"):])
            entry = documents.setdefault(document, {}).setdefault(picture, {})
            entry["size" if tag == "MPImageLength" else "start"] = number(value)
        elif group.startswith("MPF") and tag == "NumberOfImages":
            documents.setdefault(document, {})["count"] = number(value)
    read = {}
    for document, entries in documents.items():
        # A second index in the file's head may list more pictures: those the first index
        # counts are compared.
        count = entries.get("count")
        pictures = sorted(n for n in entries if isinstance(n, int) and (count is None or n <= count))
        read[document] = {
            "count": entries.get("count"),
            "images": [entries[n] for n in pictures],
        }
    return read, warnings


def compare(ours, theirs):
    """The disagreements between one document's readings, as (kind, detail) pairs."""
    if ours is None and theirs is None:
        return []
    if theirs is None or not theirs["images"]:
        if ours is None or isinstance(ours, str):
            return []
        return [("we read an index exiftool lists no picture of", f"we list {len(ours)}")]
    if ours is None:
        return [("exiftool reads an index where we find no MPF segment", f"exiftool lists {len(theirs['images'])}")]
    if isinstance(ours, str):
        what = {"attributes": "the attributes after it do not", "index": "the index itself does not"}.get(ours, ours)
        return [(f"we refuse an index exiftool reads ({what} hold together)",
                 f"exiftool lists {len(theirs['images'])} of {theirs['count']} pictures")]
    found = []
    if len(ours) != len(theirs["images"]):
        found.append(("another number of pictures", f"we list {len(ours)}, exiftool {len(theirs['images'])}"))
    for picture, (mine, its) in enumerate(zip(ours, theirs["images"]), start=1):
        for field in ("size", "start"):
            if its.get(field) is not None and mine[field] != its[field]:
                found.append((f"another {field}", f"picture {picture}: we read {mine[field]}, exiftool {its[field]}"))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--reader", default=os.path.join(ROOT, "build-test", "bin", "fuzz_mpfreading"))
    parser.add_argument("--fail", action="store_true")
    parser.add_argument("paths", nargs="*")
    arguments = parser.parse_args()
    paths = arguments.paths or [os.path.join(ROOT, "fuzz", "regressions", "phototrailer"),
                                os.path.join(ROOT, "fuzz", "corpus", "phototrailer"),
                                os.path.join(ROOT, "build-fuzz", "corpus", "phototrailer")]
    if not os.path.exists(arguments.reader):
        subprocess.run(["cmake", "--build", os.path.join(ROOT, "build-test"), "--target", "fuzz_mpfreading"], check=True)
    files = files_of(paths)
    if not files:
        print("no files to compare", file=sys.stderr)
        return 2

    agreeing = 0
    kinds = Counter()
    batch = 500
    for first in range(0, len(files), batch):
        chunk = files[first:first + batch]
        readings = {record["SourceFile"]: record for record in run_json([arguments.reader] + chunk)}
        theirs = run_exiftool(chunk)
        for path in chunk:
            reading = readings.get(path, {})
            mine = reading.get("documents", {})
            read, warnings = exiftool_documents(theirs.get(path, {}))
            found = []
            for document in sorted(set(mine) | set(read), key=lambda name: (name != "Main", name)):
                for kind, detail in compare(mine.get(document), read.get(document)):
                    # Whether the file's head holds an MPF segment, libjpeg tells.
                    if document == "Main" and (kind.endswith("no MPF segment") or kind.endswith("lists no picture of")):
                        libjpeg = reading.get("libjpeg")
                        said = {True: "libjpeg keeps an MPF segment", False: "libjpeg keeps no MPF segment",
                                None: "libjpeg cannot read the headers"}[libjpeg]
                        kind = f"{kind} ({said})"
                    found.append((document, kind, detail))
            if not found:
                agreeing += 1
                continue
            print(path)
            for document, kind, detail in found:
                kinds[kind] += 1
                print(f"  {document}: {kind}: {detail}")
            for warning in warnings:
                print(f"  exiftool warns: {warning}")
    print(f"\n{len(files)} files, {agreeing} agree")
    for kind, count in kinds.most_common():
        print(f"  {count} x {kind}")
    return 1 if arguments.fail and agreeing != len(files) else 0


if __name__ == "__main__":
    sys.exit(main())
