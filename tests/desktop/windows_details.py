#!/usr/bin/python3
"""What Windows shows of an installed numorika, read from the files
themselves: a shortcut's target and icon, a registry export's values, and
an executable's version details and manifest.

  windows_details.py link FILE.lnk          target and icon, a line each
  windows_details.py registry FILE.reg KEY  NAME=VALUE lines of the key
  windows_details.py version FILE.exe       NAME=VALUE lines and the manifest
"""
import struct
import sys


def link(path):
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 20)[0]
    has_id_list, has_link_info, unicode = flags & 0x1, flags & 0x2, flags & 0x80
    offset = 76
    if has_id_list:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = ""
    if has_link_info:
        size, header = struct.unpack_from("<II", data, offset)
        local = struct.unpack_from("<I", data, offset + 16)[0]
        if header >= 0x24:
            local_unicode = struct.unpack_from("<I", data, offset + 28)[0]
            end = data.index(b"\0\0", offset + local_unicode)
            end += (end - offset - local_unicode) % 2
            target = data[offset + local_unicode:end].decode("utf-16-le")
        else:
            end = data.index(b"\0", offset + local)
            target = data[offset + local:end].decode("mbcs" if sys.platform == "win32" else "latin-1")
        offset += size
    strings = []
    for present in (flags & 0x4, flags & 0x8, flags & 0x10, flags & 0x20, flags & 0x40):
        if not present:
            strings.append("")
            continue
        count = struct.unpack_from("<H", data, offset)[0]
        width = 2 if unicode else 1
        raw = data[offset + 2:offset + 2 + count * width]
        strings.append(raw.decode("utf-16-le" if unicode else "latin-1"))
        offset += 2 + count * width
    print("target=" + target.split("\0")[0])
    print("icon=" + strings[4].split("\0")[0])


def registry(path, key):
    text = open(path, "rb").read().decode("utf-16")
    inside = False
    for line in text.splitlines():
        if line.startswith("["):
            inside = line.strip("[]").lower() == key.lower()
        elif inside and "=" in line:
            name, value = line.split("=", 1)
            name = name.strip('"')
            if value.startswith('"'):
                value = value[1:-1].replace('\\\\', '\\').replace('\\"', '"')
            elif value.startswith("dword:"):
                value = str(int(value[6:], 16))
            print(f"{name}={value}")


def version(path):
    import pefile
    pe = pefile.PE(path)
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for name, value in table.entries.items():
                    print(f"{name.decode()}={value.decode('utf-8')}")
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == 24:  # RT_MANIFEST
            entry = kind.directory.entries[0].directory.entries[0]
            print(pe.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size).decode("utf-8"))


if __name__ == "__main__":
    {"link": link, "registry": registry, "version": version}[sys.argv[1]](*sys.argv[2:])
