/*
 * Kernora: precompiled OpenCL program binaries for Adreno GPUs.
 *
 * The OpenCL back end of the tensor library loads this library and asks it for a ready binary
 * of one of its programs, so that the driver need not compile the program source. The program
 * itself never loads Kernora.
 */
#ifndef KERNORA_H
#define KERNORA_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(KERNORA_BUILDING)
#    define KERNORA_API __declspec(dllexport)
#  else
#    define KERNORA_API __declspec(dllimport)
#  endif
#else
#  define KERNORA_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Looks up the program binary for `program` on the GPU named `device`.
 *
 * The family is the first one, in table order, with a device-name substring that occurs in
 * `device` (byte-wise, case-sensitive); only that family is searched for a program whose name
 * equals `program` exactly. `context` belongs to the caller: it must not be null and is not read.
 *
 * Returns a pointer to the binary and writes its length to `*size`, or returns null and leaves
 * `*size` as it was: when any argument is null, when no family matches, when the chosen family
 * has no such program, or when the library was built without binaries.
 *
 * The binary is constant data of the library: valid while the library is loaded, never to be
 * changed or freed. The call keeps no state, allocates nothing and takes no lock; it may be made
 * from any thread, also concurrently.
 */
KERNORA_API const unsigned char *get_adreno_kernels(const char *program, const char *device,
                                                    const void *context, uint64_t *size);

/* The function's type, for callers that resolve it at run time. */
typedef const unsigned char *(*get_adreno_kernels_fn)(const char *, const char *, const void *,
                                                      uint64_t *);

#ifdef __cplusplus
}
#endif

#endif /* KERNORA_H */
