#!/usr/bin/env python3
"""The update check, the updater and the notice pop-up without a publisher.

Serves an update area and a notice on 127.0.0.1 and starts a copy of the
program folder whose main.ini points there:

    python3 tools/online_demo.py [BUILD_FOLDER] [--keep]

The update area holds a real package: the bank tool builds a second version
of the demo bank (data/examples/bank_update.sql: one question changed, one
taken out, a new chapter) and publishes it. The copy's bank gets a practice
page of yesterday that answered both questions, so that the update has
records to keep. About a second after the main window shows, the program
says that a newer question bank is published and asks whether to upgrade; OK
starts the copy's updater, which downloads and checks the package, waits for
the program to end, backs the bank up and applies the package. Six seconds
after start the notice rises at the lower right corner. The copy is removed
at the end unless --keep is given.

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
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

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


def running_from(folder):
    """Whether a program of folder (the copy's corvasse or updater) still runs."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.dirname(os.readlink("/proc/%s/exe" % pid)) == folder:
                return True
        except OSError:
            continue
    return False


def add_history(bank):
    """A practice page of yesterday: QC0101001 answered wrong, QC0101002 right."""
    page = (datetime.datetime.now() - datetime.timedelta(days=1)).strftime("%Y%m%d090000")
    db = sqlite3.connect(bank)
    with db:
        rows = [("QC0101001", "A", 1, 0), ("QC0101002", "C", 1, 1), ("QC0101003", "您还未做..", 0, 0)]
        for p_id, answer, done, right in rows:
            db.execute("insert or ignore into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn,"
                       " p_first_answer, p_score) values (?, ?, ?, ?, ?, ?, 0.5)",
                       (page, p_id, answer, done, right, answer))
        db.execute("insert or ignore into page_total values (?, '1', '1', '1', '2', '2分10秒', '章节练习', 0.5)",
                   (page,))
    db.close()


def publish(build, served, date):
    """The second version of the demo bank, published into the served area."""
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tool = os.path.join(build, "tools", "corvasse-bank")
    master = os.path.join(os.path.dirname(served), "master.htm")
    sql = sorted(os.path.join(source, "data", "bank", f)
                 for f in os.listdir(os.path.join(source, "data", "bank")) if f.endswith(".sql"))
    subprocess.check_call([tool, "demo", master] + sql + [os.path.join(source, "data", "examples", "bank_update.sql")])
    subprocess.check_call([tool, "publish", master, "--date", date, "--out", served])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--keep", action="store_true", help="keep the copy of the program folder")
    args = parser.parse_args()

    app = os.path.join(args.build, "app")
    if not os.path.isfile(os.path.join(app, "corvasse")) or not os.path.isfile(os.path.join(app, "updater")):
        sys.exit("No program or updater in %s: build it first (make build)." % app)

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
    publish(args.build, served, published)
    add_history(os.path.join(copy, "data", "sys.htm"))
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

    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("Serving the update area (up.txt and its package) and the notice at %s" % base)
    print("Installed bank %s, published bank %s; program folder %s" % (installed, published, copy))
    try:
        code = subprocess.call([os.path.join(copy, "corvasse")], cwd=copy)
        # The updater goes on after the program has ended, and its 启动程序
        # starts the program again: the demo lasts while either runs.
        while running_from(copy):
            time.sleep(1)
    finally:
        server.shutdown()
        with open(ini_path, encoding="utf-8", errors="surrogateescape") as f:
            dates = [line for line in f.read().splitlines() if line.lower().startswith("update_before_time")]
        print("main.ini now says %s" % (dates[0] if dates else "no update_before_time"))
        if args.keep:
            print("Kept %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
