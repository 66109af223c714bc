#!/usr/bin/env python3
"""Turns a composition table written in markdown (one row per type, cells with backticked or
bare column names) into rules of src/pcasp/compositions.txt, printed on standard output.

  convert.py --columns type,A,S,G [--band 2023-] [--item '[ISF]=isf_superavit']
             [--letter 'i=replace:ISF=@isf_superavit'] < table.md

Columns: "type", "years" (a fiscal-year cell) or a kind (A, S, G, TCES, TCEG, A2, AP).
Cell notations understood: "keys", "as S" (and as G, as TCES, as the keys), "empty text",
"-" (no rule), "[NAME]" legend items (mapped with --item), "rule"/"keys" followed by letters
(mapped with --letter to one of: replace:KEY=ITEM, merge:KEY1+KEY2=ITEM, drop:KEY,
after:KEY=ITEM, swap:KEY1+KEY2). Anything else is copied as written and flagged with "?" so
that the reviewer fixes it by hand; the output is reviewed against the tables anyway.
"""
import argparse
import re
import sys


def band(cell):
    c = cell.strip().lower()
    if c in ("all", "all years", ""):
        return "*"
    m = re.fullmatch(r"up to (\d{4})", c)
    if m:
        return "-" + m.group(1)
    m = re.fullmatch(r"from (\d{4})", c)
    if m:
        return m.group(1) + "-"
    m = re.fullmatch(r"(\d{4}) (?:to|and) (\d{4})", c) or re.fullmatch(r"(\d{4})-(\d{4})", c)
    if m:
        return m.group(1) + "-" + m.group(2)
    m = re.fullmatch(r"\d{4}", c)
    if m:
        return c
    return "?" + cell


def names(cell):
    cell = re.sub(r"\([^)]*names[^)]*\)", "", cell)
    out = []
    for part in cell.split(","):
        p = part.strip().strip("`").strip()
        if not p:
            continue
        if p in ("an empty text",):
            out.append('""')
        else:
            out.append(p)
    return out


def apply_letters(keys, letters, actions):
    items = list(keys)
    for letter in letters:
        for action in actions.get(letter, "?" + letter).split(";"):
            kind, _, arg = action.partition(":")
            if kind == "replace":
                key, item = arg.split("=")
                items = [item if k == key else k for k in items]
            elif kind == "merge":
                pair, item = arg.split("=")
                a, b = pair.split("+")
                items = [item if k == a else k for k in items if k != b]
            elif kind == "drop":
                items = [k for k in items if k != arg]
            elif kind == "after":
                key, item = arg.split("=")
                i = items.index(key)
                items.insert(i + 1, item)
            elif kind == "swap":
                a, b = arg.split("+")
                i, j = items.index(a), items.index(b)
                items[i], items[j] = items[j], items[i]
            else:
                items.append("?" + letter)
    return items


def cell_items(cell, keys, kind, args):
    c = cell.strip()
    if c in ("-", ""):
        return None
    if c == "empty text":
        return ['""']
    m = re.fullmatch(r"as (S|G|TCES)", c)
    if m:
        return ["=" + m.group(1)]
    if c in ("keys", "as the keys", "as keys"):
        return ["keys"]
    m = re.fullmatch(r"(?:rule|keys)[,;]?\s*((?:\(\w\),?\s*)*)", c)
    if m:
        letters = re.findall(r"\((\w)\)", m.group(1))
        if not letters:
            return ["keys"]
        return apply_letters(keys, letters, args.letters)
    out = []
    for n in names(c):
        m = re.fullmatch(r"\[([^\]]+)\]", n)
        if m:
            out.append("@" + args.items.get(n, "?" + m.group(1)))
        elif re.fullmatch(r"\((\w)\)", n):
            letter = n[1]
            action = args.letters.get(letter, "")
            out.append(action.split("=")[-1] if action else "?" + n)
        elif re.fullmatch(r"[A-Z_][A-Z0-9_.]*|\"\"", n):
            out.append(n)
        else:
            out.append("?" + n)
    return out


def types(cell):
    c = re.sub(r",\s*(?:up to|from|fiscal).*$", "", cell.strip())
    return ",".join(t.strip() for t in c.split(",") if t.strip())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--columns", required=True)
    ap.add_argument("--band", default="*")
    ap.add_argument("--item", action="append", default=[])
    ap.add_argument("--letter", action="append", default=[])
    args = ap.parse_args()
    args.items = dict(i.split("=", 1) for i in args.item)
    args.letters = dict(l.split("=", 1) for l in args.letter)
    columns = args.columns.split(",")
    for line in sys.stdin:
        line = line.strip()
        if not line.startswith("|") or re.fullmatch(r"\|[\s|:-]+\|", line):
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        if len(cells) != len(columns) or cells[0].lower() == "type":
            continue
        row = dict(zip(columns, cells))
        year = band(row["years"]) if "years" in row else args.band
        keys = names(row.get("A", ""))
        for kind in columns:
            if kind in ("type", "years"):
                continue
            items = keys if kind in ("A", "A2", "AP") else cell_items(row[kind], keys, kind, args)
            if items is None:
                continue
            print(f"{types(row['type'])} {kind} {year} : {' '.join(items)}")


if __name__ == "__main__":
    main()
