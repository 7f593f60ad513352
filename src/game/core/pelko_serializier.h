/*
 * Turns typed values into JSON text and back with templates that pick a layout from the static
 * type. PelkoSerializier passes a value to WriteTop, which adds the outer wrapper and type name;
 * nested values go through WriteMember without one. Reading parses the text into a JsonValue, then
 * ReadTop checks the wrapper and ReadMember fills the parts inside. Records run one JsonFields
 * list in both directions, with a FieldWriter on output and a FieldReader on input. Writer and
 * reader must keep the same layouts, since a change on one side alone leaves stored text refused
 * or partly dropped.
 */
#pragma once
// Writes any stored value as compact JSON text with type annotations and reads it back.
//
// A value's kind is known at compile time; the reader resolves "$type" only against the declared kind (a record,
// enumeration or dictionary whose name differs is refused), so no text can make it build an unexpected type.
//
//   struct Progress {
//       static constexpr const char* JsonTypeName = "Game.Progress";
//       bool isDone = false;
//       int32_t counter = 0;
//       template <class V> void JsonFields(V& v) { v("isDone", isDone); v("counter", counter); }
//   };
//
// A derived record lists its own fields, then calls its base's JsonFields. Enumerations specialise JsonEnum.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/dictionary.h"
#include "game/core/json_value.h"

namespace Game::GlobalComponent {

/// Specialise for every stored enumeration:
///   static constexpr const char* TypeName = "Outer+Inner";
///   static constexpr std::pair<E, const char*> Names[] = {{E::A, "A"}, ...};
template <class E>
struct JsonEnum;

/// Raised by the reader on empty or malformed text.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

// A visitor that accepts a field of whatever type and does nothing, so that Record can ask whether
// T has a usable JsonFields.
struct FieldProbe {
    template <class U>
    void operator()(const char*, U&) {}
};

// Checks that the members exist, not that the field types can be stored: an unsupported field type
// passes here and stops the build later, in WriteMember or ReadMember. A derived record without
// its own JsonTypeName inherits its base's and is written under that name.
template <class T>
concept Record = requires(T& t, FieldProbe& p) {
    { T::JsonTypeName } -> std::convertible_to<const char*>;
    t.JsonFields(p);
};
// The primary JsonEnum is only declared, so an enumeration without a specialisation fails this
// test and ends at the "not a stored kind" assertion.
template <class T>
concept Enum = std::is_enum_v<T> && requires {
    JsonEnum<T>::TypeName;
};

// These traits match the exact container type only; a const-qualified or derived type yields
// false.
template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<Dictionary<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// Plain kinds are the ones read through Convert. Optionals are left out because ReadMember and
// ReadTop unwrap them first.
template <class T>
inline constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || Enum<T>;

/// Keys written as member names: texts and enumeration values.
template <class K>
inline constexpr bool kTextKey = std::is_same_v<K, std::string> || Enum<K>;

// Appended to both type arguments in a dictionary's type name, whatever they are. ReadTop compares
// the whole name, so altering this text makes it refuse dictionaries already stored with the old
// one.
inline constexpr const char* kAssembly =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Chooses between the two dictionary layouts: an object with keys as member names, or a list of
// key and value pairs for other keys, such as integers.
template <class T>
struct IsTextKeyDictionary : std::false_type {};
template <class K, class V>
struct IsTextKeyDictionary<Dictionary<K, V>> : std::bool_constant<kTextKey<K>> {};

// Builds the name stored under "$type", working inwards: a vector of int32_t gives
// "System.Int32[]", and an optional takes the name of what it holds. Among the integers only bool,
// int32_t and int64_t have names, so another width can be a record field but not an outermost
// value or part of one's type name.
template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "System.Boolean";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "System.Int32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "System.Int64";
    else if constexpr (std::is_same_v<T, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<T, double>)
        return "System.Double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "System.String";
    else if constexpr (Enum<T>)
        return JsonEnum<T>::TypeName;
    else if constexpr (Record<T>)
        return T::JsonTypeName;
    else if constexpr (IsVector<T>::value)
        return TypeName<typename T::value_type>() + "[]";
    else if constexpr (IsOptional<T>::value)
        return TypeName<typename T::value_type>();
    else if constexpr (IsDictionary<T>::value) {
        using K = std::remove_const_t<typename T::Entry::first_type>;
        using V = typename T::Entry::second_type;
        return "System.Collections.Generic.Dictionary`2[[" + TypeName<K>() + kAssembly + "],[" + TypeName<V>() +
               kAssembly + "]]";
    } else
        static_assert(sizeof(T) == 0, "not a stored kind");
}

