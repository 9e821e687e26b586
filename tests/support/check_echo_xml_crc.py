#!/usr/bin/env python3
"""A second reader of the checksum of the echo and threshold files, written apart from the program.

    check_echo_xml_crc.py FILE

The checksum is the CRC-32 (as zlib computes it) over the UTF-16LE bytes of, in document order below the
root: the value of every attribute of every element, and the text of every element that holds text and no
element; the "CRC" element of the "Header" counts as empty. Prints one JSON object: "stored" (the "CRC"
text), "computed" (eight upper-case hexadecimal digits) and "root" (the root element's name).
"""
import json
import sys
import xml.etree.ElementTree as ET
import zlib


def fed_bytes(element, out):
    for child in element:
        for value in child.attrib.values():
            out += value.encode("utf-16-le")
        if len(child) == 0:
            if child.text:
                out += child.text.encode("utf-16-le")
        else:
            fed_bytes(child, out)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    root = ET.parse(argv[1]).getroot()
    crc = root.find("Header/CRC")
    stored = ""
    if crc is not None:
        stored = crc.text or ""
        crc.text = None
    data = bytearray()
    fed_bytes(root, data)
    print(json.dumps({"stored": stored, "computed": "%08X" % (zlib.crc32(bytes(data)) & 0xFFFFFFFF),
                      "root": root.tag}))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
