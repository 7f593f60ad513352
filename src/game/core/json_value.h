#pragma once
// The JSON tree of stored texts, its reader and the writer's token forms. Locale-independent; the reader never
// recurses past a fixed depth, so hostile text cannot exhaust the stack.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;
    static JsonValue Bool(bool b);
    static JsonValue Integer(int64_t i);
    static JsonValue Number(double d);
    static JsonValue String(std::string s);
    static JsonValue Array();
    static JsonValue Object();

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsObject() const { return m_kind == Kind::Object; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsNumeric() const { return m_kind == Kind::Integer || m_kind == Kind::Number; }

    bool AsBool() const { return m_bool; }
    int64_t AsInteger() const { return m_int; }
    /// Integers widen; anything else is 0.
    double AsDouble() const;
    const std::string& AsString() const { return m_string; }
    const std::vector<JsonValue>& Items() const { return m_items; }
    std::vector<JsonValue>& Items() { return m_items; }
    const std::vector<Member>& Members() const { return m_members; }
    std::vector<Member>& Members() { return m_members; }
    /// First member of that name, or null.
    const JsonValue* Find(std::string_view name) const;

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    int64_t m_int = 0;
    double m_double = 0;
    std::string m_string;
    std::vector<JsonValue> m_items;
    std::vector<Member> m_members;
};

/// Nesting deeper than this is refused as malformed.
inline constexpr int kJsonMaxDepth = 200;

/// Parses one JSON value. Empty or malformed text, trailing text or too deep nesting give nothing; `error` then
/// says why. Accepts the writer's escapes \0 and \a and raw control characters inside strings.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

/// A text in double quotes with the stored format's escapes; characters from 128 up as \u and UTF-16 units.
void WriteJsonString(std::string& out, std::string_view utf8);
/// General format, at most 15 significant digits, ".0" when neither a point nor an exponent shows.
void WriteJsonDouble(std::string& out, double value);
/// A float rounded to 7 significant digits and widened, so 0.1f is written 0.1.
double WidenSingle(float value);
void WriteJsonInteger(std::string& out, int64_t value);
/// True for the member names the format owns ("$type", "$content", "$id", "$ref", "$version").
bool IsFormatMember(std::string_view name);

}  // namespace Game::GlobalComponent
