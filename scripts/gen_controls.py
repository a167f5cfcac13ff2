#!/usr/bin/env python3
"""One-off generator of the control declarations of the main window and the dialogs.

It reads the design notes given as arguments, collects every control name (by its
prefix: txt, cbo, opt, chk, cmd, mnu, lbl, Frame, Label, pic), decides from where it
is mentioned whether it sits on the main window or on a dialog, and which folder
owns it, and writes src/<folder>/Controls.h/.cpp and src/<folder>/Dialogs.h/.cpp.
The output is committed; after that the folders' owners edit their files by hand.
"""
import re, sys, collections, pathlib

FOLDERS = {1: "numerics", 2: "app", 3: "run", 4: "graph", 5: "materials", 6: "selection",
           7: "debye", 8: "colour", 9: "sizes", 10: "rayoptics", 11: "beam", 12: "coated",
           13: "maps", 14: "files", 15: "export", 16: "simulation", 17: "timedomain",
           18: "particles"}
PREFIX = [("txt", "QLineEdit"), ("cbo", "QComboBox"), ("opt", "QRadioButton"),
          ("chk", "QCheckBox"), ("cmd", "QPushButton"), ("mnu", "QAction"), ("lbl", "QLabel"),
          ("Frame", "QGroupBox"), ("Label", "QLabel"), ("pic", "QLabel")]
CTL = re.compile(r"`((?:txt|cbo|opt|chk|cmd|mnu|lbl|Frame|Label|pic)[A-Za-z0-9_]*)`")
EVENTS = re.compile(r"_(Click|Change|change|KeyPress|KeyDown|KeyUp|LostFocus|GotFocus|MouseDown|MouseUp|MouseMove|DblClick|Scroll|Load|Resize|Validate|Unload)$")
DLG = re.compile(r"(dlog[A-Za-z0-9_]*[A-Za-z0-9])")

def kind(name):
    for p, t in PREFIX:
        if name.startswith(p) and (len(name) == len(p) or not name[len(p)].islower() or p in ("Frame", "Label")):
            return t
    return None

main_count = collections.Counter()
dlg_count = collections.defaultdict(collections.Counter)
owner_count = collections.defaultdict(collections.Counter)
dlg_owner = collections.defaultdict(collections.Counter)
for path in sys.argv[1:]:
    part = 0
    for line in open(path, encoding="utf-8"):
        m = re.match(r"# Part (\d+)\.(\d+)", line)
        if m:
            part = int(m.group(1))
            continue
        if line.startswith("# "):
            part = 0
        if part == 0:
            continue
        dl = [d for d in (EVENTS.sub("", x) for x in DLG.findall(line)) if not d.endswith("_")]
        for d in dl:
            dlg_owner[d][part] += 1
        for name in CTL.findall(line):
            if kind(name) is None or EVENTS.search(name) or name.endswith("_") or name in ("txt", "opt", "mnu", "cbo", "chk", "cmd", "lbl"):
                continue
            owner_count[name][part] += 1
            if dl:
                for d in set(dl):
                    dlg_count[name][d] += 1
            if not dl or "main window" in line:
                main_count[name] += 1

# Controls that many subsystems touch: owned where the program's structure puts them.
OVERRIDE = {**{n: "run" for n in "cmdNewPlot cmdOverPlot cmdStop txtProgress".split()},
            **{n: "graph" for n in "cmdReplot cboYmax cboYmin cboStep cboPol txtXmin txtXmax optXLinear optXLog optLinear optLog".split()},
            **{n: "selection" for n in "cboGraph cboType txtRadius Frame6 cmdInfo lblDebyeRays".split()},
            **{n: "materials" for n in "txtRefractReal txtRefractImag txtRefractMedium lblSphere lblRI_Medium".split()},
            **{n: "colour" for n in "cboWave optMono lblSpectrum lblSpectrumBand cboBright".split()},
            **{n: "sizes" for n in "cboN cboSD cboDistrib optDisp".split()},
            **{n: "app" for n in "txtLambda txtAngle Label6 Label7 Frame2 cmdExit".split()}}
main = collections.defaultdict(list)
dialogs = collections.defaultdict(set)
for name, owners in owner_count.items():
    total = sum(owners.values())
    if main_count[name] > 0 or name.startswith("mnu"):
        f = OVERRIDE.get(name, FOLDERS[owners.most_common(1)[0][0]])
        main["app" if f == "numerics" else f].append(name)
    if dlg_count[name] and not name.startswith("mnu"):
        d = dlg_count[name].most_common(1)[0][0]
        dialogs[d].add(name)

