# Transcription: value logic, the speech engine, its worker and manager.
morvid_add_test(tst_transcriptcleanup SOURCES tst_transcriptcleanup.cpp LIBS morvid_processing TIMEOUT 60)
morvid_add_test(tst_textnormalizer SOURCES tst_textnormalizer.cpp LIBS morvid_processing TIMEOUT 60)
morvid_add_test(tst_whisperlogic SOURCES tst_whisperlogic.cpp LIBS morvid_processing TIMEOUT 60)
