"""The page's server: the best compressed copy the browser accepts, and a validator with
which an unchanged file is answered "not modified" and a changed one sent anew."""

import http.client
import http.server
import os
import tempfile
import threading
import unittest
from pathlib import Path

from tools import serve_web


class ServeWebTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.site = Path(self.tmp.name)
        (self.site / "game.wasm").write_bytes(b"plain")
        (self.site / "game.wasm.gz").write_bytes(b"gzipped")
        (self.site / "game.wasm.br").write_bytes(b"brotli")
        (self.site / "index.html").write_bytes(b"<!doctype html>")
        handler = lambda *a, **k: serve_web.PageHandler(*a, directory=str(self.site), **k)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever)
        self.thread.start()

    def tearDown(self):
        self.server.shutdown()
        self.thread.join()
        self.server.server_close()
        self.tmp.cleanup()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        try:
            connection.request("GET", path, headers=headers)
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def test_sends_the_best_copy_the_browser_accepts(self):
        cases = [("gzip, deflate, br", "br", b"brotli"), ("gzip", "gzip", b"gzipped"),
                 ("br;q=0, gzip;q=0.5", "gzip", b"gzipped"), ("", None, b"plain")]
        for accept, coding, body in cases:
            status, headers, got = self.get("/game.wasm", **{"Accept-Encoding": accept})
            self.assertEqual((status, headers.get("Content-Encoding"), got), (200, coding, body), accept)
            self.assertEqual(headers["Content-Type"], "application/wasm")
            self.assertEqual(headers["Vary"], "Accept-Encoding")

    def test_an_unchanged_file_is_not_sent_again_and_a_changed_one_is(self):
        _, first, _ = self.get("/game.wasm", **{"Accept-Encoding": "br"})
        status, _, body = self.get("/game.wasm", **{"Accept-Encoding": "br", "If-None-Match": first["ETag"]})
        self.assertEqual((status, body), (304, b""))
        # The gzipped copy is another body, with a tag of its own.
        status, _, _ = self.get("/game.wasm", **{"Accept-Encoding": "gzip", "If-None-Match": first["ETag"]})
        self.assertEqual(status, 200)
        (self.site / "game.wasm.br").write_bytes(b"brotli, rebuilt")
        os.utime(self.site / "game.wasm.br", ns=(1, 1))
        status, again, body = self.get("/game.wasm", **{"Accept-Encoding": "br", "If-None-Match": first["ETag"]})
        self.assertEqual((status, body), (200, b"brotli, rebuilt"))
        self.assertNotEqual(again["ETag"], first["ETag"])
        self.assertEqual(again["Cache-Control"], "no-cache")

    def test_a_browser_that_asks_by_time_gets_not_modified_until_the_file_changes(self):
        _, first, _ = self.get("/game.wasm", **{"Accept-Encoding": "br"})
        since = {"Accept-Encoding": "br", "If-Modified-Since": first["Last-Modified"]}
        self.assertEqual(self.get("/game.wasm", **since)[0], 304)
        os.utime(self.site / "game.wasm.br", (2e9, 2e9))
        self.assertEqual(self.get("/game.wasm", **since)[0], 200)
        self.assertEqual(self.get("/game.wasm", **{"If-Modified-Since": "not a date"})[0], 200)

    def test_the_folder_is_its_index_page_with_a_validator(self):
        status, headers, body = self.get("/?size=540x960")
        self.assertEqual((status, body), (200, b"<!doctype html>"))
        self.assertIn("ETag", headers)
        self.assertEqual(self.get("/missing.js")[0], 404)


if __name__ == "__main__":
    unittest.main()
