#!/usr/bin/env python3
"""Holds the program's reading of MPF indexes against exiftool's, out of process.

For each JPEG file of the folders given (by default the phototrailer fuzzer's kept corpus and
regressions, and its corpus in build-fuzz/ where there is one), compares what exiftool reads
(exiftool -a -G1:3 -n -MPF:all -ee) with what fuzz_mpfreading prints of MpfIndex::read: for
the file's own index and each listed picture's own (exiftool's embedded documents), the number
of pictures and each one's size and where it starts.

Each disagreement is printed with what explains it and whose doing it is:
  exiftool   exiftool reads what the photo's decoder (libjpeg) does not: an MPF segment outside
             the picture's head, a head libjpeg cannot read; or stops where libjpeg reads on.
  refusal    the program refuses an index that does not hold together (a number of pictures its
             entries do not match, a value outside the segment, in the header or over its own
             directory, a type of value TIFF does not know, a field of another type than the
             format's), where exiftool reads what it can. A save leaves such an index out and
             says so, rather than write one anew from a guess.
  ours       the program misses what libjpeg keeps, or cannot list a head libjpeg reads.
  unexplained  none of the above: to be looked into.
Then a count of the files that agree and of each kind of disagreement.

Usage: scripts/mpf-exiftool.py [--reader PATH] [--fail] [FOLDER_OR_FILE...]
  --reader  fuzz_mpfreading, built by the test build (default build-test/bin/fuzz_mpfreading;
            built there when missing)
  --fail    exit with 1 where a disagreement is ours or unexplained
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def files_of(paths):
    """The files of the paths, each content once: the kept corpus is a part of the fuzzer's own."""
    found = []
    seen = set()
    for path in paths:
        if os.path.isdir(path):
            candidates = [os.path.join(folder, name) for folder, _, names in os.walk(path) for name in sorted(names)]
        else:
            candidates = [path] if os.path.isfile(path) else []
        for candidate in candidates:
            with open(candidate, "rb") as file:
                digest = hashlib.sha1(file.read()).digest()
            if digest not in seen:
                seen.add(digest)
                found.append(candidate)
    return found


