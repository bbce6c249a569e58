#!/usr/bin/env python3
"""Lists the fields that stand under the same name in the state structs of
two or more headers: each is either one variable with two homes, to merge, or
two variables that only share a name.

A state struct is the type of a program-wide instance declared at namespace
scope (`inline SomeState name;`), and any struct of the same header that one
of its fields holds (pf.sc, pf.su, ...); records and other helper structs are
left out. Fields are read with a plain scan of the struct bodies (one level
of braces, declarations ending in ';'), which is enough for this tree's
headers.

    python3 scripts/samefields.py [--all]

Without --all, names found only in one header are left out, and so are the
names listed in KNOWN below with why they are not one variable.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP_DIRS = {'build', 'tests', 'bench', 'fuzz', '.git', 'platform'}

# Names that several state structs hold with different meanings.
KNOWN = {
    'answer': "each form's own last answer (message box, options form, web-service form)",
    'askagain': 'the ask-again flag of each question loop (prompt window, plot entry)',
    'critcount': 'matches of three different criteria (grid search, import selection, class sharing)',
    'opentable': "the data set's open-file table; the import's catalogue table name",
    'settitle': "the data set's title; the path the import form shows as its caption",
    'title': "a parameter view's title; a model-database record's",
    'recno': 'the record numbers of different files (points, model database, series)',
    'x1': 'record and line coordinates (model database record, axis line)',
    'x2': 'record and line coordinates (model database record, axis line)',
    'y1': 'record and line coordinates (model database record, axis line)',
    'y2': 'record and line coordinates (model database record, axis line)',
}

INSTANCE = re.compile(r'^\s*inline\s+(\w+)\s+\w+\s*;', re.M)
STRUCT = re.compile(r'\bstruct\s+(\w+)\s*(?::[^{;]*)?\{')
DECL_END = re.compile(r'(\w+)\s*(?:\[[^\]]*\])?\s*(?:=[^;]*|\{[^;]*\})?\s*$')


def strip_comments(text):
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'/\*.*?\*/', '', text, flags=re.S)


def body_at(text, start):
    """The text between the brace at start and its match."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    return text[start + 1:]


def top_level(body):
    """The body with every nested brace block taken out."""
    out, depth = [], 0
    for ch in body:
        if ch == '{':
            depth += 1
        elif ch == '}':
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return ''.join(out)


def fields_of(body):
    """(type, name) of each field; the type is the declaration's first word."""
    names = []
    for decl in top_level(body).split(';'):
        decl = decl.strip()
        if not decl or '(' in decl or decl.startswith(('using', 'static', 'friend', 'public', 'private',
                                                        'protected', 'enum', 'template', 'typedef')):
            continue
        decl = re.sub(r'^(public|private|protected)\s*:', '', decl).strip()
        # "int a = 0, b = 1" declares a and b; template commas are not splits.
        parts, depth, cur = [], 0, ''
        for ch in decl:
            if ch in '<({':
                depth += 1
            elif ch in '>)}':
                depth -= 1
            if ch == ',' and depth == 0:
                parts.append(cur)
                cur = ''
            else:
                cur += ch
        parts.append(cur)
        kind = re.match(r'[\w:]+', decl)
        kind = kind.group(0).split('::')[-1] if kind else ''
        for part in parts:
            m = DECL_END.search(part.split('=')[0].strip())
            if m:
                names.append((kind, m.group(1)))
    return names


def state_headers():
    for folder, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith('build')]
        for name in files:
            if name.endswith('.h'):
                path = os.path.join(folder, name)
                text = strip_comments(open(path, encoding='utf-8', errors='replace').read())
                if INSTANCE.search(text):
                    yield os.path.relpath(path, ROOT), text


def main():
    show_all = '--all' in sys.argv
    homes = defaultdict(set)
    for path, text in state_headers():
        bodies = {m.group(1): body_at(text, m.end() - 1) for m in STRUCT.finditer(text)}
        todo = [t for t in INSTANCE.findall(text) if t in bodies]
        seen = set()
        while todo:
            struct = todo.pop()
            if struct in seen:
                continue
            seen.add(struct)
            for kind, field in fields_of(bodies[struct]):
                if kind in bodies:
                    todo.append(kind)
                else:
                    homes[field].add((path, struct))
    found = 0
    for field in sorted(homes):
        places = homes[field]
        if len({p for p, _ in places}) < 2 or (field in KNOWN and not show_all):
            continue
        found += 1
        where = ', '.join(f'{s} ({p})' for p, s in sorted(places))
        print(f'{field}: {where}')
    return 0 if found == 0 or show_all else 1


if __name__ == '__main__':
    sys.exit(main())
