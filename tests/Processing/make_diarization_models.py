#!/usr/bin/python3
"""Writes two small ONNX models that sherpa-onnx's offline speaker diarization loads and runs:

  segmentation.onnx  a pyannote-style segmentation model: input (1, 1, 160000) samples of a 10 s
                     window at 16 kHz, output (1, 500, 7) powerset scores for 20 ms frames
                     (silence, three single speakers, three pairs), with the metadata the
                     pyannote loader reads.
  embedding.onnx     a speaker-embedding model of the "wespeaker" kind: input (1, T, 80) log-mel
                     filter-bank frames, output (1, 1) embedding, with the metadata the embedding
                     extractor reads.

No weights are trained. Speech is told from silence by frame energy, and a voice is characterised
by how much of its energy lies in the lowest band (60-175 Hz, where a low voice's fundamental
lies): a low voice and a high voice (espeak-ng's "+m3 -p 15" and "+f4 -p 85", for example) fall
on opposite sides of a fixed boundary. The segmentation model gives the low voice local speaker 0
and the high voice local speaker 1; the embedding is the signed distance from the boundary, so
the clustering's cosine distance is 0 between chunks of one voice and 2 between the two voices.

Usage: make_diarization_models.py <output folder>
Needs python3-onnx and python3-numpy only.
"""

import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

SAMPLE_RATE = 16000
WINDOW = 160000           # samples in one segmentation window (10 s)
FRAME = 320               # samples per output frame (20 ms)
FRAMES = WINDOW // FRAME  # 500
DFT_BINS = 80             # 0 .. 3950 Hz in steps of 50 Hz
LOW_BINS = range(1, 4)    # 50 .. 150 Hz
MID_BINS = range(4, 80)   # 200 .. 3950 Hz
# ln(low band / rest) per frame: about -2.8 for the low voice and -8 for the high one.
SEGMENT_BOUNDARY = -5.0
SPEECH_RANGE = np.log(1e3)   # frames within 30 dB of the loudest frame of the window are speech ...
SPEECH_FLOOR = np.log(1e-6)  # ... when above -60 dBFS
SPEECH_SMOOTH = 9            # frames (180 ms): a frame is speech when half of these are
VOICE_SMOOTH = 25            # frames (500 ms) over which the voice measure is averaged

FBANK_LOW = range(1, 6)      # mel bins of about 60 .. 165 Hz
FBANK_MID = range(10, 40)    # mel bins of about 275 .. 1400 Hz
EMBEDDING_BOUNDARY = -3.0    # mean (low - mid) log-mel: about -0.8 low voice, -5.3 high voice
LOUD_RANGE = 8.0             # frames within 8 nats (35 dB) of the loudest frame count


def const(name, array):
    return numpy_helper.from_array(np.asarray(array, dtype=np.float32), name)


def const_i64(name, values):
    return numpy_helper.from_array(np.asarray(values, dtype=np.int64), name)


def with_metadata(model, values):
    for key, value in values.items():
        entry = model.metadata_props.add()
        entry.key = key
        entry.value = str(value)


