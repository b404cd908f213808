"""Reads the advance widths of a TrueType or OpenType file."""

import struct

WINDOWS_UNICODE = (3, 1)


class Typeface:
    def __init__(self, data):
        self.data = data
        [count] = self.read("H", 4)
        records = (self.read("4sIII", 12 + 16 * index) for index in range(count))
        self.tables = {tag.decode(): offset for tag, _, offset, _ in records}
        [self.units_per_em] = self.read("H", self.tables["head"] + 18)
        [self.metric_count] = self.read("H", self.tables["hhea"] + 34)
        self.glyphs = dict(self.character_map())

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.data, offset)

    def advance(self, code):
        """In ems, or None for a character that the face lacks."""
        glyph = self.glyphs.get(code)
        if not glyph:
            return None
        [units] = self.read("H", self.tables["hmtx"] + 4 * min(glyph, self.metric_count - 1))
        return units / self.units_per_em

    def unicode_subtable(self):
        cmap = self.tables["cmap"]
        [count] = self.read("H", cmap + 2)
        records = (self.read("HHI", cmap + 4 + 8 * index) for index in range(count))
        return {(platform, encoding): cmap + offset for platform, encoding, offset in records}[WINDOWS_UNICODE]

    def character_map(self):
        """Walks a format 4 subtable: four parallel arrays that describe runs of characters."""
        table = self.unicode_subtable()
        [array_size] = self.read("H", table + 6)
        for at in range(table + 16, table + 16 + array_size, 2):
            [last] = self.read("H", at - 2)
            first, delta, offset = (self.read("H", at + array * array_size)[0] for array in (1, 2, 3))
            for code in range(first, min(last, 0xFFFE) + 1):
                glyph = self.read("H", at + 3 * array_size + offset + 2 * (code - first))[0] if offset else code
                yield code, glyph and (glyph + delta) % 0x10000
