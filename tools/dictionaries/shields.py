"""Keys for the words a built-in rule cuts into.

The built-in phrases match wherever their letters occur, so the last word
of a phrase also takes the start of a longer word: "had too" lost "to" to
"had to" (がしなければならなかったのはオ, "had to o"), "should note" read
as the negation "should not" + e, "get only" as "get on" + ly. The
phrases run before the dictionaries, so no key can stop them; but what
they leave is one word, the phrase's rendering glued to the rest of the
longer word, and a noun key of that word puts back the reading of the
words as they were ("had too" が持っていたのはあまりに, "should note"
が記すべきなのは, as the modal and its verb read elsewhere). Where the glued
word is longer than a key may be ("had told" is the 14 characters of the
phrase's rendering and "ld"), a substring key of rome.txt takes it
instead: rome.txt runs after the word table, which leaves such a word
alone, and before any of its own letters reach it.

The word table's rules that end without a space ("where", " some") cut
into words that the dictionaries run before, so a key of the whole word
shields them: "whereis" (a command) and "somersetshire" (a county of the
novels) read どこでイ and いくつかのルセトシレ, "thereabouts" そこにアバウト.

The pairs are those that `shield_survey.py` found broken in the manual
pages (n to z), their packages' READMEs and three of Austen's novels, at
least twice, with a few of the same phrases' commonest continuations
("want today", "should notice").
"""

from .edict import KEY_WIDTH

# The phrases of the built-in table whose last word a longer word may
# start with, and their renderings there.
PHRASES = {
    "should not": "がすべきでないことは",
    "want to": "がしたい事",
    "wants to": "がしたい事",
    "had to": "がしなければならなかったのは",
    "get on": "が乗るのは",
    "gets on": "が乗るのは",
    "went to": "が行った所は",
    "went out": "が消えた",
}

# (phrase, the longer word its last word starts, the keys whose readings
# make the words' reading, in order). A key is looked up in the generated
# lines, then in the built-in word table. "wants to" and "gets on" leave
# what "want to" and "get on" leave, so one key mends both; and a noun key
# takes its plural too ("toward", "towards").
SHIELDS = [
    ("should not", "note", ["〓当 note"]),
    ("should not", "notice", ["〓当 notice"]),
    ("should not", "notify", ["〓当 notify"]),
    ("want to", "today", ["want", "today"]),
    ("want to", "tomorrow", ["want", "tomorrow"]),
    ("had to", "too", ["had", "too"]),
    ("had to", "told", ["told"]),
    ("had to", "took", ["took"]),
    ("get on", "one", ["get", "one"]),
    ("get on", "only", ["get", "only"]),
    ("went to", "together", ["went", "together"]),
    ("went to", "toward", ["went", "toward"]),
    ("went out", "outside", ["went", "outside"]),
]

# Whole words the word table would cut into, and their readings.
WORDS = {
    "whereis": "ホエアイズ",
    "somersetshire": "サマセットシャー",
    "thereabouts": "その辺り",
}

# What the built-in word table makes of the words the shields read (the
# words it has with a space at each end keep them: " had ").
BUILT_IN_WORDS = {
    "want": "が欲しいのは",
    "today": "今日は",
    "had": "が持っていたのは",
    "told": "が話したのは",
}


def glued(phrase, word):
    """What the phrase stage leaves of the phrase's first words and the
    word: its rendering and the rest of the word."""
    last = phrase.split(" ")[-1]
    if not word.startswith(last) or word == last:
        raise ValueError("%r does not go on from %r" % (word, phrase))
    return PHRASES[phrase] + word[len(last):]


def reading(keys, lines):
    """The words' reading: each key's value, joined."""
    parts = []
    for key in keys:
        value = lines.get(key, BUILT_IN_WORDS.get(key))
        if value is None or "〓" in value:
            raise ValueError("no reading for %r" % key)
        parts.append(value)
    return "".join(parts)


def shield_lines(noun_rules, adjective_rules):
    """(noun lines, rome lines) that mend the glued words and keep the
    whole words from the word table. A glued word that fits a key is a
    noun line; a longer one is a rome.txt line of its last characters."""
    lines = dict(adjective_rules)
    lines.update(noun_rules)
    nouns, rome = [], []
    for phrase, word, keys in SHIELDS:
        key, value = glued(phrase, word), reading(keys, lines)
        if len(key) <= KEY_WIDTH:
            nouns.append((key, value))
        else:
            # The rendering's first character stays: every one begins
            # with が, which the mended reading begins with too.
            cut = len(key) - KEY_WIDTH
            if value[:cut] != key[:cut]:
                raise ValueError("%r is too long a key" % key)
            rome.append((key[cut:], value[cut:]))
    nouns += sorted(WORDS.items())
    return nouns, rome


def shielded(noun_rules, adjective_rules, rome_rules):
    """The noun and rome rules with the shields: the noun lines first
    (their keys are words no other line has), the rome lines right after
    the first, which drops the s before the plural marker."""
    nouns, rome = shield_lines(noun_rules, adjective_rules)
    return nouns + list(noun_rules), list(rome_rules[:1]) + rome \
        + list(rome_rules[1:])
