"""Acronyms, tool names and joined acronyms ("UTF-8") come out in fullwidth
letters, and no English word a reader needs is turned into letters."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from test_names import ROOT, read_first  # noqa: E402
from dictionaries import core_words, rome_rules, tech_tokens  # noqa: E402

FULLWIDTH = re.compile("[Ａ-Ｚａ-ｚ]+")


def spell(text):
    """rome.txt applied as the filter applies it: each line one pass over
    the whole text."""
    for key, value in rome_rules.RULES:
        text = text.replace(key, value)
    return text


class ShippedTokensTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.nouns = read_first(os.path.join(ROOT, "data", "noun.txt"))

    def test_rendered_in_fullwidth(self):
        for key, expected in [
                ("gpl", "ＧＰＬ"), ("ascii", "ＡＳＣＩＩ"),
                ("asci私", "ＡＳＣＩＩ"),   # "ASCII is", after the "I " rule
                ("pghost", "ＰＧＨＯＳＴ"),    # an environment variable
                ("xz", "ｘｚ"), ("stdout", "ｓｔｄｏｕｔ"),
                ("openssl", "ｏｐｅｎｓｓｌ")]:
            self.assertEqual(self.nouns.get(key), expected, key)

    def test_earlier_lists_keep_their_lines(self):
        # The technical list's acronyms and senses are not overwritten.
        for key, expected in [("ssl", "ＳＳＬ"), ("cpu", "ＣＰＵ"),
                              ("elf", "ＥＬＦ"), ("section", "セクション")]:
            self.assertEqual(self.nouns.get(key), expected, key)


class ChoiceTest(unittest.TestCase):
    def test_no_reader_word_becomes_letters(self):
        # The contraction rule leaves "ca not", "wo not", "sha not" and
        # "ai not"; the core's words are the closed classes and the
        # commonest nouns and verbs.
        stems = {"ca", "wo", "sha", "ai", "do", "does", "is", "was"}
        core = {key for key, _ in core_words.CORE_WORDS}
        for key in tech_tokens.TOKENS:
            self.assertNotIn(key, stems | core, key)
        for word in ("i", "a", "it", "an", "to", "of", "on", "in", "at"):
            self.assertNotIn(word, tech_tokens.TOKENS, word)

    def test_values_are_only_fullwidth_letters(self):
        for key, value in tech_tokens.TOKENS.items():
            self.assertTrue(FULLWIDTH.fullmatch(value), (key, value))


class JoinedAcronymTest(unittest.TestCase):
    def test_joined_tokens(self):
        for token, expected in [("utf-8", "ＵＴＦ-8"), ("ipv6", "ＩＰｖ6"),
                                ("x11", "Ｘ11"), ("i386", "ｉ386"),
                                ("sha256", "ＳＨＡ256"), ("lzma2", "ＬＺＭＡ2"),
                                ("tlsv1", "ＴＬＳｖ1")]:
            self.assertEqual(spell(" %s " % token).strip(), expected, token)

    def test_only_at_a_word_start_before_the_number(self):
        # Inside a word, or without its digit, the letters are spelt out.
        for token in ("outf-8", "ipvx", "shadow", "sha", "ax11", "utf"):
            rendered = spell(" %s " % token)
            self.assertIsNone(FULLWIDTH.search(rendered), (token, rendered))
            self.assertIsNone(re.search("[a-z]", rendered), (token, rendered))


if __name__ == "__main__":
    unittest.main()
