
/* Speech segments found by the voice-activity pass of the last whisper_full call, on the time
 * line of the original audio (hundredths of a second). Added by Morvid's dependency build. */
#ifdef __cplusplus
extern "C" {
#endif
    WHISPER_API int     whisper_full_n_vad_segments(struct whisper_context * ctx);
    WHISPER_API int64_t whisper_full_get_vad_segment_t0(struct whisper_context * ctx, int i_segment);
    WHISPER_API int64_t whisper_full_get_vad_segment_t1(struct whisper_context * ctx, int i_segment);
#ifdef __cplusplus
}
#endif
