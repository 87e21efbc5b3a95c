#pragma once

// MORVID_WHISPER_DECODING=greedy makes every transcription decode greedily with one candidate and
// no temperature fallback. Meant for runs on generated test models, where the fallback ladder
// only burns time. MORVID_WHISPER_THREADS=<n> (2 to 64) makes every transcription compute on n
// threads whatever the number of processors: for the tests of what a crash on one of whisper's
// compute threads leaves behind, on machines whose processor count would give it one. The
// program's own decoding is left alone otherwise. Call before any engine exists; returns whether
// an override is in force (each one is logged).
bool applyDecodingOverride();
