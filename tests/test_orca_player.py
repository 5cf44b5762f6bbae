#!/usr/bin/env python3
"""tools/orca-player.py: how it reads Orca's debug log, what it takes each
utterance for, and the rule it plays by."""
import importlib.util, os, sys, tempfile, unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "orca-player.py")
found = importlib.util.spec_from_file_location("orca_player", TOOL)
player = importlib.util.module_from_spec(found)
found.loader.exec_module(player)

# Lines as Orca 43 writes them: a box's text over three lines, a key's echo,
# a phrase with a list of voices, and the debug lines in between.
LOG_HEAD = """\
05:36:41.124912 - SPEECH OUTPUT: 'Map.'{'established': False}
05:36:41.130000 - SPEECH DISPATCHER: Speaking '<speak>Map.</speak>'
                  ORCA rate 5.0, pitch 5.0, volume 5.0, language en, punctuation: NONE
05:36:45.368457 - SPEECH OUTPUT: 'left shift ' {'established': False}
05:36:45.396429 - SPEECH OUTPUT: '3 viruses: 4 down; 6 down 3 right; 13 left.'{'established': False}
03:17:21.355226 - SPEECH OUTPUT: 'Player Died dialog Poor little suicidal mouse! Lucky, lucky virus!
                  Soul file irre"""
LOG_TAIL = """trievable! Game Over!'{'established': False}
05:36:48.592238 - SPEECH OUTPUT: 'row '[{'established': False}]
05:36:48.600000 - SPEECH OUTPUT: 'Ok push button.' voice=system{'established': False}
"""


class OrcaLogTest(unittest.TestCase):
    def test_utterances_whole_once_complete(self):
        with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as f:
            f.write("05:00:00.000000 - SPEECH OUTPUT: 'said before the player listened'{}\n")
            path = f.name
        try:
            log = player.OrcaLog(path)
            with open(path, "a") as f:
                f.write(LOG_HEAD)
            # The box's text is cut in the middle of its second line: it is
            # not an utterance until its end has been written.
            self.assertEqual(log.lines(), ["Map.", "left shift",
                                           "3 viruses: 4 down; 6 down 3 right; 13 left."])
            with open(path, "a") as f:
                f.write(LOG_TAIL)
            self.assertEqual(log.lines(), [
                "Player Died dialog Poor little suicidal mouse! Lucky, lucky virus! Soul file irretrievable! Game Over!",
                "row", "Ok push button."])
            self.assertEqual(log.lines(), [])
            log.f.close()
        finally:
            os.unlink(path)


class ClassifyTest(unittest.TestCase):
    def test_events(self):
        cases = [
            ("turn", "right, crash 1 left, +30 near 2 up 3 left.",
             ("note", "right, crash 1 left, +30 near 2 up 3 left")),
            ("look", "row 4 column 20 near 1 up 1 left.", ("note", "row 4 column 20 near 1 up 1 left")),
            ("stored", "Stored without a name in place 1.", ("note", "Stored without a name in place 1")),
            ("box", "Site Hit dialog Congradulations! You have eluded the viruses and hit site number 1!",
             ("dialog", "Site Hit", "Congradulations! You have eluded the viruses and hit site number 1!")),
            ("question", "Play again? dialog Would you like to play another game?",
             ("dialog", "Play again?", "Would you like to play another game?")),
            ("lists", "Webmaster Lists dialog.", ("dialog", "Webmaster Lists", ".")),
            ("button", "Yes push button.", ("button", "Yes")),
            ("name entry", "Your name for place 3 text.", ("name", 3)),
            ("echo", "left shift", ("other", "left shift")),
            ("the frame", "Ombrix frame.", ("other", "Ombrix frame.")),
            ("the map", "Map.", ("other", "Map.")),
            ("the table", "table with 14 rows 24 columns.", ("other", "table with 14 rows 24 columns.")),
        ]
        for label, utterance, event in cases:
            with self.subTest(label):
                self.assertEqual(player.classify(utterance), event)


class DescriptionTest(unittest.TestCase):
    def test_control_descriptions_are_not_the_games(self):
        # The name entry and the Done button are read with their
        # descriptions; the game's own texts around them stay its notes,
        # also when the description arrives in a later read of the log.
        ears = player.SpeechEars.__new__(player.SpeechEars)
        ears.spoken, ears.last = open(os.devnull, "w"), None
        got = ears.take(["Your name for place 1 text.",
                         "You made the list: type your name, then press Enter and Done.",
                         "Webmaster Lists dialog", "Tansy stored in place 1.", "Done push button."])
        got += ears.take(["Return to game.", "right near 2 up."])
        ears.spoken.close()
        self.assertEqual([e[0] for e in got], ["name", "other", "dialog", "note", "button", "other", "note"])


class SpeechListTest(unittest.TestCase):
    def test_steps_from_tansy(self):
        cases = [
            ("viruses", "3 viruses: 1 up 1 left; 10 down; 2 up 12 right", [(9, 4), (10, 15), (22, 3)]),
            ("infected", "1 infected: 5 left", [(5, 5)]),
            ("none", "no virus", []),
            ("no infected", "no infected cell", []),
        ]
        for label, text, cells in cases:
            with self.subTest(label):
                self.assertEqual(player.list_from_speech((10, 5), text), cells)


class RuleTest(unittest.TestCase):
    def test_choice(self):
        # (column, row) cells; commands are keypad directions, "+" the link.
        cases = [
            # Right and up-right each make the two viruses below land on one
            # cell; the first in keypad order is taken.
            ("a crash", (10, 5), [(10, 7), (12, 7)], [], "6"),
            # The virus dies on the infected cell it steps onto after up,
            # down or the pause; the pause wins the tie.
            ("onto infected", (10, 5), [(10, 9)], [(10, 8)], "5"),
            # Every cell around her has a virus or one steps onto it.
            ("boxed in: link", (0, 0), [(1, 1), (2, 0), (2, 1), (0, 2)], [], "+"),
            # In the corner with every step onto an infected cell, only the
            # pause is left.
            ("the corner", (0, 0), [(0, 13)], [(1, 0), (1, 1), (0, 1)], "5"),
        ]
        for label, tansy, viruses, infected, command in cases:
            with self.subTest(label):
                self.assertEqual(player.choose(tansy, viruses, infected), command)

    def test_never_onto_a_threat(self):
        # Whatever the choice, it is not a cell with a virus or infection,
        # nor one a virus steps onto.
        tansy, viruses, infected = (5, 5), [(7, 5), (5, 7)], [(4, 4), (6, 4)]
        d = player.choose(tansy, viruses, infected)
        dx = {"1": -1, "2": 0, "3": 1, "4": -1, "5": 0, "6": 1, "7": -1, "8": 0, "9": 1}
        dy = {"1": 1, "2": 1, "3": 1, "4": 0, "5": 0, "6": 0, "7": -1, "8": -1, "9": -1}
        p = (tansy[0] + dx[d], tansy[1] + dy[d])
        self.assertNotIn(p, viruses + infected)
        for v in viruses:
            self.assertNotEqual((v[0] + player.sign(p[0] - v[0]), v[1] + player.sign(p[1] - v[1])), p)


if __name__ == "__main__":
    unittest.main()
