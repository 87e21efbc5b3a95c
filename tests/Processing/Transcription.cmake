# Transcription: value logic, the speech engine, its worker and manager. The engine tests run the
# real whisper.cpp on models they generate (tools/whispergen) and on espeak-ng speech.
morvid_add_test(tst_transcriptcleanup SOURCES tst_transcriptcleanup.cpp LIBS morvid_processing TIMEOUT 60)
morvid_add_test(tst_textnormalizer SOURCES tst_textnormalizer.cpp LIBS morvid_processing TIMEOUT 60)
morvid_add_test(tst_whisperlogic SOURCES tst_whisperlogic.cpp LIBS morvid_processing TIMEOUT 60)

set(_whisper_test_defs MORVID_SILERO_GGML="${MORVID_SILERO_GGML}" MORVID_TEST_CACHE_DIR="${MORVID_TEST_CACHE_DIR}")
morvid_add_test(tst_whisperengine SOURCES tst_whisperengine.cpp LIBS morvid_processing morvid_whispergen TIMEOUT 600)
morvid_add_test(tst_whispervulkan SOURCES tst_whispervulkan.cpp LIBS morvid_processing morvid_whispergen
  LABELS slow TIMEOUT 3000)
morvid_add_test(tst_whisperprobe SOURCES tst_whisperprobe.cpp LIBS morvid_processing morvid_whispergen
  LABELS slow TIMEOUT 2400)
morvid_add_test(tst_transcriptionworker SOURCES tst_transcriptionworker.cpp LIBS morvid_processing morvid_whispergen TIMEOUT 300)
morvid_add_test(tst_transcriptionmanager SOURCES tst_transcriptionmanager.cpp LIBS morvid_processing morvid_whispergen
  TIMEOUT 600)

# The resume test kills a transcription running in this helper process.
add_executable(whisper_run_tool whisper_run_tool.cpp)
target_link_libraries(whisper_run_tool PRIVATE morvid_processing morvid_whispergen)
target_include_directories(whisper_run_tool PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
morvid_apply_defaults(whisper_run_tool)
morvid_add_test(tst_whisperresume SOURCES tst_whisperresume.cpp LIBS morvid_processing morvid_whispergen TIMEOUT 600)
target_compile_definitions(tst_whisperresume PRIVATE WHISPER_RUN_TOOL="$<TARGET_FILE:whisper_run_tool>")
add_dependencies(tst_whisperresume whisper_run_tool)

foreach(_t tst_whisperengine tst_whispervulkan tst_transcriptionworker tst_transcriptionmanager tst_whisperresume)
  target_compile_definitions(${_t} PRIVATE ${_whisper_test_defs})
endforeach()
