#!/usr/bin/env python3
"""The fuzz targets' replay main over small trees of its own: every regular file it is given, and every
file under each folder it is given (subfolders and links to folders too, each folder once, in path
order, the last one included), is replayed once; anything it cannot read (a missing file, a device, a
FIFO with no writer, a folder that holds no file or cannot be opened) is named as itself, escaped, on
one line with status 1, and it never waits on an endless or blocking input; an input that crashes it is
named so before it ends.

  replay_test.py RECORDING_PROGRAM [REPLAY_PROGRAM...]

The recording program is a target that appends each input it is given, and a newline, to the file
$QZ_REPLAY_RECORD names, and aborts on one that starts with "crash"; the other replay programs are
run on every input of REFUSED_FIRST, those refused before any input is replayed (which the recording
program shows).
"""
import os
import signal
import subprocess
import sys
import tempfile
import unittest

RECORDING = None
PROGRAMS = []
# How long a run may take before the harness ends it: a program still running then waits on its input.
RUN_LIMIT_SECONDS = 5

# Kinds of entry a tree can hold besides a regular file (a text, the file's bytes).
FIFO = ("fifo",)
FOLDER = ("folder",)
# A name as long as a file system takes, for folders nested past the longest path that can be opened.
LONG_NAME = "d" * 255


def link(target):
    return ("link", target)


def nested(depth):
    """A folder holding a folder LONG_NAME, and so on: depth folders in all."""
    return ("nested", depth)


