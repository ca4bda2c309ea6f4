#!/usr/bin/env python3
"""Commands read as requests, statements stay statements (imperatives.py),
run as the engine runs a noun file on text as the dictionaries meet it."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from noun_file import apply_noun_file, as_dictionaries_meet  # noqa: E402
from dictionaries import imperatives  # noqa: E402
from dictionaries.conjugate import Verb  # noqa: E402
from dictionaries.edict import KEY_WIDTH  # noqa: E402
from dictionaries.english import verb_forms  # noqa: E402

M = imperatives.PLURAL_MARKER
VERBS = {"use": (Verb("使う", "v5u"), True),
         "install": (Verb("インストール", "vs"), True),
         "run": (Verb("走る", "v5r"), False),
         "note": (Verb("注意", "vs"), True),
         "print": (Verb("印刷", "vs"), True),
         "see": (Verb("見る", "v1"), True),
         # past spelt as the base: never a command
         "read": (Verb("読む", "v5m"), True)}
IRREGULAR = {"run": ["ran", "run"], "read": ["read", "read"],
             "see": ["saw", "seen"]}


def table():
    verbs = {}
    for base, (verb, transitive) in VERBS.items():
        verbs[base] = (verb, transitive,
                       verb_forms(base, IRREGULAR.get(base, [])), 100)
    return verbs


class ImperativeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rules = imperatives.build(table())

    def rendered(self, english):
        return apply_noun_file(as_dictionaries_meet(english), self.rules) \
            .replace(M, "").split()

    def test_readings(self):
        cases = [
            # a command, at a line's start or after a full stop
            ("Use the default", ["使ってくださいその", "default"]),
            ("Install this package", ["インストールしてくださいこれ",
                                      "package"]),
            ("Unpack it. Use your key", ["unpack", "it", "。",
                                         "使ってくださいあなたの", "key"]),
            # the object lines' verb for "run", not the sense alone
            ("Run the tests", ["実行してくださいその", "tests"]),
            ("Note that it fails", ["注意してください", "it", "fails"]),
            ("Use its value", ["使ってくださいその", "value"]),
            # statements: a subject, a plural, "to", a relative, "and"
            ("They use the tool", ["それらが使うのは", "the", "tool"]),
            ("I install the package", ["私がインストールするのは", "the",
                                       "package"]),
            ("The users use the tool", ["the", "users",
                                        "が使うのは", "the", "tool"]),
            ("Children use the tool", ["子供たちが使うのは", "the", "tool"]),
            ("how to use the tool", ["how", "使うこと", "the", "tool"]),
            ("files that use the key", ["files", "が使うのは", "the",
                                        "key"]),
            ("it stops and use the", ["it", "stops", "そしてが使うのは",
                                      "the"]),
            # "always ％１０００ use" is longer than a key: the marker's
            # line reads it
            ("we always use the key", ["we", "always", "が使うのは", "the",
                                       "key"]),
            ("we also use the key", ["we", "またが使うのは", "the", "key"]),
            # a phrasal verb's head keeps "run out" for its own line
            ("they run out", ["they", "run", "out"]),
            ("they run the tests", ["それらが実行するのはその", "tests"]),
            # a head's statement lines read each opener its commands do
            ("go and see your father", ["go", "そしてが見るのはあなたの",
                                        "father"]),
            ("See your notes", ["見てくださいあなたの", "notes"]),
            # and neither reads an opener it has not ("my")
            ("go and see my father", ["go", "and", "see", "my", "father"]),
            # "use as" reads as it did, not as "use a" with its plural
            ("Use as a filter", ["が使うのはとして", "a", "filter"]),
            # a verb whose past is its base stays as it was
            ("Read the book", ["read", "the", "book"]),
        ]
        for english, expected in cases:
            with self.subTest(english=english):
                self.assertEqual(self.rendered(english), expected)

    def test_keys_fit_and_mark_their_plurals(self):
        for key, value in self.rules:
            with self.subTest(key=key):
                self.assertLessEqual(len(key), KEY_WIDTH)
                self.assertTrue(value)
                words = key.split()
                for word, after in zip(words, words[1:] + [""]):
                    if word.endswith("s") and word != M and after:
                        self.assertEqual(after, M)

    def test_statements_come_before_the_commands_they_hold(self):
        position = {key: i for i, (key, _) in enumerate(self.rules)}
        for key, i in position.items():
            words = key.split()
            if len(words) == 2 and words[0] in VERBS:
                for other, j in position.items():
                    if other.endswith(" " + words[0]) or \
                            (" " + words[0] + " ") in " %s " % other \
                            and other != key and not other.startswith(
                                words[0]):
                        self.assertLess(j, i, (other, key))

    def test_taken_keys_are_left_to_their_family(self):
        rules = dict(imperatives.build(table(), {"they use", "use the"}))
        self.assertNotIn("they use", rules)
        self.assertNotIn("use the", rules)
        self.assertIn("use this", rules)


if __name__ == "__main__":
    unittest.main()
