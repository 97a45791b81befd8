#pragma once
// A minimal JSON reader for tests that look into the runner's dumps.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class Json {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    static Json parse(const std::string& text);  // throws std::runtime_error on bad input

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    double num() const;
    bool boolean() const;
    const std::string& str() const;
    const std::vector<Json>& arr() const;
    const std::map<std::string, Json>& obj() const;
    bool has(const std::string& key) const;
    // Member access; throws when absent, so a test fails with a message instead of crashing.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](size_t i) const;
    size_t size() const;

  private:
    friend class JsonParser;
    Type type_ = Type::Null;
    double number_ = 0;
    bool bool_ = false;
    std::string string_;
    std::vector<Json> array_;
    std::map<std::string, Json> object_;
};

}  // namespace testing_support
