#!/usr/bin/env python3
"""Fails when a name could be bound to the wrong routine.

MainWindow derives from structs of every folder's namespace, so an unqualified call f(w) is
looked up in all of them (argument-dependent lookup). Two folders that each define a function
of one name taking MainWindow& make such calls ambiguous, or let the wrong one win; a stand-in
(a TODO comment naming the subsystem that builds it) that has the name of a routine defined in another file shadows the
real routine for the callers of its own folder. Every subsystem has landed, so a stand-in mark
left anywhere is reported too.

Each folder's Controls.h declares the main window's controls. One that nothing outside its
creation shows, reads or writes is a hidden box a later line could read by mistake; one that has
the name of a dialog's control invites reading the wrong copy, so it must say at its declaration
(a comment naming the dialog) that both are meant. All are reported here, and the exit status is 1.

Usage: scripts/check_names.py [source folder, default src]
"""
import pathlib
import re
import sys

# The stand-in mark: a TODO naming a subsystem, with or without blanks before the bracket.
MARK = re.compile(r"TODO\s*\(\s*subsystem\b")

DEF = re.compile(r"(?:^|[\s*&:>])([A-Za-z_]\w*)\s*\(\s*(?:const\s+)?(?:::)?(?:app::)?MainWindow\s*&")
# Every folder has these set-up hooks; the folder list in MainWindow calls them qualified, and an
# unqualified call would not compile (ambiguous) rather than pick one silently.
FOLDER_HOOKS = {"setupControls", "connectControls", "createGeneratedControls", "createDialogs"}


def strip(text):
    """Comments and string literals out, line breaks kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return re.sub(r"(?m)^[ \t]*#.*$", "", "".join(out))


def definitions(path):
    """(namespace, name, line) of every function defined at namespace scope whose first
    parameter is a MainWindow reference."""
    raw = path.read_text(encoding="utf-8", errors="replace")
    text = strip(raw)
    found = []
    stack = []  # one entry per open brace: the namespace name, or None for any other brace
    buf_start = 0
    for m in re.finditer(r"[{};]", text):
        ch = m.group()
        at_ns_scope = all(s is not None for s in stack)
        chunk = text[buf_start:m.start()]
        if ch == "{":
            ns = re.search(r"\bnamespace\s+([\w:]*)\s*$", chunk)
            if ns and at_ns_scope:
                stack.append(ns.group(1) or "(anonymous)")
            else:
                if at_ns_scope and ")" in chunk:
                    d = DEF.search(chunk)
                    head = chunk[:d.start(1)] if d else ""
                    if d and not re.search(r"\b(class|struct|enum|using|typedef|return)\b|=", head):
                        name = d.group(1)
                        if name not in ("if", "for", "while", "switch", "return"):
                            line = text.count("\n", 0, buf_start + d.start(1)) + 1
                            # A function of an unnamed namespace is local to its file: argument-
                            # dependent lookup from another folder never finds it.
                            if "(anonymous)" not in stack:
                                found.append(("::".join(stack), name, line))
                stack.append(None)
        elif ch == "}":
            if stack:
                stack.pop()
        buf_start = m.end()
    return found


def standins(path):
    """Lines with the stand-in mark, and the name each declares or defines (None when none)."""
    names = []
    for no, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        if not MARK.search(line):
            continue
        code = line.split("//")[0]
        m = re.search(r"([A-Za-z_]\w*)\s*\(", code)
        ok = m and m.group(1) not in ("if", "for", "while", "switch", "return")
        names.append((m.group(1) if ok else None, no))
    return names


CONTROLS = re.compile(r"\bstruct\s+Controls\s*\{(.*?)\n\};", re.S)
MEMBER = re.compile(r"^\s*Q\w+\s*\*\s*(\w+)\s*(?:=\s*nullptr)?\s*;(.*)$", re.M)
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{")
# Ways the code reaches the main window: its reference or pointer parameters, `this` inside its
# own members, and pointers to its members.
ACCESS = r"(?:\b(?:w|w_|win|owner|window|mw)\s*\.|\b(?:pw|ownerWindow|win|this)\s*->|(?:MainWindow|Controls)::)\s*{}\b"


def main_window_controls(root):
    """name -> (header, line, trailing comment) of every control a folder's Controls.h declares."""
    found = {}
    for h in sorted(root.glob("*/Controls.h")):
        text = h.read_text(encoding="utf-8", errors="replace")
        m = CONTROLS.search(text)
        if not m:
            continue
        for d in MEMBER.finditer(m.group(1)):
            line = text.count("\n", 0, m.start(1) + d.start(1)) + 1
            found[d.group(1)] = (h, line, d.group(2))
    return found


def dialog_controls(files):
    """name -> names of the other classes (dialogs, windows) that hold a control of that name."""
    found = {}
    for f in files:
        if f.suffix != ".h" or f.name == "Controls.h":
            continue
        text = strip(f.read_text(encoding="utf-8", errors="replace"))
        for c in CLASS.finditer(text):
            depth, i = 1, c.end()
            while i < len(text) and depth:
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            for d in re.finditer(r"\bQ\w+\s*\*\s*(\w+)\s*(?:\[[^\]]*\])?\s*(?:=[^;]*)?;", text[c.end():i]):
                found.setdefault(d.group(1), set()).add(c.group(1))
    return found


def control_problems(root, files):
    controls = main_window_controls(root)
    if not controls:
        return []
    texts = {f: strip(f.read_text(encoding="utf-8", errors="replace")) for f in files}
    twins = dialog_controls(files)
    problems = []
    for name, (h, line, comment) in sorted(controls.items()):
        pattern = re.compile(ACCESS.format(re.escape(name)))
        own = {h, h.with_suffix(".cpp")}
        if not any(pattern.search(t) for f, t in texts.items() if f not in own):
            problems.append(f"main-window control {name} at {h}:{line} is created but never shown, read or written")
        elif name in twins and "also on" not in comment and not any(d in comment for d in twins[name]):
            where = ", ".join(sorted(twins[name]))
            problems.append(f"main-window control {name} at {h}:{line} has the name of a control of {where}: "
                            "say at its declaration that both are meant, or remove one")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    files = sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
    by_name = {}
    for f in files:
        if f.suffix != ".cpp":
            continue
        for ns, name, line in definitions(f):
            by_name.setdefault(name, []).append((ns, f, line))
    problems = []
    for name, defs in sorted(by_name.items()):
        if name in FOLDER_HOOKS:
            continue
        spaces = sorted({ns for ns, _, _ in defs})
        if len(spaces) > 1:
            where = ", ".join(f"{ns}::{name} at {f}:{line}" for ns, f, line in defs)
            problems.append(f"{name} taking MainWindow& is defined in {len(spaces)} namespaces: {where}")
    def is_standin(g, l):
        lines = g.read_text(encoding="utf-8", errors="replace").splitlines()
        return any(MARK.search(lines[k]) for k in range(l - 1, min(l + 1, len(lines))))

    for f in files:
        for name, line in standins(f):
            problems.append(f"stand-in mark left at {f}:{line}")
            if name is None:
                continue
            others = [(ns, g, l) for ns, g, l in by_name.get(name, []) if g != f and not is_standin(g, l)]
            if others:
                ns, g, l = others[0]
                problems.append(f"stand-in {name} at {f}:{line} has a real routine at {g}:{l}")
    problems += control_problems(root, files)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} name problem(s): qualify the call, delete the stand-in or the unused control",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
