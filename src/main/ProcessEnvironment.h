#pragma once

// The environment the program and its libraries are given, set once at the top of main while the
// process still has one thread. glibc's setenv may move the environment while another thread reads
// it through getenv (GStreamer, PulseAudio, the graphics drivers and Qt read it on their own threads
// at any time), and such a read then follows freed memory: after the first thread has started,
// nothing may change the environment again, the program's own code and the libraries' alike.

// Sets every variable the program needs (the Quick Controls accent) and those the libraries would
// set themselves later on a thread of their own (ggml's CPU back end sets KMP_BLOCKTIME unless it
// finds it set). A value the user set stays. Call before anything can start a thread.
void setProcessEnvironment();
