#!/usr/bin/python3
"""Converts the Silero voice-activity model from ONNX into the ggml file whisper.cpp's VAD loads.

Usage: convert-silero.py <silero_vad.onnx> <output.bin>

The ONNX graph holds the 16 kHz and the 8 kHz networks in the two branches of its first "If"
node; the 16 kHz one (STFT basis of 258 filters) is written. The layout is whisper.cpp's VAD
model format: a header naming the model type, version, window and context sizes and the layer
dimensions, then the tensors by name (dimensions in ggml order, innermost first), convolution
weights and the STFT basis as float16, everything else as float32.

Needs only python3-onnx and python3-numpy; no network, no torch.
"""

import os
import struct
import sys

import numpy as np
import onnx
from onnx import numpy_helper

GGML_MAGIC = 0x67676D6C
MODEL_TYPE = b"silero-16k"
VERSION = (6, 2, 0)
WINDOW = 512
CONTEXT = 64
ENCODER_IN = [129, 128, 64, 64]
ENCODER_OUT = [128, 64, 64, 128]
KERNEL = 3
LSTM_SIZE = 128

TENSOR_ORDER = (
    [f"encoder.{i}.reparam_conv.{kind}" for i in range(4) for kind in ("weight", "bias")]
    + ["decoder.rnn.weight_ih", "decoder.rnn.weight_hh", "decoder.rnn.bias_ih", "decoder.rnn.bias_hh"]
    + ["decoder.decoder.2.weight", "decoder.decoder.2.bias"]
    + ["stft.forward_basis_buffer"]
)


def constants_of(graph):
    """Every named constant of a graph, including its initializers, by name."""
    found = {}
    for init in graph.initializer:
        found[init.name] = numpy_helper.to_array(init)
    for node in graph.node:
        if node.op_type == "Constant":
            for attr in node.attribute:
                if attr.name == "value":
                    found[node.output[0]] = numpy_helper.to_array(attr.t)
    return found


def sixteen_khz_weights(model):
    """The weights of the 16 kHz branch, keyed by their PyTorch names."""
    for node in model.graph.node:
        if node.op_type != "If":
            continue
        for attr in node.attribute:
            consts = constants_of(attr.g)
            basis = [k for k in consts if k.endswith("stft.forward_basis_buffer")]
            if not basis or consts[basis[0]].shape[0] != 258:
                continue
            prefix = basis[0][: -len("stft.forward_basis_buffer")]
            weights = {}
            for name in TENSOR_ORDER:
                if prefix + name not in consts:
                    raise SystemExit(f"convert-silero: tensor {name} missing from the ONNX graph")
                weights[name] = consts[prefix + name]
            return weights
    raise SystemExit("convert-silero: no 16 kHz branch found in the ONNX graph")


def write_tensor(out, name, data):
    if name == "stft.forward_basis_buffer":
        dims = [data.shape[2], data.shape[1], data.shape[0]]
        data = data.astype(np.float16)
        ftype = 1
    else:
        data = np.squeeze(data)
        dims = list(reversed(data.shape[:4]))
        is_conv_weight = name.endswith("weight") and (name.startswith("encoder") or name.startswith("decoder.decoder.2"))
        if is_conv_weight:
            data = data.astype(np.float16)
            ftype = 1
        else:
            data = data.astype(np.float32)
            ftype = 0
    full_name = ("_model." + name).encode("utf-8")
    out.write(struct.pack("<iii", len(dims), len(full_name), ftype))
    for d in dims:
        out.write(struct.pack("<i", d))
    out.write(full_name)
    out.write(np.ascontiguousarray(data).astype(data.dtype.newbyteorder("<")).tobytes())


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: convert-silero.py <silero_vad.onnx> <output.bin>")
    weights = sixteen_khz_weights(onnx.load(sys.argv[1]))
    tmp = sys.argv[2] + ".tmp"
    with open(tmp, "wb") as out:
        out.write(struct.pack("<I", GGML_MAGIC))
        out.write(struct.pack("<i", len(MODEL_TYPE)))
        out.write(MODEL_TYPE)
        out.write(struct.pack("<iii", *VERSION))
        out.write(struct.pack("<ii", WINDOW, CONTEXT))
        out.write(struct.pack("<i", len(ENCODER_IN)))
        for cin, cout in zip(ENCODER_IN, ENCODER_OUT):
            out.write(struct.pack("<iii", cin, cout, KERNEL))
        out.write(struct.pack("<ii", LSTM_SIZE, LSTM_SIZE))
        out.write(struct.pack("<ii", LSTM_SIZE, 1))
        for name in TENSOR_ORDER:
            write_tensor(out, name, weights[name])
    os.replace(tmp, sys.argv[2])


if __name__ == "__main__":
    main()