def make_tree(root, entries):
    """Makes each entry (path: text, FIFO, FOLDER, link(target) or nested(depth)) under root, in the order
    given."""
    for path, entry in entries.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if entry == FIFO:
            os.mkfifo(full)
        elif entry == FOLDER:
            os.makedirs(full)
        elif isinstance(entry, str):
            with open(full, "w", encoding="utf-8") as f:
                f.write(entry)
        elif entry[0] == "nested":
            # Made a folder at a time, each in the one above, as their paths grow past what can be opened.
            os.mkdir(full)
            fd = os.open(full, os.O_RDONLY | os.O_DIRECTORY)
            for _ in range(entry[1] - 1):
                os.mkdir(LONG_NAME, dir_fd=fd)
                inner = os.open(LONG_NAME, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
                os.close(fd)
                fd = inner
            os.close(fd)
        else:
            os.symlink(entry[1], full)


def run(program, root, arguments):
    """The program run in root with the arguments: its status, stdout, stderr and the inputs it replayed
    (for the recording program), or None when it did not end within the limit. Its output is read as
    file names are, so that bytes that are no UTF-8 show as themselves and fail a comparison."""
    record = os.path.join(root, "record")
    env = dict(os.environ, QZ_REPLAY_RECORD=record)
    try:
        done = subprocess.run([program] + arguments, cwd=root, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=RUN_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        return None
    replayed = []
    if os.path.exists(record):
        with open(record, encoding="utf-8") as f:
            replayed = f.read().split("\n")[:-1]
    return done.returncode, os.fsdecode(done.stdout), os.fsdecode(done.stderr), replayed


# A tree of folders, each file holding its own path under seeds/.
SEEDS = {
    "seeds/a.txt": "a.txt",
    "seeds/m/b.txt": "m/b.txt",
    "seeds/m/n/c.txt": "m/n/c.txt",
    "seeds/m/n/d.txt": "m/n/d.txt",
    "seeds/m/o.txt": "m/o.txt",
    "seeds/z.txt": "z.txt",
}
EVERY_SEED = ["a.txt", "m/b.txt", "m/n/c.txt", "m/n/d.txt", "m/o.txt", "z.txt"]

# A corpus that links a shared folder of seeds, beside files whose paths come just before and just after
# the linked folder's ("shared.txt" before "shared/...", "shared0" after).
LINKED_SEEDS = {
    "corpus/own.txt": "own",
    "corpus/shared": link("../shared"),
    "corpus/shared.txt": "shared.txt",
    "corpus/shared0": "shared0",
    "shared/s.txt": "s",
    "shared/t/u.txt": "t/u",
}

# Inputs replayed in full: a name, the tree, the arguments and the inputs replayed, in order.
REPLAYED = [
    ("every file of a nested folder, in path order", SEEDS, ["seeds"], EVERY_SEED),
    ("one file", SEEDS, ["seeds/m/n/d.txt"], ["m/n/d.txt"]),
    ("a subfolder", SEEDS, ["seeds/m/n"], ["m/n/c.txt", "m/n/d.txt"]),
    ("a folder given with a trailing slash", SEEDS, ["seeds/"], EVERY_SEED),
    ("files and folders in the order given", SEEDS, ["seeds/z.txt", "seeds/m", "seeds/a.txt"],
     ["z.txt", "m/b.txt", "m/n/c.txt", "m/n/d.txt", "m/o.txt", "a.txt"]),
    ("the same file twice", SEEDS, ["seeds/a.txt", "seeds/a.txt"], ["a.txt", "a.txt"]),
    ("a folder of one empty file", {"one/empty": ""}, ["one"], [""]),
    ("a folder beside an empty one", {"seeds/a.txt": "a.txt", "seeds/none": FOLDER}, ["seeds"], ["a.txt"]),
    ("a link to a file in a folder", {"seeds/a.txt": "a.txt", "seeds/b": link("../outside.txt"),
                                      "outside.txt": "outside"}, ["seeds"], ["a.txt", "outside"]),
    ("a link to a folder, given", {**SEEDS, "linked": link("seeds")}, ["linked"], EVERY_SEED),
    ("a link to a shared folder in a folder, in path order", LINKED_SEEDS, ["corpus"],
     ["own", "shared.txt", "s", "t/u", "shared0"]),
    ("links back up to the folder given and to their own folder",
     {**SEEDS, "seeds/m/n/up": link("../.."), "seeds/m/here": link(".")}, ["seeds"], EVERY_SEED),
    ("a folder and two links to it, under the first path",
     {"seeds/a.txt": "a.txt", "seeds/k": link("m"), "seeds/l.txt": "l.txt", "seeds/m/b.txt": "m/b.txt",
      "seeds/n": link("m")}, ["seeds"], ["a.txt", "m/b.txt", "l.txt"]),
    ("a folder and a link to it, given: each argument whole", {**SEEDS, "linked": link("seeds")},
     ["seeds", "linked"], EVERY_SEED + EVERY_SEED),
]

# Inputs refused: a name, the tree, the arguments, and the file named and why (after "cannot read").
NO_SUCH_FILE = "No such file or directory"
NOT_REGULAR = "not a regular file"
NO_FILE = "the folder holds no file"
# The deepest of folders nested past the longest path that can be opened (4,096 bytes): 4,101 bytes, the
# one above it 3,845.
TOO_DEEP = "seeds" + ("/" + LONG_NAME) * 16
# Inputs refused before any input is replayed, by every replay program (the fuzz targets share the
# recording program's main).
REFUSED_FIRST = [
    ("a missing file", SEEDS, ["seeds/y.txt"], "seeds/y.txt", NO_SUCH_FILE),
    ("a dangling link", {"gone": link("nowhere")}, ["gone"], "gone", NO_SUCH_FILE),
    ("a path through a file", SEEDS, ["seeds/a.txt/b"], "seeds/a.txt/b", "Not a directory"),
    ("a file that opens but cannot be read", {}, ["/proc/self/mem"], "/proc/self/mem", "Input/output error"),
    ("an endless device", {}, ["/dev/zero"], "/dev/zero", NOT_REGULAR),
    ("a FIFO with no writer", {"pipe": FIFO}, ["pipe"], "pipe", NOT_REGULAR),
    ("an empty folder", {"empty": FOLDER}, ["empty"], "empty", NO_FILE),
    ("a folder of empty folders", {"outer/inner": FOLDER}, ["outer"], "outer", NO_FILE),
    ("a folder inside that cannot be opened", {"seeds/a.txt": "a.txt", "seeds/" + LONG_NAME: nested(16)},
     ["seeds"], TOO_DEEP, "File name too long"),
    ("a FIFO in a folder given with a trailing slash", {"corp/pi": FIFO}, ["corp/"], "corp/pi", NOT_REGULAR),
    ("a name holding a line feed", {"seeds/pi\npe": FIFO}, ["seeds"], "seeds/pi\\x0Ape", NOT_REGULAR),
    ("a name holding a byte that is no UTF-8", {"seeds/go\udcffne": link("nowhere")}, ["seeds"],
     "seeds/go\\xFFne", NO_SUCH_FILE),
]

# Inputs refused after others are replayed.
REFUSED_LATER = [
    ("a missing file after a good one", SEEDS, ["seeds/a.txt", "seeds/y.txt"], "seeds/y.txt", NO_SUCH_FILE),
    ("a FIFO in a folder", {"seeds/a.txt": "a.txt", "seeds/pipe": FIFO}, ["seeds"], "seeds/pipe", NOT_REGULAR),
    ("an endless device linked in a folder", {"seeds/a.txt": "a.txt", "seeds/zero": link("/dev/zero")},
     ["seeds"], "seeds/zero", NOT_REGULAR),
    ("a dangling link, the last in a folder", {**SEEDS, "seeds/zz": link("nowhere")}, ["seeds"], "seeds/zz",
     NO_SUCH_FILE),
    ("a dangling link in a subfolder", {**SEEDS, "seeds/m/n/gone": link("nowhere")}, ["seeds"],
     "seeds/m/n/gone", NO_SUCH_FILE),
    ("a folder after a good file", {**SEEDS, "empty": FOLDER}, ["seeds/a.txt", "empty"], "empty", NO_FILE),
]

# What a message shows at the most of a name, in bytes; a longer one is cut short, with its size.
SHOWN_BYTES = 200

# Inputs that crash the recording program (those that start with "crash"), which then ends killed by
# the abort's signal: a name, the tree, the arguments, the inputs replayed before it and the input named.
CRASHED = [
    ("a name holding a line feed and a byte that is no UTF-8, in a folder, after a good one",
     {"seeds/a.txt": "a.txt", "seeds/cr\nash\udcff": "crash", "seeds/z.txt": "z.txt"}, ["seeds"], ["a.txt"],
     "seeds/cr\\x0Aash\\xFF"),
    ("a name past the bytes shown, given", {"c" * 250: "crash"}, ["c" * 250], [], "c" * 250),
]


def quoted(named):
    """The name as a message shows it, in quotes: a name of ASCII bytes and escapes, cut past SHOWN_BYTES."""
    if len(named) <= SHOWN_BYTES:
        return f"'{named}'"
    return f"'{named[:SHOWN_BYTES]}...' ({len(named)} bytes)"


class Replay(unittest.TestCase):
    def check_run(self, program, entries, arguments):
        with tempfile.TemporaryDirectory(prefix="replay-") as root:
            make_tree(root, entries)
            ran = run(program, root, arguments)
        if ran is None:
            self.fail(f"{os.path.basename(program)} {' '.join(arguments)} did not end within "
                      f"{RUN_LIMIT_SECONDS} s: it waits on its input")
        return ran

    def check_refused(self, program, entries, arguments, named, why):
        """Checks the refusal; gives the inputs replayed before it."""
        status, out, err, replayed = self.check_run(program, entries, arguments)
        name = os.path.basename(program)
        self.assertEqual((status, out, err), (1, "", f"{name}: cannot read {quoted(named)}: {why}\n"))
        return replayed

    def test_every_file_given_is_replayed_once_in_path_order(self):
        for name, entries, arguments, replayed in REPLAYED:
            with self.subTest(name):
                self.assertEqual(self.check_run(RECORDING, entries, arguments), (0, "", "", replayed))

    def test_what_cannot_be_read_is_named_with_status_1(self):
        for table, replays_first in [(REFUSED_FIRST, False), (REFUSED_LATER, True)]:
            for name, entries, arguments, named, why in table:
                with self.subTest(name):
                    replayed = self.check_refused(RECORDING, entries, arguments, named, why)
                    self.assertEqual(bool(replayed), replays_first, "in the table of its kind")

    def test_an_input_that_crashes_it_is_named(self):
        for name, entries, arguments, replayed, named in CRASHED:
            with self.subTest(name):
                note = f"{os.path.basename(RECORDING)}: the input {quoted(named)} crashed it\n"
                self.assertEqual(self.check_run(RECORDING, entries, arguments), (-signal.SIGABRT, "", note, replayed))

    def test_every_replay_program_refuses_what_it_cannot_read(self):
        for program in PROGRAMS:
            for name, entries, arguments, named, why in REFUSED_FIRST:
                with self.subTest(f"{os.path.basename(program)}: {name}"):
                    self.check_refused(program, entries, arguments, named, why)

    def test_nothing_given_is_a_usage_error(self):
        for program in [RECORDING] + PROGRAMS:
            with self.subTest(os.path.basename(program)):
                name = os.path.basename(program)
                usage = f"usage: {name} FILE|FOLDER...  (replays each file, and every file under each folder)\n"
                self.assertEqual(self.check_run(program, {}, []), (2, "", usage, []))


if __name__ == "__main__":
    # Each program is run in a folder of its own.
    RECORDING = os.path.abspath(sys.argv.pop(1))
    while len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        PROGRAMS.append(os.path.abspath(sys.argv.pop(1)))
    unittest.main()