def run_json(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    if not result.stdout.strip():
        return []
    return json.loads(result.stdout.decode("utf-8", "replace"))


def run_exiftool(files):
    """exiftool's tags for each file, as "group:document:tag" -> value, the first of each kept:
    exiftool states a tag once for each index it reads (a second MPF segment, one in a later
    picture) and leaves out the entries whose value it takes for misplaced. Its JSON keeps only
    one of them, so its lines are read."""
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
        # A second index may list more pictures: those the first index counts are compared.
        count = entries.get("count")
        pictures = sorted(n for n in entries if isinstance(n, int) and (count is None or n <= count))
        images = [entries[n] for n in pictures]
        if images:
            read[document] = {"count": count, "images": images}
    return read, warnings


def same_pictures(ours, theirs):
    """Whether a reading of ours lists the pictures exiftool lists, by the sizes and starts it states."""
    if not isinstance(ours, list) or len(ours) != len(theirs):
        return False
    return all(its.get(field) is None or mine[field] == its[field]
               for mine, its in zip(ours, theirs) for field in ("size", "start"))


def compare(ours, theirs):
    """The disagreement between one document's readings: (kind, detail), or None."""
    if theirs is None:
        if isinstance(ours, list):
            return ("we read an index exiftool lists no picture of", f"we list {len(ours)}")
        return None
    listed = f"exiftool lists {len(theirs['images'])}"
    if ours is None:
        return ("exiftool reads an index where we find no MPF segment", listed)
    if ours == "unreadable head":
        return ("exiftool reads an index in a head we cannot list", listed)
    if isinstance(ours, str):
        return ("we refuse an index exiftool reads", f"{ours}; {listed} of {theirs['count']} pictures")
    if same_pictures(ours, theirs["images"]):
        return None
    return ("we read other pictures than exiftool",
            f"we list {[(p['size'], p['start']) for p in ours]}, "
            f"exiftool {[(p.get('size'), p.get('start')) for p in theirs['images']]}")


def reason_class(refusal):
    """A refusal with its figures left out, so that alike refusals count together."""
    reason = refusal[len("refused: "):]
    reason = re.sub(r"field 0x[0-9a-f]{4}", "a field", reason)
    return re.sub(r"\d+", "N", reason)


def explain(kind, document, theirs, others, warnings):
    """What explains a disagreement, and whose doing it is."""
    ours = document["reading"]
    elsewhere = [other["at"] for other in others
                 if other["at"] != document["at"] and theirs and same_pictures(other["reading"], theirs["images"])]
    warned = any("MPF" in warning for warning in warnings)
    # What libjpeg reads of the head, the program must read too.
    if ours == "unreadable head" and document["libjpeg"] is not None:
        return ("ours", "libjpeg reads the picture's head, which we cannot list", "")
    if ours is None and document["libjpeg"]:
        return ("ours", "libjpeg keeps an MPF segment we do not find", "")
    if elsewhere:
        first = "holds no MPF segment" if ours is None else "cannot be listed" if ours == "unreadable head" \
            else "holds an index we refuse" if isinstance(ours, str) else "holds another"
        return ("exiftool", f"exiftool reads another MPF segment, outside the picture's head or after its first "
                            f"(the head {first})", f"at {elsewhere[0]}")
    if ours is None and document["libjpeg"] is False and any(other["at"] != document["at"] for other in others):
        return ("exiftool", "exiftool reads an MPF segment outside the picture's head, where libjpeg keeps none",
                ", ".join(f"at {other['at']}" for other in others))
    if kind.startswith("we read an index exiftool lists no"):
        if not document["jpegStart"]:
            return ("exiftool", "exiftool takes the picture for no JPEG: stray bytes follow its start marker, "
                                "which libjpeg skips", "")
        if document["shortLength"]:
            return ("exiftool", "exiftool stops at a segment of the head whose length is too short to count "
                                "itself, where libjpeg reads on after it", "")
    if kind.startswith("exiftool reads an index in a head we cannot list"):
        return ("exiftool", "the picture's head does not read (libjpeg cannot read it either); exiftool "
                            "reads its segments up to the fault", "")
    if kind.startswith("exiftool reads an index where we find no MPF segment"):
        if not document["jpegStart"]:
            return ("exiftool", "exiftool reads a JPEG it finds further on, after bytes that start no JPEG", "")
    if kind.startswith("we refuse"):
        said = "exiftool warns of the MPF data" if warned else "exiftool does not warn"
        return ("refusal", f"we refuse: {reason_class(ours)} ({said})", "")
    return ("unexplained", "", "")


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
    faults = Counter()
    batch = 500
    for first in range(0, len(files), batch):
        chunk = files[first:first + batch]
        readings = {record["SourceFile"]: record for record in run_json([arguments.reader] + chunk)}
        theirs = run_exiftool(chunk)
        for path in chunk:
            reading = readings.get(path)
            if reading is None:
                print(f"{path}\n  fuzz_mpfreading printed nothing")
                kinds[("unexplained", "no reading of ours")] += 1
                faults["unexplained"] += 1
                continue
            mine = reading["documents"]
            read, warnings = exiftool_documents(theirs.get(path, {}))
            main_reading = mine["Main"]["reading"]
            listed = len(main_reading) if isinstance(main_reading, list) else 0
            found = []
            # The pictures' own indexes are read where the file's own lists them: where either
            # reading lists none, what is read of them follows from the file's own.
            documents = set(mine) | set(read) if isinstance(main_reading, list) and "Main" in read else {"Main"}
            for document in sorted(documents, key=lambda name: (name != "Main", len(name), name)):
                if document != "Main" and int(document[len("Doc"):]) > listed:
                    found.append((document, "exiftool reads a picture our index does not list",
                                  f"exiftool lists {len(read[document]['images'])}",
                                  ("exiftool", "exiftool numbers the pictures of every MPF index it reads, "
                                               "those of a segment outside the photo's head among them", "")))
                    continue
                ours = mine.get(document, {"reading": None, "at": None, "libjpeg": None,
                                           "jpegStart": True, "shortLength": False})
                disagreement = compare(ours["reading"], read.get(document))
                if disagreement:
                    kind, detail = disagreement
                    found.append((document, kind, detail,
                                  explain(kind, ours, read.get(document), reading["others"], warnings)))
            if not found:
                agreeing += 1
                continue
            print(path)
            for document, kind, detail, (fault, why, where) in found:
                kinds[(fault, f"{kind}: {why}" if why else kind)] += 1
                faults[fault] += 1
                print(f"  {document}: {kind}: {detail}")
                print(f"    [{fault}] {why}" + (f" ({where})" if where else ""))
            for warning in warnings:
                print(f"  exiftool warns: {warning}")
    print(f"\n{len(files)} files, {agreeing} agree; disagreements: "
          + ", ".join(f"{count} {fault}" for fault, count in faults.most_common()))
    for (fault, kind), count in sorted(kinds.items(), key=lambda item: (item[0][0], -item[1])):
        print(f"  {count} x [{fault}] {kind}")
    failed = faults["ours"] + faults["unexplained"]
    return 1 if arguments.fail and failed else 0


if __name__ == "__main__":
    sys.exit(main())
