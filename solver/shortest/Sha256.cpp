/*
 * Computes SHA-256 hex digests, in one call or streamed through Sha256. Whole 64-byte blocks go to
 * a compression routine chosen once per process: the processor's SHA instructions on x86 when the
 * CPU reports them, otherwise the portable compress. Both paths end in finish, which pads the
 * leftover bytes and formats the state; sha256HexPlain takes the portable routine whatever the
 * processor supports.
 */
#include "solver/shortest/Sha256.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define TAVIO_SHA_INSTRUCTIONS 1
#endif

namespace tavio::shortest {
namespace {

constexpr std::array<std::uint32_t, 64> kRound{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void compress(std::array<std::uint32_t, 8>& h, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    // The block's bytes are read big-endian, so bytes 0x01 0x02 0x03 0x04 make the word
    // 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    // Each of the other 48 schedule words is mixed from four earlier ones, two of them through the
    // s0 and s1 rotations.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // k stands for the eighth working variable, because h already names the state array.
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the state rather than replacing it, so each block depends on
    // all the blocks before it.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

using Compress = void (*)(std::array<std::uint32_t, 8>&, const unsigned char*, std::size_t blocks);

void compressPlain(std::array<std::uint32_t, 8>& h, const unsigned char* data, std::size_t blocks) {
    for (std::size_t i = 0; i < blocks; ++i) compress(h, data + 64 * i);
}

#ifdef TAVIO_SHA_INSTRUCTIONS
// The rounds by the processor's SHA instructions, four at a time; the state is
// kept as ABEF and CDGH, the order the instructions want.
__attribute__((target("sha,sse4.1,ssse3"))) void compressByInstructions(std::array<std::uint32_t, 8>& h,
                                                                        const unsigned char* data, std::size_t blocks) {
    // This shuffle mask reverses the bytes in each 32-bit lane, turning the big-endian message
    // words into the lane order the instructions read.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[0])), 0xB1);  // CDAB
    __m128i state1 = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[4])), 0x1B);  // EFGH
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);     // ABEF
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);          // CDGH
    for (std::size_t block = 0; block < blocks; ++block, data += 64) {
        const __m128i abefBefore = state0, cdghBefore = state1;
        __m128i w[4] = {};
        // Each pass does four rounds. sha256rnds2 does two of them with the low two words of
        // message, then the 0x0E shuffle moves the upper two words down for the next two.
        for (int g = 0; g < 16; ++g) {  // rounds 4g .. 4g+3
            if (g < 4)
                w[g] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * g)), byteSwap);
            __m128i message =
                _mm_add_epi32(w[g % 4], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRound[4 * g])));
            state1 = _mm_sha256rnds2_epu32(state1, state0, message);
            // w is a ring of four groups of schedule words. Groups 4..15 are built from earlier
            // ones, with msg1 starting a group three passes ahead and msg2 finishing it, so the
            // last passes build none.
            if (g >= 3 && g <= 14) {  // the schedule's next four words
                __m128i& next = w[(g + 1) % 4];
                next = _mm_add_epi32(next, _mm_alignr_epi8(w[g % 4], w[(g + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, w[g % 4]);
            }
            message = _mm_shuffle_epi32(message, 0x0E);
            state0 = _mm_sha256rnds2_epu32(state0, state1, message);
            if (g >= 1 && g <= 12) w[(g + 3) % 4] = _mm_sha256msg1_epu32(w[(g + 3) % 4], w[g % 4]);
        }
        state0 = _mm_add_epi32(state0, abefBefore);
        state1 = _mm_add_epi32(state1, cdghBefore);
    }
    tmp = _mm_shuffle_epi32(state0, 0x1B);                // FEBA
    state1 = _mm_shuffle_epi32(state1, 0xB1);             // DCHG
    state0 = _mm_blend_epi16(tmp, state1, 0xF0);          // DCBA
    state1 = _mm_alignr_epi8(state1, tmp, 8);             // HGFE
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[4]), state1);
}

bool hasShaInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 1 gives the SSSE3 and SSE4.1 bits in ECX, and leaf 7 subleaf 0 gives the SHA bit in
    // EBX. A processor lacking either leaf gets the portable routine.
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & (1u << 29));
}
#endif

Compress fastestCompress() {
#ifdef TAVIO_SHA_INSTRUCTIONS
    if (hasShaInstructions()) return compressByInstructions;
#endif
    return compressPlain;
}

constexpr std::array<std::uint32_t, 8> kInitial{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

std::string finish(std::array<std::uint32_t, 8>& h, const unsigned char* rest, std::size_t restSize,
                   std::uint64_t totalBytes, Compress compressBlocks) {
    // The last bytes, a 1 bit, zeros, and the length in bits: one or two blocks.
    std::array<unsigned char, 128> tail{};
    for (std::size_t i = 0; i < restSize; ++i) tail[i] = rest[i];
    // This is the 1 bit right after the data. restSize is under 64 from both callers, so the index
    // fits in the 128-byte tail.
    tail[restSize] = 0x80;
    // The eight length bytes must fit after the 0x80 byte. With 55 leftover bytes, places 56..63
    // are free in one block; with 56, the 0x80 sits at 56 and a second block is needed.
    const std::size_t tailLength = restSize < 56 ? 64 : 128;
    const std::uint64_t bits = totalBytes * 8;
    // The bit count is written big-endian in the tail's last eight bytes; 3 input bytes give 24,
    // stored as 0x18 in the final byte.
    for (int i = 0; i < 8; ++i) tail[tailLength - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    compressBlocks(h, tail.data(), tailLength / 64);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint32_t word : h)
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 15];
    return hex;
}

std::string digestHex(std::string_view bytes, Compress compressBlocks) {
    std::array<std::uint32_t, 8> h = kInitial;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // For 130 bytes, whole is 128: two blocks are compressed here, and finish gets the last 2
    // bytes with a total of 130.
    const std::size_t whole = bytes.size() / 64 * 64;
    compressBlocks(h, data, whole / 64);
    return finish(h, data + whole, bytes.size() - whole, bytes.size(), compressBlocks);
}

const Compress& fastest() {
    static const Compress compress = fastestCompress();
    return compress;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) { return digestHex(bytes, fastest()); }

std::string sha256HexPlain(std::string_view bytes) { return digestHex(bytes, compressPlain); }

Sha256::Sha256() : h_(kInitial) {}

void Sha256::update(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    total_ += size;
    // Bytes left over from earlier calls are topped up to a full block first, so blocks are
    // compressed in input order.
    if (pendingSize_ > 0) {
        const std::size_t take = std::min(size, 64 - pendingSize_);
        std::copy(data, data + take, pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_));
        pendingSize_ += take;
        data += take;
        size -= take;
        if (pendingSize_ < 64) return;
        fastest()(h_, pending_.data(), 1);
        pendingSize_ = 0;
    }
    // Whole blocks go straight from the input; the remaining bytes, fewer than 64, wait in
    // pending_ for the next update or hex.
    fastest()(h_, data, size / 64);
    const std::size_t whole = size / 64 * 64;
    std::copy(data + whole, data + size, pending_.begin());
    pendingSize_ = size - whole;
}

std::string Sha256::hex() { return finish(h_, pending_.data(), pendingSize_, total_, fastest()); }

}  // namespace tavio::shortest
