#!/usr/bin/env python3
""".ci/fresh_debian given no suite, an empty one or a second argument: it stops with its own line on
stderr and status 2, before it needs root or the network, so it makes nothing in TMPDIR and runs none
of sudo, apt-get and debootstrap (stand-ins for them that note being run are put first on PATH).

  fresh_debian_usage_test.py FRESH_DEBIAN
"""
import os
import subprocess
import sys
import tempfile
import unittest

FRESH_DEBIAN = None
USAGE = "usage: [MIRROR=URL] .ci/fresh_debian SUITE"

# A row a refused call: its name, its arguments and the whole of what it prints on stderr.
REFUSED = [
    ("no argument", [], f"fresh_debian: no suite given ({USAGE})\n"),
    ("an empty suite", [""], f"fresh_debian: the suite given is empty ({USAGE})\n"),
    ("two arguments", ["trixie", "extra"],
     "fresh_debian: unexpected argument 'extra' after the suite;"
     f" the mirror is given as MIRROR=URL ({USAGE})\n"),
]
# What the script would run once past its arguments: each stand-in notes its name and fails.
STAND_INS = ["sudo", "apt-get", "debootstrap"]


class FreshDebianUsage(unittest.TestCase):
    def test_each_refused_call_names_its_fault_and_makes_nothing(self):
        for name, args, stderr in REFUSED:
            with self.subTest(name), tempfile.TemporaryDirectory(prefix="fresh-debian-usage-") as work:
                tmp, bin_dir, ran = (os.path.join(work, n) for n in ("tmp", "bin", "ran"))
                os.mkdir(tmp)
                os.mkdir(bin_dir)
                for program in STAND_INS:
                    path = os.path.join(bin_dir, program)
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(f"#!/bin/sh\necho {program} >>'{ran}'\nexit 1\n")
                    os.chmod(path, 0o755)
                # No MIRROR: the script must stop before it looks for an archive at all.
                env = dict(os.environ, TMPDIR=tmp, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
                env.pop("MIRROR", None)
                result = subprocess.run([FRESH_DEBIAN] + args, env=env, stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual(result.stderr, stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(os.listdir(tmp), [])
                self.assertFalse(os.path.exists(ran), "ran a stand-in")


if __name__ == "__main__":
    FRESH_DEBIAN = sys.argv.pop(1)
    unittest.main()
