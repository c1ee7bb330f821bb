"""Sums gcov's line counts of the libraries' objects per area of the sources.

Usage: coverage.py BUILD SOURCE. Reads every object's notes (.gcno) and counts (.gcda, none for an object
never run) under BUILD/ of the areas
the libraries link (gcov's JSON), keeps each source line once (a line that
runs in any object counts as reached) and prints lines, reached and share per
area: the top folder, or its second level for the areas kept in sub-folders.
"""
import gzip
import json
import os
import subprocess
import sys
from collections import defaultdict

build, source = sys.argv[1], os.path.realpath(sys.argv[2])
AREAS = ['frame', 'finance', 'invoicing', 'orders', 'edocs', 'incoming', 'incoming_earlier',
         'standalone', 'integrations', 'freight_soap', 'layouts', 'livestock']
SPLIT = {'finance', 'livestock', 'edocs', 'incoming', 'integrations'}

lines = defaultdict(dict)  # source file -> line -> reached
for area in AREAS:
    top = os.path.join(build, area)
    gcdas = [os.path.abspath(os.path.join(d, f)) for d, _, fs in os.walk(top) for f in fs if f.endswith('.gcno')
             and '/tests/' not in d and 'test_' not in d]
    for at in range(0, len(gcdas), 50):
        out = subprocess.run(['gcov', '--json-format', '--stdout'] + gcdas[at:at + 50],
                             capture_output=True, cwd=build, text=True).stdout
        for doc in out.splitlines():
            if not doc.strip():
                continue
            for f in json.loads(doc).get('files', []):
                path = os.path.realpath(os.path.join(build, f['file']))
                if not path.startswith(source + '/') or '/tests/' in path:
                    continue
                for l in f['lines']:
                    seen = lines[path].get(l['line_number'], False)
                    lines[path][l['line_number']] = seen or l['count'] > 0


def area_of(path):
    rel = os.path.relpath(path, source).split('/')
    # A screen's own folder (U_...) stays in its area.
    if rel[0] in SPLIT and len(rel) > 2 and not rel[1].startswith('U_'):
        return rel[0] + '/' + rel[1]
    return rel[0]


# What the sweeps saw, from their logs (a form line: class, area, export,
# caption, acts done, acts not done; a failure line: form, area, kind, known
# or open). A form several sweeps opened counts once, its acts in each.
forms = defaultdict(set)
acts = defaultdict(int)
failures = defaultdict(int)
logs = os.path.join(build, 'sweeps')
for name in sorted(os.listdir(logs)) if os.path.isdir(logs) else []:
    if not name.endswith('.log'):
        continue
    for line in open(os.path.join(logs, name), encoding='utf-8', errors='replace'):
        f = line.rstrip('\n').split('\t')
        if f[0] == 'form' and len(f) >= 6:
            forms[f[2]].add(f[1])
            acts[f[2]] += int(f[5] or 0)
        elif f[0] == 'failure' and len(f) >= 5 and f[4] == 'open':
            failures[f[2]] += 1

total = defaultdict(lambda: [0, 0, 0, 0])  # lines, reached, files, files reached
for path, ls in lines.items():
    t = total[area_of(path)]
    t[0] += len(ls)
    t[1] += sum(1 for v in ls.values() if v)
    t[2] += 1
    t[3] += 1 if any(ls.values()) else 0
print(f"{'area':28}{'forms':>6}{'acts':>7}{'fail':>5}{'lines':>8}{'reached':>8}{'share':>7}"
      f"{'files':>6}{'reached':>8}")
for area in sorted(set(total) | set(forms)):
    n, r, f, fr = total[area]
    print(f"{area:28}{len(forms[area]):6}{acts[area]:7}{failures[area]:5}{n:8}{r:8}"
          f"{100.0 * r / max(n, 1):6.1f}%{f:6}{fr:8}")
n = sum(t[0] for t in total.values())
r = sum(t[1] for t in total.values())
print(f"{'total':28}{sum(len(v) for v in forms.values()):6}{sum(acts.values()):7}"
      f"{sum(failures.values()):5}{n:8}{r:8}{100.0 * r / max(n, 1):6.1f}%")
with open(os.path.join(build, 'sweep-unreached.txt'), 'w') as out:
    for path in sorted(lines):
        if not any(lines[path].values()):
            out.write(os.path.relpath(path, source) + '\n')
