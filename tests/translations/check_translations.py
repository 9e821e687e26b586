#!/usr/bin/env python3
"""Checks the program's translation sources (resources/translations/tarox_<language>.ts):

- every entry is finished: lrelease reports no unfinished and no untranslated entry;
- every translation keeps its source's placeholders (%1..%9, the number formats %d %s %0.2d %0:g ..., %n) as
  a multiset, and its count of accelerator marks ('&', not the escaped '&&');
- the sources are up to date: gathering the program's texts again (as scripts/update-translations does) into
  a copy adds no source text, so a text added to the program without a translation fails;
- with --glossary, no translation uses a word the glossary forbids for its language (the indented lines
  "    <language>: <expression> | <expression> ..." of the glossary), and a button that names only a transfer
  ("Write", "Read", "Refresh" ...) is translated with the glossary's word for that act and no other (the
  indented lines "    <language> button <English>, <English> ... = <translation> | <translation> ..."): one
  act, one word;
- with --glossary, a question or an outcome line that names a write into the device or a read from it
  ("... into the device", "... from the device") says so with the glossary's words for that act (the indented
  lines "    <language> act write = <expression> | ..." and "    <language> act read = ..."), not the other's;
- with --glossary, a term keeps its one translation wherever a text is the term or begins with it (the indented
  lines "    <language> term <English>, <English> ... = <translation> | ..."): "No." and "No.: %0.2d - %s" say
  the same word;
- a Hungarian translation never leaves the article to the reader ("a(z)"): a word the program knows gets its own
  article, and a value the program fills in (a path, a port, a parameter, a number) is put where it needs none,
  after a colon or in brackets after its noun ("A fájl ("%1") nem létezik.", "Mentve ebbe a fájlba: %1").
- a Hungarian translation puts no noun in the plural after a number ("és még 2 paraméter", not "paraméterek"): a
  number written in the text, a number format the program fills in ("%d", "%n") or a count after "még".

Usage: check_translations.py --lrelease PATH --lupdate PATH [--glossary PATH] [--no-update-check] TS_FILE...
"""
import argparse
import importlib.machinery
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# %% is a percent sign; the number formats of Format() are an optional index "0:", "-", width and precision,
# then the type letter (%d %s %0.2d %0:g; %n is also the count of a plural text); %1..%99 and %L1 are Qt's
# arguments.
PLACEHOLDER = re.compile(r"%%|%(?:\d+:)?-?\d*(?:\.\d+)?[dusefgnmpx]|%L?\d+", re.IGNORECASE)


def placeholders(text):
    return sorted(m.group(0).lower() for m in PLACEHOLDER.finditer(text or "") if m.group(0) != "%%")


def accelerators(text):
    return len(re.findall(r"&", (text or "").replace("&&", "")))


def element_text(element):
    """The whole text of a source or translation element: a control character stands as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value", "x0")[1:], 16))
        text += child.tail or ""
    return text


def read_messages(path):
    """(context, source, disambiguation) -> (the English text, [translations], type) of every live entry."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            source = element_text(message.find("source"))
            # The parameter texts are asked for by key; their English text is the translator's note.
            english = message.findtext("extracomment") if name == "ParameterTexts" else source
            if translation is None:
                texts = []
            elif message.get("numerus") == "yes":
                texts = [element_text(form) for form in translation.iter("numerusform")]
            else:
                texts = [element_text(translation)]
            messages[(name, source, message.findtext("comment") or "")] = (english or "", texts, kind)
    return messages


def check_finished(lrelease, path, problems):
    with tempfile.TemporaryDirectory() as tmp:
        result = subprocess.run([lrelease, path, "-qm", os.path.join(tmp, "out.qm")], capture_output=True, text=True)
    report = result.stdout + result.stderr
    if result.returncode != 0:
        problems.append("%s: lrelease failed:\n%s" % (path, report))
        return
    unfinished = re.search(r"(\d+) unfinished", report)
    untranslated = re.search(r"Ignored (\d+) untranslated", report)
    count = (int(unfinished.group(1)) if unfinished else 0) + (int(untranslated.group(1)) if untranslated else 0)
    if count:
        problems.append("%s: %d unfinished entries (lrelease: %s)" % (path, count, " ".join(report.split())))


def check_kept(path, problems):
    for (context, source, _), (english, texts, kind) in sorted(read_messages(path).items()):
        for text in texts:
            if not text:
                continue
            where = "%s: %s: %r -> %r" % (os.path.basename(path), context, english, text)
            if placeholders(text) != placeholders(english):
                problems.append("%s: the placeholders differ (%s / %s)" % (where, " ".join(placeholders(english)),
                                                                           " ".join(placeholders(text))))
            if accelerators(text) != accelerators(english):
                problems.append("%s: the accelerator marks differ" % where)