// Gives null for a value that Names does not list, and callers then write its number. If two
// entries share a value, the first name is written, while EnumByName accepts either.
template <class E>
const char* EnumName(E value) {
    for (const auto& [v, name] : JsonEnum<E>::Names)
        if (v == value) return name;
    return nullptr;
}
// The match is exact, including case.
template <class E>
std::optional<E> EnumByName(std::string_view text) {
    for (const auto& [v, name] : JsonEnum<E>::Names)
        if (text == name) return v;
    return std::nullopt;
}

// ------------------------------------------------------------------------------------------------ conversion

/// Rounds half to even; nothing when the value does not fit T.
template <class T>
std::optional<T> IntegerFrom(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);  // the default rounding mode is half to even
    // The upper limit is the negated minimum, a power of two that a double holds exactly; the
    // maximum of int64_t would be rounded up to 2^63. This relies on T being signed. For int32_t,
    // 2147483647.5 rounds to 2147483648, meets the limit and is refused, so the cast below never
    // leaves T's range.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r >= -static_cast<double>(std::numeric_limits<T>::min()))
        return std::nullopt;
    return static_cast<T>(r);
}

std::optional<JsonValue> NumberInText(const std::string& text);
std::string TextOfPlain(const JsonValue& v);

/// Converts a plain value to T: numbers between numeric kinds, flags as 1 or 0, texts holding numbers.
template <class T>
std::optional<T> Convert(const JsonValue& v) {
    using K = JsonValue::Kind;
    // Two layers of optional: the outer one says whether the conversion worked, the inner one is
    // the value. Null therefore succeeds with an empty T, while an unreadable value gives an empty
    // outer result.
    if constexpr (IsOptional<T>::value) {
        if (v.IsNull()) return T{};
        auto inner = Convert<typename T::value_type>(v);
        if (!inner) return std::nullopt;
        return T{*inner};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.IsNull()) return std::nullopt;
        return TextOfPlain(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.GetKind() == K::Bool) return v.AsBool();
        if (v.IsNumeric()) return v.AsDouble() != 0;
        if (v.IsString()) {
            std::string s = v.AsString();
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // char values.
            for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (s == "true") return true;
            if (s == "false") return false;
        }
        return std::nullopt;
    } else if constexpr (Enum<T>) {
        if (v.IsString()) return EnumByName<T>(v.AsString());
        // The number is not looked up in Names, so a value that WriteMember wrote as a number for
        // want of a name can be read back.
        if (v.GetKind() == K::Integer) return static_cast<T>(v.AsInteger());
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.GetKind() == K::Integer) {
            int64_t i = v.AsInteger();
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(i);
        }
        if (v.GetKind() == K::Number) return IntegerFrom<T>(v.AsDouble());
        if (v.GetKind() == K::Bool) return static_cast<T>(v.AsBool() ? 1 : 0);
        if (v.IsString()) {
            auto n = NumberInText(v.AsString());
            // The number found goes through the same conversion again, so rounding and range
            // checks apply to texts too: a text holding 2.5 becomes 2.
            return n ? Convert<T>(*n) : std::nullopt;
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.IsNumeric()) {
            double d = v.AsDouble();
            // Converting a finite double beyond float's range is undefined, so it is refused;
            // infinities pass through and stay infinite.
            if (std::is_same_v<T, float> && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                return std::nullopt;
            return static_cast<T>(d);
        }
        if (v.GetKind() == K::Bool) return static_cast<T>(v.AsBool() ? 1 : 0);
        if (v.IsString()) {
            auto n = NumberInText(v.AsString());
            return n ? Convert<T>(*n) : std::nullopt;
        }
        return std::nullopt;
    } else {
        // The condition depends on T, so the assertion fires only when this branch is chosen for
        // an unsupported type.
        static_assert(sizeof(T) == 0, "not a plain kind");
    }
}

