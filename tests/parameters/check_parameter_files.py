#!/usr/bin/env python3
"""A second reader of the program's parameter files for the tests, written apart from the program's own.

    check_parameter_files.py csv FILE LIST_SEPARATOR DECIMAL_SEPARATOR
        The rows as Python's csv module reads them, each numeric value also as the bits of the single
        precision number it reads as; and whether the file is UTF-8 without byte-order mark, with CR LF
        line ends only.
    check_parameter_files.py crc FILE
        The "CRC_Checksum" the XML file holds and the one recomputed from its items: CRC-32 over, for each
        "Item" in file order, its number (int32, little-endian; -1 adds nothing) and its value as single
        precision bits (little-endian): a number as its text reads with the file's decimal separator (any
        NaN as 0x7FC00000), four characters packed lowest byte first, a text as 0.

Prints one JSON object.
"""
import csv
import io
import json
import math
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

CANONICAL_NAN = 0x7FC00000


def single_bits(text, decimal_separator):
    value = float(text.strip().replace(decimal_separator, "."))
    if math.isnan(value):
        return CANONICAL_NAN
    return struct.unpack("<I", struct.pack("<f", value))[0]


def packed_chars(text):
    bits = 0
    for i, ch in enumerate(text[:4]):
        code = ord(ch) if ord(ch) <= 0xFF else ord("?")
        bits |= code << (8 * i)
    return bits


def check_csv(path, list_separator, decimal_separator):
    raw = open(path, "rb").read()
    line_ends_ok = raw.count(b"\r\n") == raw.count(b"\n") == raw.count(b"\r")
    text = raw.decode("utf-8")
    rows = []
    for row in csv.reader(io.StringIO(text, newline=""), delimiter=list_separator):
        entry = {"fields": row}
        if len(row) == 3 and row[1] in ("0", "1"):
            entry["bits"] = "%08x" % single_bits(row[2], decimal_separator)
        rows.append(entry)
    return {"bom": raw.startswith(b"\xef\xbb\xbf"), "crlf": line_ends_ok, "rows": rows}


def check_crc(path):
    root = ET.parse(path).getroot()
    header = root.find("Header")
    decimal_separator = header.find("LocalSettings").get("DecimalSeparator")
    data = bytearray()
    for item in root.find("Parameters_Data").findall("Item"):
        number = int(item.get("ID"))
        if number == -1:
            continue
        kind = int(item.get("Type"))
        value = item.get("Value")
        if kind == 2:
            bits = packed_chars(value)
        elif kind == 3:
            bits = 0
        else:
            bits = single_bits(value, decimal_separator)
        data += struct.pack("<iI", number, bits)
    stored = header.findtext("CRC_Checksum") or ""
    return {"stored": stored, "computed": "%08X" % (zlib.crc32(bytes(data)) & 0xFFFFFFFF)}


def main(argv):
    if len(argv) == 5 and argv[1] == "csv":
        result = check_csv(argv[2], argv[3], argv[4])
    elif len(argv) == 3 and argv[1] == "crc":
        result = check_crc(argv[2])
    else:
        sys.stderr.write(__doc__)
        return 2
    print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
