#!/usr/bin/env python3
"""Runs the tests' checker scripts for one test program, so that Python starts once per program, not once
per file checked.

Reads one JSON array a line from standard input: the script's path and its arguments. Runs the script's
main(argv) as its own command line would, and writes one JSON object a line: "code" (main's result; 1 for an
exception), "out" and "err" (what it printed). Ends at the end of its input.
"""
import contextlib
import io
import json
import runpy
import sys
import traceback

_mains = {}


def run(argv):
    out, err = io.StringIO(), io.StringIO()
    code = 0
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        try:
            main = _mains.get(argv[0])
            if main is None:
                main = runpy.run_path(argv[0], run_name="checker")["main"]
                _mains[argv[0]] = main
            code = main(argv) or 0
        except SystemExit as e:
            code = e.code if isinstance(e.code, int) else 1
        except Exception:
            traceback.print_exc()
            code = 1
    return {"code": code, "out": out.getvalue(), "err": err.getvalue()}


def serve():
    for line in sys.stdin:
        if line.strip():
            sys.stdout.write(json.dumps(run(json.loads(line))) + "\n")
            sys.stdout.flush()


if __name__ == "__main__":
    serve()
