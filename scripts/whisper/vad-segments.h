
/* Speech segments found by the voice-activity pass of the last whisper_full call, on the time
 * line of the original audio (hundredths of a second), and the mapping of a time of the speech-only
 * audio (token times are given there) back onto the original one; without VAD a time maps to
 * itself. whisper_full_prepare_vad sets up the VAD model that whisper_full would otherwise load
 * itself on its first VAD pass, with the caller's thread count (0 on success).
 * whisper_vad_segments_from_samples_with_abort is whisper_vad_segments_from_samples with a stop:
 * the pass asks abort_callback between pieces of the audio and gives NULL once it answers true (or
 * when the pass fails). Added by Morvid's dependency build. */
#ifdef __cplusplus
extern "C" {
#endif
    WHISPER_API int     whisper_full_n_vad_segments(struct whisper_context * ctx);
    WHISPER_API int64_t whisper_full_get_vad_segment_t0(struct whisper_context * ctx, int i_segment);
    WHISPER_API int64_t whisper_full_get_vad_segment_t1(struct whisper_context * ctx, int i_segment);
    WHISPER_API int64_t whisper_full_vad_original_time(struct whisper_context * ctx, int64_t processed_time);
    WHISPER_API int     whisper_full_prepare_vad(struct whisper_context * ctx, const char * vad_model_path, int n_threads);
    WHISPER_API struct whisper_vad_segments * whisper_vad_segments_from_samples_with_abort(
            struct whisper_vad_context * vctx, struct whisper_vad_params params, const float * samples, int n_samples,
            ggml_abort_callback abort_callback, void * abort_callback_data);
#ifdef __cplusplus
}
#endif
