#!/usr/bin/env python3
"""Writes a binary glTF of a few bytes that uses every kind of data the model reader knows, as a seed for the fuzzer:
two skinned triangles with normals, texture coordinates, colours, a texture, and a clip with linear and stepped keys.
   small_model.py OUT.glb [OUT.bundle]      the second also packs it as a bundle, with the zstd command"""
import json
import struct
import subprocess
import sys
import zlib


def png(width, height):
    rows = b"".join(b"\0" + bytes([200, 180, 50, 255] * width) for _ in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


binary = bytearray()
views, accessors = [], []


def add(data, kind, count, component=5126, **extra):
    while len(binary) % 4:
        binary.append(0)
    views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(data)})
    binary.extend(data)
    if kind is None:
        return len(views) - 1
    accessors.append({"bufferView": len(views) - 1, "componentType": component, "count": count, "type": kind, **extra})
    return len(accessors) - 1


def floats(*numbers):
    return struct.pack("<%df" % len(numbers), *numbers)


position = add(floats(0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0), "VEC3", 4)
normal = add(floats(*[0, 0, 1] * 4), "VEC3", 4)
uv = add(floats(0, 0, 1, 0, 0, 1, 1, 1), "VEC2", 4)
colour = add(floats(*[1, 1, 1, 1] * 4), "VEC4", 4)
joints = add(struct.pack("<16B", 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0), "VEC4", 4, 5121)
weights = add(floats(*[1, 0, 0, 0] * 4), "VEC4", 4)
indices = add(struct.pack("<6H", 0, 1, 2, 2, 1, 3), "SCALAR", 6, 5123)
identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
binds = add(floats(*identity * 2), "MAT4", 2)
times = add(floats(0, 1), "SCALAR", 2, min=[0], max=[1])
turns = add(floats(0, 0, 0, 1, 0, 0, 0.7071, 0.7071), "VEC4", 2)
moves = add(floats(0, 0, 0, 0, 0, 1), "VEC3", 2)
picture = add(png(2, 2), None, 0)

document = {
    "asset": {"version": "2.0"},
    "scene": 0,
    "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Rope", "mesh": 0, "skin": 0},
              {"name": "Root", "children": [2], "translation": [0, 0, 0]},
              {"name": "End", "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": position, "NORMAL": normal, "TEXCOORD_0": uv,
                                               "COLOR_0": colour, "JOINTS_0": joints, "WEIGHTS_0": weights},
                                "indices": indices, "material": 0}]}],
    "materials": [{"name": "Yellow", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1],
                                                              "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0, "sampler": 0}],
    "samplers": [{"wrapS": 10497}],
    "images": [{"name": "lay", "bufferView": picture, "mimeType": "image/png"}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": binds}],
    "animations": [{"name": "Tie", "samplers": [{"input": times, "output": turns},
                                                {"input": times, "output": moves, "interpolation": "STEP"}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}},
                                 {"sampler": 1, "target": {"node": 1, "path": "translation"}}]}],
    "accessors": accessors,
    "bufferViews": views,
    "buffers": [{"byteLength": len(binary)}],
}
text = json.dumps(document, separators=(",", ":")).encode()
text += b" " * (-len(text) % 4)
while len(binary) % 4:
    binary.append(0)
body = struct.pack("<I", len(text)) + b"JSON" + text + struct.pack("<I", len(binary)) + b"BIN\0" + bytes(binary)
model = b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body
open(sys.argv[1], "wb").write(model)

if len(sys.argv) > 2:
    packed = subprocess.run(["zstd", "-q", "-c"], input=model, capture_output=True, check=True).stdout
    head = b"TOVBNDL\0" + struct.pack(">I", 1) + b"glTF 2.0\0Tovrel\0"
    rest = struct.pack(">BII", 1, len(model), zlib.crc32(model)) + b"assets/model.glb\0" + packed
    open(sys.argv[2], "wb").write(head + struct.pack(">q", len(head) + 8 + len(rest)) + rest)
