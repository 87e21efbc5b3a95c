# Finds every third-party library. The pinned ones come from the prefix that scripts/deps.sh
# builds (MORVID_DEPS_PREFIX); a machine that already has them installed is used as it is.

set(MORVID_DEPS_PREFIX "" CACHE PATH "Prefix holding the pinned third-party builds")
if(MORVID_DEPS_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH "${MORVID_DEPS_PREFIX}")
endif()
# A build folder configured against another prefix (a new dependency recipe) must not keep the
# old prefix's libraries and folders from its cache.
if(DEFINED _MORVID_DEPS_PREFIX_SEEN AND NOT _MORVID_DEPS_PREFIX_SEEN STREQUAL MORVID_DEPS_PREFIX)
  foreach(_stale ggml_DIR llama_DIR whisper_DIR SQLCIPHER_INCLUDE_DIR SQLCIPHER_LIBRARY SHERPA_ONNX_C_API_LIBRARY
                 SPEEXDSP_PINNED_INCLUDE_DIR SPEEXDSP_PINNED_LIBRARY
                 MORVID_GGML_BACKEND_DIR MORVID_QWEN3_TOKENIZER_DIR MORVID_SILERO_ONNX MORVID_SILERO_GGML
                 MORVID_TEST_CACHE_DIR)
    unset(${_stale} CACHE)
  endforeach()
endif()
set(_MORVID_DEPS_PREFIX_SEEN "${MORVID_DEPS_PREFIX}" CACHE INTERNAL "")

find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Widgets Network Sql Qml Quick QuickControls2 Concurrent Multimedia PrintSupport LinguistTools Test QuickTest)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
# Whole-file resampling (decoding for the engines, the system track): libsamplerate stays for capture.
pkg_check_modules(SOXR REQUIRED IMPORTED_TARGET soxr)
# speexdsp: the pinned static build at -O3 when scripts/deps.sh made one (echo removal runs about
# half again as fast), else the system package.
add_library(Morvid::SpeexDsp INTERFACE IMPORTED)
find_path(SPEEXDSP_PINNED_INCLUDE_DIR speex/speex_echo.h PATHS "${MORVID_DEPS_PREFIX}/speexdsp/include" NO_DEFAULT_PATH)
find_library(SPEEXDSP_PINNED_LIBRARY NAMES libspeexdsp.a PATHS "${MORVID_DEPS_PREFIX}/speexdsp/lib" NO_DEFAULT_PATH)
if(MORVID_DEPS_PREFIX AND SPEEXDSP_PINNED_INCLUDE_DIR AND SPEEXDSP_PINNED_LIBRARY)
  target_include_directories(Morvid::SpeexDsp INTERFACE "${SPEEXDSP_PINNED_INCLUDE_DIR}")
  target_link_libraries(Morvid::SpeexDsp INTERFACE "${SPEEXDSP_PINNED_LIBRARY}" m)
else()
  pkg_check_modules(SPEEXDSP REQUIRED IMPORTED_TARGET speexdsp)
  target_link_libraries(Morvid::SpeexDsp INTERFACE PkgConfig::SPEEXDSP)
endif()
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
# Qt Multimedia plays through GStreamer; the program ranks a few of its components first.
pkg_check_modules(GSTREAMER REQUIRED IMPORTED_TARGET gstreamer-1.0)
# GitHub's CommonMark reference library with its extensions (tables, strikethrough, task lists):
# the one reader of Markdown the exports use.
pkg_check_modules(CMARK REQUIRED IMPORTED_TARGET libcmark-gfm)
pkg_check_modules(X11 IMPORTED_TARGET x11)
# The focused window's process (recorder naming the application it records); optional.
pkg_check_modules(XCB IMPORTED_TARGET xcb)

find_package(ggml REQUIRED)
find_package(llama REQUIRED)
find_package(whisper REQUIRED)

# SQLCipher 4: a system package when it is new enough (FTS5, version 4 defaults), else the
# pinned static build. The header sits under include/sqlcipher so it never shadows SQLite's.
pkg_check_modules(SYSTEM_SQLCIPHER IMPORTED_TARGET sqlcipher>=4.5)
add_library(Morvid::SQLCipher INTERFACE IMPORTED)
if(SYSTEM_SQLCIPHER_FOUND)
  target_link_libraries(Morvid::SQLCipher INTERFACE PkgConfig::SYSTEM_SQLCIPHER)
else()
  find_path(SQLCIPHER_INCLUDE_DIR sqlcipher/sqlite3.h REQUIRED)
  find_library(SQLCIPHER_LIBRARY NAMES libsqlcipher.a REQUIRED)
  target_include_directories(Morvid::SQLCipher INTERFACE "${SQLCIPHER_INCLUDE_DIR}")
  target_link_libraries(Morvid::SQLCipher INTERFACE "${SQLCIPHER_LIBRARY}" OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS} m)
endif()
target_compile_definitions(Morvid::SQLCipher INTERFACE SQLITE_HAS_CODEC)

# sherpa-onnx ships no header we can use: our own declarations live next to the diarization
# engine, so only the shared library is found here.
find_library(SHERPA_ONNX_C_API_LIBRARY NAMES sherpa-onnx-c-api REQUIRED)
add_library(Morvid::SherpaOnnx SHARED IMPORTED)
set_target_properties(Morvid::SherpaOnnx PROPERTIES IMPORTED_LOCATION "${SHERPA_ONNX_C_API_LIBRARY}"
  IMPORTED_NO_SONAME TRUE)

# ggml's run-time loadable back ends (the Vulkan module) live in this folder.
get_filename_component(MORVID_DEPS_LIBDIR "${SHERPA_ONNX_C_API_LIBRARY}" DIRECTORY)
set(MORVID_GGML_BACKEND_DIR "${MORVID_DEPS_LIBDIR}/ggml-backends" CACHE PATH "Folder of loadable ggml back ends")
set(MORVID_QWEN3_TOKENIZER_DIR "${MORVID_DEPS_LIBDIR}/../share/qwen3-tokenizer" CACHE PATH
    "Qwen3 tokenizer.json and tokenizer_config.json for generated test models")
set(MORVID_SILERO_ONNX "${MORVID_DEPS_LIBDIR}/../share/silero/silero_vad.onnx" CACHE FILEPATH "Silero VAD ONNX model")
set(MORVID_SILERO_GGML "${MORVID_DEPS_LIBDIR}/../share/silero/ggml-silero-v6.2.0.bin" CACHE FILEPATH
    "Silero VAD model converted for whisper.cpp")
# Large generated test and benchmark inputs (hours of speech, big models), made once and kept
# beside the dependency cache, outside the work tree.
set(MORVID_TEST_CACHE_DIR "${MORVID_DEPS_LIBDIR}/../../test-cache" CACHE PATH "Cache of generated test inputs")

# The installed libraries carry no usable RUNPATH: every program we build points at the prefix.
set(CMAKE_BUILD_RPATH "${MORVID_DEPS_LIBDIR}")
set(CMAKE_INSTALL_RPATH "${MORVID_DEPS_LIBDIR}")
add_link_options("LINKER:--disable-new-dtags")
