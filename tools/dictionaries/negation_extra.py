"""Negations that English says without a "not" before the verb, and that
read the other way word by word:

- "could hardly breathe", "can scarcely believe": the modal's placeholder
  stood apart from the negated verb and read できたがほとんど呼吸しない,
  "could, but hardly breathes". Read together, the potential is denied
  (ほとんど呼吸できなかった).
- "there is no denying it", "there was no stopping her": a bare ない
  before the -ing form read "there is none, but one denies it". It says
  there is no way to do it (否定しようがない, 止めようがなかった).
- "is no longer supported", "was no longer needed": the participle read
  as a past after もはや (もはや支えなかった). After the copula it is the
  passive, or the adjective, denied (もはやサポートされない, もはや必要で
  はない).
- "is not yet implemented": the adverb moved out before the copula and
  read まだが実現されない; it is a state not come about (まだ実装されて
  いない).
- "any more", "any longer" after a negative verb: どんなもっと, "whatever
  more"; they say from now on, もう.

grammar.py's lines make the placeholders; build() here turns the keys
grammar.py made for the plain negatives ("can't" 〓不, "couldn't" 〓難,
"isn't" 〓非, "wasn't" 〓失, "hasn't been" 〓欠) into those of the new
placeholders, with the adverb inside the verb's value, and adds the keys
of "there is no -ing". Each new placeholder is taken back, right after
its keys, to what it was made of (〓不, 〓久, "there" and 〓無, まだ and
〓欠), so a word without a key of its own reads as the plain negative
does, or as before.
"""

from .conjugate import Verb

PLURAL_MARKER = "％１０００"

# "can hardly", "could hardly" (and "scarcely"): the placeholder of the
# modal, then that of the adverb.
CAN_HARDLY = "〓僅"
COULD_HARDLY = "〓微"
# "there is no", "there was no" before an -ing form.
NO_WAY = "〓術"
NO_WAY_PAST = "〓窮"
# "is no longer", "was no longer" before a participle or an adjective.
NO_LONGER = "〓已"
NO_LONGER_PAST = "〓既"
# "is not yet" before a participle or an adjective.
NOT_YET = "〓稍"

# The lines that join placeholders (grammar.py's AUXILIARIES, read in its
# order: three words before two).
AUXILIARIES = [
    ("〓能 〓殆", CAN_HARDLY), ("〓可 〓殆", COULD_HARDLY),
    # "it can hardly be true", "she could hardly be happier": what cannot
    # be, with ほとんど before it (ほとんど真のはずがない).
    ("〓能 〓殆 be", "ほとんど 〓阻"), ("〓可 〓殆 be", "ほとんど 〓阻"),
    # "hardly any money": almost none (ほとんど お金がない).
    ("〓殆 any", "ほとんど 〓無"),
    ("〓受 〓久", NO_LONGER), ("〓被 〓久", NO_LONGER_PAST),
    ("any more", "もう"), ("any longer", "もう"),
    # Read as one, the adverb does not move out before the placeholder.
    ("〓非 yet", NOT_YET),
]

# Where "no" read as 〓全 or 〓無 after "there", with the tense of its
# copula; "there's" is "there の" and "there were" the built-in phrase
# table's そこにあったのは before the dictionaries run.
THERE_NO = [("there 〓無", NO_WAY), ("there 〓缺", NO_WAY_PAST),
            ("there の 〓全", NO_WAY), ("そこにあったのは 〓全", NO_WAY_PAST)]

# What each placeholder is taken back to where no key read it: "could
# hardly" as "could not" (立てなかった) rather than できたが…, "there is
# no" as before (そこに お金がない), "is no longer" as "no longer" alone,
# "is not yet" before a rarer participle as "has not been" (まだ実現されて
# いない), the manuals' "not yet implemented", "not yet supported".
RESTORED = {CAN_HARDLY: "〓不", COULD_HARDLY: "〓難",
            NO_WAY: "そこに 〓無", NO_WAY_PAST: "そこに 〓缺",
            NO_LONGER: "〓久", NO_LONGER_PAST: "〓久", NOT_YET: "まだ 〓欠"}

