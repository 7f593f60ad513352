/*
 * Reads stored JSON text into a tree of JsonValue and writes the single tokens of that format.
 * ParseJson runs a recursive-descent Parser over one shared position: Value looks at one character
 * and hands over to Object, Array, String or Number, and the two containers call Value again for
 * their content. A false return travels up until Document turns the first recorded reason into an
 * error text. The write functions append to the caller's string and leave commas, colons and
 * brackets to the caller.
 */
#include "game/core/json_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Game::GlobalComponent {

// The factories set the kind and the one field that belongs to it. The other fields keep their
// defaults, so AsInteger on a text gives 0 and AsString on a number gives an empty text.
JsonValue JsonValue::Bool(bool b) {
    JsonValue v;
    v.m_kind = Kind::Bool;
    v.m_bool = b;
    return v;
}
JsonValue JsonValue::Integer(int64_t i) {
    JsonValue v;
    v.m_kind = Kind::Integer;
    v.m_int = i;
    return v;
}
JsonValue JsonValue::Number(double d) {
    JsonValue v;
    v.m_kind = Kind::Number;
    v.m_double = d;
    return v;
}
JsonValue JsonValue::String(std::string s) {
    JsonValue v;
    v.m_kind = Kind::String;
    v.m_string = std::move(s);
    return v;
}
JsonValue JsonValue::Array() {
    JsonValue v;
    v.m_kind = Kind::Array;
    return v;
}
JsonValue JsonValue::Object() {
    JsonValue v;
    v.m_kind = Kind::Object;
    return v;
}

double JsonValue::AsDouble() const {
    if (m_kind == Kind::Integer) return static_cast<double>(m_int);
    if (m_kind == Kind::Number) return m_double;
    return 0;
}

// Linear search in stored order. The parser keeps duplicate names, so for {"a":1,"a":2} this finds
// the 1. The pointer goes stale once the member list grows or the tree is destroyed.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& [key, value] : m_members)
        if (key == name) return &value;
    return nullptr;
}

bool IsFormatMember(std::string_view name) {
    return name == "$type" || name == "$content" || name == "$id" || name == "$ref" || name == "$version";
}

// ---------------------------------------------------------------------------------------------------- reading

namespace {

// Encodes one code point in one to four bytes: the lead byte's high bits give the length and each
// following byte carries six bits. U+00E9 becomes C3 A9, since E9 >> 6 is 3 and its low six bits
// are 29. Surrogates must not be passed; String replaces lone ones first.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr uint32_t kReplacement = 0xFFFD;

// Holds only a view, so the text must outlive the parser. A method that returns false leaves m_pos
// where reading stopped, which Fail reports as a byte offset; nothing resumes after an error.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> Document(std::string* error) {
        SkipBlanks();
        if (AtEnd()) return Fail(error, "empty text");
        JsonValue v;
        if (!Value(v, 0)) return Fail(error, m_error);
        SkipBlanks();
        if (!AtEnd()) return Fail(error, "text after the value");
        return v;
    }

