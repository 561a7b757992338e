#!/usr/bin/env python3
"""Git merge driver for the language tables (id-based Qt .ts files with one context).

Every <message> block is kept whole: the result holds the base's messages with each side's
additions, changes and removals, sorted by id. A message both sides changed differently keeps
ours and the merge is reported as a conflict (exit 1), with the id named on standard error.

    git config merge.tstable.driver "python3 scripts/merge-ts.py %O %A %B"
"""
import re
import sys

BLOCK = re.compile(r'    <message id="([^"]+)">\n.*?    </message>\n', re.S)


def parse(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found = list(BLOCK.finditer(text))
    blocks = {m.group(1): m.group(0) for m in found}
    if len(found) != text.count("<message") or len(blocks) != len(found):
        raise ValueError(f"{path}: a message is not in the one-block form this driver merges")
    first = BLOCK.search(text)
    head = text[: first.start()] if first else text[: text.rfind("</context>")]
    tail = text[text.rfind("</context>"):]
    return head, blocks, tail


def main():
    base_path, ours_path, theirs_path = sys.argv[1:4]
    try:
        _, base, _ = parse(base_path)
        head, ours, tail = parse(ours_path)
        _, theirs, _ = parse(theirs_path)
    except ValueError as error:
        # Leave ours in place and let the merge stop on this file.
        print(f"merge-ts: {error}", file=sys.stderr)
        return 1
    result = {}
    conflict = False
    for key in set(base) | set(ours) | set(theirs):
        b, o, t = base.get(key), ours.get(key), theirs.get(key)
        if o == t:
            value = o
        elif o == b:
            value = t
        elif t == b:
            value = o
        else:
            value = o if o is not None else t
            conflict = True
            print(f"merge-ts: {key} changed on both sides; kept ours", file=sys.stderr)
        if value is not None:
            result[key] = value
    with open(ours_path, "w", encoding="utf-8") as f:
        f.write(head + "".join(result[k] for k in sorted(result)) + tail)
    return 1 if conflict else 0


if __name__ == "__main__":
    sys.exit(main())
