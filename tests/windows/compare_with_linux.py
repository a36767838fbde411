#!/usr/bin/env python3
"""Runs quorvel-cli.exe under wine beside the Linux quorvel-cli and wants the same bytes.

imports  the program needs no DLL beyond those every Windows has
cases    every request of the case file through --batch (CRLF input for Windows, LF for
         Linux); both answer each line with the expected texts
plain    single calculations, --json, a refused number, --version, @FILE with both line ends
million  the four operations on numbers of a million digits given as @FILE
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll"}


def run(command, stdin=b""):
    # Files, not pipes: a wine helper process that inherits a pipe would hold it open.
    with tempfile.TemporaryFile() as inp, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        inp.write(stdin)
        inp.seek(0)
        status = subprocess.run(command, stdin=inp, stdout=out, stderr=err, timeout=600).returncode
        out.seek(0)
        err.seek(0)
        return status, out.read(), err.read()


class Programs:
    def __init__(self, args):
        self.windows = [args.wine, args.windows_cli]
        self.linux = [args.linux_cli]

    def both(self, arguments, linux_stdin=b"", windows_stdin=None, windows_arguments=None):
        """Runs both programs; returns the Linux and the Windows (status, stdout, stderr)."""
        linux = run(self.linux + arguments, linux_stdin)
        windows = run(self.windows + (windows_arguments or arguments),
                      linux_stdin if windows_stdin is None else windows_stdin)
        return linux, windows


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def expect_same(name, linux, windows):
    expect(linux == windows, f"{name}: Windows answered {shorten(windows)}, Linux {shorten(linux)}")


def shorten(result):
    text = repr(result)
    return text if len(text) < 300 else text[:300] + "..."


def check_imports(args):
    listing = subprocess.run([args.objdump, "-p", args.windows_cli], capture_output=True,
                             text=True, check=True).stdout
    dlls = {line.split(":", 1)[1].strip().lower() for line in listing.splitlines()
            if line.strip().startswith("DLL Name:")}
    print("imports:", ", ".join(sorted(dlls)))
    expect(dlls and dlls <= SYSTEM_DLLS, f"imports beyond {sorted(SYSTEM_DLLS)}: {sorted(dlls)}")


def check_cases(args, programs):
    with open(args.cases, encoding="utf-8") as file:
        cases = [json.loads(line) for line in file if line.strip()]
    requests = [json.dumps(case["in"], ensure_ascii=False).encode() for case in cases]
    linux, windows = programs.both(["--batch"], b"\n".join(requests) + b"\n",
                                   b"\r\n".join(requests) + b"\r\n")
    expect_same("--batch on the case file", linux, windows)
    status, out, _ = windows
    expect(status == 0, f"--batch ended with status {status}")
    answers = out.decode().split("\n")
    expect(answers[-1] == "" and len(answers) == len(cases) + 1,
           f"{len(cases)} requests, {len(answers) - 1} answer lines")
    for case, answer in zip(cases, answers):
        expected = {**case["out"], "outcome": case["outcome"]}
        expect(json.loads(answer) == expected, f"case {case['case']}: {answer}")
    print(f"{len(cases)} cases through --batch")


PLAIN_CALLS = [
    ["1,5", "+", "2"],
    ["--group", "1234567,891", "*", "-1000"],
    ["--decimals", "5", "1", "/", "3"],
    ["--json", "10", "/", "0"],
    ["1" * 73, "+", "0"],  # the words box's limit message, with line breaks of its own
    ["1x", "+", "2"],  # refused: status 2, the message on standard error
    ["--version"],
]


def check_plain(programs):
    for arguments in PLAIN_CALLS:
        linux, windows = programs.both(arguments)
        expect_same("quorvel-cli " + " ".join(arguments)[:60], linux, windows)
    with open("lf.txt", "wb") as file:
        file.write(b"12,5\n")
    with open("crlf.txt", "wb") as file:
        file.write(b"12,5\r\n")
    linux, windows = programs.both(["@lf.txt", "*", "-3"],
                                   windows_arguments=["@crlf.txt", "*", "-3"])
    expect_same("@FILE ending in CRLF", linux, windows)
    expect(linux[1].startswith(b"-37,50\n"), f"@FILE: {shorten(linux)}")
    print(f"{len(PLAIN_CALLS) + 1} plain calls")


def check_million(programs):
    generator = random.Random(20021)

    def number(digits):
        return str(generator.randint(1, 9)) + "".join(
            generator.choices("0123456789", k=digits - 1))

    a, b = number(1_000_000), number(999_999) + "," + number(1)
    for name, text in (("a", a), ("b", b)):
        for ending, end in (("lf", b"\n"), ("crlf", b"\r\n")):
            with open(f"{name}-{ending}.txt", "wb") as file:
                file.write(text.encode() + end)
    for op in "+-*/":
        linux, windows = programs.both(["@a-lf.txt", op, "@b-lf.txt"],
                                       windows_arguments=["@a-crlf.txt", op, "@b-crlf.txt"])
        expect_same(f"a million digits {op} a million digits", linux, windows)
        shortest = 100 if op == "/" else 1_000_000  # a quotient with 100 decimals
        expect(linux[0] == 0 and len(linux[1].split(b"\n")[0]) > shortest,
               f"{op}: status {linux[0]}, {len(linux[1])} bytes")
        print(f"a million digits {op}: {len(windows[1])} bytes, the same on both")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--windows-cli", required=True)
    parser.add_argument("--linux-cli")
    parser.add_argument("--cases")
    parser.add_argument("--objdump")
    parser.add_argument("part", choices=["imports", "cases", "plain", "million"])
    args = parser.parse_args()
    if args.part == "imports":
        check_imports(args)
    else:
        programs = Programs(args)
        {"cases": lambda: check_cases(args, programs), "plain": lambda: check_plain(programs),
         "million": lambda: check_million(programs)}[args.part]()
    print(f"{len(failures)} failed" if failures else "all the same")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
