"""Which built-in rules cut into a longer word in real text, and how those
words come out.

A phrase of the built-in table ("want to") and a word of the word table
without a space after it ("every") match wherever their letters occur, so
the last word of the pattern also takes the start of a longer word:
"want today" reads がしたい事デイ, "should note" (the phrase "should not")
reads as a negation. This lists the rules whose pattern can end inside a
word, counts in real text each (rule, word it cuts into) pair, renders
the frequent pairs through the real filter and says which still come out
broken: a phrase whose rendering is still glued to the rest of the word
when the dictionaries are done, or a word the dictionaries left to the
word table.

The texts are the manual pages of section 1 whose names start with n to
z, the READMEs of the packages so named, and three of Austen's novels
(Emma, Mansfield Park, Sense and Sensibility), as Debian ships them.

Usage: python3 -m tools.dictionaries.shield_survey --cli PATH
       [--data-dir DIR] [--min-count N] [--show]
"""
import argparse
import collections
import glob
import gzip
import os
import re
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RULES_DIR = os.path.join(ROOT, "engine", "src", "rules")
# The tables that run after lowercasing and may cut into a word; each is
# named as the trace names its stage.
TABLES = (("phrase_table.h", "kPhrases", "phrases"),
          ("word_table.h", "kWords", "words"))
RULE = re.compile(r'\{"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)"\}')
# A pair this often in the texts is worth a look: the phrases are rare
# enough that twice is already a habit of the texts ("had took").
MIN_COUNT = 2


def built_in_rules(table_file, table_name):
    """(pattern, replacement) of one built-in table, in its order."""
    with open(os.path.join(RULES_DIR, table_file), encoding="utf-8") as f:
        source = f.read()
    start = source.index("ReplacementRule %s[]" % table_name)
    body = source[start:source.index("};", start)]
    return RULE.findall(body)


def cutting_rules():
    """(stage, pattern, replacement) of every rule whose pattern ends in a
    letter: nothing stops it where the word goes on."""
    rules = []
    for table_file, table_name, stage in TABLES:
        for find, replace in built_in_rules(table_file, table_name):
            if find[-1:].isalpha():
                rules.append((stage, find, replace))
    return rules


def _man_text(path):
    # Good enough for counting words: the requests and the font escapes
    # go, the words stay.
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        lines = [ln for ln in f if not ln.startswith((".", "'"))]
    text = "".join(lines)
    text = re.sub(r"\\f(?:\[[^]]*\]|\(..|.)", "", text)
    return re.sub(r"\\[-e&]|\\\(..", " ", text)


