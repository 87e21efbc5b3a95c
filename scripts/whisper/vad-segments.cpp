
// Morvid: read access to the speech segments of the last VAD pass (appended at build time).
// A pass that found no speech leaves an older list behind, so the flag decides.
int whisper_full_n_vad_segments(struct whisper_context * ctx) {
    if (ctx == nullptr || ctx->state == nullptr || !ctx->state->has_vad_segments) {
        return 0;
    }
    return (int) ctx->state->vad_segments.size();
}

int64_t whisper_full_get_vad_segment_t0(struct whisper_context * ctx, int i_segment) {
    if (i_segment < 0 || i_segment >= whisper_full_n_vad_segments(ctx)) {
        return 0;
    }
    return ctx->state->vad_segments[i_segment].orig_start;
}

int64_t whisper_full_get_vad_segment_t1(struct whisper_context * ctx, int i_segment) {
    if (i_segment < 0 || i_segment >= whisper_full_n_vad_segments(ctx)) {
        return 0;
    }
    return ctx->state->vad_segments[i_segment].orig_end;
}

// Segment times come back mapped; token times do not, so word timings need this.
int64_t whisper_full_vad_original_time(struct whisper_context * ctx, int64_t processed_time) {
    if (ctx == nullptr || ctx->state == nullptr || !ctx->state->has_vad_segments) {
        return processed_time;
    }
    return map_processed_to_original_time(processed_time, ctx->state->vad_mapping_table);
}

// whisper_full loads its VAD model with the library's default of four threads, for graphs far
// too small to share: on a busy machine their spinning makes the pass hundreds of times slower.
int whisper_full_prepare_vad(struct whisper_context * ctx, const char * vad_model_path, int n_threads) {
    if (ctx == nullptr || ctx->state == nullptr || vad_model_path == nullptr) {
        return -1;
    }
    whisper_vad_context *& current = ctx->state->vad_context;
    if (current != nullptr && current->n_threads == n_threads) {
        return 0;
    }
    whisper_vad_context_params params = whisper_vad_default_context_params();
    params.n_threads = n_threads;
    whisper_vad_context * fresh = whisper_vad_init_from_file_with_params(vad_model_path, params);
    if (fresh == nullptr) {
        return -1;
    }
    if (current != nullptr) {
        whisper_vad_free(current);
    }
    current = fresh;
    return 0;
}

// whisper_vad_segments_from_samples cannot be stopped: on hours of audio its pass runs for tens of
// seconds. The same pass in pieces (whole windows, the LSTM state carried on), asking the caller
// between them; the probabilities and so the segments are those of the single pass.
struct whisper_vad_segments * whisper_vad_segments_from_samples_with_abort(
        struct whisper_vad_context * vctx, struct whisper_vad_params params, const float * samples, int n_samples,
        ggml_abort_callback abort_callback, void * abort_callback_data) {
    if (vctx == nullptr || samples == nullptr || n_samples < 0) {
        return nullptr;
    }
    const int piece = vctx->n_window * 1024;
    std::vector<float> probs;
    probs.reserve(n_samples / vctx->n_window + 1);
    whisper_vad_reset_state(vctx);
    for (int start = 0; start < n_samples; start += piece) {
        if (abort_callback != nullptr && abort_callback(abort_callback_data)) {
            return nullptr;
        }
        if (!whisper_vad_detect_speech_no_reset(vctx, samples + start, std::min(piece, n_samples - start))) {
            return nullptr;
        }
        probs.insert(probs.end(), vctx->probs.begin(), vctx->probs.end());
    }
    vctx->probs = std::move(probs);
    return whisper_vad_segments_from_probs(vctx, params);
}
