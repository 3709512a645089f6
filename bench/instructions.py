#!/usr/bin/python3
"""Counts a benchmark's instructions an iteration under callgrind: those of
the functions it times (named after the benchmark, as they appear in
callgrind_annotate), over the calls of the first of them."""
import re
import subprocess
import sys

binary, benchmark, *timed = sys.argv[1:]
out = "/tmp/numorika-callgrind.out"
subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                f"--toggle-collect=*{benchmark}*", binary, f"--benchmark_filter={benchmark}$",
                "--benchmark_min_time=0.2"], check=True, capture_output=True)
tree = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--tree=calling", out],
                      check=True, capture_output=True, text=True).stdout.splitlines()
start = next(i for i, line in enumerate(tree) if re.search(rf"\*.*{benchmark}\(.*\) \[", line))
total, calls = 0, None
for line in tree[start + 1:]:
    if not line.strip():
        break
    if any(name in line for name in timed):
        total += int(line.split()[0].replace(",", ""))
        calls = calls or int(re.search(r"\((\d+)x\)", line).group(1))
print(f"{benchmark}: {total / calls / 1e6:.2f} million instructions an iteration")
