#!/usr/bin/env python3
"""A second reader of the program's pair-table files for the tests, written apart from the program's own.

    check_pair_files.py lin FILE
        The "CRC_Checksum" a linearisation XML file holds and the one recomputed from its items: CRC-32 over,
        for each "Item" of "VMT_Data" in file order, "InputValue" and "OutputValue" as single-precision
        numbers (little-endian), read with the file's decimal separator.
    check_pair_files.py map FILE [POSITIONS]
        The same for an echo-map XML file: CRC-32 over, for each "Item" of "Echomap_Data", its position in
        the table (uint32, little-endian), then "Distance_Value" and "Amplitude_Value" as single-precision
        numbers. POSITIONS is a comma-separated list of the items' positions; without it they are 0, 1, ...

Prints one JSON object: "stored", "computed" and "count" (the number of items).
"""
import json
import struct
import sys
import xml.etree.ElementTree as ET
import zlib


def single(text, decimal_separator):
    return struct.pack("<f", float(text.strip().replace(decimal_separator, ".")))


def check(path, data_name, value_names, positions):
    root = ET.parse(path).getroot()
    header = root.find("Header")
    decimal_separator = header.find("LocalSettings").get("DecimalSeparator")
    items = root.find(data_name).findall("Item")
    if positions is None:
        positions = list(range(len(items)))
    data = bytearray()
    for position, item in zip(positions, items):
        if data_name == "Echomap_Data":
            data += struct.pack("<I", position)
        for name in value_names:
            data += single(item.get(name), decimal_separator)
    stored = header.findtext("CRC_Checksum") or ""
    return {
        "stored": stored,
        "computed": "%08X" % (zlib.crc32(bytes(data)) & 0xFFFFFFFF),
        "count": len(items),
    }


def main(argv):
    if len(argv) == 3 and argv[1] == "lin":
        result = check(argv[2], "VMT_Data", ("InputValue", "OutputValue"), None)
    elif len(argv) in (3, 4) and argv[1] == "map":
        positions = [int(p) for p in argv[3].split(",")] if len(argv) == 4 else None
        result = check(argv[2], "Echomap_Data", ("Distance_Value", "Amplitude_Value"), positions)
    else:
        sys.stderr.write(__doc__)
        return 2
    print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
