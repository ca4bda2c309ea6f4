#!/usr/bin/env python3
"""The lines that read an auxiliary with its verb (grammar.py), run as the
engine runs a noun file on text as the dictionaries meet it: lowercased,
"n't" made " not", the plural marker after every word in "s". A small verb
table stands for the sources."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from noun_file import apply_noun_file, as_dictionaries_meet  # noqa: E402
from dictionaries import grammar, negation_extra  # noqa: E402
from dictionaries.conjugate import Verb  # noqa: E402
from dictionaries.edict import KEY_WIDTH  # noqa: E402

M = grammar.PLURAL_MARKER


def forms(base, s, past, pp, ing):
    return {"base": [base], "s": [s], "past": [past], "pp": [pp],
            "ing": [ing]}


VERBS = {
    "write": (Verb("書く", "v5k"), True,
              forms("write", "writes", "wrote", "written", "writing"), 200),
    "go": (None, False, forms("go", "goes", "went", "gone", "going"), 900),
    "like": (None, True, forms("like", "likes", "liked", "liked", "liking"),
             300),
    "swim": (Verb("泳ぐ", "v5g"), False,
             forms("swim", "swims", "swam", "swum", "swimming"), 5),
    "be": (None, False, forms("be", "is", "was", "been", "being"), 9000),
    # Met too seldom for every key, often enough for the passive's.
    "cancel": (Verb("取り消す", "v5s"), True,
               forms("cancel", "cancels", "cancelled", "cancelled",
                     "cancelling"), 6),
    # A verb that is its own potential.
    "understand": (Verb("分かる", "v5r"), True,
                   forms("understand", "understands", "understood",
                         "understood", "understanding"), 100),
    # Its Japanese comes from the weather table, not from EDICT.
    "rain": (Verb("雨下", "vs"), False,
             forms("rain", "rains", "rained", "rained", "raining"), 13),
    "tire": (Verb("疲れさせる", "v1"), True,
             forms("tire", "tires", "tired", "tired", "tiring"), 10),
    # Verbs of a state; "know" keeps its own negative.
    "remember": (Verb("覚える", "v1"), True,
                 forms("remember", "remembers", "remembered", "remembered",
                       "remembering"), 100),
    "live": (None, False, forms("live", "lives", "lived", "lived", "living"),
             300),
    "know": (None, True, forms("know", "knows", "knew", "known", "knowing"),
             900),
    # "do" after "neither" and "nor" stands for a verb said before.
    "do": (None, True, forms("do", "does", "did", "done", "doing"), 5000),
    # WordNet spells it the American way; the British way gets keys too.
    "realize": (Verb("悟る", "v5r"), True,
                forms("realize", "realizes", "realized", "realized",
                      "realizing"), 50),
}
ADJECTIVES = {"good": ("良い", 900), "quiet": ("静かな", 150),
              "rare": ("まれな", 1), "tired": ("疲れた", 9),
              "ready": ("用意ができた", 60), "main": ("主な", 50)}
NOUNS = {"doctor": ("医者", 80), "money": ("金", 50), "book": ("本", 90),
         "pen": ("ペン", 2)}



class RendersThroughRules:
    """A sentence through the generated rules (self.rules), as words."""

    def render(self, english):
        # (The plural markers left are removed by a later built-in table.)
        return apply_noun_file(as_dictionaries_meet(english), self.rules) \
            .replace(M, "").split()


class GrammarTest(RendersThroughRules, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rules = grammar.build(VERBS, ADJECTIVES, NOUNS)
        cls.keys = [k for k, _ in cls.rules]


    def test_auxiliary_and_verb_read_as_one_form(self):
        cases = [
            ("i don't like tea", ["私", "が好きではないのは", "tea"]),
            ("she doesn't write", ["she", "が書かないのは"]),
            ("we didn't go", ["we", "が行かなかった"]),
            ("he can't write", ["he", "が書けないのは"]),
            ("they won't go", ["they", "が行かないだろう"]),
            ("he never writes", ["he", "が決して書かないのは"]),
            ("it is not written", ["it", "が書かれない"]),
            ("it was written", ["it", "が書かれた"]),
            ("it has been written", ["it", "が書かれた"]),
            ("i have not written", ["i", "が書いていないのは"]),
            ("i will go", ["i", "が行くだろう"]),
            ("i can write", ["i", "が書けるのは"]),
            ("i may go", ["i", "が行くかもしれない"]),
            ("i must go", ["i", "が行かなければならない"]),
            ("you should go", ["you", "が行くべきだ"]),
            ("it is not good", ["it", "良くない"]),
            ("it was not quiet", ["it", "静かではなかった"]),
            ("it will be quiet", ["it", "静かだろう"]),
            ("it will be written", ["it", "が書かれるだろう"]),
            ("i'll go", ["私", "が行くだろう"]),
            ("nobody wrote", ["誰も書かなかったのは"]),
            ("i don't really like tea", ["私", "本当に", "が好きではないのは",
                                         "tea"]),
            ("it is also written", ["it", "また", "が書かれる"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_prohibitions_offers_and_the_statements_beside_them(self):
        cases = [
            # A bare "don't" forbids, also after a full stop; with an
            # object, what not to do is named after it.
            ("don't go.", ["行かないで", "。"]),
            ("wait. don't go.", ["wait", "。", "行かないで", "。"]),
            ("don't write it.", ["書かないでほしいのは", "it", "。"]),
            ("don't write anything.", ["何も書かないで", "。"]),
            ("don't be late.", ["遅れてはいけない", "。"]),
            # With a subject, a relative or an adverb before it, "don't"
            # states; "don't you" asks; a tag after a comma agrees.
            ("cats don't write.", ["cats", "が書かないのは", "。"]),
            ("people don't go.", ["人々", "が行かない", "。"]),
            ("the police don't go.", ["the", "警察", "が行かない", "。"]),
            ("things that don't go.", ["things", "が行かない", "。"]),
            ("we still don't know.", ["we", "まだ", "が知らないのは", "。"]),
            ("don't you like it?", ["あなた", "が好きではないのは", "it",
                                    "？"]),
            ("you write, don't you?", ["you", "write", "ね？"]),
            # "shall" offers or asks (か); "let's" proposes.
            ("shall we go?", ["行きましょうか", "？"]),
            ("shall I write it?", ["書きましょうか", "it", "？"]),
            ("let's go.", ["行きましょう", "。"]),
            # The opinion, the state left, and the verbs Japanese says
            # with an adjective in the forms it has none of.
            ("i don't think so.", ["私", "がそう思わない", "。"]),
            ("the door was left open.", ["the", "door", "が開いたままだった",
                                        "。"]),
            ("she is liked by all.", ["she", "が好かれる", "by", "all", "。"]),
            ("she can't like it.", ["she", "が好きになれないのは", "it", "。"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_copula_with_adjective_noun_or_none(self):
        cases = [
            # A possessive moves before the negation, an article goes.
            ("he is not a doctor", ["he", "医者ではない"]),
            ("it is not my book", ["it", "私の", "本ではない"]),
            # An adjective between moves before the negation with it.
            ("it is not the main book", ["it", "その", "主な", "本ではない"]),
            ("it isn't your own book", ["it", "あなたの", "自身の",
                                        "本ではない"]),
            ("it is not main", ["it", "主ではない"]),
            ("it wasn't the books", ["it", "その", "本ではなかった"]),
            ("she will be a doctor", ["she", "医者だろう"]),
            ("he must be a doctor", ["he", "医者のはずだ"]),
            # A state come about, not yet come about; the adjective wins
            # over a participle met as seldom.
            ("I'm not ready", ["私", "用意ができていない"]),
            ("she's not tired", ["彼女", "疲れていない"]),
            ("he won't be here", ["he", "ここにいないだろう"]),
            ("i have no money", ["i", "金がない"]),
            ("there are no books", ["そこに", "本がない"]),
            ("none of them wrote", ["彼らの", "誰も書かなかったのは"]),
            # A noun too rare for a key: "no" reads as before.
            ("no pen", ["無い", "pen"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_wanting_needing_and_being_able(self):
        cases = [
            ("i want to write", ["i", "が書きたいのは"]),
            ("i don't want to go", ["私", "が行きたくない"]),
            ("she wanted to go", ["she", "が行きたかった"]),
            ("we need to go", ["we", "が行く必要がある"]),
            ("you don't have to go", ["あなた", "が行く必要はない"]),
            ("you will not need to go", ["you", "が行く必要はない"]),
            ("you won't have to go", ["you", "が行く必要はない"]),
            ("she won't want to go", ["she", "が行きたくない"]),
            ("he had to write", ["he", "が書かなければならなかったのは"]),
            ("i am able to write", ["i", "が書けるのは"]),
            ("they were able to go", ["they", "が行けた"]),
            ("it's going to go", ["it", "の", "が行くだろう"]),
            ("we aren't going to go", ["we", "が行かないだろう"]),
            ("we used to go", ["we", "が行っていた"]),
            ("i'd like to go", ["私", "が行きたい"]),
            ("can you write", ["あなた", "が書けるのは"]),
            ("you should have written", ["you", "が書くべきだったのは"]),
            # Not before a verb: what the auxiliary read before.
            ("I'm going to the", ["私", "が行っている", "その対象は", "the"]),
            ("you should have a", ["you", "が持つべきなのは", "a"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_questions_nobody_without_and_not_to(self):
        cases = [
            # The subject after the auxiliary moves before its placeholder.
            ("don't you like tea", ["あなた", "が好きではないのは", "tea"]),
            ("isn't it good", ["それ", "良くない"]),
            ("can I write", ["私", "が書けるのは"]),
            ("may I go", ["私", "が行ってもいい"]),
            ("nobody can write", ["誰も", "書けないのは"]),
            ("nobody wants to go", ["誰も", "行きたくない"]),
            ("nothing is written", ["何も", "が書かれない"]),
            ("he went without writing", ["he", "went", "書かずに"]),
            ("he went without a book", ["he", "went", "本なしで"]),
            ("i decided not to go", ["i", "decided", "行かないこと"]),
            ("she no longer writes", ["she", "がもはや書かないのは"]),
            ("she rarely writes", ["she", "がめったに書かないのは"]),
            ("he hardly ever went", ["he", "がめったに行かなかった"]),
            ("i hardly understand", ["i", "がほとんど分からないのは"]),
            ("it seldom rains", ["it", "めったに雨が降らない"]),
            ("he hardly a", ["he", "ほとんど…ない", "a"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_duties_guesses_nobody_with_modals_and_appearances(self):
        cases = [
            ("you didn't have to go", ["you", "が行く必要はなかった"]),
            ("he might have to write",
             ["he", "が書かなければならないかもしれないのは"]),
            ("nobody wanted to go", ["誰も", "行きたくなかった"]),
            ("nobody should go", ["誰も", "行くべきではない"]),
            ("nobody needs to write", ["誰も", "書く必要はないのは"]),
            ("nobody may go", ["誰も", "行かないかもしれない"]),
            # How a thing looks or seems, negated after the adjective.
            ("she doesn't look good", ["she", "良いようには見えない"]),
            ("he didn't seem tired", ["he", "疲れたようには思えなかった"]),
            ("it doesn't look quiet", ["it", "静かなようには見えない"]),
            ("i don't feel good", ["私", "良いとは感じない"]),
            # A verb that says ability itself has no potential of its own.
            ("we couldn't understand", ["we", "が分からなかったのは"]),
            ("i can understand", ["i", "が分かるのは"]),
            ("they were able to understand", ["they", "が分かったのは"]),
            ("he can't understand", ["he", "が分からないのは"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_requests_places_and_weather(self):
        cases = [
            # A favour asked, not an ability; "can you" still asks that.
            ("could you write", ["あなた", "が書いてくれませんか"]),
            ("would you go", ["あなた", "が行ってくれませんか"]),
            ("can you write", ["あなた", "が書けるのは"]),
            ("would you be quiet", ["あなた", "静かだろう"]),
            # "could it be" guesses, as "it could be" does.
            ("could it be good", ["それ", "良いかもしれない"]),
            # Where one must or should be.
            ("he must be at home", ["he", "がいるに違いないのは", "home"]),
            ("it will be in the box", ["it", "があるだろうのは", "the", "box"]),
            ("she should be here", ["she", "ここにいるはずだ"]),
            ("he can't be here", ["he", "ここにいるはずがない"]),
            # The weather falls: no が of the dummy subject before its own.
            ("it didn't rain", ["it", "雨が降らなかった"]),
            ("it might rain", ["it", "雨が降るかもしれない"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_negated_modals_with_have_rather_not_and_nothing_to(self):
        cases = [
            ("they shouldn't have gone", ["they", "が行くべきではなかった"]),
            ("he couldn't have written", ["he", "が書いたはずがないのは"]),
            ("she can't have gone", ["she", "が行ったはずがない"]),
            ("i wouldn't have gone", ["i", "が行かなかっただろう"]),
            ("he may not have written",
             ["he", "が書かなかったかもしれないのは"]),
            ("i'd rather not go", ["私", "が行かない方がいい"]),
            ("you had better not write", ["you", "が書かない方がいいのは"]),
            ("there is nothing to write", ["there", "書くものは何もない"]),
            ("nobody to write", ["書く人は誰もいない"]),
            ("i have nothing to write", ["i", "書くものは何もない"]),
            ("we had no money", ["we", "金がなかった"]),
            ("there was no book", ["そこに", "本がなかった"]),
            ("there wasn't any money", ["そこに", "金がなかった"]),
            ("there isn't anything to write", ["there", "書くものは何もない"]),
            ("none wrote", ["一つも書かなかったのは"]),
            # Two denials joined: the first in ず, the second in its
            # tense; "neither of them" a negative alone.
            ("she neither wrote nor went", ["she", "書かず", "行かなかった"]),
            ("neither of them went", ["彼らのどちらも", "行かなかった"]),
            ("i neither write nor go", ["i", "書かず", "行かない"]),
            ("he neither writes nor goes", ["he", "書かず", "行かない"]),
            ("nor did he", ["しなかった", "he"]),
            ("neither do i", ["しない", "i"]),
            ("she neither likes nor writes", ["she", "好きではない",
                                              "書かないのは"]),
            # "nobody" takes no base form: "nobody go" is no English.
            ("nobody go", ["誰も…ない", "go"]),
            ("neither book nor pen", ["どちらも…ない", "book", "も…ない",
                                      "pen"]),
            ("nobody's good", ["誰も", "良くない"]),
            ("she's never quiet", ["彼女", "決して静かではない"]),
            ("I'm never good", ["私", "決して良くない"]),
            ("we're never going", ["私達", "が決して行かない"]),
            # A verb spelt like an adjective stays a verb after "never".
            ("they never tired", ["they", "が決して疲れさせなかったのは"]),
            ("I'm never tired", ["私", "決して疲れていない"]),
            # Neither before a verb: what they read before.
            ("he said nothing to me", ["he", "said", "何も…ない",
                                       "その対象は", "me"]),
            ("they shouldn't have a", ["they", "が持つべきではないのは",
                                       "a"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_states_anything_after_a_negative_and_none_of_us(self):
        cases = [
            # A verb of a state reads ている in the simple tenses and
            # with will and may; its potential stays the verb's own.
            ("i don't remember", ["私", "が覚えていないのは"]),
            ("he didn't live", ["he", "が住んでいなかった"]),
            ("she may remember", ["she", "が覚えているかもしれないのは"]),
            ("he won't remember", ["he", "が覚えていないであろうのは"]),
            ("i can remember", ["i", "が覚えられるのは"]),
            ("i don't know", ["私", "が知らないのは"]),
            ("she will know", ["she", "が知っているであろうのは"]),
            # None of what is done, before the verb; elsewhere as before.
            ("she didn't write anything", ["she", "は何も書かなかった"]),
            ("i don't know anyone", ["私", "は誰も知らない"]),
            ("we don't know anybody", ["私たち", "は誰も知らない"]),
            ("i haven't written anything", ["i", "は何も書いていない"]),
            ("i can't remember anything", ["i", "は何も覚えられない"]),
            ("i'll write anything", ["私", "が書くであろうのは", "何でも"]),
            ("she never wrote anything", ["she", "は決して何も書かなかった"]),
            ("he rarely knew anyone", ["he", "はめったに誰も知らなかった"]),
            # "any" before a noun goes: not "whatever books".
            ("i didn't write any books", ["i", "が書かなかったのは",
                                          "books"]),
            ("we didn't go anything", ["we", "が行かなかった", "何でも"]),
            ("there isn't anything", ["there", "何も…ない"]),
            # "us" has its plural marker between it and the verb.
            ("none of us wrote", ["私たちの", "誰も書かなかったのは"]),
            ("neither of us went", ["私たちのどちらも", "行かなかった"]),
            ("neither of us can write", ["私たちのどちらも",
                                        "書けないのは"]),
            ("none of us", ["私たちの", "誰も…ない"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_no_before_a_noun_that_a_verb_follows(self):
        # The noun is the subject and the verb takes the negation, after
        # an auxiliary too; where no verb follows, the absence as before.
        cases = [
            ("no books were written", ["本", "が書かれなかった"]),
            ("no books are written", ["本", "が書かれない"]),
            ("no doctor wrote", ["医者", "が書かなかったのは"]),
            ("no doctor writes", ["医者", "が書かないのは"]),
            ("no doctor will go", ["医者", "が行かないだろう"]),
            ("no doctor can write", ["医者", "が書けないのは"]),
            ("no good doctor went", ["良い", "医者", "が行かなかった"]),
            ("no money.", ["金", "がない", "。"]),
            ("no money left", ["金", "がない", "left"]),
            ("there is no money", ["そこに", "金がない"]),
            ("there were no books", ["そこに", "本がなかった"]),
            ("no smoking", ["禁煙"]),
            # After a preposition "no" and its noun are its object.
            ("with no books wrote", ["と一緒に", "本がない", "wrote"]),
            ("no pen", ["無い", "pen"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_british_spellings_written_out_questions_and_adverbs(self):
        cases = [
            ("i didn't realise", ["i", "が悟らなかったのは"]),
            ("it wasn't realised", ["it", "が悟られなかった"]),
            ("i didn't realize", ["i", "が悟らなかったのは"]),
            # "not" after the subject of a question.
            ("did you not write", ["あなた", "が書かなかったのは"]),
            ("can we not go", ["私たち", "が行けない"]),
            ("is it not written", ["それ", "が書かれない"]),
            # What one should not or must not do.
            ("you aren't supposed to go", ["you", "が行くべきではない"]),
            ("he isn't allowed to write", ["he", "が書いてはいけないのは"]),
            # A feeling or a state of the body after a copula is the
            # state, never the passive; some adjectives take their
            # everyday sense there.
            ("he is not interested", ["he", "興味を持っていない"]),
            ("she wasn't surprised", ["she", "驚いていなかった"]),
            ("I'm not hungry", ["私", "お腹が空いていない"]),
            ("it won't be easy", ["it", "簡単ではないだろう"]),
            ("he isn't kind", ["he", "親切ではない"]),
            # What one must not be, told or forbidden.
            ("don't be quiet", ["静かではいけない"]),
            ("you must not be tired", ["you", "疲れていてはいけない"]),
            ("it must not be written", ["it", "が書かれてはいけない"]),
            ("it shouldn't be written", ["it", "が書かれるべきではない"]),
            ("you shouldn't be here", ["you", "ここにいるべきではない"]),
            # An adverb between moves before the negation.
            ("he didn't immediately write", ["he", "すぐに",
                                             "が書かなかったのは"]),
            # After 誰も, 何も and どちらも the verb takes no が, nor after
            # the subject's auxiliary with "be" before a participle.
            ("nobody will go", ["誰も", "行かないだろう"]),
            ("nobody could write", ["誰も", "書けなかったのは"]),
            ("neither of them will go", ["彼らのどちらも", "行かないだろう"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_british_spelling(self):
        cases = [("realize", "realise"), ("analyzing", "analysing"),
                 ("favored", "favoured"), ("seize", None), ("size", None),
                 ("walked", None)]
        for american, british in cases:
            self.assertEqual(grammar.british(american), british, american)

    def test_get_with_adjective_notices_and_states_after_modals(self):
        cases = [
            # Becoming so, a verb with its subject's が.
            ("it won't get quiet", ["it", "が静かにならないだろう"]),
            ("she didn't get tired", ["she", "が疲れなかった"]),
            ("it may get good", ["it", "が良くなるかもしれない"]),
            # Too rare an adjective: "get" as it read before.
            ("it didn't get rare", ["it", "しなかった", "get", "rare"]),
            ("no smoking", ["禁煙"]),
            # After a preposition "no" and its noun are its object.
            ("with no books wrote", ["と一緒に", "本がない", "wrote"]),
            # A state come about, as the state before a guess.
            ("she might be tired", ["she", "疲れているかもしれない"]),
            ("it will be ready", ["it", "用意ができているだろう"]),
            ("he must be tired", ["he", "疲れているはずだ"]),
            ("it will be quiet", ["it", "静かだろう"]),
            # What goes on, then the guess; a wish or need, then the guess.
            ("he must be writing", ["he", "が書いているに違いないのは"]),
            ("they might be going", ["they", "が行っているかもしれない"]),
            ("you might want to go", ["you", "が行きたいかもしれない"]),
            ("we may need to write", ["we",
                                      "が書く必要があるかもしれないのは"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_passive_after_modal_perfect_and_progressive(self):
        cases = [
            ("it can be written", ["it", "が書かれることができる"]),
            ("it must be written", ["it", "が書かれなければならない"]),
            ("it hasn't been written", ["it", "が書かれていない"]),
            ("it is being written", ["it", "が書かれている"]),
            ("it should always be written", ["it", "いつも",
                                             "が書かれるべきだ"]),
            ("nothing can be written", ["何も", "が書かれることができない"]),
            ("it won't be written", ["it", "が書かれないだろう"]),
            # A verb met six times has its passive and the plain modals,
            # not the negations.
            ("it was cancelled", ["it", "が取り消された"]),
            ("i will cancel", ["i", "が取り消すであろうのは"]),
            ("i didn't cancel", ["i", "しなかった", "cancel"]),
            ("she was born", ["she", "が生まれた"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_a_noun_with_not_and_a_verb_after_it(self):
        # A reduced relative: the negation goes after the verb, with no
        # が that would read "not ..., but"; an auxiliary with "not"
        # keeps its own reading, and so does a participle mostly met as
        # an adjective, or a verb too rare for keys.
        cases = [
            ("people not writing letters", ["people", "書いていない",
                                            "letters"]),
            ("a book not written by him", ["a", "book", "書かれていない",
                                           "by", "him"]),
            ("anyone not knowing it", ["誰でも", "知らない", "it"]),
            ("she is not writing", ["she", "が書いていないのは"]),
            ("she has not written", ["she", "が書いていないのは"]),
            ("i am not tired", ["i", "疲れていない"]),
            ("people not tired", ["people", "not", "tired"]),
            ("people not swimming", ["people", "not", "swimming"]),
            ("not raining", ["not", "raining"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)

    def test_too_much_to_do_something(self):
        # "too ... to": the adjective's excessive form, the verb's
        # potential negative after it; without a verb, the plain form. An
        # adjective or a verb too rare for keys reads as before.
        rules = grammar.build(VERBS, dict(ADJECTIVES, heavy=("重い", 40)),
                              NOUNS)
        cases = [
            ("it is too heavy to write", ["it", "重すぎ", "て書けない"]),
            ("it was too quiet to go", ["it", "静かすぎ", "て行けない"]),
            ("it is too heavy", ["it", "重すぎ", "る"]),
            ("too heavy to swim", ["重すぎ", "る", "to", "swim"]),
            ("too rare to write", ["too", "rare", "to", "write"]),
            ("me too", ["me", "too"]),
        ]
        for english, expected in cases:
            self.assertEqual(apply_noun_file(as_dictionaries_meet(english),
                                             rules).replace(M, "").split(),
                             expected, english)
        for value, stem in [("重い", "重すぎ"), ("静かな", "静かすぎ"),
                            ("疲れた", "疲れすぎ"), ("危ない", "危なすぎ"),
                            ("いい", "良すぎ"), ("用意ができた", None),
                            ("主な", None), ("木製の", None), ("ない", None)]:
            self.assertEqual(grammar.excessive(value), stem, value)

    def test_what_no_verb_key_takes_reads_as_before(self):
        # "swim" is too rare for keys, "rare" too; "is" before a noun is the
        # copula the built-in table deletes, and "will" stays だろう.
        self.assertEqual(self.render("he can't swim"), ["he", "できない",
                                                         "swim"])
        self.assertEqual(self.render("it is not rare"),
                         ["it", "ではない", "rare"])
        self.assertEqual(self.render("it is a pen"), ["it", "a", "pen"])
        self.assertEqual(self.render("the will"), ["the", "だろう"])
        self.assertNotIn("〓", "".join(self.render(
            "i do not will can is was never have not had not must not")))

    def test_lines_run_in_an_order_that_lets_each_match(self):
        # The auxiliaries first (longest before the words they hold, those
        # that read a placeholder last), then the placeholder keys, then
        # the fallbacks.
        auxiliaries = {k for k, _ in grammar.AUXILIARIES}
        last = max(i for i, k in enumerate(self.keys) if k in auxiliaries)
        head, body = self.keys[:last + 1], self.keys[last + 1:]
        self.assertLessEqual(auxiliaries, set(head))
        # "anything" and "anyone" become placeholders before the verb
        # keys and their readings again after the fallbacks.
        words = len(grammar.ANY_WORDS)
        self.assertEqual(body[:words], [w for w, _ in grammar.ANY_WORDS])
        body = body[words:-len(grammar.ANY_FALLBACKS)]
        self.assertEqual(set(body[-len(grammar.FALLBACKS):]),
                         set(grammar.FALLBACKS))
        # Only the verbs of becoming ("got dark") and a bare "not" before
        # a verb ("not using") read without a placeholder, and last, after
        # every key that reads "get" or "not" as part of an auxiliary.
        # "too heavy" goes before all, so that its placeholder meets "to".
        keys = body[:-len(grammar.FALLBACKS)]
        too = [i for i, k in enumerate(keys) if k.startswith("too ")]
        self.assertEqual(too, list(range(len(too))))
        keys = keys[len(too):]
        becoming = {spelling for forms in grammar.BECOMING_FORMS.values()
                    for spelling in forms.values()}
        bare = [i for i, k in enumerate(keys) if "〓" not in k]
        self.assertTrue(bare)
        self.assertEqual(bare, list(range(bare[0], len(keys))))
        self.assertTrue(all(keys[i].split()[0] in becoming
                            | {grammar.LOOSE_NOT} for i in bare))
        # (negation_extra.py takes its placeholders back before the
        # keys of the placeholders they were made of.)
        self.assertTrue(all(" " in k or k in negation_extra.RESTORED
                            for k in keys))
        # "get quiet" is read after the modals' "get".
        self.assertLess(keys.index("〓将 get quiet"), keys.index("get quiet"))
        for longer, shorter in [("is " + M + " not", "is " + M),
                                ("will not", "will"), ("will never", "never"),
                                ("will", "〓将 be"),
                                # an adverb moves out from between a modal
                                # and "be" before they are read together
                                ("〓当 always " + M, "〓当 be")]:
            self.assertLess(head.index(longer), head.index(shorter))
        self.assertTrue(all(len(k) <= KEY_WIDTH for k in self.keys))
        self.assertEqual(len(self.keys), len(set(self.keys)))

    def test_an_inner_word_in_s_has_its_marker_after_it(self):
        # The plural marker stands after every word in "s" before the
        # dictionaries run: "〓絶 gives up" could never match.
        phrasal = dict(VERBS, give=(Verb("与える", "v1"), True,
                                    forms("give", "gives", "gave", "given",
                                          "giving"), 500))
        for key, _ in grammar.build(phrasal, ADJECTIVES, NOUNS):
            words = key.split()
            for word, after in zip(words, words[1:]):
                if word.endswith("s") and not word.startswith("〓"):
                    self.assertEqual(after, M, key)

    def test_every_placeholder_has_a_fallback(self):
        made = {p for _, v in self.rules for p in re.findall("〓.", v)}
        # Those of "none of us" and "neither of us" become others, with
        # or without the plural marker after them.
        passed_on = {k for k, _ in grammar.US_PLACEHOLDERS if " " not in k}
        self.assertEqual(made, set(grammar.FALLBACKS)
                         | set(grammar.ANY_FALLBACKS) | passed_on
                         | set(negation_extra.RESTORED))

    def test_be_has_no_keys_of_its_own(self):
        self.assertFalse(any(k.startswith("〓") and k.endswith(" be")
                             and k not in dict(grammar.AUXILIARIES)
                             for k in self.keys))

    def test_adjective_negatives(self):
        for value, expected in [("良い", ("良くない", "良くなかった")),
                                ("いい", ("よくない", "よくなかった")),
                                ("静かな", ("静かではない", "静かではなかった")),
                                ("木製の", ("木製ではない", "木製ではなかった")),
                                ("疲れた", ("疲れていない", "疲れていなかった")),
                                ("済んだ", ("済んでいない", "済んでいなかった")),
                                ("危ない", ("危なくない", "危なくなかった")),
                                ("怖がって", ("怖がっていない",
                                          "怖がっていなかった")),
                                ("金色", ("金色ではない", "金色ではなかった")),
                                ("ない", None), ("が分離するのは", None),
                                ("違う", None), ("まっすぐ", None)]:
            self.assertEqual(grammar.adjective_negatives(value), expected,
                             value)


class ModalAndPassiveVerbTest(RendersThroughRules, unittest.TestCase):
    """Which verb a modal or a passive key reads: the plain modals down to
    rarer verbs, the passive of a pair's verb that takes an object, the
    more frequent of two verbs spelt alike, adverbs of manner between."""
    VERBS = {
        "write": VERBS["write"],
        # EDICT's 変わる takes no object; its partner 変える makes the
        # passive.
        "change": (Verb("変わる", "v5r"), True,
                   forms("change", "changes", "changed", "changed",
                         "changing"), 148),
        # Spelt "installed" too, met less often, sorted first.
        "instal": (Verb("装着", "vs"), True,
                   forms("instal", "instals", "installed", "installed",
                         "installing"), 6),
        "install": (Verb("インストール", "vs"), True,
                    forms("install", "installs", "installed", "installed",
                          "installing"), 100),
        # Met three times, four, and twice.
        "apologize": (Verb("謝る", "v5r"), False,
                      forms("apologize", "apologizes", "apologized",
                            "apologized", "apologizing"), 3),
        "update": (Verb("更新", "vs"), True,
                   forms("update", "updates", "updated", "updated",
                         "updating"), 4),
        "demolish": (Verb("取り壊す", "v5s"), True,
                     forms("demolish", "demolishes", "demolished",
                           "demolished", "demolishing"), 2),
        # Mostly without an object in English; 動く's partner 動かす.
        "move": (Verb("動く", "v5k"), False,
                 forms("move", "moves", "moved", "moved", "moving"), 200),
        "steal": (Verb("盗む", "v5m"), True,
                  forms("steal", "steals", "stole", "stolen", "stealing"),
                  40),
        # "fixed" is an adjective too (所定の), met less than the verb.
        "fix": (Verb("直す", "v5s"), True,
                forms("fix", "fixes", "fixed", "fixed", "fixing"), 100),
        "hear": (Verb("聞く", "v5k"), True,
                 forms("hear", "hears", "heard", "heard", "hearing"), 300),
    }
    ADJECTIVES = dict(ADJECTIVES, fixed=("所定の", 30))

    @classmethod
    def setUpClass(cls):
        cls.rules = grammar.build(cls.VERBS, cls.ADJECTIVES, NOUNS,
                                  {"change": Verb("変える", "v1"),
                                   "move": Verb("動かす", "v5s")})

    def test_renderings(self):
        cases = [
            ("the rules were changed", ["the", "rules", "が変えられた"]),
            ("it can be changed", ["it", "が変えられることができる"]),
            ("it will change", ["it", "が変わるであろうのは"]),
            ("it was installed", ["it", "がインストールされた"]),
            ("it is installed", ["it", "がインストールされる"]),
            ("he should apologize", ["he", "が謝るべきだ"]),
            ("you can update it", ["you", "が更新できるのは", "it"]),
            ("we must update", ["we", "が更新しなければならないのは"]),
            ("they might update", ["they", "が更新するかもしれないのは"]),
            # "need to", "going to", "should have" with such a verb.
            ("we need to update", ["we", "が更新する必要があるのは"]),
            ("he should have apologized", ["he", "が謝るべきだった"]),
            # Twice is too seldom: the modal as before.
            ("they will demolish", ["they", "だろう", "demolish"]),
            ("you should carefully write it", ["you", "注意深く",
                                            "が書くべきなのは", "it"]),
            ("it will eventually change", ["it", "結局",
                                           "が変わるであろうのは"]),
            ("can you quickly write", ["あなた", "素早く", "が書けるのは"]),
            # A question with should, must, might: the subject moves out
            # before "be" joins the modal.
            ("should it be written", ["それ", "が書かれるべきだ"]),
            ("must we write", ["私たち", "が書かなければならないのは"]),
            ("might it be stolen", ["それ", "が盗まれるかもしれない"]),
            # A modal with "have been" and a participle.
            ("it may have been stolen", ["it", "が盗まれたかもしれない"]),
            ("it must have been written", ["it", "が書かれたに違いない"]),
            ("it should have been fixed", ["it", "が直されるべきだった"]),
            ("it would have been stolen", ["it", "が盗まれただろう"]),
            ("it may have been good", ["it", "かもしれない", "good"]),
            # "needs to be", "is going to be".
            ("it needs to be fixed", ["it", "が直される必要がある"]),
            ("it is going to be stolen", ["it", "が盗まれるだろう"]),
            # After "can be" and "should be" the participle; after "is"
            # the adjective met at least a fifth as often as the verb.
            ("it can be fixed", ["it", "が直されることができる"]),
            ("it should be fixed", ["it", "が直されるべきだ"]),
            ("it will be fixed", ["it", "所定だろう"]),
            # The verb of perceiving after the modals of ability only.
            ("i can hear it", ["i", "が聞こえるのは", "it"]),
            ("i couldn't hear", ["i", "が聞こえなかったのは"]),
            ("i will hear", ["i", "が聞くであろうのは"]),
            # "got" before a participle; a verb mostly without an object
            # has the partner's passive where its participle is the past.
            ("the car got stolen", ["the", "car", "が盗まれた"]),
            ("the file was moved", ["the", "file", "が動かされた"]),
            ("the file got moved", ["the", "file", "が動かされた"]),
            ("it will move", ["it", "が動くだろう"]),
            # A modal with "be able to", "will need to": one form, where
            # the modal stood before が.
            ("you might be able to write", ["you",
                                            "が書けるかもしれないのは"]),
            ("you must be able to write", ["you",
                                           "が書けなければならないのは"]),
            ("you should be able to move", ["you", "が動けるはずだ"]),
            ("you will need to write", ["you", "が書く必要があるのは"]),
            # Words moved out from after a modal only.
            ("you should then write it", ["you", "それから",
                                          "が書くべきなのは", "it"]),
            ("you must first fix it", ["you", "まず",
                                       "が直さなければならないのは", "it"]),
            ("could you please write", ["あなた", "が書いてくれませんか"]),
            ("it is first", ["it", "first"]),
            # "have to be" and "had to be" before a participle; "get"
            # after a modal as "be".
            ("it will have to be written", ["it", "が書かれなければならない"]),
            ("it had to be fixed", ["it", "が直されなければならなかった"]),
            ("it will get stolen", ["it", "が盗まれるだろう"]),
            ("it might get written", ["it", "が書かれるかもしれない"]),
            # A participle mostly an adjective keeps "get" as it was.
            ("it might get fixed", ["it", "かもしれない", "get", "fixed"]),
            ("he is supposed to write it", ["he", "が書くはずなのは", "it"]),
            # "done" after a modal with "be" is the passive; after "is"
            # the state it was.
            ("it will be done", ["it", "がされるだろう"]),
            ("it must be done", ["it", "がされなければならない"]),
            ("it is not done", ["it", "終わっていない"]),
        ]
        for english, expected in cases:
            self.assertEqual(self.render(english), expected, english)


class PassivePartnerTest(RendersThroughRules, unittest.TestCase):
    """verbs.passive_verb: the verb of the same kanji that takes an
    object, and only that."""

    def candidate(self, score, value, pos):
        from dictionaries.choosing import Candidate
        return Candidate(score, value, value, int(score * 10), value,
                         pos=frozenset(pos))

    def test_partner(self):
        from dictionaries import verbs
        c = self.candidate
        cases = [
            # The chosen verb takes no object; its partner does.
            ("change", [c(1, "変わる", {"v5r", "vi"}),
                        c(2, "変える", {"v1", "vt"})], "変わる", "変える"),
            # No partner of the same kanji: the verb's own passive.
            ("answer", [c(1, "答える", {"v1", "vi"}),
                        c(2, "叶える", {"v1", "vt"})], "答える", None),
            # The chosen verb takes an object already.
            ("melt", [c(1, "溶かす", {"v5s", "vt"}),
                      c(2, "溶ける", {"v1", "vi"})], "溶かす", None),
            # EDICT says it does both.
            ("open", [c(1, "開く", {"v5k", "vi", "vt"}),
                      c(2, "開ける", {"v1", "vt"})], "開く", None),
            # Written in kana: no kanji says which is the partner.
            ("stop", [c(1, "とまる", {"v5r", "vi"}),
                      c(2, "とめる", {"v1", "vt"})], "とまる", None),
        ]
        for english, candidates, chosen, expected in cases:
            klass = sorted(p for p in candidates[0].pos
                           if p.startswith("v") and p not in ("vi", "vt"))
            found = verbs.passive_verb(english, candidates,
                                       Verb(chosen, klass[0]), None)
            self.assertEqual(found and found.dictionary, expected, english)

    def test_core_passive_must_be_a_candidate(self):
        # "return" reads 帰る, but its passive gives back (返される); a
        # reviewed passive EDICT does not offer for the word is refused.
        from dictionaries import verbs
        c = self.candidate
        cases = [
            ("return", [c(1, "帰る", {"v5r", "vi"}),
                        c(2, "返す", {"v5s", "vt"})], "返される"),
            ("hold", [c(1, "持つ", {"v5t", "vt"}),
                      c(2, "開催", {"vs", "n"})], "開催される"),
            ("return", [c(1, "帰る", {"v5r", "vi"})], ValueError),
        ]
        for english, candidates, expected in cases:
            with self.subTest(english=english, expected=expected):
                if expected is ValueError:
                    with self.assertRaises(ValueError):
                        verbs.core_passive(english, candidates)
                else:
                    self.assertEqual(
                        verbs.core_passive(english, candidates).passive(),
                        expected)


class EverydayConstructionTest(RendersThroughRules, unittest.TestCase):
    """Becoming so without a modal, tag questions, "has got to", "could
    it be", "why don't you", "can't help -ing" and "I'll be done": each as
    the sentence reads, and where a like sentence must read otherwise."""
    VERBS = dict(VERBS, laugh=(Verb("笑う", "v5u"), False,
                               forms("laugh", "laughs", "laughed",
                                     "laughed", "laughing"), 50),
                 help=(None, True, forms("help", "helps", "helped",
                                         "helped", "helping"), 500),
                 feel=(Verb("感じる", "v1"), True,
                       forms("feel", "feels", "felt", "felt", "feeling"),
                       500))
    ADJECTIVES = dict(ADJECTIVES, dark=("暗い", 100), new=("新しい", 500),
                      red=("赤い", 50), bad=("悪い", 300),
                      famous=("有名な", 40), true=("真の", 100),
                      lonely=("寂しい", 50), late=("遅い", 100))

    @classmethod
    def setUpClass(cls):
        cls.rules = grammar.build(cls.VERBS, cls.ADJECTIVES, NOUNS)

    def test_sentences(self):
        cases = [
            # Becoming so, in the verb's tense; a modal's or a negation's
            # key still reads its own.
            ("it got dark.", ["it", "が暗くなった", "。"]),
            ("it is getting dark.", ["it", "が暗くなっている", "。"]),
            ("it was getting dark.", ["it", "が暗くなっていた", "。"]),
            ("it gets dark.", ["it", "が暗くなる", "。"]),
            ("the leaves turn red.", ["the", "leaves", "が赤くなる", "。"]),
            ("she became famous.", ["she", "が有名になった", "。"]),
            ("it went bad.", ["it", "が悪くなった", "。"]),
            ("it will turn bad.", ["it", "が悪くなるだろう", "。"]),
            ("it didn't get dark.", ["it", "が暗くならなかった", "。"]),
            # A noun phrase after "got": not becoming, as before; nor an
            # adjective "turn" or "go" are not read with.
            ("i got new shoes.", ["i", "got", "new", "shoes", "。"]),
            ("it went famous.", ["it", "went", "famous", "。"]),
            # A tag after a comma asks to be agreed with; without the
            # comma the question stays.
            ("it's good, isn't it?", ["it", "の", "good", "ね？"]),
            ("you write, don't you?", ["you", "write", "ね？"]),
            ("isn't it good?", ["それ", "良くない", "？"]),
            ("he has got to go.", ["he", "が行かなければならない", "。"]),
            ("he's got to write.", ["彼", "が書かなければならないのは", "。"]),
            ("he has got a book.", ["he", "が持っているのは", "a", "book",
                                    "。"]),
            ("could it be true?", ["それ", "本当かもしれない", "？"]),
            ("it is not true.", ["it", "本当ではない", "。"]),
            ("why don't you go?", ["あなた", "が行ったらどう", "？"]),
            ("why not write?", ["が書いたらどう", "？"]),
            ("i can't help laughing.", ["i", "が笑わずにはいられない", "。"]),
            ("she couldn't help laughing.",
             ["she", "が笑わずにはいられなかった", "。"]),
            # "help" the verb keeps its own readings.
            ("i can't help you.", ["i", "が助けられないのは", "you", "。"]),
            ("i can't help anyone.", ["i", "は誰も助けられない", "。"]),
            # How someone must or may feel: a guess at the feeling; a
            # noun after "feel" keeps the verb.
            ("she must feel lonely.", ["she", "寂しいに違いない", "。"]),
            ("you might feel tired.", ["you", "疲れているかもしれない", "。"]),
            ("you'll feel good.", ["あなた", "気分がいいだろう", "。"]),
            ("i must feel it.", ["i", "が感じなければならないのは", "it", "。"]),
            # Doing it together, or offering to; "let's" alone as before.
            ("let's go.", ["行きましょう", "。"]),
            ("shall we write?", ["書きましょうか", "？"]),
            ("why don't we go?", ["行きましょう", "？"]),
            ("we shall go.", ["we", "が行くだろう", "。"]),
            ("let's not.", ["しよう", "not", "。"]),
            # "didn't use to" is the past negative; "don't ever" never,
            # where another adverb still moves before the negation.
            ("he didn't use to write.", ["he", "が書かなかったのは", "。"]),
            ("don't ever go.", ["決して", "行かないで", "。"]),
            ("i don't really go.", ["私", "本当に", "が行かない", "。"]),
            # Told not to be late: behind time; the hour is not late.
            ("don't be late.", ["遅れてはいけない", "。"]),
            ("it is not late.", ["it", "遅くない", "。"]),
            # A person through; a thing done to.
            ("i'll be done.", ["私が終わるだろう", "。"]),
            ("you might be finished.", ["あなたが終わるかもしれない", "。"]),
            ("it will be done.", ["it", "がされるだろう", "。"]),
        ]
        for english, expected in cases:
            with self.subTest(english=english):
                self.assertEqual(self.render(english), expected)

    def test_help_fallbacks_read_as_the_verb_keys_did(self):
        # The placeholder of "can't help" falls back to what "can't help"
        # read as a verb key before it was made.
        # read as a verb key ("I can't help you"), whatever verb the
        # built-in table gives "help".
        forms_of = grammar._verb_forms()
        plain = dict(grammar.build({"help": self.VERBS["help"]}, {}))
        for negative, (placeholder, _) in grammar.CANNOT_HELP.items():
            read = forms_of[negative][1](grammar.BUILT_IN_VERBS["help"],
                                         True)
            self.assertEqual(grammar.FALLBACKS[placeholder], read)
            self.assertEqual(plain[negative + " help"], placeholder)


if __name__ == "__main__":
    unittest.main()
