"""Loopback FTP server for the launcher's download tests.

Serves one folder to one account on 127.0.0.1, on a free port that it prints
as "PORT <n>". Scripted faults make it behave like a difficult server:

  --refuse-rest          answer "REST" with 502
  --cut-after N          cut the data connection after N bytes (426 reply) ...
  --cut-times K          ... on the first K downloads (default 1)
  --damage-times K       serve the first K downloads with one byte changed
  --retr-reply TEXT      answer every "RETR" with TEXT (e.g. "451 busy")
  --throttle BYTES       send at most BYTES per second
  --log FILE             append every command received ("PASS" hidden)
"""

import argparse
import errno
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, FileProducer, ThrottledDTPHandler, _FileReadWriteError
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--refuse-rest", action="store_true")
    parser.add_argument("--cut-after", type=int, default=-1)
    parser.add_argument("--cut-times", type=int, default=1)
    parser.add_argument("--damage-times", type=int, default=0)
    parser.add_argument("--retr-reply", default="")
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--log", default="")
    options = parser.parse_args()

    state = {"cuts": options.cut_times, "damages": options.damage_times}

    def log(text):
        if options.log:
            with open(options.log, "a") as f:
                f.write(text + "\n")

    class CutProducer(FileProducer):
        """Sends at most `limit` bytes, then fails the transfer."""

        def __init__(self, file, type, limit):
            super().__init__(file, type)
            self.left = limit

        def more(self):
            if self.left <= 0:
                raise _FileReadWriteError(OSError(errno.EIO, "cut"))
            data = super().more()[: self.left]
            self.left -= len(data)
            if not data:
                raise _FileReadWriteError(OSError(errno.EIO, "cut"))
            return data

    class DamagingProducer(FileProducer):
        def __init__(self, file, type):
            super().__init__(file, type)
            self.first = True

        def more(self):
            data = super().more()
            if self.first and data:
                self.first = False
                data = bytes([data[0] ^ 0xFF]) + data[1:]
            return data

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            log("PASS ***" if cmd == "PASS" else line)
            super().pre_process_command(line, cmd, arg)

        def ftp_REST(self, line):
            if options.refuse_rest:
                self.respond("502 REST not implemented.")
                return
            return super().ftp_REST(line)

        def ftp_RETR(self, file):
            if options.retr_reply:
                self._restart_position = 0
                self.respond(options.retr_reply)
                return
            rest = self._restart_position
            self._restart_position = 0
            try:
                fd = self.run_as_current_user(self.fs.open, file, "rb")
            except Exception as err:
                self.respond("550 %s." % err)
                return
            if rest:
                fd.seek(rest)
            if options.cut_after >= 0 and state["cuts"] > 0:
                state["cuts"] -= 1
                producer = CutProducer(fd, self._current_type, options.cut_after)
            elif state["damages"] > 0:
                state["damages"] -= 1
                producer = DamagingProducer(fd, self._current_type)
            else:
                producer = FileProducer(fd, self._current_type)
            self.push_dtp_data(producer, isproducer=True, file=fd, cmd="RETR")
            return file

    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm="elr")
    Handler.authorizer = authorizer
    if options.throttle > 0:
        class Throttled(ThrottledDTPHandler):
            write_limit = options.throttle
        Handler.dtp_handler = Throttled
    # sendfile() would bypass the producers that script the faults.
    Handler.use_sendfile = False
    Handler.auth_failed_timeout = 0.01
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
