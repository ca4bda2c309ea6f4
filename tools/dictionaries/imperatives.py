"""Commands in manuals and READMEs: "Run the tests", "See the manual".

Word by word a command read as a statement with no subject: "Run the
tests" was が実行するのはそのテスト, "what ... runs is the tests", the loose
が pointing at someone unnamed. A command asks, as "please use" does
(使ってください), and as the prohibitions do (触らないで): the te-form with
ください, then its object (実行してくださいそのテスト).

No key can see the start of a line, where most commands in a manual
stand, so a verb of COMMANDS with a word that opens its object ("the",
"a", "this", "your", "it" ...) is the command, and what stands before a
statement's verb keeps it a statement: the pronouns, the plural marker of
a subject in -s, the plurals without -s, "to", the relatives, the
conjunctions that join a verb to an earlier one ("and", "or": "will come
and see the house"), and the adverbs met between a subject and its verb.
Those lines run first and read the verb as the statement it was, with
the same verb a command would have. A verb whose past is spelt as its
base ("set", "put", "read") is no command here: "He set the table" and
"The man read the book" have no word before them to tell.
"""

from . import context_senses, grammar
from .conjugate import Verb
from .edict import KEY_WIDTH
from .exclusions import PHRASE_TABLE
from .idioms import EXPRESSION_TABLE, PHRASAL_TABLE
from .verbs import renderings

PLURAL_MARKER = grammar.PLURAL_MARKER
ASK = context_senses.ASK

# The verbs that open a command most often in the manual pages and
# READMEs of Debian's packages n-z, before a word that opens an object;
# and the few that READMEs' install steps add (install, edit, type).
COMMANDS = (
    "add", "adjust", "avoid", "check", "choose", "clear",
    "compile", "configure", "consider", "convert", "copy", "create",
    "define", "delete", "disable", "display", "download", "edit", "enable",
    "ensure", "enter", "examine", "execute", "extract", "follow",
    "generate", "ignore", "include", "insert", "install", "kill", "list",
    "load", "modify", "move", "note", "omit", "open", "override",
    "preserve", "print", "provide", "remove", "rename", "replace",
    "report", "request", "restart", "run", "see", "select",
    "sort", "specify", "stop", "switch", "try", "type", "update", "use",
    "verify", "write")
# Not the verbs that open many a phrasal verb and fill novels' dialogue
# ("take", "make", "keep", "find", "show", "send", "call", "start",
# "build"), nor "save", in novels mostly "except", nor "change", whose
# verb alone is 変わる (the technical lines read "change the" 変更):
# each would need a statement line for every word that opens an object,
# after every word before it.

# The words that open an object, as the other verb lines render them;
# "that" only after the verbs whose object is a clause ("Note that the
# file...": 注意してください).
OPENERS = dict(context_senses.OBJECT_OPENERS)
CLAUSE_VERBS = ("note", "ensure", "verify", "check")
CLAUSE_OPENERS = {"that": ""}

# What keeps a verb a statement: the word before it -> how it reads
# there. A subject as the built-in table renders it alone ("I" is 私
# already), the objects of "let me", "make him"; the plurals without -s
# (grammar's list for "do not", the same subjects); the relatives and
# "do" (dropped, as "that acts" drops them).
SUBJECTS = dict(grammar.STATEMENT_BEFORE_DO_NOT)
SUBJECTS.update({"he": "彼", "she": "彼女", "it": "それ", "me": "私",
                 "him": "彼", "her": "彼女", "us": "私たち", "them": "彼ら",
                 "do": "", PLURAL_MARKER: ""})
# A conjunction or an adverb before the verb: the word, then the verb
# with its が; adverbs as grammar's BETWEEN renders them, and those met
# before a verb in the manuals ("automatically create", "explicitly
# specify").
JOINERS = {"and": "そして", "or": "あるいは", "but": "しかし", "than": "より",
           "rather": "むしろ", "better": "", "only": "だけ",
           "automatically": "自動的に", "explicitly": "明示的に",
           "simply": "単に", "sometimes": "時々"}