// ------------------------------------------------------------------------------------------------ writing

template <class T>
void WriteMember(std::string& out, const T& v);

// The visitor given to JsonFields on output. The comma flag is a reference, so it carries over
// when a derived record goes on to its base's fields, and the caller can still use it afterwards.
struct FieldWriter {
    std::string& out;
    bool& first;
    template <class U>
    void operator()(const char* name, U& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;  // member names are written as they are
        out += "\":";
        WriteMember(out, static_cast<const U&>(field));
    }
};

template <class T>
void WriteFields(std::string& out, const T& record, bool& first) {
    FieldWriter writer{out, first};
    // JsonFields is not const because reading uses it as well. FieldWriter only looks at the
    // fields, so the record stays unchanged as long as JsonFields itself merely lists them.
    const_cast<T&>(record).JsonFields(writer);
}

// Leaves the braces to the caller, so that WriteTop can add "$type" after the entries while
// WriteMember closes the object directly.
template <class D>
void WriteEntries(std::string& out, const D& dict, bool& first) {
    for (const auto& [key, value] : dict) {
        if (!first) out += ',';
        first = false;
        out += '"';
        if constexpr (Enum<std::remove_cvref_t<decltype(key)>>) {
            const char* name = EnumName(key);
            out += name ? std::string(name) : std::to_string(static_cast<int64_t>(key));
        } else {
            out += key;
        }
        out += "\":";
        WriteMember(out, value);
    }
}

// A key of 1 with the value 2 is written as [{"Key":1,"Value":2}].
template <class D>
void WritePairs(std::string& out, const D& dict) {
    out += '[';
    bool first = true;
    for (const auto& [key, value] : dict) {
        if (!first) out += ',';
        first = false;
        out += "{\"Key\":";
        WriteMember(out, key);
        out += ",\"Value\":";
        WriteMember(out, value);
        out += '}';
    }
    out += ']';
}

// Writes a nested value without a type name, since the reader already knows the declared kind of
// each field, element and entry.
template <class T>
void WriteMember(std::string& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        out += v ? "true" : "false";
    else if constexpr (std::is_same_v<T, float>)
        WriteJsonDouble(out, WidenSingle(v));
    else if constexpr (std::is_floating_point_v<T>)
        WriteJsonDouble(out, static_cast<double>(v));
    else if constexpr (std::is_integral_v<T>)
        WriteJsonInteger(out, static_cast<int64_t>(v));
    else if constexpr (std::is_same_v<T, std::string>)
        WriteJsonString(out, v);
    else if constexpr (Enum<T>) {
        if (const char* name = EnumName(v))
            WriteJsonString(out, name);
        else
            WriteJsonInteger(out, static_cast<int64_t>(v));
    } else if constexpr (Record<T>) {
        out += '{';
        bool first = true;
        WriteFields(out, v, first);
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            // The cast fixes the type WriteMember deduces: std::vector<bool> need not hand out a
            // real reference to bool here.
            WriteMember(out, static_cast<const typename T::value_type&>(v[i]));
        }
        out += ']';
    } else if constexpr (IsOptional<T>::value) {
        if (v)
            WriteMember(out, *v);
        else
            out += "null";
    } else if constexpr (IsDictionary<T>::value) {
        using K = std::remove_const_t<typename T::Entry::first_type>;
        // ReadMember makes the same choice through IsTextKeyDictionary, so the two tests must stay
        // in step.
        if constexpr (kTextKey<K>) {
            out += '{';
            bool first = true;
            WriteEntries(out, v, first);
            out += '}';
        } else {
            WritePairs(out, v);
        }
    } else {
        static_assert(sizeof(T) == 0, "not a stored kind");
    }
}

// Ends an object that the caller opened. Pass first as true when nothing follows the brace yet,
// otherwise a stray comma appears. The reader finds "$type" by name, so its place at the end does
// not matter.
inline void CloseWithType(std::string& out, const std::string& type, bool first) {
    if (!first) out += ',';
    out += "\"$type\":";
    WriteJsonString(out, type);
    out += '}';
}

