// The table the Kernora tests expect, written down independently of Kernora's own source: the
// fixture binaries are made from it, and the lookup results are checked against it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace AdrenoTable {

// One entry drives both sides of the tests: make_fixture_binaries.cpp writes one file per id and
// program, and tst_kernora.cpp looks the same program up through the device name. The id doubles
// as the folder name and as the first field of a manifest line, so it must hold no space or slash.
struct Family {
    QByteArray id;
    QByteArray device;       // a device name that selects this family
    quint32 headerValue;     // first 32-bit value of the driver's binary form
    // The generator numbers the programs through all families in list order and derives each
    // binary's size and contents from that number. Reordering or inserting a name therefore
    // changes the fixtures and their SHA-256 values.
    QList<QByteArray> programs;
};

// Both limits are inclusive. With 58 programs, number 0 gets 7688 bytes and number 57 gets 56792.
inline constexpr quint64 MinBinarySize = 7688;
inline constexpr quint64 MaxBinarySize = 56792;

// The 16 bytes every binary of a family starts with.
inline QByteArray headerFor(quint32 headerValue)
{
    QByteArray header;
    // Each value is laid out least significant byte first whatever the host's byte order, so 41
    // becomes 29 00 00 00.
    for (quint32 v : { headerValue, 0u, 2u, 2u }) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xff));
    }
    // The second value was only a placeholder; its four bytes are replaced here. For 41 the whole
    // header is 29 00 00 00 51 47 4F E7 02 00 00 00 02 00 00 00.
    header[4] = char(0x51);
    header[5] = char(0x47);
    header[6] = char(0x4F);
    header[7] = char(0xE7);
    return header;
}

inline const QList<Family> &families()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid across
    // calls. The families hold 21, 1, 15 and 21 programs, 58 in all; the tests check that total as
    // a literal, so it must change with the table.
    static const QList<Family> table = {
        { "x2", "Qualcomm(R) Adreno(TM) X2-90 GPU", 41,
          { "add", "gemm_moe_mxfp4_f32_ns_ila", "gemm_moe_q4_0_f32_ns_ila",
            "gemm_moe_q4_1_f32_ns_ila", "gemm_moe_q4_k_f32_ns_ila", "gemm_moe_q6_k_f32_ns_ila",
            "gemm_noshuffle_q8_0_f32_ila", "gemm_moe_mxfp4_q8_1_dp4a_ila",
            "gemm_moe_q4_0_q8_1_dp4a_ila", "gemm_moe_q4_k_q8_1_dp4a_ila",
            "gemm_moe_q6_k_q8_1_dp4a_ila", "gemm_noshuffle_q4_0_f32_32b_trans_ila_a8",
            "gemm_noshuffle_q4_k_f32_32b_trans_ila_a8", "gemm_noshuffle_q6_k_f32_32b_trans_ila_a8",
            "gemm_noshuffle_q5_k_f32_32b_trans_ila_a8", "gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8",
            "gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8", "gemm_noshuffle_q6_k_q8_1_dp4a_ila_a8",
            "gemm_noshuffle_q5_k_q8_1_dp4a_ila_a8", "gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8",
            "flash_attn_f32_f16_wmm" } },
        { "x1", "Qualcomm(R) Adreno(TM) X1-85 GPU", 41, { "gemm_moe_mxfp4_q8_1_dp4a_ila_ldck" } },
        { "a840", "QUALCOMM Adreno(TM) 840", 41,
          { "add", "gemm_moe_mxfp4_f32_ns_ila", "gemm_moe_q4_0_f32_ns_ila",
            "gemm_moe_q4_1_f32_ns_ila", "gemm_moe_q4_k_f32_ns_ila", "gemm_moe_q6_k_f32_ns_ila",
            "gemm_noshuffle_q8_0_f32_ila", "gemm_moe_mxfp4_q8_1_dp4a_ila",
            "gemm_moe_q4_0_q8_1_dp4a_ila", "gemm_noshuffle_q4_0_f32_32b_trans_ila_a8",
            "gemm_noshuffle_q4_k_f32_32b_trans_ila_a8", "gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8",
            "gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8", "gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8",
            "flash_attn_f32_f16_wmm" } },
        { "a850", "QUALCOMM Adreno(TM) 850", 43,
          { "add", "gemm_moe_mxfp4_f32_ns_ila", "gemm_moe_q4_0_f32_ns_ila",
            "gemm_moe_q4_1_f32_ns_ila", "gemm_moe_q4_k_f32_ns_ila", "gemm_moe_q6_k_f32_ns_ila",
            "gemm_noshuffle_q8_0_f32_ila", "gemm_moe_mxfp4_q8_1_dp4a_ila",
            "gemm_moe_q4_0_q8_1_dp4a_ila", "gemm_moe_q4_k_q8_1_dp4a_ila",
            "gemm_noshuffle_q4_0_f32_32b_trans_ila_a8", "gemm_noshuffle_q4_k_f32_32b_trans_ila_a8",
            "gemm_noshuffle_q6_k_f32_32b_trans_ila_a8", "gemm_noshuffle_q5_k_f32_32b_trans_ila_a8",
            "gemm_noshuffle_q4_0_q8_1_dp4a_ila_a8", "gemm_noshuffle_q4_k_q8_1_dp4a_ila_a8",
            "gemm_noshuffle_q6_k_q8_1_dp4a_ila_a8", "gemm_noshuffle_q5_k_q8_1_dp4a_ila_a8",
            "gemm_noshuffle_q8_0_q8_1_dp4a_ila_a8", "flash_attn_f32_f16_wmm",
            "gemm_noshuffle_q4_0_f32_malu_a8" } },
    };
    return table;
}

// Every program name of any family, each once, in first-seen order.
inline QList<QByteArray> allProgramNames()
{
    // The x2 list gives 21 names, x1 adds the ldck one, a840 adds none and a850 adds the malu one:
    // 23 names.
    QList<QByteArray> names;
    for (const Family &family : families()) {
        for (const QByteArray &program : family.programs) {
            if (!names.contains(program))
                names.append(program);
        }
    }
    return names;
}

} // namespace AdrenoTable
