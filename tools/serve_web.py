"""Serves the web page's folder on 127.0.0.1 only.

Usage: python3 -m tools.serve_web SITE_DIR [PORT]

A file is sent gzipped (its prebuilt FILE.gz) to a browser that accepts gzip. PORT (by default
8022) falls back to a free one when taken, as PORT 0 asks; the line "serving
http://127.0.0.1:PORT/" on standard output says which.
"""

import argparse
import http.server
from pathlib import Path

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".css": "text/css", ".png": "image/png",
         ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = Path(self.translate_path(self.path))
        gz = path.with_name(f"{path.name}.gz")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not gz.is_file() or not path.is_file():
            return super().send_head()
        f = gz.open("rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(gz.stat().st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def end_headers(self):
        # A rebuilt page is fetched again rather than taken from the browser's cache.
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