root = pathlib.Path(__file__).resolve().parent.parent / "src"

def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)

for folder, names in main.items():
    names = sorted(set(names))
    types = sorted({kind(n) for n in names})
    h = ["// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.",
         "// The main-window controls this folder owns; created hidden on the drawing surface",
         "// (menu items unplaced) by createControls, then placed and shown by the owner's code.",
         "#pragma once", ""]
    h += [f"class {t};" for t in types] + ["class QWidget;", "", f"namespace {folder} {{", "",
          "struct Controls {"]
    h += [f"    {kind(n)}* {n} = nullptr;" for n in names]
    h += ["};", "", "// Creates every control above as a hidden child of `parent` (actions: owned by it).",
          "void createGeneratedControls(Controls& c, QWidget* parent);", "", f"}}  // namespace {folder}", ""]
    write(root / folder / "Controls.h", "\n".join(h))
    c = ["// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.",
         f'#include "{folder}/Controls.h"', ""]
    c += [f"#include <{t}>" for t in types] + ["", f"namespace {folder} {{", "",
          "void createGeneratedControls(Controls& c, QWidget* parent)", "{"]
    for n in names:
        t = kind(n)
        if t == "QAction":
            c.append(f'    c.{n} = new QAction(parent); c.{n}->setObjectName("{n}");')
        else:
            c.append(f'    c.{n} = new {t}(parent); c.{n}->setObjectName("{n}"); c.{n}->hide();')
    c += ["}", "", f"}}  // namespace {folder}", ""]
    write(root / folder / "Controls.cpp", "\n".join(c))

DIALOG_OVERRIDE = {"dlogCoatedSphere": "coated", "dlogDebyeSeq": "debye", "dlogPartial": "debye"}
for d in dlg_owner:
    dialogs.setdefault(d, set())
by_folder = collections.defaultdict(list)
for d, ctls in dialogs.items():
    f = DIALOG_OVERRIDE.get(d, FOLDERS[dlg_owner[d].most_common(1)[0][0]])
    if f == "numerics":
        f = "app"
    by_folder[f].append((d, sorted(ctls)))
for folder, dl in by_folder.items():
    dl.sort()
    types = sorted({kind(n) for _, cs in dl for n in cs} | {"QDialog"})
    h = ["// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.",
         "// The dialogs this folder owns, with their controls as named members. Each dialog keeps",
         "// its values for as long as the program runs; the behaviour lives in the owner's code.",
         "#pragma once", "", "#include <QDialog>", ""]
    h += [f"class {t};" for t in types if t != "QDialog"] + ["", f"namespace {folder} {{", ""]
    c = ["// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.",
         f'#include "{folder}/Dialogs.h"', ""] + [f"#include <{t}>" for t in types] + [
         "#include <QFormLayout>", "", f"namespace {folder} {{", ""]
    for d, cs in dl:
        h += [f"class {d} : public QDialog {{", "    Q_OBJECT", "public:",
              f"    explicit {d}(QWidget* parent = nullptr);"]
        h += [f"    {kind(n)}* {n} = nullptr;" for n in cs]
        h += ["};", ""]
        c += [f"{d}::{d}(QWidget* parent) : QDialog(parent)", "{",
              f'    setObjectName("{d}");', "    auto* form = new QFormLayout(this);"]
        for n in cs:
            t = kind(n)
            c.append(f'    {n} = new {t}(this); {n}->setObjectName("{n}"); form->addRow({n});')
        c += ["}", ""]
    h += ["// One instance of each dialog for the whole run, created hidden with the main window.",
          "struct DialogSet {"]
    h += [f"    {folder}::{d}* {d} = nullptr;" for d, _ in dl]
    h += ["};", "", "void createDialogs(DialogSet& s, QWidget* parent);", "",
          f"}}  // namespace {folder}", ""]
    c += ["void createDialogs(DialogSet& s, QWidget* parent)", "{"]
    c += [f"    s.{d} = new {folder}::{d}(parent); s.{d}->hide();" for d, _ in dl]
    c += ["}", "", f"}}  // namespace {folder}", ""]
    write(root / folder / "Dialogs.h", "\n".join(h))
    write(root / folder / "Dialogs.cpp", "\n".join(c))

for folder, names in sorted(main.items()):
    print(folder, len(names))
for folder, dl in sorted(by_folder.items()):
    print(folder, "dialogs:", " ".join(f"{d}({len(cs)})" for d, cs in dl))