# The plain negatives whose keys the new placeholders copy, the first
# that has a word's key first, with the adverb each puts before the verb.
# "not yet" is a state not come about: the participle as "hasn't been"
# reads it (まだ実装されていない), not as "isn't" (実装されない).
COPIED = {CAN_HARDLY: (("〓不",), "ほとんど"),
          COULD_HARDLY: (("〓難",), "ほとんど"),
          NO_LONGER: (("〓非",), "もはや"), NO_LONGER_PAST: (("〓失",), "もはや"),
          NOT_YET: (("〓欠", "〓非"), "まだ")}

# Only the verbs and adjectives met at least this often in WordNet get
# keys of their own: every key is a line the filter reads, and the rarer
# words fall back to the placeholder's plain negative, which already
# reads right (立てなかった, もはや…ない).
MIN_COUNT = 40
# "there is no -ing" has no plain negative to fall back on (無いが抵抗し
# ている read "not ..., but"), so it reads the rarer verbs too.
NO_WAY_MIN_COUNT = 15

NO_WAY_ENDINGS = {NO_WAY: "ようがない", NO_WAY_PAST: "ようがなかった"}


def with_adverb(value, adverb):
    """The adverb inside a key's value, after the subject's が: が立てない
    → がほとんど立てない, 必要ではない → もはや必要ではない."""
    if value.startswith("が"):
        return "が" + adverb + value[1:]
    return adverb + value


def frequent_words(verbs, adjectives, places=()):
    """The spellings (every form) of the verbs, and the adjectives, met at
    least MIN_COUNT times, and the places ("here")."""
    words = set(places)
    for _, (_, _, forms_of, count) in verbs.items():
        if count >= MIN_COUNT:
            for spellings in dict(forms_of).values():
                words.update(spellings)
    words.update(w for w, (_, count) in adjectives.items()
                 if count >= MIN_COUNT)
    return words


def no_way(verb, transitive):
    """"there is no denying" 否定しようがない (のは, with an object)."""
    if not isinstance(verb, Verb) or verb.klass == "v5r-i":
        return {}
    stem = verb.continuative()
    topic = "のは" if transitive else ""
    return {marker: stem + ending + topic
            for marker, ending in NO_WAY_ENDINGS.items()}


def build(keyed, verbs, adjectives, places=(), width=15):
    """The lines that go before every key grammar.py made of a placeholder
    and a word: THERE_NO, the keys of each new placeholder, and the line
    that takes each back. keyed: grammar.py's keys {key: value}; verbs and
    adjectives as grammar.build takes them."""
    words = frequent_words(verbs, adjectives, places)
    lines = list(THERE_NO)
    own = {}
    for base, (verb, transitive, forms_of, count) in sorted(verbs.items()):
        if count < NO_WAY_MIN_COUNT:
            continue
        for marker, value in sorted(no_way(verb, transitive).items()):
            for spelling in dict(forms_of).get("ing", ()):
                key = marker + " " + spelling
                if spelling.isalpha() and len(key) <= width:
                    own.setdefault(key, value)
    for marker, (sources, adverb) in sorted(COPIED.items()):
        for key, value in [kv for plain in sources for kv in sorted(
                keyed.items()) if kv[0].startswith(plain + " ")]:
            head, _, rest = key.partition(" ")
            # The placeholder and one word (with its plural marker):
            # a key that reads on ("〓不 see 〓任" は何も見えない) keeps
            # its own placeholder, to which the new one is taken back.
            if "〓" in value \
                    or rest.split(" ")[0] not in words \
                    or rest.split(" ")[1:] not in ([], [PLURAL_MARKER]):
                continue
            own.setdefault(marker + " " + rest, with_adverb(value, adverb))
    # A key before the shorter keys it extends ("〓僅 see 〓任" before
    # "〓僅 see"), as grammar.py sorts its own.
    lines += sorted(own.items(), key=lambda kv: kv[0] + "\U0010ffff")
    lines += sorted(RESTORED.items())
    return lines