def read_glossary(path):
    """language -> [compiled expressions] of the words the glossary forbids."""
    forbidden = {}
    with open(path, encoding="utf-8") as glossary:
        for line in glossary:
            match = re.match(r"^    (\w\w): (.+)$", line.rstrip("\n"))
            if match:
                forbidden[match.group(1)] = [re.compile(part.strip(), re.IGNORECASE)
                                             for part in match.group(2).split(" | ")]
    return forbidden


def read_button_terms(path):
    """language -> {English text: [the translations the glossary allows]} of the buttons that name an act."""
    terms = {}
    with open(path, encoding="utf-8") as glossary:
        for line in glossary:
            match = re.match(r"^    (\w\w) button (.+?) = (.+)$", line.rstrip("\n"))
            if match:
                allowed = [part.strip() for part in match.group(3).split(" | ")]
                for english in match.group(2).split(","):
                    terms.setdefault(match.group(1), {})[english.strip()] = allowed
    return terms


def read_terms(path):
    """language -> [([English terms], [the translations the glossary allows])]."""
    terms = {}
    with open(path, encoding="utf-8") as glossary:
        for line in glossary:
            match = re.match(r"^    (\w\w) term (.+?) = (.+)$", line.rstrip("\n"))
            if match:
                terms.setdefault(match.group(1), []).append(
                    ([part.strip() for part in match.group(2).split(",")],
                     [part.strip() for part in match.group(3).split(" | ")]))
    return terms


def read_acts(path):
    """language -> {"write"/"read": [compiled expressions of the glossary's words for that act]}."""
    acts = {}
    with open(path, encoding="utf-8") as glossary:
        for line in glossary:
            match = re.match(r"^    (\w\w) act (write|read) = (.+)$", line.rstrip("\n"))
            if match:
                acts.setdefault(match.group(1), {})[match.group(2)] = [
                    re.compile(part.strip(), re.IGNORECASE) for part in match.group(3).split(" | ")]
    return acts


# An English text that names a transfer with the device, by its direction: the verbs of a transfer (the English
# texts use "upload" and "download" for both) and where the settings go.
TRANSFER = r"\b(send|sent|write|written|writes|upload\w*|download\w*|read|reads|get|load|update)\b"
INTO_DEVICE = re.compile(TRANSFER + r".*\b(into|to) (the|your) device\b", re.IGNORECASE)
FROM_DEVICE = re.compile(TRANSFER + r".*\bfrom the device\b", re.IGNORECASE)


def act_of(english):
    if INTO_DEVICE.search(english):
        return "write"
    if FROM_DEVICE.search(english):
        return "read"
    return None


def check_acts(path, acts, problems):
    words = acts.get(ts_language(path), {})
    if set(words) != {"write", "read"}:
        return
    other = {"write": "read", "read": "write"}
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        for text in texts:
            # A message of several lines may name both acts, one a line ("... not sent to the device!\r\nRead
            # the device's settings ...?"): line by line where the lines match.
            lines = english.replace("&", "").splitlines()
            said_lines = text.splitlines()
            pairs = zip(lines, said_lines) if len(lines) == len(said_lines) else [(english.replace("&", ""), text)]
            for line, said_line in pairs:
                act = act_of(line)
                if not act or not said_line:
                    continue
                said = any(e.search(said_line) for e in words[act])
                wrong = any(e.search(said_line) for e in words[other[act]])
                if not said or wrong:
                    problems.append("%s: %s: %r -> %r: the glossary says a %s with %s"
                                    % (os.path.basename(path), context, english, text, act,
                                       " or ".join(repr(e.pattern) for e in words[act])))


def begins_with(text, term):
    """Text is the term, or begins with it before a colon, a blank or a dash."""
    return text == term or (text.startswith(term) and text[len(term)] in ": -\u2013")


def check_terms(path, terms, problems):
    language_terms = terms.get(ts_language(path), [])
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        source = english.replace("&", "")
        for sources, allowed in language_terms:
            if not any(begins_with(source, term) for term in sources):
                continue
            for text in texts:
                if text and not any(begins_with(text.replace("&", ""), word) for word in allowed):
                    problems.append("%s: %s: %r -> %r: the glossary calls %s %s"
                                    % (os.path.basename(path), context, english, text, " / ".join(sources),
                                       " or ".join(repr(word) for word in allowed)))


