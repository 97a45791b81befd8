/*
 * Appends JSON numbers and strings to the end of a string, and builds an object's pairs one by
 * one. Each JsonObject method first has sep write the comma and the key, then puts the value into
 * the same out_. Keys are not checked for duplicates. iniNumber uses the same number format, so a
 * change to it also changes the profile text.
 */
#include "runtime/io/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tr {

void appendJsonNumber(std::string& out, double v) {
    // JSON has no infinity or NaN. parseIniNumber refuses "null", so such a value in a profile
    // reads back as the fallback.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // Whole numbers are written without an exponent, 1000000 rather than 1e+06. The limit keeps
    // the cast within long long.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        out.append(buf, r.ptr);
        return;
    }
    char buf[64];
#ifdef __cpp_lib_to_chars
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
#else
    // A standard library without to_chars for doubles (the browser toolchain's): the fewest
    // digits that read back as the same double.
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        // 0.1 passes at 15 digits, while 0.1 + 0.2 needs 17. Seventeen digits identify any double,
        // so that round needs no check.
        if (digits == 17 || std::strtod(buf, nullptr) == v) break;
    }
    out += buf;
#endif
}

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fall under the control
    // character test below.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void JsonObject::sep(std::string_view key) {
    if (!first_) out_ += ", ";
    first_ = false;
    appendJsonString(out_, key);
    out_ += ": ";
}

JsonObject& JsonObject::num(std::string_view key, double v) {
    sep(key);
    appendJsonNumber(out_, v);
    return *this;
}

JsonObject& JsonObject::str(std::string_view key, std::string_view v) {
    sep(key);
    appendJsonString(out_, v);
    return *this;
}

JsonObject& JsonObject::boolean(std::string_view key, bool v) {
    sep(key);
    out_ += v ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::null(std::string_view key) {
    sep(key);
    out_ += "null";
    return *this;
}

std::string& JsonObject::raw(std::string_view key) {
    sep(key);
    // The key and colon are already written, so the caller must append exactly one JSON value
    // before the next key.
    return out_;
}

}  // namespace tr
