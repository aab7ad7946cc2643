#!/usr/bin/env python3
"""A peer for the benchmarks: lists a workload's records with Python's struct module, one write
and flush per line, in about the layout rowsplit gives them.

Usage: struct_peer.py WORKLOAD DATAFILE   (WORKLOAD: W1, W2, W3, W4, W4b or W1x10)
"""
import struct
import sys


def w1(records):
    for n, (code, qty, flg) in enumerate(struct.iter_unpack("<4shBx", records), 1):
        yield "%4d %s %6s %02X\r\n" % (n, code.decode("latin-1"), "%06d" % qty, flg)


def w2(records):
    layout = "<12s6sBBhHiII5s23x"
    for n, (name, raw, cnt, mask, temp, port, ident, addr, total, bits) in enumerate(
            struct.iter_unpack(layout, records), 1):
        first = int.from_bytes(bits[0:3], "big")
        mode = first >> 21 & 0x7
        level = first >> 12 & 0x1FF
        flags = int.from_bytes(bits[2:5], "big") >> 4 & 0xFFFF
        yield "%4d %-12s %s %03d %02X %6s %05d %11s %08X %010d %d %04X %05d\r\n" % (
            n, name.split(b"\0")[0].decode("latin-1"), raw.hex().upper(), cnt, mask,
            "%06d" % temp, port, "%011d" % ident, addr, total, mode, level, flags)


def w3(records):
    for n, (block,) in enumerate(struct.iter_unpack("<256s", records), 1):
        a, = struct.unpack_from("<i", block, 0)
        b, = struct.unpack_from("<I", block, 100)
        c, = struct.unpack_from("<I", block, 252)
        yield "%4d %s %11s %010d %08X\r\n" % (n, block.hex().upper(), "%011d" % a, b, c)


def wide(step):
    def lines(records):
        layout = "<" + ("B%dx" % (step - 1) if step > 1 else "B") * (2620 // step)
        for n, values in enumerate(struct.iter_unpack(layout, records), 1):
            yield "%4d %s\r\n" % (n, " ".join(" %03d" % v for v in values))
    return lines


LAYOUTS = {"W1": w1, "W1x10": w1, "W2": w2, "W3": w3, "W4": wide(1), "W4b": wide(10)}


def main():
    workload, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        records = f.read()
    out = sys.stdout.buffer
    for line in LAYOUTS[workload](records):
        out.write(line.encode("latin-1"))
        out.flush()


if __name__ == "__main__":
    main()