def segmentation_model():
    n = np.arange(FRAME)
    hann = 0.5 - 0.5 * np.cos(2 * np.pi * n / FRAME)
    k = np.arange(DFT_BINS)
    angle = 2 * np.pi * np.outer(n, k) / FRAME
    cos_basis = np.cos(angle) * hann[:, None]
    sin_basis = np.sin(angle) * hann[:, None]
    low_sel = np.zeros((DFT_BINS, 1))
    low_sel[list(LOW_BINS), 0] = 1
    mid_sel = np.zeros((DFT_BINS, 1))
    mid_sel[list(MID_BINS), 0] = 1

    inits = [
        const_i64("frames_shape", [FRAMES, FRAME]),
        const_i64("row_shape", [1, 1, FRAMES]),
        const_i64("column_shape", [1, FRAMES, 1]),
        const("cos_basis", cos_basis),
        const("sin_basis", sin_basis),
        const("low_sel", low_sel),
        const("mid_sel", mid_sel),
        const("tiny", 1e-10),
        const("small", 1e-3),
        const("speech_range", SPEECH_RANGE),
        const("speech_floor", SPEECH_FLOOR),
        const("speech_kernel", np.ones((1, 1, SPEECH_SMOOTH)) / SPEECH_SMOOTH),
        const("voice_kernel", np.ones((1, 1, VOICE_SMOOTH))),
        const("half", 0.5),
        const("boundary", SEGMENT_BOUNDARY),
        const("voice_scale", 0.25),
        const("zero_column", np.zeros((1, FRAMES, 1))),
        const("never_column", np.full((1, FRAMES, 1), -10.0)),
    ]
    pad_s = SPEECH_SMOOTH // 2
    pad_v = VOICE_SMOOTH // 2
    nodes = [
        helper.make_node("Reshape", ["x", "frames_shape"], ["frames"]),
        # Frame energy (mean square) and its log.
        helper.make_node("Mul", ["frames", "frames"], ["squares"]),
        helper.make_node("ReduceMean", ["squares"], ["energy"], axes=[1], keepdims=0),
        helper.make_node("Add", ["energy", "tiny"], ["energy_safe"]),
        helper.make_node("Log", ["energy_safe"], ["log_energy"]),
        # Speech: within SPEECH_RANGE of the loudest frame and above the floor.
        helper.make_node("ReduceMax", ["log_energy"], ["loudest"], keepdims=1),
        helper.make_node("Sub", ["loudest", "speech_range"], ["relative_gate"]),
        helper.make_node("Max", ["relative_gate", "speech_floor"], ["gate"]),
        helper.make_node("Greater", ["log_energy", "gate"], ["is_speech"]),
        helper.make_node("Cast", ["is_speech"], ["speech"], to=TensorProto.FLOAT),
        # Power spectrum of each Hann-windowed frame, then low band against the rest.
        helper.make_node("MatMul", ["frames", "cos_basis"], ["re"]),
        helper.make_node("MatMul", ["frames", "sin_basis"], ["im"]),
        helper.make_node("Mul", ["re", "re"], ["re2"]),
        helper.make_node("Mul", ["im", "im"], ["im2"]),
        helper.make_node("Add", ["re2", "im2"], ["power"]),
        helper.make_node("MatMul", ["power", "low_sel"], ["low"]),
        helper.make_node("MatMul", ["power", "mid_sel"], ["mid"]),
        helper.make_node("Add", ["low", "tiny"], ["low_safe"]),
        helper.make_node("Add", ["mid", "tiny"], ["mid_safe"]),
        helper.make_node("Log", ["low_safe"], ["log_low"]),
        helper.make_node("Log", ["mid_safe"], ["log_mid"]),
        helper.make_node("Sub", ["log_low", "log_mid"], ["voice_column"]),
        helper.make_node("Reshape", ["voice_column", "row_shape"], ["voice"]),
        helper.make_node("Reshape", ["speech", "row_shape"], ["speech_row"]),
        # Smoothing over neighbouring frames.
        helper.make_node("Conv", ["speech_row", "speech_kernel"], ["speech_share"],
                         pads=[pad_s, pad_s]),
        helper.make_node("Mul", ["voice", "speech_row"], ["voice_in_speech"]),
        helper.make_node("Conv", ["voice_in_speech", "voice_kernel"], ["voice_sum"],
                         pads=[pad_v, pad_v]),
        helper.make_node("Conv", ["speech_row", "voice_kernel"], ["voice_count"],
                         pads=[pad_v, pad_v]),
        helper.make_node("Add", ["voice_count", "small"], ["voice_count_safe"]),
        helper.make_node("Div", ["voice_sum", "voice_count_safe"], ["voice_mean"]),
        # Scores: silence 0; a voice wins when the frame is speech and the voice is on its side.
        helper.make_node("Sub", ["speech_share", "half"], ["speech_score"]),
        helper.make_node("Sub", ["voice_mean", "boundary"], ["voice_offset"]),
        helper.make_node("Mul", ["voice_offset", "voice_scale"], ["low_voice"]),
        helper.make_node("Neg", ["low_voice"], ["high_voice"]),
        helper.make_node("Min", ["speech_score", "low_voice"], ["low_row"]),
        helper.make_node("Min", ["speech_score", "high_voice"], ["high_row"]),
        helper.make_node("Reshape", ["low_row", "column_shape"], ["low_score"]),
        helper.make_node("Reshape", ["high_row", "column_shape"], ["high_score"]),
        helper.make_node("Concat", ["zero_column", "low_score", "high_score", "never_column",
                                    "never_column", "never_column", "never_column"], ["y"], axis=2),
    ]
    graph = helper.make_graph(
        nodes, "segmentation",
        [helper.make_tensor_value_info("x", TensorProto.FLOAT, [1, 1, WINDOW])],
        [helper.make_tensor_value_info("y", TensorProto.FLOAT, [1, FRAMES, 7])],
        inits)
    model = helper.make_model(graph, producer_name="morvid-tests",
                              opset_imports=[helper.make_opsetid("", 17)])
    model.ir_version = 8
    with_metadata(model, {
        "model_type": "pyannote-segmentation-3.0",
        "sample_rate": SAMPLE_RATE,
        "window_size": WINDOW,
        "receptive_field_size": FRAME,
        "receptive_field_shift": FRAME,
        "num_speakers": 3,
        "powerset_max_classes": 2,
        "num_classes": 7,
    })
    return model