def _read(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8", errors="replace") as f:
        return f.read()


def novels():
    out = subprocess.run(
        ["Rscript", "-e", "library(janeaustenr);"
         "writeLines(c(emma, mansfieldpark, sensesensibility),"
         " useBytes = TRUE)"], capture_output=True, check=True).stdout
    return out.decode("utf-8", "replace")


def texts():
    """The texts the survey counts in, by kind."""
    man = [_man_text(p) for p in sorted(glob.glob("/usr/share/man/man1/[n-z]*.gz"))]
    readmes = [_read(p) for p in sorted(glob.glob("/usr/share/doc/[n-z]*/README*"))
               if os.path.isfile(p)]
    return {"man": "\n".join(man + readmes), "novel": novels()}


def normalised(text):
    """The text as the rules after lowercasing see it, near enough:
    lowercase, and the words apart by single spaces."""
    text = text.lower().replace("\u2019", "'")
    return " ".join(re.findall(r"[a-z][a-z']*", text))


def pairs_in(text, rules):
    """{(pattern, word): count} where the pattern, from a word's start,
    ends inside `word`, its last word."""
    counts = collections.Counter()
    for _, find, _ in rules:
        head = find.strip()
        last = head.split(" ")[-1]
        lead = head[:len(head) - len(last)]
        for m in re.finditer(r"(?<![a-z'])%s%s([a-z']+)"
                             % (re.escape(lead), re.escape(last)), text):
            counts[find, last + m.group(1)] += 1
    return counts


def phrase_text(find, word):
    """The words a pair stands for ("should not", "note": "should note")."""
    head = find.strip()
    return head[:len(head) - len(head.split(" ")[-1])] + word


def _trace_state(trace):
    """The text as the dictionaries leave it, from --trace's report."""
    state = None
    for entry, text in zip(trace[0::2], trace[1::2]):
        if entry.startswith(("words ", "spelling ", "data/rome.txt",
                             "marker removal", "letter codes",
                             "space removal")):
            break
        state = text.strip()
    return state


def render(cli, data_dir, lines):
    """(final rendering, the text as the dictionaries left it) of each
    line, all in one process."""
    env = dict(os.environ)
    env.setdefault("MIKAWASE_CACHE_DIR",
                   os.path.join(tempfile.gettempdir(), "mikawase-checks"))
    text = "".join(ln + "\r\n" for ln in lines)
    run = subprocess.run([cli, "--data-dir", data_dir, "--no-personal",
                          "--trace"], input=text.encode("utf-8"),
                         capture_output=True, check=True, env=env)
    out = run.stdout.decode("utf-8").split("\n")[:-1]
    trace = [ln for ln in run.stderr.decode("utf-8").split("\n") if ln]
    state = _trace_state(trace)
    if state is None:
        middle = [" %s " % ln for ln in lines]
    else:
        middle = state.split("\\r␣\\n")[:len(lines)]
        middle = [m.replace("␣", " ") for m in middle]
    if len(out) != len(lines) or len(middle) != len(lines):
        raise RuntimeError("the filter gave %d lines for %d" % (len(out), len(lines)))
    return list(zip(out, middle))


def broken(stage, find, replace, word, middle, out, earlier):
    """Whether the rule still cuts into the word: a phrase's rendering
    glued to letters when the dictionaries are done and still there at
    the end (rome.txt, which runs last, may mend it), or the word itself,
    whole, before the word table, unless an earlier rule of the table has
    the whole word ("everywhere" before "every")."""
    if stage == "phrases":
        return re.search(re.escape(replace) + "[a-z]", middle) is not None \
            and replace in out
    if word in earlier:
        return False
    return re.search(r"(?<![a-z])%s(?![a-z])" % re.escape(word), middle) is not None


def survey(cli, data_dir, counted, rules, min_count):
    """[(stage, pattern, word, count, broken, rendering)] of every pair met
    at least min_count times."""
    by_find = {find: (stage, replace) for stage, find, replace in rules}
    # The word table's words before each of its rules.
    earlier, seen = collections.defaultdict(set), set()
    for find, _ in built_in_rules("word_table.h", "kWords"):
        earlier[find] = set(seen)
        seen.add(find.strip())
    frequent = sorted(((find, word), n) for (find, word), n in counted.items()
                      if n >= min_count)
    lines = [phrase_text(find, word) for (find, word), _ in frequent]
    rows = []
    for ((find, word), n), (out, middle) in zip(
            frequent, render(cli, data_dir, lines) if lines else []):
        stage, replace = by_find[find]
        rows.append((stage, find, word, n,
                     broken(stage, find, replace, word, middle, out,
                            earlier[find]), out))
    return rows


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data-dir", default=os.path.join(ROOT, "data"))
    parser.add_argument("--min-count", type=int, default=MIN_COUNT)
    parser.add_argument("--show", action="store_true",
                        help="list every frequent pair, not only the broken")
    args = parser.parse_args(argv)
    rules = cutting_rules()
    print("rules whose pattern can end inside a word: %d" % len(rules))
    for stage, find, replace in rules:
        print("  %-8s %-22r %s" % (stage, find, replace))
    counted = collections.Counter()
    for kind, text in texts().items():
        found = pairs_in(normalised(text), rules)
        print("%s: %d words, %d cut-into pairs met %d times"
              % (kind, len(normalised(text).split()), len(found),
                 sum(found.values())))
        counted.update(found)
    rows = survey(args.cli, args.data_dir, counted, rules, args.min_count)
    bad = [r for r in rows if r[4]]
    for stage, find, word, n, is_broken, out in rows:
        if is_broken or args.show:
            print("  %s %5d  %-16s %-18s %s" % ("BROKEN" if is_broken else "ok    ",
                                                 n, find, word, out))
    print("pairs met %d times or more: %d (%d occurrences); broken: %d "
          "(%d occurrences)" % (args.min_count, len(rows),
                                sum(r[3] for r in rows), len(bad),
                                sum(r[3] for r in bad)))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
