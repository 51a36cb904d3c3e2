/*
 * Makes random identifiers as lower-case hex text. Uuid and Hex both draw raw bytes through Fill
 * and write them out with AppendHex.
 */
#include "platform/RandomId.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

void Fill(uint8_t* out, size_t n) {
    std::random_device device;  // the kernel's entropy on Linux
    for (size_t i = 0; i < n; i += 4) {
        uint32_t word = device();
        // Each 32-bit draw supplies four bytes, lowest first; for n = 6 the second draw supplies
        // only two.
        for (size_t b = 0; b < 4 && i + b < n; ++b) out[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
}

void AppendHex(std::string& s, uint8_t byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    s += kDigits[byte >> 4];
    s += kDigits[byte & 15];
}

}  // namespace

std::string RandomId::Uuid() {
    std::array<uint8_t, 16> b{};
    Fill(b.data(), b.size());
    // Keeps the low four bits: 0xab becomes 0x4b.
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        AppendHex(s, b[i]);
    }
    return s;
}

std::string RandomId::Hex(size_t bytes) {
    std::string raw(bytes, '\0');
    Fill(reinterpret_cast<uint8_t*>(raw.data()), bytes);
    std::string s;
    for (char c : raw) AppendHex(s, static_cast<uint8_t>(c));
    return s;
}
