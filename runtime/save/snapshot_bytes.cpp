/*
 * Turns numbers and texts into the snapshot's byte stream and back, one value at a time. Writing
 * appends to a string the caller owns, low byte first. Reading moves a position through a view and
 * puts each request through one bounds check, whose failure is lasting. The reads must come in the
 * same order as the writes.
 */
#include "runtime/save/snapshot_bytes.h"

#include <array>
#include <cstring>

namespace tr {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr auto kCrcTable = makeCrcTable();

}  // namespace

// Inverting on entry and on exit lets calls be chained: crc32(b, crc32(a)) equals the checksum of
// a followed by b.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    crc = ~crc;
    for (unsigned char b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void ByteWriter::little(std::uint64_t v, int bytes) {
    char b[8];
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out_.append(b, static_cast<std::size_t>(bytes));
}

void ByteWriter::f64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
}

void ByteWriter::text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    out_.append(s);
}

void ByteWriter::patchU32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out_[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool ByteReader::take(std::size_t n) {
    // at_ never passes the end, so this subtraction cannot wrap, while at_ + n could.
    if (!ok_ || bytes_.size() - at_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint64_t ByteReader::little(int bytes) {
    if (!take(static_cast<std::size_t>(bytes))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * i);
    return v;
}

double ByteReader::f64() {
    std::uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string ByteReader::text(std::size_t maxLength) {
    std::uint32_t n = u32();
    // Failing first makes take() refuse too, so nothing is copied.
    if (n > maxLength) ok_ = false;
    if (!take(n)) return {};
    std::string s(bytes_.substr(at_, n));
    at_ += n;
    return s;
}

std::uint32_t ByteReader::count(std::size_t minBytesEach, std::uint32_t max) {
    std::uint32_t n = u32();
    if (!ok_) return 0;
    // Dividing avoids an overflowing product: with 100 bytes left and 33 each, 100 / 33 = 3, so a
    // count of 4 fails.
    if (n > max || (minBytesEach > 0 && n > remaining() / minBytesEach)) {
        ok_ = false;
        return 0;
    }
    return n;
}

}  // namespace tr