def embedding_model():
    low_sel = np.zeros((80, 1))
    low_sel[list(FBANK_LOW), 0] = 1.0 / len(FBANK_LOW)
    mid_sel = np.zeros((80, 1))
    mid_sel[list(FBANK_MID), 0] = 1.0 / len(FBANK_MID)
    inits = [
        const("low_sel", low_sel),
        const("mid_sel", mid_sel),
        const("level_sel", np.full((80, 1), 1.0 / 80)),
        const("loud_range", LOUD_RANGE),
        const("tiny", 1e-6),
        const("boundary", EMBEDDING_BOUNDARY),
        const_i64("time_axis", [1]),
        const_i64("out_shape", [1, 1]),
    ]
    nodes = [
        helper.make_node("MatMul", ["x", "low_sel"], ["low"]),
        helper.make_node("MatMul", ["x", "mid_sel"], ["mid"]),
        helper.make_node("Sub", ["low", "mid"], ["tilt"]),
        # Weight each frame by how close it is to the loudest one, so pauses count little.
        helper.make_node("MatMul", ["x", "level_sel"], ["level"]),
        helper.make_node("ReduceMax", ["level"], ["loudest"], axes=[1], keepdims=1),
        helper.make_node("Sub", ["loudest", "loud_range"], ["floor"]),
        helper.make_node("Sub", ["level", "floor"], ["above"]),
        helper.make_node("Relu", ["above"], ["weight"]),
        helper.make_node("Mul", ["tilt", "weight"], ["weighted"]),
        helper.make_node("ReduceSum", ["weighted", "time_axis"], ["tilt_sum"], keepdims=1),
        helper.make_node("ReduceSum", ["weight", "time_axis"], ["weight_sum"], keepdims=1),
        helper.make_node("Add", ["weight_sum", "tiny"], ["weight_safe"]),
        helper.make_node("Div", ["tilt_sum", "weight_safe"], ["tilt_mean"]),
        helper.make_node("Sub", ["tilt_mean", "boundary"], ["offset"]),
        helper.make_node("Tanh", ["offset"], ["signed"]),
        helper.make_node("Reshape", ["signed", "out_shape"], ["embedding"]),
    ]
    graph = helper.make_graph(
        nodes, "embedding",
        [helper.make_tensor_value_info("x", TensorProto.FLOAT, [1, "T", 80])],
        [helper.make_tensor_value_info("embedding", TensorProto.FLOAT, [1, 1])],
        inits)
    model = helper.make_model(graph, producer_name="morvid-tests",
                              opset_imports=[helper.make_opsetid("", 17)])
    model.ir_version = 8
    with_metadata(model, {
        "framework": "wespeaker",
        "output_dim": 1,
        "sample_rate": SAMPLE_RATE,
        "normalize_samples": 1,
        "language": "English",
    })
    return model


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, model in (("segmentation.onnx", segmentation_model()),
                        ("embedding.onnx", embedding_model())):
        onnx.checker.check_model(model)
        onnx.save(model, os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
