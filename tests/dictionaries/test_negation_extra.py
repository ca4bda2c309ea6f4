#!/usr/bin/env python3
"""Negations without a "not" before the verb (negation_extra.py), run
through grammar.py's lines as the engine runs them: "could hardly",
"there is no -ing", "is no longer", "is not yet", "any more"; and that a
word without a key of its own reads as it did before."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from test_grammar import (  # noqa: E402
    ADJECTIVES, NOUNS, VERBS, RendersThroughRules, forms)
from dictionaries import grammar, idioms, negation_extra  # noqa: E402
from dictionaries.conjugate import Verb  # noqa: E402

OWN_VERBS = dict(
    VERBS,
    deny=(Verb("否定", "vs"), True,
          forms("deny", "denies", "denied", "denied", "denying"), 80),
    # Met often enough for grammar.py's keys, too seldom for these.
    resist=(Verb("抵抗", "vs"), False,
            forms("resist", "resists", "resisted", "resisted", "resisting"),
            20))
OWN_ADJECTIVES = dict(ADJECTIVES, true=("真の", 100))


class NegationExtraTest(RendersThroughRules, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rules = grammar.build(OWN_VERBS, OWN_ADJECTIVES, NOUNS)

    def test_sentences(self):
        cases = [
            # The potential denied, with ほとんど inside the verb's value
            # (not できたがほとんど書かない, "could, but hardly writes").
            ("she could hardly write it", ["she", "がほとんど書けなかったのは",
                                           "it"]),
            ("i can scarcely go", ["i", "がほとんど行けない"]),
            # Too rare for a key of its own: "could not", not できたが.
            ("he could hardly resist", ["he", "が抵抗できなかった"]),
            ("it can hardly be true", ["it", "ほとんど", "本当のはずがない"]),
            ("we had hardly any money", ["we", "had", "ほとんど", "金がない"]),
            # No way to do it, in the copula's tense.
            ("there is no denying it", ["否定しようがないのは", "it"]),
            ("there was no writing", ["書きようがなかったのは"]),
            ("there are no writing", ["書きようがないのは"]),
            # A noun after "there is no" reads as before, and in its tense.
            ("there is no money", ["そこに", "金がない"]),
            ("there was no money", ["そこに", "金がなかった"]),
            # "no longer" after the copula: the passive or the adjective.
            ("it is no longer written", ["it", "がもはや書かれない"]),
            ("it was no longer quiet", ["it", "もはや静かではなかった"]),
            ("it is no longer good", ["it", "もはや良くない"]),
            ("he no longer writes", ["he", "がもはや書かないのは"]),
            # "not yet": a state not come about.
            ("it is not yet written", ["it", "がまだ書かれていない"]),
            ("it is not yet good", ["it", "まだ良くない"]),
            # Too rare for a key of its own: "has not been" reads it.
            ("it is not yet cancelled", ["it", "まだ", "が取り消されていない"]),
            ("it is not written yet", ["it", "が書かれない", "yet"]),
            # "any more", "any longer": from now on.
            ("i don't go any more", ["私", "が行かない", "もう"]),
            ("she won't write any longer", ["she", "が書かないであろうのは",
                                            "もう"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_every_new_placeholder_is_taken_back(self):
        # A sentence whose words have no key: the placeholder must not
        # show, and the text reads as the plain negative's fallback does.
        for english in ("she could hardly zzz", "i can hardly zzz",
                        "there is no zzzing", "there was no zzzing",
                        "it is no longer zzz", "it was no longer zzz",
                        "it is not yet zzz"):
            words = self.render(english)
            self.assertFalse([w for w in words if "〓" in w],
                             (english, words))

    def test_placeholders_are_their_own(self):
        # One kanji reused from another table would have its keys read
        # text that never held this construction.
        own = set(negation_extra.RESTORED)
        self.assertEqual(len(own), len(negation_extra.RESTORED))
        others = set(re.findall("〓.", idioms.S_FORM_PLACEHOLDERS))
        others |= set(grammar.FALLBACKS)
        others |= {p for k, v in grammar.AUXILIARIES
                   if (k, v) not in negation_extra.AUXILIARIES
                   for p in re.findall("〓.", k + " " + v)}
        self.assertFalse(own & others, own & others)


if __name__ == "__main__":
    unittest.main()