JOINERS.update({adverb: grammar.BETWEEN[adverb] for adverb in (
    "always", "ever", "also", "still", "just", "often", "usually",
    "really", "actually", "even")})
# Before a phrasal verb's head, the words that open an object the
# statement lines read it with.
HEAD_OPENERS = ("the", "a", "this", "your", "it")
# "to use the": the verb's "to" form (使うこと), as the "to" lines have
# it; "not use": its negative (使わないのは).
TO = "to"
AS = "として"
NOT = "not"


def _marked(word):
    """A word as the dictionaries meet it: with the plural marker after
    it when it ends in "s"."""
    if word == PLURAL_MARKER:
        return word
    return word + (" " + PLURAL_MARKER if word.endswith("s") else "")


def _command_verb(base, verb):
    """The verb a command with an object has: the one of the object lines
    where they name one ("run the" 実行する, not 走る)."""
    if base in context_senses.VERBS_BEFORE_OBJECT:
        return Verb(*context_senses.VERBS_BEFORE_OBJECT[base])
    return verb


def _heads():
    """The words that open a phrasal verb or an expression ("take off",
    "make sure"): before them a statement's verb keeps its line only
    with the object's opener after it, so that those keys still meet
    the verb."""
    return {english.split()[0] for english, *_ in PHRASAL_TABLE} | {
        english.split()[0] for english, _ in EXPRESSION_TABLE}


def build(verbs, taken=()):
    """The statement lines, then the command lines, in order.

    verbs: {English base: (Verb, transitive, forms {form: [spellings]},
    count)}, the verbs grammar.py keys, with the built-in table's own;
    taken: keys another family has, which these leave to it."""
    statements, commands = [], []
    heads = _heads()
    befores = [(_marked(word), japanese, "base")
               for word, japanese in sorted(SUBJECTS.items())]
    befores += [(_marked(word), japanese, "base")
                for word, japanese in sorted(JOINERS.items())]
    befores += [(TO, "", "to"), (NOT, "", "not")]
    for base in COMMANDS:
        if base not in verbs or base.endswith("s"):
            continue
        verb, transitive, forms, _ = verbs[base]
        if not isinstance(verb, Verb) or base in forms.get("past", ()):
            continue
        verb = _command_verb(base, verb)
        openers = dict(OPENERS)
        if base in heads:
            # only the openers its statement lines read
            openers = {o: openers[o] for o in HEAD_OPENERS}
        if base in CLAUSE_VERBS:
            openers.update(CLAUSE_OPENERS)
        reading = renderings(verb, True)
        reading["not"] = "が" + verb.negative() + "のは"
        # A key takes its last word with "s" too ("use a" takes "use
        # as"): "use its" reads as the possessive before "use it" does,
        # and "use as" as it read before (が使うのはとして).
        commands.append((base + " its", verb.te() + ASK + "その"))
        commands.append((base + " as " + PLURAL_MARKER,
                         reading["base"] + AS))
        for opener, japanese in sorted(openers.items()):
            commands.append((base + " " + opener,
                             verb.te() + ASK + japanese))
        # Before a phrasal verb's head, the statement only with the
        # opener after it; otherwise the verb alone, whatever follows.
        afters = sorted(openers.items()) if base in heads else [("", "")]
        for word, japanese, form in befores:
            for opener, opened in afters:
                key = " ".join(w for w in (word, base, opener) if w)
                statements.append((key, japanese + reading[form] + opened))
    # A key before the shorter keys it holds: "always ％１０００ use"
    # before the plural marker's "％１０００ use".
    statements.sort(key=lambda kv: -len(kv[0].split()))
    unique = {}
    for key, value in statements + commands:
        if len(key) <= KEY_WIDTH and key not in taken \
                and not any(p in key for p in PHRASE_TABLE):
            unique.setdefault(key, value)
    return list(unique.items())
