#pragma once

#include <QString>

// The libraries this program runs with, as each reports its own version at run time (so the log
// names what is really loaded, not what a build once pinned): "whisper.cpp 1.9.1, llama.cpp …,
// ggml 0.25.1 (<commit>), sherpa-onnx 1.13.8 (<sha>), SQLCipher 4.x (SQLite 3.x), Qt 6.4.2,
// libsndfile 1.2.0, FFmpeg found". FFmpeg is a separate program: only whether it is found.
QString linkedDependencyVersions();