private:
    std::optional<JsonValue> Fail(std::string* error, const std::string& why) {
        if (error) *error = why + " at " + std::to_string(m_pos);
        return std::nullopt;
    }
    bool Error(const char* why) {
        if (m_error.empty()) m_error = why;
        return false;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++m_pos;
    }
    // Moves on only after a full match, so another word can be tried at the same place. Text glued
    // to the word, as in truex, is refused later by the caller that expects a comma, a bracket or
    // the end.
    bool Literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        // The outermost value has depth 0, so a number inside 200 nested arrays is still read,
        // while inside 201 it is refused.
        if (depth > kJsonMaxDepth) return Error("nested too deeply");
        SkipBlanks();
        switch (Peek()) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = JsonValue::String(std::move(s));
                return true;
            }
            case 't':
                if (Literal("true")) return out = JsonValue::Bool(true), true;
                return Error("bad literal");
            case 'f':
                if (Literal("false")) return out = JsonValue::Bool(false), true;
                return Error("bad literal");
            case 'n':
                if (Literal("null")) return out = JsonValue(), true;
                return Error("bad literal");
            // Digits, a minus sign, Infinity and NaN arrive here, as do stray characters and the
            // end of the text, which Number refuses with "value expected".
            default:
                return Number(out);
        }
    }

    bool Object(JsonValue& out, int depth) {
        ++m_pos;  // {
        out = JsonValue::Object();
        SkipBlanks();
        if (Peek() == '}') return ++m_pos, true;
        for (;;) {
            SkipBlanks();
            // This test also catches a comma before the closing brace: in {"a":1,} the next
            // character is } and not a quote.
            if (Peek() != '"') return Error("member name expected");
            std::string name;
            if (!String(name)) return false;
            SkipBlanks();
            if (Peek() != ':') return Error("':' expected");
            ++m_pos;
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            out.Members().emplace_back(std::move(name), std::move(member));
            SkipBlanks();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == '}') return ++m_pos, true;
            return Error("',' or '}' expected");
        }
    }

    bool Array(JsonValue& out, int depth) {
        ++m_pos;  // [
        out = JsonValue::Array();
        SkipBlanks();
        if (Peek() == ']') return ++m_pos, true;
        for (;;) {
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            out.Items().push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == ']') return ++m_pos, true;
            return Error("',' or ']' expected");
        }
    }

    bool Hex4(uint32_t& unit) {
        if (m_pos + 4 > m_text.size()) return Error("short \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_text[m_pos++];
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= c - '0';
            else if (c >= 'a' && c <= 'f')
                unit |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                unit |= c - 'A' + 10;
            else
                return Error("bad \\u escape");
        }
        return true;
    }

    bool String(std::string& out) {
        ++m_pos;  // opening quote
        for (;;) {
            if (AtEnd()) return Error("unterminated text");
            char c = m_text[m_pos++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;  // raw control characters pass: conversations hold raw line feeds
                continue;
            }
            if (AtEnd()) return Error("unterminated escape");
            char e = m_text[m_pos++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                // Only this one digit is consumed, so \01 reads as a zero byte followed by the
                // character 1.
                case '0':
                    out += '\0';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case 'u': {
                    uint32_t unit;
                    if (!Hex4(unit)) return false;
                    // A high surrogate is half of a character above U+FFFF and needs a low one
                    // straight after it. D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    if (unit >= 0xD800 && unit < 0xDC00) {
                        uint32_t low = 0;
                        if (m_text.substr(m_pos, 2) == "\\u") {
                            size_t back = m_pos;
                            m_pos += 2;
                            if (!Hex4(low)) return false;
                            if (low >= 0xDC00 && low < 0xE000) {
                                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                                break;
                            }
                            m_pos = back;
                        }
                        AppendUtf8(out, kReplacement);
                    } else if (unit >= 0xDC00 && unit < 0xE000) {
                        AppendUtf8(out, kReplacement);
                    } else {
                        AppendUtf8(out, unit);
                    }
                    break;
                }
                default:
                    return Error("unknown escape");
            }
        }
    }

    bool Number(JsonValue& out) {
        size_t start = m_pos;
        bool negative = Peek() == '-';
        if (negative) ++m_pos;
        // The writer prints non-finite values as words with ".0"; read them back rather than losing the value.
        for (auto [word, value] :
             {std::pair<std::string_view, double>{"Infinity", std::numeric_limits<double>::infinity()},
              {"NaN", std::numeric_limits<double>::quiet_NaN()}}) {
            if (Literal(word)) {
                // The suffix is optional, so Infinity and Infinity.0 read alike. The minus sign
                // was taken before the words were tried, which lets -Infinity.0 through as well.
                Literal(".0");
                out = JsonValue::Number(negative ? -value : value);
                return true;
            }
        }
        bool digits = false, fraction = false;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_pos, digits = true;
        if (!digits) return Error("value expected");
        if (Peek() == '.') {
            ++m_pos;
            fraction = true;
            bool any = false;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_pos, any = true;
            if (!any) return Error("digits expected after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            // An exponent makes the value a Number even when it is whole: 1e3 does not become an
            // Integer.
            fraction = true;
            if (Peek() == '+' || Peek() == '-') ++m_pos;
            bool any = false;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_pos, any = true;
            if (!any) return Error("digits expected in exponent");
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        // A whole number too large for 64 bits falls through to the double below:
        // 9223372036854775808 becomes a Number of about 9.22e18, not an error.
        if (!fraction) {
            int64_t i = 0;
            auto r = std::from_chars(first, last, i);
            if (r.ec == std::errc() && r.ptr == last) {
                out = JsonValue::Integer(i);
                return true;
            }
        }
        double d = 0;
        auto r = std::from_chars(first, last, d);
        if (r.ec == std::errc::result_out_of_range) {
            d = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        } else if (r.ec != std::errc() || r.ptr != last) {
            return Error("bad number");
        }
        out = JsonValue::Number(d);
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    std::string m_error;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) { return Parser(text).Document(error); }

// ---------------------------------------------------------------------------------------------------- writing

namespace {

/// Decodes one UTF-8 sequence; a broken byte reads as itself (Latin-1), so no input is dropped.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b0 = byte(i);
    // The lead byte tells how many bytes follow. C0 and C1 could only start overlong forms, and F5
    // upward would lie past U+10FFFF, so these count as broken, as do lone continuation bytes.
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 && b0 < 0xF0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC extra is 2, and cp starts at
    // 2, becomes 82 and then 20AC, in hex.
    uint32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            // A cut or interrupted sequence gives up only its first byte; the bytes after it are
            // decoded afresh on the next call.
            extra = 0;
            break;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (extra == 0) {
        ++i;
        return b0;
    }
    i += extra + 1;
    return cp;
}

void AppendUnit(std::string& out, uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

}  // namespace

// ASCII is handled byte by byte and everything above it by whole sequences, which leave as pure
// ASCII escapes. DecodeUtf8 advances i itself, hence the empty step in the loop header.
void WriteJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<uint8_t>(utf8[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case 0:
                    out += "\\0";
                    break;
                case 7:
                    out += "\\a";
                    break;
                case 8:
                    out += "\\b";
                    break;
                case 9:
                    out += "\\t";
                    break;
                case 10:
                    out += "\\n";
                    break;
                case 12:
                    out += "\\f";
                    break;
                case 13:
                    out += "\\r";
                    break;
                // Other control characters, vertical tab included, go out raw, which the parser's
                // String accepts.
                default:
                    out += static_cast<char>(c);
            }
            continue;
        }
        uint32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // Splits the remaining 20 bits into two units: 1F600 less 10000 is F600, which gives
            // D83D and DE00.
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out += '"';
}

void WriteJsonInteger(std::string& out, int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void WriteJsonDouble(std::string& out, double value) {
    // out may already hold tokens with points in them, so the test at the end looks only from here
    // on.
    size_t start = out.size();
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        char buf[40];
        // Fifteen digits hide binary rounding: 0.1 + 0.2 is written 0.3, so the text need not read
        // back as the very same double.
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
        for (char* p = buf; p != r.ptr; ++p) out += *p == 'e' ? 'E' : *p;
    }
    // Marks the token as a double: 3 becomes 3.0, which the parser reads as Number and not as
    // Integer. NaN and Infinity get the suffix too.
    if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";
}

double WidenSingle(float value) {
    // Past the range of a 7-digit decimal the value is widened as it is, like the infinities and not-a-number.
    if (!std::isfinite(value) || std::fabs(value) > 7.9e28f) return static_cast<double>(value);
    char buf[32];
    // Plain widening would show the float's rounding, about 0.100000001490116 for 0.1f. Going
    // through seven decimal digits gives the double nearest to 0.1 instead.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 7);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

}  // namespace Game::GlobalComponent