/// The outermost value: its declared kind is "any value", so it always carries "$type".
template <class T>
void WriteTop(std::string& out, const T& v) {
    // An optional leaves no trace of its own: a held value is written as if it stood alone, and an
    // empty one is a bare null without "$type".
    if constexpr (IsOptional<T>::value) {
        if (v)
            WriteTop(out, *v);
        else
            out += "null";
    } else if constexpr (Record<T>) {
        out += '{';
        bool first = true;
        WriteFields(out, v, first);
        CloseWithType(out, TypeName<T>(), first);
    } else if constexpr (IsTextKeyDictionary<T>::value) {
        out += '{';
        bool first = true;
        WriteEntries(out, v, first);
        CloseWithType(out, TypeName<T>(), first);
    } else if constexpr (IsDictionary<T>::value) {
        out += '{';
        if (v.Empty()) return CloseWithType(out, TypeName<T>(), true);  // an empty one counts as text-keyed
        out += "\"$content\":";
        WritePairs(out, v);
        CloseWithType(out, TypeName<T>(), false);
    } else {
        // Plain values and vectors have no object to carry the type name, so they get one: an
        // int32_t of 5 becomes {"$content":5,"$type":"System.Int32"}.
        out += "{\"$content\":";
        WriteMember(out, v);
        CloseWithType(out, TypeName<T>(), false);
    }
}

// ------------------------------------------------------------------------------------------------ reading

template <class T>
bool ReadMember(const JsonValue& j, T& v);

// The visitor given to JsonFields on input. It looks members up by name, so their order is free,
// unknown members are ignored and missing ones leave the field as it was.
struct FieldReader {
    const JsonValue& j;
    template <class U>
    void operator()(const char* name, U& field) {
        if (const JsonValue* m = j.Find(name)) {
            // Reads into a copy because ReadMember may clear or partly fill its target before it
            // fails. Starting from the current value also lets a nested record keep its defaults
            // for members the text lacks.
            U value = field;
            if (ReadMember(*m, value)) field = std::move(value);  // an unreadable member keeps its value
        }
    }
};

template <class T>
void ReadFields(const JsonValue& j, T& record) {
    FieldReader reader{j};
    record.JsonFields(reader);
}

template <class D>
bool ReadEntries(const JsonValue& j, D& dict) {
    using K = std::remove_const_t<typename D::Entry::first_type>;
    using V = typename D::Entry::second_type;
    if (!j.IsObject()) return false;
    for (const auto& [name, member] : j.Members()) {
        // Format members such as "$type" share the object with the entries and must not become
        // keys.
        if (IsFormatMember(name)) continue;
        std::optional<K> key;
        if constexpr (Enum<K>)
            key = EnumByName<K>(name);
        else
            key = name;
        V value{};
        // An entry with an unknown enumeration name or an unreadable value is dropped, and the
        // others are kept.
        if (key && ReadMember(member, value)) dict.Set(*key, std::move(value));
    }
    return true;
}

template <class D>
bool ReadPairs(const JsonValue& j, D& dict) {
    using K = std::remove_const_t<typename D::Entry::first_type>;
    using V = typename D::Entry::second_type;
    if (!j.IsArray()) return false;
    for (const JsonValue& item : j.Items()) {
        const JsonValue* k = item.IsObject() ? item.Find("Key") : nullptr;
        const JsonValue* val = item.IsObject() ? item.Find("Value") : nullptr;
        K key{};
        V value{};
        // An item that is no object, lacks either member or holds an unreadable part is skipped
        // without failing the whole list.
        if (k && val && ReadMember(*k, key) && ReadMember(*val, value)) dict.Set(key, std::move(value));
    }
    return true;
}

