"""Serves the web page's folder on 127.0.0.1 only.

Usage: python3 -m tools.serve_web SITE_DIR [PORT]

A file is sent compressed (its prebuilt FILE.br, else FILE.gz) to a browser that accepts
that. Every answer carries validators (an ETag of the file's contents, and its time), so a
browser keeps what it downloaded and asks again each visit: an unchanged file is answered
"not modified" without its bytes, a rebuilt one is sent anew. PORT (by default 8022)
falls back to a free one when taken, as PORT 0 asks; the line "serving
http://127.0.0.1:PORT/" on standard output says which.
"""

import argparse
import email.utils
import hashlib
import http.server
from pathlib import Path

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".css": "text/css", ".png": "image/png",
         ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json"}
# Best first: brotli packs the page's program some 20 % smaller than gzip.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, *params = [p.strip() for p in part.split(";")]
        q = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name.lower())
    return codings


class ContentTags:
    """Each file's validators: an ETag, a hash of its bytes, and the time it was last
    changed in whole seconds, worked out again only when the file changes. A browser may
    ask by time alone (Chromium does), and a file rebuilt within the second it was sent
    in would keep its time: its time then moves on a second past the one sent."""

    def __init__(self):
        self.known = {}

    def of(self, path):
        """(tag, time) of the file at `path`."""
        st = path.stat()
        key = (st.st_mtime_ns, st.st_size)
        known = self.known.get(path)
        if not known or known[0] != key:
            tag = '"' + hashlib.sha256(path.read_bytes()).hexdigest()[:32] + '"'
            changed = int(st.st_mtime)
            if known and known[1] != tag:
                changed = max(changed, known[2] + 1)
            known = (key, tag, changed if not known or known[1] != tag else known[2])
            self.known[path] = known
        return known[1], known[2]


TAGS = ContentTags()


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir() and self.path.split("?")[0].endswith("/"):
            path = path / "index.html"
        if not path.is_file():
            return super().send_head()  # folders and what is missing, as the standard server does
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        coding, served = None, path
        for name, suffix in ENCODINGS:
            packed = path.with_name(path.name + suffix)
            if name in codings and packed.is_file():
                coding, served = name, packed
                break
        tag, modified = TAGS.of(served)
        if self.unchanged(tag, modified):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = served.open("rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(served.stat().st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def unchanged(self, tag, modified):
        """Whether the browser's copy is this one: by its tag, else by its time."""
        if "If-None-Match" in self.headers:
            return tag in [t.strip() for t in self.headers["If-None-Match"].split(",")]
        since = self.headers.get("If-Modified-Since")
        try:
            return since is not None and modified <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False

    def end_headers(self):
        # Kept by the browser, and checked against its ETag on every visit, so that a rebuilt
        # page is never mixed with an old one and an unchanged file never downloaded twice.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(Path(path).suffix) or super().guess_type(path)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=Path, help="the built page's folder (build/web/site)")
    parser.add_argument("port", type=int, nargs="?", default=8022, help="the port to ask for (0: any free one)")
    args = parser.parse_args()
    handler = lambda *a, **k: PageHandler(*a, directory=str(args.site), **k)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)  # taken: any free one
    with server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
