/*
 * Reads JSON text into a tree of Json values and provides the lookups on that tree. Parse runs a
 * Reader, whose methods share one position in the text and one error message. Value picks a method
 * by the first character, and objects and arrays call Value again for their contents. A method
 * that fails records the error and returns false, which its callers pass straight up to Document.
 * Lookups that find nothing return a shared null value, so they can be chained.
 */
#include "engine/data/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Bounds the recursion, and with it the stack that hostile or broken nesting could use. The
// outermost value has depth 0, so depth 200 is still read and 201 is refused.
constexpr int kMaxDepth = 200;

// Recursive-descent reader over the whole text; the first fault stops it.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    Result<Json> Document() {
        // A UTF-8 byte order mark is tolerated at the very start.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        SkipSpace();
        Json value;
        if (!Value(value, 0))
            return Status::Fail(error_);
        // Space may follow the value, but nothing else may: "1 2" fails here with the position of
        // the "2".
        SkipSpace();
        if (pos_ < text_.size())
            return Status::Fail(Where("unexpected text after the document"));
        return value;
    }

  private:
    // Expects pos_ on the first character of the value, so callers skip white space first. On
    // success pos_ is just past the value; on failure error_ is set and `out` is left as it was.
    bool Value(Json& out, int depth) {
        if (depth > kMaxDepth)
            return Fail("nesting is too deep");
        if (pos_ >= text_.size())
            return Fail("unexpected end of text");
        char c = text_[pos_];
        switch (c) {
            case '{':
                return ObjectValue(out, depth);
            case '[':
                return ArrayValue(out, depth);
            case '"': {
                std::string s;
                if (!StringValue(s))
                    return false;
                out = Json(std::move(s));
                return true;
            }
            case 't':
                return Literal("true", Json(true), out);
            case 'f':
                return Literal("false", Json(false), out);
            case 'n':
                return Literal("null", Json(), out);
            default:
                if (c == '-' || (c >= '0' && c <= '9'))
                    return NumberValue(out);
                return Fail("unexpected character");
        }
    }

    bool ObjectValue(Json& out, int depth) {
        ++pos_;  // '{'
        Json::Object members;
        SkipSpace();
        if (Peek('}')) {
            ++pos_;
            out = Json(std::move(members));
            return true;
        }
        while (true) {
            SkipSpace();
            // A comma leads back here, so a name must follow it and {"a":1,} is refused.
            if (!Peek('"'))
                return Fail("expected a member name in quotes");
            std::string key;
            if (!StringValue(key))
                return false;
            SkipSpace();
            if (!Peek(':'))
                return Fail("expected ':' after a member name");
            ++pos_;
            SkipSpace();
            Json value;
            if (!Value(value, depth + 1))
                return false;
            // Repeated names are all kept, in order; Find later returns the first.
            members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek('}')) {
                ++pos_;
                out = Json(std::move(members));
                return true;
            }
            return Fail("expected ',' or '}' in an object");
        }
    }

    bool ArrayValue(Json& out, int depth) {
        ++pos_;  // '['
        Json::Array items;
        SkipSpace();
        if (Peek(']')) {
            ++pos_;
            out = Json(std::move(items));
            return true;
        }
        while (true) {
            SkipSpace();
            Json value;
            // After a comma another value is required, so in "[1,]" the "]" is reported as an
            // unexpected character.
            if (!Value(value, depth + 1))
                return false;
            items.push_back(std::move(value));
            SkipSpace();
            if (Peek(',')) {
                ++pos_;
                continue;
            }
            if (Peek(']')) {
                ++pos_;
                out = Json(std::move(items));
                return true;
            }
            return Fail("expected ',' or ']' in an array");
        }
    }

    bool Literal(std::string_view word, Json value, Json& out) {
        // Compares only as many characters as the word has. "truex" passes here, and the leftover
        // "x" is then refused by whoever called Value.
        if (text_.substr(pos_, word.size()) != word)
            return Fail("unknown literal");
        pos_ += word.size();
        out = std::move(value);
        return true;
    }

    // number = [ "-" ] int [ frac ] [ exp ]; checked by the grammar first, converted by from_chars.
    bool NumberValue(Json& out) {
        size_t start = pos_;
        if (Peek('-'))
            ++pos_;
        // A leading zero ends the integer part. "01" is read as 0, and the remaining "1" makes the
        // caller fail.
        if (Peek('0')) {
            ++pos_;
        } else if (Digit()) {
            while (Digit())
                ++pos_;
        } else {
            return Fail("a number needs digits");
        }
        if (Peek('.')) {
            ++pos_;
            if (!Digit())
                return Fail("a fraction needs digits");
            while (Digit())
                ++pos_;
        }
        if (Peek('e') || Peek('E')) {
            ++pos_;
            if (Peek('+') || Peek('-'))
                ++pos_;
            if (!Digit())
                return Fail("an exponent needs digits");
            while (Digit())
                ++pos_;
        }
        double value = 0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        // from_chars ignores the locale, but it also accepts forms JSON does not, such as "inf" or
        // "1.", which is why the grammar is checked first.
        auto [ptr, ec] = std::from_chars(first, last, value);
        // This one code stands for both too large and too small, and from_chars leaves `value`
        // untouched, so the text has to decide. "1e400" becomes the largest double, "-1e400" its
        // negative and "1e-400" zero.
        if (ec == std::errc::result_out_of_range) {
            // Too large: keep the sign and saturate; too small: zero.
            bool tiny = false, exponent = false;
            for (const char* p = first; p < last; ++p)
                if (*p == 'e' || *p == 'E') {
                    exponent = true;
                    // Reading p[1] stays inside the number, because the grammar check demanded a
                    // digit after the "e" and its optional sign.
                    tiny = p[1] == '-';
                }
            if (!exponent)
                tiny = first[*first == '-' ? 1 : 0] == '0';
            value = tiny ? 0.0 : (*first == '-' ? -1 : 1) * std::numeric_limits<double>::max();
        } else if (ec != std::errc() || ptr != last) {
            // Moves back so that the error names the start of the number instead of its end.
            pos_ = start;
            return Fail("bad number");
        }
        out = Json(value);
        return true;
    }

    // Expects pos_ on the opening quote and leaves it after the closing one. Serves both member
    // names and string values. Bytes outside escapes are copied as they are, without a check that
    // they form valid UTF-8.
    bool StringValue(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (pos_ >= text_.size())
                return Fail("unterminated string");
            // Where char is signed, bytes from 0x80 up would be negative and fail the control
            // character test below, which would refuse all non-ASCII text.
            unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20)
                return Fail("control character in a string");
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= text_.size())
                return Fail("unterminated escape");
            char e = text_[pos_++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    unsigned code = 0;
                    if (!Hex4(code))
                        return false;
                    // A high surrogate must be followed by an escaped low surrogate.
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low = 0;
                        if (text_.substr(pos_, 2) != "\\u")
                            return Fail("lone high surrogate");
                        pos_ += 2;
                        if (!Hex4(low))
                            return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return Fail("bad low surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("lone low surrogate");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return Fail("unknown escape");
            }
        }
    }

    // Reads exactly four digits, upper or lower case, and moves pos_ past them. The length test up
    // front covers the reads in the loop, which do no checks of their own. "00e9" gives 0xE9.
    bool Hex4(unsigned& code) {
        if (pos_ + 4 > text_.size())
            return Fail("short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char h = text_[pos_++];
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= static_cast<unsigned>(h - 'A' + 10);
            else
                return Fail("bad hex digit in \\u escape");
        }
        return true;
    }

    // Writes one to four bytes, the first marking the length and the others carrying 6 bits each:
    // 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. The caller has already joined or refused
    // surrogates, so none arrive here.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++pos_;
        }
    }
    // False at the end of the text, as is Digit, so the callers can test the next character
    // without a bounds check.
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Digit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    std::string Where(std::string_view what) const {
        int line = 1, column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return std::string(what) + " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    // Returns false so that a caller can report and leave in one statement. The first message is
    // kept, with pos_ as it stood at that moment.
    bool Fail(std::string_view what) {
        if (error_.empty())
            error_ = Where(what);
        return false;
    }

    // A view, not a copy: the text must outlive the Reader. The resulting Json holds its own
    // strings and does not depend on it.
    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    return Reader(text).Document();
}