// On false, v may already have been changed, as containers are cleared before their content is
// checked. Callers that must keep the old value should read into a temporary, as FieldReader does.
template <class T>
bool ReadMember(const JsonValue& j, T& v) {
    if constexpr (kIsPlain<T>) {
        if (j.IsObject() || j.IsArray() || j.IsNull()) return false;
        if constexpr (std::is_same_v<T, std::string>) {
            // Convert would turn a number or flag into text; inside records and containers such a
            // value is refused instead.
            if (!j.IsString()) return false;
        }
        auto converted = Convert<T>(j);
        if (!converted) return false;
        v = *converted;
        return true;
    } else if constexpr (Record<T>) {
        if (!j.IsObject()) return false;
        ReadFields(j, v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.IsArray()) return false;
        v.clear();
        for (const JsonValue& item : j.Items()) {
            typename T::value_type element{};
            // The result is ignored on purpose of position: an unreadable element stays at its
            // default, so later ones keep their index. For integers, [1,null,3] gives 1, 0, 3.
            ReadMember(item, element);
            v.push_back(std::move(element));
        }
        return true;
    } else if constexpr (IsOptional<T>::value) {
        // Null is a real value here and empties the field, whereas for a plain kind it counts as
        // unreadable and the field keeps its value.
        if (j.IsNull()) {
            v.reset();
            return true;
        }
        // Starts from a fresh value, so a record held in an optional falls back to its type's
        // defaults, not to what the optional held before.
        typename T::value_type inner{};
        if (!ReadMember(j, inner)) return false;
        v = std::move(inner);
        return true;
    } else if constexpr (IsDictionary<T>::value) {
        v.Clear();
        if constexpr (IsTextKeyDictionary<T>::value)
            return ReadEntries(j, v);
        else
            return ReadPairs(j, v);
    } else {
        static_assert(sizeof(T) == 0, "not a stored kind");
    }
}

/// Reads the outermost value with T as its declared kind. False when the text holds no T.
template <class T>
bool ReadTop(const JsonValue& j, T& v) {
    if constexpr (IsOptional<T>::value) {
        if (j.IsNull()) {
            v.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadTop(j, inner)) return false;
        v = std::move(inner);
        return true;
    } else {
        if (j.IsNull()) return false;
        if constexpr (kIsPlain<T>) {
            // Accepts both the wrapped form and a bare value, so 5 and {"$content":5} read alike.
            // "$type" is not consulted for plain kinds: a stored Int32 can be read as a double.
            const JsonValue* content = j.IsObject() ? j.Find("$content") : &j;
            if (!content || content->IsObject() || content->IsArray() || content->IsNull()) return false;
            auto converted = Convert<T>(*content);
            if (!converted) return false;
            v = *converted;
            return true;
        } else {
            if (!j.IsObject()) return false;
            const JsonValue* type = j.Find("$type");
            // A missing "$type" is accepted, but one that is present must be a text equal to T's
            // full name. The test comes before v is touched.
            if (type && (!type->IsString() || type->AsString() != TypeName<T>())) return false;
            if constexpr (Record<T>) {
                ReadFields(j, v);
                return true;
            } else if constexpr (IsDictionary<T>::value && !IsTextKeyDictionary<T>::value) {
                v.Clear();
                const JsonValue* content = j.Find("$content");
                // No "$content" means an empty dictionary, which is how WriteTop stores one with
                // other than text keys.
                return !content || ReadPairs(*content, v);
            } else if constexpr (IsDictionary<T>::value) {
                v.Clear();
                return ReadEntries(j, v);
            } else {
                const JsonValue* content = j.Find("$content");
                // Unlike a dictionary, a vector must have "$content", because WriteTop writes it
                // even for an empty one.
                return content && ReadMember(*content, v);
            }
        }
    }
}

}  // namespace json

class PelkoSerializier {
public:
    template <class T>
    static std::string JSONSerialize(const T& value) {
        std::string out;
        json::WriteTop(out, value);
        return out;
    }
    /// The parsed text; raises JsonParseError on empty or malformed text.
    static JsonValue JSONDeserialize(std::string_view text);
    /// The value read with T as its declared kind; raises JsonParseError on empty or malformed text, and gives
    /// nothing when the text holds no T.
    template <class T>
    static std::optional<T> JSONDeserialize(std::string_view text) {
        // Without a template argument this calls the overload that only parses, as T cannot be
        // deduced from the text.
        JsonValue j = JSONDeserialize(text);
        // Members missing from the text keep the initial values that T gives them here.
        T value{};
        if (!json::ReadTop(j, value)) return std::nullopt;
        return value;
    }
};

}  // namespace Game::GlobalComponent
