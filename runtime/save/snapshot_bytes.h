#pragma once
// The byte level of the snapshot file: little-endian numbers, length-prefixed texts, and a
// reader that refuses to step past the end instead of trusting a count it has read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tr {

// CRC-32 (the zlib polynomial) of bytes, continuing from `crc`.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

class ByteWriter {
  public:
    explicit ByteWriter(std::string& out) : out_(out) {}
    void u8(std::uint8_t v) { out_ += static_cast<char>(v); }
    void u32(std::uint32_t v) { little(v, 4); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void u64(std::uint64_t v) { little(v, 8); }
    void i64(std::int64_t v) { u64(static_cast<std::uint64_t>(v)); }
    // Doubles go as their bits, so every value reads back exactly.
    void f64(double v);
    void text(std::string_view s);
    // Overwrites four bytes already written at `at`.
    void patchU32(std::size_t at, std::uint32_t v);
    std::size_t size() const { return out_.size(); }

  private:
    void little(std::uint64_t v, int bytes);
    std::string& out_;
};

// Reads what ByteWriter wrote. The first read past the end, or of a text longer than allowed,
// fails the reader for good; every later read gives zero, so callers check ok() once at the
// points where a value decides what happens next.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t u8();
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64() { return little(8); }
    std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
    double f64();
    // A text of at most maxLength bytes.
    std::string text(std::size_t maxLength);
    // A count that promises at least `minBytesEach` bytes for each item still to come; a count
    // beyond what is left fails the reader before anyone allocates for it.
    std::uint32_t count(std::size_t minBytesEach, std::uint32_t max);
    void fail() { ok_ = false; }
    bool ok() const { return ok_; }
    std::size_t remaining() const { return ok_ ? bytes_.size() - at_ : 0; }
    bool atEnd() const { return ok_ && at_ == bytes_.size(); }

  private:
    bool take(std::size_t n);
    std::uint64_t little(int bytes);
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace tr
