# SPDX-License-Identifier: LGPL-2.1-or-later
"""Minimal reader for the sfnt tables checked by generate.py."""

import struct


class Font:
    def __init__(self, data):
        self.data = data
        self.sfnt_version, num_tables = struct.unpack_from(">IH", data, 0)
        self.tables = {}
        for i in range(num_tables):
            tag, _checksum, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)

    def table(self, tag):
        offset, length = self.tables[tag]
        return self.data[offset:offset + length]

    def head(self):
        t = self.table("head")
        revision, = struct.unpack_from(">i", t, 4)
        units_per_em, = struct.unpack_from(">H", t, 18)
        mac_style, = struct.unpack_from(">H", t, 44)
        return {"revision": revision / 65536, "unitsPerEm": units_per_em, "macStyle": mac_style}

    def hhea(self):
        ascender, descender, line_gap = struct.unpack_from(">hhh", self.table("hhea"), 4)
        return {"ascender": ascender, "descender": descender, "lineGap": line_gap}

    def num_glyphs(self):
        return struct.unpack_from(">H", self.table("maxp"), 4)[0]

    def os2(self):
        t = self.table("OS/2")
        weight, width, fs_type = struct.unpack_from(">HHH", t, 4)
        fs_selection, = struct.unpack_from(">H", t, 62)
        typo_asc, typo_desc, typo_gap, win_asc, win_desc = struct.unpack_from(">hhhHH", t, 68)
        return {"weight": weight, "width": width, "fsType": fs_type, "fsSelection": fs_selection,
                "typoAscender": typo_asc, "typoDescender": typo_desc, "typoLineGap": typo_gap,
                "winAscent": win_asc, "winDescent": win_desc}

    def names(self):
        """Windows Unicode English (3, 1, 0x409) name records by name id."""
        t = self.table("name")
        _fmt, count, string_offset = struct.unpack_from(">HHH", t, 0)
        out = {}
        for i in range(count):
            pid, eid, lid, nid, length, offset = struct.unpack_from(">6H", t, 6 + 12 * i)
            if (pid, eid, lid) == (3, 1, 0x409):
                raw = t[string_offset + offset:string_offset + offset + length]
                out[nid] = raw.decode("utf-16-be")
        return out

    def cmap_subtables(self):
        t = self.table("cmap")
        _version, count = struct.unpack_from(">HH", t, 0)
        out = []
        for i in range(count):
            pid, eid, offset = struct.unpack_from(">HHI", t, 4 + 8 * i)
            fmt, = struct.unpack_from(">H", t, offset)
            out.append((pid, eid, fmt, offset))
        return out

    def mapped_code_points(self, pid, eid):
        """Code points mapped to a glyph other than .notdef by subtable (pid, eid)."""
        t = self.table("cmap")
        for p, e, fmt, off in self.cmap_subtables():
            if (p, e) != (pid, eid):
                continue
            if fmt == 12:
                n, = struct.unpack_from(">I", t, off + 12)
                cps = set()
                for g in range(n):
                    start, end, glyph = struct.unpack_from(">III", t, off + 16 + 12 * g)
                    for k, cp in enumerate(range(start, end + 1)):
                        if glyph + k:
                            cps.add(cp)
                return cps
            if fmt == 4:
                seg_x2, = struct.unpack_from(">H", t, off + 6)
                segs = seg_x2 // 2
                ends = struct.unpack_from(">%dH" % segs, t, off + 14)
                starts = struct.unpack_from(">%dH" % segs, t, off + 16 + seg_x2)
                deltas = struct.unpack_from(">%dh" % segs, t, off + 16 + 2 * seg_x2)
                ro_pos = off + 16 + 3 * seg_x2
                ranges = struct.unpack_from(">%dH" % segs, t, ro_pos)
                cps = set()
                for s in range(segs):
                    for cp in range(starts[s], ends[s] + 1):
                        if cp == 0xFFFF:
                            continue
                        if ranges[s] == 0:
                            glyph = (cp + deltas[s]) & 0xFFFF
                        else:
                            pos = ro_pos + 2 * s + ranges[s] + 2 * (cp - starts[s])
                            glyph, = struct.unpack_from(">H", t, pos)
                            if glyph:
                                glyph = (glyph + deltas[s]) & 0xFFFF
                        if glyph:
                            cps.add(cp)
                return cps
        return None
