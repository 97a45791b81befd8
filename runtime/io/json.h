#pragma once
// A small JSON writer for the dump and the event journal.
#include <string>
#include <string_view>

namespace tr {

// Appends a JSON number: whole numbers without a fraction part, others in the shortest form
// that reads back as the same double; non-finite values as null.
void appendJsonNumber(std::string& out, double v);
// Appends a quoted, escaped JSON string.
void appendJsonString(std::string& out, std::string_view s);

class JsonObject {
  public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    JsonObject& num(std::string_view key, double v);
    JsonObject& str(std::string_view key, std::string_view v);
    JsonObject& boolean(std::string_view key, bool v);
    JsonObject& null(std::string_view key);
    // Writes the key; the caller appends the raw value.
    std::string& raw(std::string_view key);
    void close() { out_ += '}'; }

  private:
    void sep(std::string_view key);
    std::string& out_;
    bool first_ = true;
};

}  // namespace tr