# "a(z)" anywhere: before a value filled in too, whose sound the text cannot know.
ARTICLE_LEFT_OPEN = re.compile(r"\b[Aa]\(z\)")


def check_articles(path, problems):
    if ts_language(path) != "hu":
        return
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        for text in texts:
            if text and ARTICLE_LEFT_OPEN.search(text):
                problems.append("%s: %s: %r -> %r: \"a(z)\" leaves the article to the reader; word it to need none"
                                % (os.path.basename(path), context, english, text))


# A number, a number the program fills in ("%d", "%n") or a count after "még" ("és még %1"), then a noun in the
# plural ("-ok", "-ek", "-ak", "-ök", "-ők"; not the dative "-nak", "-nek", nor a noun whose stem ends so, "érték").
NUMBER_BEFORE_PLURAL = re.compile(r"(?:(?<![\w%.,])\d+|%(?:\d+:)?-?\d*(?:\.\d+)?[dnu]\b|\bmég\s+%L?\d+)\s+(\w*[aeoöő]k)\b",
                                  re.UNICODE)


def check_number_before_plural(path, problems):
    if ts_language(path) != "hu":
        return
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        for text in texts:
            for match in NUMBER_BEFORE_PLURAL.finditer(text or ""):
                if not re.search(r"(nak|nek)$", match.group(1)):
                    problems.append("%s: %s: %r -> %r: a noun after a number stands in the singular in Hungarian "
                                    "(%r)" % (os.path.basename(path), context, english, text, match.group(0)))


def ts_language(path):
    language = ET.parse(path).getroot().get("language") or ""
    return language.split("_")[0]


def check_glossary(path, forbidden, problems):
    expressions = forbidden.get(ts_language(path), [])
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        for text in texts:
            for expression in expressions:
                if text and expression.search(text):
                    problems.append("%s: %s: %r -> %r: the glossary does not use %r for a transfer"
                                    % (os.path.basename(path), context, english, text, expression.pattern))


def check_button_terms(path, terms, problems):
    allowed_of = terms.get(ts_language(path), {})
    for (context, _, _), (english, texts, _) in sorted(read_messages(path).items()):
        allowed = allowed_of.get(english.replace("&", ""))
        if not allowed:
            continue
        for text in texts:
            if text and text.replace("&", "") not in allowed:
                problems.append("%s: %s: %r -> %r: the glossary names this act %s"
                                % (os.path.basename(path), context, english, text,
                                   " or ".join(repr(term) for term in allowed)))


def load_update_script():
    path = os.path.join(ROOT, "scripts", "update-translations")
    loader = importlib.machinery.SourceFileLoader("update_translations", path)
    module_spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(module_spec)
    loader.exec_module(module)
    return module


def check_up_to_date(lupdate, paths, problems):
    update = load_update_script()
    with tempfile.TemporaryDirectory() as tmp:
        parameters = os.path.join(tmp, "ParameterTexts.cpp")
        update.parameter_texts_source(parameters)
        listing = os.path.join(tmp, "files.lst")
        with open(listing, "w", encoding="utf-8") as out:
            out.write("\n".join(update.source_files() + [parameters]) + "\n")
        copies = []
        for path in paths:
            copy = os.path.join(tmp, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        command = [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", ROOT, "-source-language", "en",
                   "@" + listing, "-ts"] + copies
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            problems.append("lupdate failed:\n" + result.stdout + result.stderr)
            return
        for path, copy in zip(paths, copies):
            new = sorted(set(read_messages(copy)) - set(read_messages(path)))
            for context, source, _ in new:
                problems.append("%s: the program has a text the translation lacks: %s: %r (run "
                                "scripts/update-translations and translate it)" % (path, context, source))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--glossary")
    parser.add_argument("--no-update-check", action="store_true")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    problems = []
    for path in args.ts:
        check_finished(args.lrelease, path, problems)
        check_kept(path, problems)
        check_articles(path, problems)
        check_number_before_plural(path, problems)
        if args.glossary:
            check_glossary(path, read_glossary(args.glossary), problems)
            check_button_terms(path, read_button_terms(args.glossary), problems)
            check_acts(path, read_acts(args.glossary), problems)
            check_terms(path, read_terms(args.glossary), problems)
    if not args.no_update_check:
        check_up_to_date(args.lupdate, args.ts, problems)
    for problem in problems:
        print(problem)
    if problems:
        sys.exit("%d problem(s) in the translations" % len(problems))
    print("translations complete: %s" % ", ".join(os.path.basename(p) for p in args.ts))


if __name__ == "__main__":
    main()
