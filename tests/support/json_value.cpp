/*
 * Reads JSON text into a tree of values by recursive descent and hands them out through accessors
 * that check the type first. parse() makes one parser, which walks the text with a single index:
 * value() picks a case by the next character and calls itself for members and elements, and end()
 * then makes sure that only whitespace is left. Syntax errors the parser detects and reads of the
 * wrong type both throw std::runtime_error.
 */
#include "tests/support/json_value.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

class JsonParser {
  public:
    explicit JsonParser(const std::string& t) : t_(t) {}
    // Leaves the index just past the value it read, so callers skip whitespace themselves before
    // they look for a comma or a bracket.
    Json value() {
        ws();
        if (i_ >= t_.size()) fail("unexpected end");
        char c = t_[i_];
        Json j;
        if (c == '{') {
            j.type_ = Json::Type::Object;
            ++i_;
            ws();
            if (peek() == '}') {
                ++i_;
                return j;
            }
            for (;;) {
                ws();
                std::string k = string();
                ws();
                expect(':');
                // A key given twice keeps its last value, since the assignment replaces the
                // earlier one.
                j.object_[k] = value();
                ws();
                if (peek() == ',') {
                    ++i_;
                    continue;
                }
                expect('}');
                return j;
            }
        }
        if (c == '[') {
            j.type_ = Json::Type::Array;
            ++i_;
            ws();
            if (peek() == ']') {
                ++i_;
                return j;
            }
            for (;;) {
                // After a comma a value must follow: for [1,] the index stands at 3, on the
                // bracket, where strtod finds no number, and the message is "json: bad value at
                // 3".
                j.array_.push_back(value());
                ws();
                if (peek() == ',') {
                    ++i_;
                    continue;
                }
                expect(']');
                return j;
            }
        }
        if (c == '"') {
            j.type_ = Json::Type::String;
            j.string_ = string();
            return j;
        }
        // compare() looks at no more than the characters left, so a word cut short just fails to
        // match. Only the prefix is tested: the text "truex" reads as true here, and end() then
        // rejects the x.
        if (t_.compare(i_, 4, "true") == 0) {
            i_ += 4;
            j.type_ = Json::Type::Bool;
            j.bool_ = true;
            return j;
        }
        if (t_.compare(i_, 5, "false") == 0) {
            i_ += 5;
            j.type_ = Json::Type::Bool;
            return j;
        }
        if (t_.compare(i_, 4, "null") == 0) {
            i_ += 4;
            return j;
        }
        char* end = nullptr;
        // strtod sets end to the first character it did not use: for "12]" that is two further on.
        // An end that has not moved means there was no number.
        j.number_ = std::strtod(t_.c_str() + i_, &end);
        if (end == t_.c_str() + i_) fail("bad value");
        i_ = static_cast<size_t>(end - t_.c_str());
        j.type_ = Json::Type::Number;
        return j;
    }
    void end() {
        ws();
        if (i_ != t_.size()) fail("trailing text");
    }

  private:
    // Gives a null character at the end of the text, so expect() reports a text cut short instead
    // of reading on.
    char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    void ws() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\t' || t_[i_] == '\r'))
            ++i_;
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected ") + c);
        ++i_;
    }
    std::string string() {
        expect('"');
        std::string s;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c == '\\') {
                char e = t_[i_++];
                switch (e) {
                    case 'n':
                        s += '\n';
                        break;
                    case 't':
                        s += '\t';
                        break;
                    case 'r':
                        s += '\r';
                        break;
                    case 'u':
                        s += static_cast<char>(std::strtol(t_.substr(i_, 4).c_str(), nullptr, 16));
                        i_ += 4;
                        break;
                    default:
                        s += e;
                }
            } else {
                s += c;
            }
        }
        expect('"');
        return s;
    }
    [[noreturn]] void fail(const std::string& why) {
        throw std::runtime_error("json: " + why + " at " + std::to_string(i_));
    }
    // Held by reference, so the text must outlive the parser, as it does within parse().
    const std::string& t_;
    size_t i_ = 0;
};

Json Json::parse(const std::string& text) {
    JsonParser p(text);
    Json j = p.value();
    p.end();
    return j;
}

double Json::num() const {
    if (type_ != Type::Number) throw std::runtime_error("json: not a number");
    return number_;
}
bool Json::boolean() const {
    if (type_ != Type::Bool) throw std::runtime_error("json: not a bool");
    return bool_;
}
const std::string& Json::str() const {
    if (type_ != Type::String) throw std::runtime_error("json: not a string");
    return string_;
}
const std::vector<Json>& Json::arr() const {
    if (type_ != Type::Array) throw std::runtime_error("json: not an array");
    return array_;
}
const std::map<std::string, Json>& Json::obj() const {
    if (type_ != Type::Object) throw std::runtime_error("json: not an object");
    return object_;
}
// Answers false for a value that is not an object, where operator[] would throw.
bool Json::has(const std::string& key) const {
    return type_ == Type::Object && object_.count(key) != 0;
}
const Json& Json::operator[](const std::string& key) const {
    auto it = obj().find(key);
    if (it == object_.end()) throw std::runtime_error("json: no key '" + key + "'");
    return it->second;
}
const Json& Json::operator[](size_t i) const {
    if (i >= arr().size()) throw std::runtime_error("json: index out of range");
    return array_[i];
}
size_t Json::size() const {
    if (type_ == Type::Array) return array_.size();
    if (type_ == Type::Object) return object_.size();
    throw std::runtime_error("json: no size");
}

}  // namespace testing_support
