"""The shipped dictionaries read the words that three novels and the manual
pages use most in the sense those texts mostly mean: each side's word gets
its own sense, and a neighbouring form the other side needs is left alone."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from test_names import ROOT, read_first  # noqa: E402


class EverydaySensesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The novels' words of the core go to adjective.txt, the nouns and
        # the technical rows to noun.txt: a word is read from the first.
        cls.noun = read_first(os.path.join(ROOT, "data", "adjective.txt"))
        for key, value in read_first(
                os.path.join(ROOT, "data", "noun.txt")).items():
            cls.noun.setdefault(key, value)

    def check(self, rows):
        for key, expected in rows:
            self.assertEqual(self.noun.get(key), expected, key)

    def test_novels_words_take_their_sense(self):
        self.check([
            ("manners", "行儀"),        # 方法, "ways"
            ("appearance", "様子"),     # 出現, "emergence"
            ("fortune", "財産"),        # 運, "luck"
            ("good fortune", "幸運"),   # the luck stays, as two words
            ("tears", "涙"),            # が破るのは, "what ... rips"
            ("fond", "好きな"),         # フォン, spelt out
            ("fond of", "が好きなのは"),
            ("exactly", "丁度")])       # きちっと, "neatly"

    def test_manuals_words_take_their_sense(self):
        self.check([
            ("arbitrary", "任意"),      # 一方的な, "one-sided"
            ("extra", "追加"),          # 上積み
            ("original", "元"),         # 独創的な, "creative"
            ("specification", "仕様"),  # 指定
            ("installation", "インストール"),  # 設備, "equipment"
            ("dependencies", "依存関係"),  # the plural takes the line
            ("zip", "ＺＩＰ"),          # チャック, a zipper
            ("optionally", "任意")])    # spelt out

    def test_verbs_take_every_form(self):
        # A technical verb is every form of it, not just the base.
        for spelling in ("split", "splits", "splitting"):
            self.assertIn("分割", self.noun.get(spelling, ""), spelling)
        for spelling in ("toggle", "toggled", "toggles"):
            self.assertIn("切り替え", self.noun.get(spelling, ""), spelling)
        for spelling in ("shewed", "shewn"):
            self.assertIn("見せ", self.noun.get(spelling, ""), spelling)

    def test_the_other_sense_stays_beside(self):
        # The neighbouring words that keep their reading: "degree", whose
        # line its plural shares (30 degrees), the manuals' "in this
        # manner", the verb "tear" itself, and "fortunately", which no row
        # names.
        self.check([
            ("degree", "度"),
            ("manner", "方法")])
        self.assertNotIn("涙", self.noun.get("tear", ""))
        self.assertNotIn("財産", self.noun.get("fortunately", ""))


if __name__ == "__main__":
    unittest.main()
