#!/usr/bin/python3
"""Prints each benchmark's median from Google Benchmark's JSON, and the ratio
of each pair given as NAME=LIMIT: numorika's figure over its limit's."""
import json
import sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
medians = {r["run_name"].removesuffix("/manual_time"): r for r in runs if r.get("aggregate_name") == "median"}
for name, run in medians.items():
    print(f"{name}: median {run['real_time']:.3g} {run['time_unit']}")
for pair in sys.argv[2:]:
    name, limit = pair.split("=")
    ratio = medians[name]["real_time"] / medians[limit]["real_time"]
    print(f"{name} / {limit}: {ratio:.2f}")
