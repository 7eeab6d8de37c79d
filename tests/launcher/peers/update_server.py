"""Loopback update server speaking the launcher's request protocol.

POST /client/index with the form field "data": the value is unscrambled,
each number deciphered with the private exponent, the blocks turned back into
bytes, and the request (e.g. ["getupdate","tesmira"]) appended to the --log
file. The answer is the --reply file, scrambled with a fresh factor.

  --mode list       answer the scrambled list (default)
  --mode garbage    answer scrambled text that is no XML
  --mode error      answer 500 with an HTML page, not scrambled
  --mode empty      answer 200 with an empty body
  --delay SECONDS   wait before answering
"""

import argparse
import random
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def g_format(value):
    return "%g" % value


def scramble(data, p):
    k = (random.randrange(p.range) + random.randrange(p.range) + random.randrange(p.range) + p.offset) / p.divisor
    return " ".join([g_format(k * b) for b in data] + [g_format(k * p.multiplier)])


def unscramble(text, p):
    items = text.split(" ")
    k = float(items[-1]) / p.multiplier
    return bytes(int(float(item) / k + 0.5) for item in items[:-1])


def decipher(text, d, n):
    out = bytearray()
    for number in text.split(" "):
        m = pow(int(number), d, n)
        out += bytes([m & 0xFF, (m >> 8) & 0xFF])
    return bytes(out).rstrip(b"\0").rstrip(b" ")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--d", type=int, required=True)
    parser.add_argument("--n", type=int, required=True)
    parser.add_argument("--range", type=int, default=1000)
    parser.add_argument("--offset", type=int, default=1000)
    parser.add_argument("--divisor", type=int, default=100)
    parser.add_argument("--multiplier", type=int, default=1000)
    parser.add_argument("--reply", default="")
    parser.add_argument("--mode", default="list")
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--log", default="")
    p = parser.parse_args()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, code, body, ctype="text/plain"):
            self.send_response(code)
            self.send_header("Content-Type", ctype)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            raw = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode("latin-1")
            try:
                form = urllib.parse.parse_qs(raw, keep_blank_values=True, encoding="latin-1")
                request = decipher(unscramble(form["data"][0], p).decode("latin-1"), p.d, p.n).decode("latin-1")
            except Exception as err:  # a request this server cannot read
                request = "UNDECODABLE " + repr(err)
            if p.log:
                with open(p.log, "a") as f:
                    f.write(self.path + " " + request + "\n")
            if p.delay:
                time.sleep(p.delay)
            if p.mode == "error":
                return self.answer(500, b"<html><body>Internal error</body></html>", "text/html")
            if p.mode == "empty":
                return self.answer(200, b"")
            text = open(p.reply, "rb").read() if p.mode == "list" else b"this is no xml at all"
            self.answer(200, scramble(text, p).encode())

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
