# The speaker-identification tests and the small speaker models they run on, written by our own
# generator (python3-onnx) at build time.
set(_diarization_models "${CMAKE_BINARY_DIR}/testdata/diarization")
add_custom_command(OUTPUT "${_diarization_models}/segmentation.onnx" "${_diarization_models}/embedding.onnx"
  COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/make_diarization_models.py" "${_diarization_models}"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/make_diarization_models.py"
  COMMENT "Generating the test speaker models"
  VERBATIM)
add_custom_target(diarization_test_models
  DEPENDS "${_diarization_models}/segmentation.onnx" "${_diarization_models}/embedding.onnx")

morvid_add_test(tst_diarizationengine SOURCES tst_diarizationengine.cpp LIBS morvid_processing TIMEOUT 180)
add_dependencies(tst_diarizationengine diarization_test_models)
morvid_add_test(tst_speakerattribution SOURCES tst_speakerattribution.cpp LIBS morvid_processing TIMEOUT 120)
