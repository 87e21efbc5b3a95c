/*
 * The constant table of Adreno program binaries and its lookup.
 *
 * Everything here is constant data: no state, no allocation, no code at load or unload. The
 * binaries themselves come from kernora_binaries.h, which the build writes: either the embedded
 * arrays of a checked folder of driver-built binaries, or, without such a folder, a null pointer
 * for every program (every lookup then returns null).
 */
#define KERNORA_BUILDING 1
#include "kernora.h"

#include <stddef.h>
#include <string.h>

#include "kernora_binaries.h"

typedef struct KernelProgram {
    const char *name;
    const unsigned char *binary;
    uint64_t size;
} KernelProgram;

typedef struct KernelFamily {
    const char *id; /* for people reading the table; the lookup does not use it */
    const char *const *deviceSubstrings; /* ended by a null pointer */
    const KernelProgram *programs;
    uint64_t programCount;
} KernelFamily;

/* KERNORA_BINARY_<family>_<program> expands to "binary pointer, size" (kernora_binaries.h). */
#define KERNORA_PROGRAM(family, program) { #program, KERNORA_BINARY_##family##_##program }
#define KERNORA_COUNT(array) ((uint64_t)(sizeof(array) / sizeof((array)[0])))

/*
 * The build step that embeds binaries reads the KERNORA_PROGRAM lines below to learn which
 * binaries to expect: keep one per line. Order within a family is lookup order.
 */
static const KernelProgram x2Programs[] = {
    KERNORA_PROGRAM(x2, add),
    KERNORA_PROGRAM(x2, gemm_moe_mxfp4_f32_ns_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q4_0_f32_ns_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q4_1_f32_ns_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q4_k_f32_ns_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q6_k_f32_ns_ila),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q8_0_f32_ila),
    KERNORA_PROGRAM(x2, gemm_moe_mxfp4_q8_1_dp4a_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q4_0_q8_1_dp4a_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q4_k_q8_1_dp4a_ila),
    KERNORA_PROGRAM(x2, gemm_moe_q6_k_q8_1_dp4a_ila),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q4_0_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q4_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q6_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q5_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q6_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q5_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(x2, gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(x2, flash_attn_f32_f16_wmm),
};

static const KernelProgram x1Programs[] = {
    KERNORA_PROGRAM(x1, gemm_moe_mxfp4_q8_1_dp4a_ila_ldck),
};

static const KernelProgram a840Programs[] = {
    KERNORA_PROGRAM(a840, add),
    KERNORA_PROGRAM(a840, gemm_moe_mxfp4_f32_ns_ila),
    KERNORA_PROGRAM(a840, gemm_moe_q4_0_f32_ns_ila),
    KERNORA_PROGRAM(a840, gemm_moe_q4_1_f32_ns_ila),
    KERNORA_PROGRAM(a840, gemm_moe_q4_k_f32_ns_ila),
    KERNORA_PROGRAM(a840, gemm_moe_q6_k_f32_ns_ila),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q8_0_f32_ila),
    KERNORA_PROGRAM(a840, gemm_moe_mxfp4_q8_1_dp4a_ila),
    KERNORA_PROGRAM(a840, gemm_moe_q4_0_q8_1_dp4a_ila),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q4_0_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q4_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a840, gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a840, flash_attn_f32_f16_wmm),
};

static const KernelProgram a850Programs[] = {
    KERNORA_PROGRAM(a850, add),
    KERNORA_PROGRAM(a850, gemm_moe_mxfp4_f32_ns_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q4_0_f32_ns_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q4_1_f32_ns_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q4_k_f32_ns_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q6_k_f32_ns_ila),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q8_0_f32_ila),
    KERNORA_PROGRAM(a850, gemm_moe_mxfp4_q8_1_dp4a_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q4_0_q8_1_dp4a_ila),
    KERNORA_PROGRAM(a850, gemm_moe_q4_k_q8_1_dp4a_ila),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q4_0_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q4_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q6_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q5_k_f32_32b_trans_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q6_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q5_k_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8),
    KERNORA_PROGRAM(a850, flash_attn_f32_f16_wmm),
    KERNORA_PROGRAM(a850, gemm_noshuffle_q4_0_f32_malu_a8),
};

static const char *const x2Devices[] = { "X2-90", "X2-85", "X2-45", NULL };
static const char *const x1Devices[] = { "X1-85", NULL };
static const char *const a840Devices[] = { "840", NULL };
static const char *const a850Devices[] = { "850", NULL };

/* Order matters: the first family with a substring in the device name is the only one searched. */
static const KernelFamily kernelFamilies[] = {
    { "x2", x2Devices, x2Programs, KERNORA_COUNT(x2Programs) },
    { "x1", x1Devices, x1Programs, KERNORA_COUNT(x1Programs) },
    { "a840", a840Devices, a840Programs, KERNORA_COUNT(a840Programs) },
    { "a850", a850Devices, a850Programs, KERNORA_COUNT(a850Programs) },
};

static const uint64_t kernelFamilyCount = KERNORA_COUNT(kernelFamilies);

static const KernelFamily *familyForDevice(const char *device)
{
    for (uint64_t f = 0; f < kernelFamilyCount; ++f) {
        for (const char *const *substring = kernelFamilies[f].deviceSubstrings; *substring;
             ++substring) {
            if (strstr(device, *substring))
                return &kernelFamilies[f];
        }
    }
    return NULL;
}

const unsigned char *get_adreno_kernels(const char *program, const char *device,
                                        const void *context, uint64_t *size)
{
    if (!program || !device || !context || !size)
        return NULL;

    const KernelFamily *family = familyForDevice(device);
    if (!family)
        return NULL;

    for (uint64_t p = 0; p < family->programCount; ++p) {
        const KernelProgram *entry = &family->programs[p];
        if (strcmp(entry->name, program) != 0)
            continue;
        /* A build without binaries knows the names only; the size stays untouched then too. */
        if (!entry->binary)
            return NULL;
        *size = entry->size;
        return entry->binary;
    }
    return NULL;
}
