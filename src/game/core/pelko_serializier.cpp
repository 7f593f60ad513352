/*
 * Parses JSON text, throwing JsonParseError with the parser's message on bad input, and converts
 * between text and plain values; NumberInText reports text that is not a number as an empty
 * optional instead of throwing.
 */
#include "game/core/pelko_serializier.h"

#include <charconv>

namespace Game::GlobalComponent {

JsonValue PelkoSerializier::JSONDeserialize(std::string_view text) {
    std::string error;
    auto parsed = ParseJson(text, &error);
    if (!parsed) throw JsonParseError("JSON: " + error);
    return std::move(*parsed);
}

namespace json {

std::optional<JsonValue> NumberInText(const std::string& text) {
    auto parsed = ParseJson(text);
    if (!parsed || !parsed->IsNumeric()) return std::nullopt;
    return parsed;
}

std::string TextOfPlain(const JsonValue& v) {
    std::string out;
    switch (v.GetKind()) {
        case JsonValue::Kind::String:
            return v.AsString();
        case JsonValue::Kind::Bool:
            return v.AsBool() ? "True" : "False";
        case JsonValue::Kind::Integer:
            WriteJsonInteger(out, v.AsInteger());
            return out;
        case JsonValue::Kind::Number:
            WriteJsonDouble(out, v.AsDouble());
            // A whole double drops its fraction, so "5.0" becomes "5" and reads like an integer.
            if (out.size() > 2 && out.ends_with(".0")) out.resize(out.size() - 2);
            return out;
        // Any other kind gives an empty text, not an error.
        default:
            return out;
    }
}

}  // namespace json
}  // namespace Game::GlobalComponent
