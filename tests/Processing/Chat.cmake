# Questions across recordings: reply text, retrieval, the worker and the engine.
morvid_add_test(tst_chatreplytext SOURCES tst_chatreplytext.cpp LIBS morvid_processing)
morvid_add_test(tst_chatretrieval SOURCES tst_chatretrieval.cpp LIBS morvid_processing)
morvid_add_test(tst_chatworker SOURCES tst_chatworker.cpp LIBS morvid_processing morvid_ggufgen)
morvid_add_test(tst_chatengine SOURCES tst_chatengine.cpp LIBS morvid_processing morvid_ggufgen morvid_testsupport)
morvid_add_test(tst_llamahybrid SOURCES tst_llamahybrid.cpp LIBS morvid_processing morvid_ggufgen)
