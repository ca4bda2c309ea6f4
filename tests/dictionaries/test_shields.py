#!/usr/bin/env python3
"""The keys that mend the words a built-in phrase cuts into (shields.py):
the phrases are run as the built-in table has them, then the shields'
lines as the engine runs a noun file and rome.txt, and what comes out must
hold neither the phrase's rendering nor a Latin letter."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from noun_file import apply_noun_file  # noqa: E402
from dictionaries import shields  # noqa: E402
from dictionaries.edict import KEY_WIDTH  # noqa: E402
from tools.dictionaries import shield_survey  # noqa: E402

# The pairs met broken at least twice in the manual pages (n to z), their
# READMEs and three of Austen's novels before the shields, with their
# counts; none may break again.
FREQUENT = [("had to", "told", 18), ("had to", "too", 7),
            ("get on", "only", 4), ("should not", "note", 2),
            ("had to", "took", 2), ("went to", "together", 2),
            ("get on", "one", 2)]

# Readings that stand in for the generated lines the shields read.
LINES = [("〓当 note", "が記すべきなのは"), ("〓当 notice", "が気付くべきなのは"),
         ("〓当 notify", "が知らせるべきなのは"), ("tomorrow", "明日"),
         ("too", "あまりに"), ("took", "が取ったのは"), ("get", "が得るのは"),
         ("one", "一つ"), ("only", "だけ"), ("went", "が行った"),
         ("together", "一緒に"), ("toward", "の方へ"), ("outside", "の外に")]


def phrase_stage(text):
    for find, replace in shield_survey.built_in_rules("phrase_table.h",
                                                      "kPhrases"):
        text = text.replace(find, replace)
    return text


def mended(english, nouns, rome):
    text = apply_noun_file(phrase_stage(" %s " % english), nouns)
    for key, value in rome:
        text = text.replace(key, value)
    return text


class ShieldTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.nouns, cls.rome = shields.shield_lines(LINES, [])

    def test_phrases_are_the_built_in_tables(self):
        table = dict(shield_survey.built_in_rules("phrase_table.h", "kPhrases"))
        for phrase, rendering in shields.PHRASES.items():
            self.assertEqual(table.get(phrase), rendering, phrase)

    def test_frequent_and_listed_pairs_come_out_whole(self):
        pairs = [(p, w) for p, w, _ in FREQUENT] \
            + [(p, w) for p, w, _ in shields.SHIELDS] \
            + [("wants to", "today"), ("gets on", "one"),
               ("went to", "towards")]
        for phrase, word in pairs:
            english = shield_survey.phrase_text(phrase, word)
            with self.subTest(english):
                out = mended(english, self.nouns, self.rome)
                self.assertNotIn(shields.PHRASES[phrase], out)
                self.assertIsNone(re.search("[a-z]", out), out)

    def test_readings(self):
        for english, reading in [
                ("should notice", "が気付くべきなのは"),
                ("want today", "が欲しいのは今日は"),
                ("had too", "が持っていたのはあまりに"),
                ("had told", "が話したのは"),
                ("went outside", "が行ったの外に"),
                ("gets only", "が得るのはだけ")]:
            with self.subTest(english):
                self.assertEqual(mended(english, self.nouns, self.rome).strip(),
                                 reading)

    def test_lines_are_valid(self):
        for key, value in self.nouns + self.rome:
            with self.subTest(key):
                self.assertLessEqual(len(key), KEY_WIDTH)
                self.assertIsNone(re.search("[a-zA-Z 〓]", value), value)
        keys = [k for k, _ in self.nouns + self.rome]
        self.assertEqual(len(keys), len(set(keys)))

    def test_whole_phrases_are_left_alone(self):
        # The shields mend only what a phrase glued to a longer word.
        for english in ("had to go", "should not go", "want to go",
                        "get on the bus", "went out"):
            phrased = phrase_stage(" %s " % english)
            self.assertEqual(mended(english, self.nouns, self.rome), phrased)

    def test_missing_reading_and_wrong_word_are_refused(self):
        with self.assertRaises(ValueError):
            shields.shield_lines([], [])
        with self.assertRaises(ValueError):
            shields.glued("had to", "going")
        with self.assertRaises(ValueError):
            shields.glued("want to", "to")

    def test_shielded_keeps_rome_first_line_first(self):
        nouns, rome = shields.shielded([("cat", "猫")], LINES,
                                       [("s x", "x"), ("a", "ア")])
        self.assertEqual(rome[0], ("s x", "x"))
        self.assertEqual(rome[-1], ("a", "ア"))
        self.assertEqual(nouns[-1], ("cat", "猫"))


if __name__ == "__main__":
    unittest.main()
