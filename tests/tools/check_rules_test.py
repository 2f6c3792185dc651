#!/usr/bin/env python3
"""tools/check_rules over small source trees of its own: each breach named by file, line and rule, with
a failing exit status; a clean tree passes.

  check_rules_test.py CHECK_RULES
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK_RULES = None
MAKER = "command-number: Maker outside the command-number headers; name the command there"


def run(files):
    """check_rules over a tree of the given files (path: text): its exit status and its output."""
    with tempfile.TemporaryDirectory(prefix="check-rules-") as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK_RULES, root], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout


class CheckRules(unittest.TestCase):
    def test_a_mention_of_maker_in_the_components_code_is_a_breach(self):
        cases = [
            ("under an alias", {"items/x.cpp": "#include \"items/engine/command_number.h\"\n"
                                               "using M = command_numbers::Maker;\n"
                                               "const auto kRead = M::Make(185);\n"},
             ["items/x.cpp:2: " + MAKER]),
            ("split across lines", {"component/y.cpp": "const auto kRead = command_numbers::\n"
                                                       "    Maker::Make(185);\n"},
             ["component/y.cpp:2: " + MAKER]),
        ]
        for name, files, breaches in cases:
            with self.subTest(name):
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertEqual(out.splitlines(), breaches)

    def test_a_tree_that_keeps_the_rules_passes(self):
        # Maker where it is declared, in a comment and a text of the component, and outside its code.
        code, out = run({
            "items/engine/command_number.h": "struct Maker { static int Make(int n); };\n",
            "items/x.cpp": "// No Maker here: the command is named.\nconst char* kText = \"Maker\";\n"
                           "const auto kRead = command_numbers::kReadUniqueIdentifier;\n",
            "host/z.cpp": "using M = command_numbers::Maker;\n",
        })
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    CHECK_RULES = sys.argv.pop(1)
    unittest.main()
