#!/usr/bin/env python3
"""Runs every request of the case file through `quorvel-cli --batch` and compares each answer
with the texts and the outcome the case expects.
Usage: scripts/run-case-file.py QUORVEL_CLI [CASE_FILE]"""

import json
import os
import subprocess
import sys

cli = sys.argv[1]
case_file = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "tests", "cases", "window-texts.jsonl")
with open(case_file, encoding="utf-8") as file:
    cases = [json.loads(line) for line in file if line.strip()]
requests = "".join(json.dumps(case["in"], ensure_ascii=False) + "\n" for case in cases)
done = subprocess.run([cli, "--batch"], input=requests.encode(), capture_output=True, check=True)
answers = done.stdout.decode().splitlines()


def expected(case):
    return {**case["out"], "outcome": case["outcome"]}


wrong = [case["case"] for case, answer in zip(cases, answers) if json.loads(answer) != expected(case)]
if len(answers) != len(cases) or wrong:
    print(f"{cli}: {len(answers)} answers to {len(cases)} cases; wrong: {wrong}")
    sys.exit(1)
print(f"{cli}: all {len(cases)} cases of {os.path.basename(case_file)} right")