int Json::AsInt(int fallback) const {
    if (!isNumber() || !std::isfinite(number_))
        return fallback;
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, unlike
    // NumberParse::RoundHalfToEven.
    double rounded = std::round(number_);
    // Must come before the cast, since converting a double outside the range of int is undefined
    // behaviour.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(rounded);
}

size_t Json::size() const {
    if (isArray())
        return array_.size();
    if (isObject())
        return object_.size();
    return 0;
}

// A linear search, so repeated lookups in a large object add up. The pointer leads into this
// object and is valid only as long as the object is neither changed nor destroyed.
const Json* Json::Find(std::string_view key) const {
    if (!isObject())
        return nullptr;
    for (const auto& [name, value] : object_)
        if (name == key)
            return &value;
    return nullptr;
}

// Never fails, so json["a"]["b"] is fine even when "a" is absent. An absent member and an explicit
// null look the same here; Has tells them apart.
const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : NullValue();
}

const Json& Json::operator[](size_t index) const {
    if (!isArray() || index >= array_.size())
        return NullValue();
    return array_[index];
}

// The fallback covers an absent member and one of another type. A member that is an empty string
// is returned as such.
std::string Json::String(std::string_view key, std::string fallback) const {
    const Json& value = (*this)[key];
    return value.isString() ? value.string_ : fallback;
}

// This and the three functions below hand out function-local statics, built on first use and kept
// until the program ends. References to them therefore stay valid after the Json that returned
// them is gone.
const std::string& Json::EmptyString() {
    static const std::string empty;
    return empty;
}
const Json::Array& Json::EmptyArray() {
    static const Array empty;
    return empty;
}
const Json::Object& Json::EmptyObject() {
    static const Object empty;
    return empty;
}
const Json& Json::NullValue() {
    static const Json null;
    return null;
}

}  // namespace engine
