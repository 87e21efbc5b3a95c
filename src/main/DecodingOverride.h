#pragma once

// MORVID_WHISPER_DECODING=greedy makes every transcription decode greedily with one candidate and
// no temperature fallback. Meant for runs on generated test models, where the fallback ladder
// only burns time; the program's own decoding is left alone otherwise. Call before any engine
// exists; returns whether the override is in force (it is logged).
bool applyDecodingOverride();
