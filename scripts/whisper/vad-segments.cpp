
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
