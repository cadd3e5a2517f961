#!/usr/bin/env python3
"""Runs every Qt Test suite of a build with its functions in reverse order, then each function
alone, so that no test function leans on what an earlier one left behind. Not part of ctest: it
runs each suite once per function.

usage: scripts/tests-einzeln.py BUILD_DIR [suite regex] [-j N]
Exit status 1 when any run failed."""
import concurrent.futures as cf
import json
import os
import re
import subprocess
import sys

args = [a for a in sys.argv[1:]]
jobs = 4
if '-j' in args:
    i = args.index('-j')
    jobs = int(args[i + 1])
    del args[i:i + 2]
if not args:
    sys.exit(__doc__)
build = args[0]
rx = re.compile(args[1]) if len(args) > 1 else None

info = json.loads(subprocess.run(['ctest', '--test-dir', build, '--show-only=json-v1'],
                                 capture_output=True, text=True, check=True).stdout)
suites = []
for t in info['tests']:
    name = t['name']
    if not name.startswith('tst_') or (rx and not rx.search(name)):
        continue
    env = dict(os.environ)
    wd = build
    for p in t.get('properties', []):
        if p['name'] == 'ENVIRONMENT':
            for kv in p['value']:
                k, v = kv.split('=', 1)
                env[k] = v
        if p['name'] == 'WORKING_DIRECTORY':
            wd = p['value']
    env.setdefault('QT_QPA_PLATFORM', 'offscreen')
    suites.append((name, t['command'], env, wd))


def lauf(cmd, env, wd):
    try:
        r = subprocess.run(cmd, capture_output=True, text=True, env=env, cwd=wd, timeout=900)
        return r.returncode == 0, r.stdout + r.stderr
    except subprocess.TimeoutExpired as e:
        out = e.stdout.decode(errors='replace') if isinstance(e.stdout, bytes) else (e.stdout or '')
        return False, out + '\n(timed out after 900 s)'


def suite(name, cmd, env, wd):
    liste = subprocess.run(cmd + ['-functions'], capture_output=True, text=True, env=env, cwd=wd).stdout
    funktionen = [f[:-2] for f in liste.split() if f.endswith('()')]
    fehler = []
    ok, out = lauf(cmd + list(reversed(funktionen)), env, wd)
    if not ok:
        fehler.append(('reverse', out))
    for f in funktionen:
        ok, out = lauf(cmd + [f], env, wd)
        if not ok:
            fehler.append((f, out))
    return name, len(funktionen), fehler


schlecht = False
with cf.ThreadPoolExecutor(jobs) as ex:
    for name, n, fehler in ex.map(lambda s: suite(*s), suites):
        print(f"{name}: {n} functions, {'OK' if not fehler else 'FAIL ' + ','.join(f for f, _ in fehler)}", flush=True)
        for f, out in fehler:
            schlecht = True
            zeilen = [z for z in out.splitlines()
                      if any(w in z for w in ('FAIL', 'Loc:', 'Actual', 'Expected', 'QFATAL', 'timed out'))]
            print(f"--- {name} {f}\n" + '\n'.join(zeilen)[:2000], flush=True)
sys.exit(1 if schlecht else 0)
