#!/usr/bin/env python3
"""The update check and the notice pop-up without a publisher.

Serves an update list and a notice on 127.0.0.1 and starts a copy of the
program folder whose main.ini points there:

    python3 tools/online_demo.py [BUILD_FOLDER] [--keep]

About a second after the main window shows, the status bar says that a newer
question bank is published and asks whether to upgrade; OK starts the demo
updater of the copy, which only writes down what it was given (in
update/updater.log of the copy). Six seconds after start the notice rises at
the lower right corner. The copy is removed at the end unless --keep is given.

The program looks only when the computer is online (a network connection
other than loopback is up); the demo contacts nothing but 127.0.0.1.
Needs nothing beyond Python's standard library.
"""

import argparse
import datetime
import functools
import http.server
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import threading

UPDATER = """#!/usr/bin/env python3
# The demo's updater: writes down its arguments and exits.
import datetime, os, sys
folder = os.path.dirname(os.path.abspath(__file__))
line = "%s updater started with %r\\n" % (datetime.datetime.now().isoformat(" ", "seconds"), sys.argv[1:])
with open(os.path.join(folder, "update", "updater.log"), "a", encoding="utf-8") as log:
    log.write(line)
sys.stdout.write(line)
"""

NOTICE_PAGE = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>新题库说明</title></head>
<body><h1>新题库说明</h1><p>这是本机演示服务器上的通知详细内容。</p></body></html>
"""


def encode(text):
    """A main.ini address as the program stores it: each GBK byte xor 2, in hex."""
    return "".join("%02X" % (b ^ 2) for b in text.encode("gbk"))


def set_key(ini, section, key, value):
    """Sets key in section of an INI text, adding the key when it is missing."""
    lines = ini.splitlines()
    current = None
    for i, line in enumerate(lines):
        header = re.match(r"\s*\[(.+)\]\s*$", line)
        if header:
            current = header.group(1).strip().lower()
        elif current == section and re.match(r"\s*%s\s*=" % re.escape(key), line, re.I):
            lines[i] = "%s=%s" % (key, value)
            return "\n".join(lines) + "\n"
    for i, line in enumerate(lines):
        if re.match(r"\s*\[%s\]\s*$" % re.escape(section), line, re.I):
            lines.insert(i + 1, "%s=%s" % (key, value))
            return "\n".join(lines) + "\n"
    return "\n".join(lines + ["[%s]" % section, "%s=%s" % (key, value)]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--keep", action="store_true", help="keep the copy of the program folder")
    args = parser.parse_args()

    app = os.path.join(args.build, "app")
    if not os.path.isfile(os.path.join(app, "corvasse")):
        sys.exit("No program in %s: build it first (make build)." % app)

    work = tempfile.mkdtemp(prefix="corvasse-online-demo-")
    copy = os.path.join(work, "app")
    served = os.path.join(work, "served")
    os.makedirs(served)
    shutil.copytree(app, copy, ignore=shutil.ignore_patterns("*-wal", "*-shm", "corvasse.log"))

    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=served)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    base = "http://127.0.0.1:%d/" % server.server_address[1]

    installed = "2025-01-01"
    published = datetime.date.today().isoformat()
    with open(os.path.join(served, "up.txt"), "w", encoding="utf-8") as f:
        f.write("%s 08:00:00\nsys.htm\n" % published)
    with open(os.path.join(served, "alter.ini"), "w", encoding="utf-8") as f:
        f.write("[main]\nalter_con=新版题库已于%s发布，共收录全部课程的最新题目。点击下面的按钮查看详细内容。\n"
                "alter_url=%snotice.htm\n" % (published, base))
    with open(os.path.join(served, "notice.htm"), "w", encoding="utf-8") as f:
        f.write(NOTICE_PAGE)

    ini_path = os.path.join(copy, "main.ini")
    with open(ini_path, encoding="utf-8", errors="surrogateescape") as f:
        ini = f.read()
    ini = set_key(ini, "main", "ftp_url", encode(base))
    ini = set_key(ini, "config", "po_url1", encode(base))
    ini = set_key(ini, "config", "update_before_time", installed)
    with open(ini_path, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write(ini)

    updater = os.path.join(copy, "updater")
    with open(updater, "w", encoding="utf-8") as f:
        f.write(UPDATER)
    os.chmod(updater, os.stat(updater).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)

    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("Serving the update list and the notice at %s" % base)
    print("Installed bank %s, published bank %s; program folder %s" % (installed, published, copy))
    try:
        code = subprocess.call([os.path.join(copy, "corvasse")], cwd=copy)
    finally:
        server.shutdown()
        log = os.path.join(copy, "update", "updater.log")
        if os.path.exists(log):
            with open(log, encoding="utf-8") as f:
                print("The updater was started:\n" + f.read(), end="")
        if args.keep:
            print("Kept %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
