/*
 * Keeps named sets of typed camera parameters and blends from one set to another when the camera
 * mode changes. Each derived LoadDefault fills the built-in sets, merges a JSON file over them and
 * then calls Config::LoadDefault, which seeds the blended copies from "Default". From then on
 * SetCameraMode freezes the current blend as the starting point, and Update moves the blended
 * values toward the selected set. Getters that take only a key read either those blended values or
 * the selected set directly, while getters and setters that also take a mode work on the stored
 * sets and tolerate missing names.
 */
#include "game/camera/config.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "game/camera/camera_utils.h"
#include "game/core/json_value.h"

namespace Game::Character::Config {

using engine::Vec2;
using engine::Vec3;
using Utils::Interpolation::LerpS2;

// ------------------------------------------------------------------ parameters

template <class P>
static const P& As(const Config::Param& p) {
    // The kind is checked before the downcast because static_cast does not check it. A
    // default-built P serves only to report the kind it stands for.
    if (p.Type() != P{}.Type()) throw std::invalid_argument("camera parameter of another kind");
    return static_cast<const P&>(p);
}

// The limits are blended along with the value, so during a transition min and max move from the
// old set's range to the new one's instead of jumping.
void Config::RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto& a = As<RangeParam>(p0);
    const auto& b = As<RangeParam>(p1);
    value = LerpS2(a.value, b.value, t);
    min = LerpS2(a.min, b.min, t);
    max = LerpS2(a.max, b.max, t);
}
void Config::RangeParam::Set(const Param& p) {
    const auto& r = As<RangeParam>(p);
    value = r.value;
    min = r.min;
    max = r.max;
}
void Config::BoolParam::Set(const Param& p) { value = As<BoolParam>(p).value; }
void Config::Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = LerpS2(As<Vector3Param>(p0).value, As<Vector3Param>(p1).value, t);
}
void Config::Vector3Param::Set(const Param& p) { value = As<Vector3Param>(p).value; }
void Config::Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = LerpS2(As<Vector2Param>(p0).value, As<Vector2Param>(p1).value, t);
}
void Config::Vector2Param::Set(const Param& p) { value = As<Vector2Param>(p).value; }
void Config::StringParam::Set(const Param& p) { value = As<StringParam>(p).value; }
// Only the index is taken over; the destination keeps its own option list.
void Config::SelectionParam::Set(const Param& p) { index = As<SelectionParam>(p).index; }
// Returns the position of the first matching option, or -1 when there is none, which the
// SetSelection overload taking a name uses to leave the index alone.
int Config::SelectionParam::Find(const std::string& val) const {
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i] == val) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Config::Param> Config::Range(float value, float min, float max) {
    auto p = std::make_shared<RangeParam>();
    p->value = value;
    p->min = min;
    p->max = max;
    return p;
}
std::shared_ptr<Config::Param> Config::Bool(bool value) {
    auto p = std::make_shared<BoolParam>();
    p->value = value;
    return p;
}
std::shared_ptr<Config::Param> Config::Vector3(const Vec3& value) {
    auto p = std::make_shared<Vector3Param>();
    p->value = value;
    return p;
}
std::shared_ptr<Config::Param> Config::Vector2(const Vec2& value) {
    auto p = std::make_shared<Vector2Param>();
    p->value = value;
    return p;
}
std::shared_ptr<Config::Param> Config::String(const std::string& value) {
    auto p = std::make_shared<StringParam>();
    p->value = value;
    return p;
}
std::shared_ptr<Config::Param> Config::Selection(int index, std::vector<std::string> options) {
    auto p = std::make_shared<SelectionParam>();
    p->index = index;
    p->value = std::move(options);
    return p;
}

// Parameters are held through shared pointers, so copying the dictionary alone would leave both
// sets pointing at the same objects. Cloning each one lets a later write to one set leave the
// other unchanged.
Config::ParamSet Config::CopySet(const ParamSet& set) {
    ParamSet copy;
    for (const auto& [key, param] : set) copy.Set(key, std::shared_ptr<Param>(param->Clone()));
    return copy;
}

// ------------------------------------------------------------------ selection and blending

void Config::AddSet(const std::string& name, ParamSet set) {
    // The set and its transition time are added together. The default time stands until a
    // "Transitions" entry in the file replaces it.
    Params.Set(name, std::move(set));
    Transitions.Set(name, kDefaultTransition);
}

// Values are written into the objects already in the destination, and only missing keys are
// cloned, so the two sets never come to share a parameter through this call. Keys that exist only
// in the destination stay as they are.
void Config::CopyParams(const ParamSet& from, ParamSet& to) {
    for (const auto& [key, param] : from) {
        if (auto* existing = to.Find(key))
            (*existing)->Set(*param);
        else
            to.Set(key, std::shared_ptr<Param>(param->Clone()));
    }
}

// Both blend endpoints receive the same values, so the first updates after loading blend "Default"
// with itself and nothing moves. This has to run after the file is merged, or the blend would
// start from the built-in numbers.
void Config::LoadDefault() {
    currentMode = "Default";
    if (const ParamSet* def = Params.Find("Default")) {
        CopyParams(*def, currParams);
        CopyParams(*def, oldParams);
    }
}

// Returns true only when the mode really changes. Asking again for the active mode is refused,
// since it would restart the transition on every call.
bool Config::SetCameraMode(const std::string& mode) {
    if (!Params.ContainsKey(mode) || mode == currentMode) return false;
    currentMode = mode;
    transitionTime = 0;
    // The blend as it stands now becomes the new starting point. If a switch comes halfway through
    // another transition, the camera goes on from the half-blended values instead of jumping to
    // either set.
    CopyParams(currParams, oldParams);
    return true;
}

// Gives the elapsed share of the transition into the named set, capped at 1. With a transition of
// 0.5 s and 0.2 s elapsed the result is 0.4; after 0.8 s it is 1. An unknown set counts as
// finished, and so does a time of zero, which makes a switch immediate.
float Config::GetTransitionTime(const std::string& key) const {
    const float* total = Transitions.Find(key);
    if (!total || *total <= 0) return 1;  // a blend of no length has ended
    return std::min(transitionTime / *total, 1.0f);
}

// Must run once per frame, as it adds the frame time itself. It keeps interpolating after the
// fraction has reached 1, which is how a later SetFloat or SetVector3 on the selected set reaches
// the blended values.
void Config::Update() {
    transitionTime += engine::Time::DeltaTime();
    const ParamSet* target = Params.Find(currentMode);
    if (!target || Params.Empty()) return;
    float t = GetTransitionTime(currentMode);
    // The keys of the first set drive the loop, which relies on all sets of a config having the
    // same keys. A key missing from the current, old or target set is skipped and keeps its last
    // blended value.
    for (const auto& [key, _] : Params.begin()->second) {
        auto* cur = currParams.Find(key);
        auto* old = oldParams.Find(key);
        auto* dst = target->Find(key);
        if (cur && old && dst) (*cur)->Interpolate(**old, **dst, t);
    }
}

// ------------------------------------------------------------------ reading

const Config::Param& Config::Blended(const std::string& key) const {
    // Reads the blended copy and throws for an unknown key, unlike the getters that take a mode,
    // which fall back to a neutral result.
    if (auto* p = currParams.Find(key)) return **p;
    throw std::out_of_range("camera parameter '" + key + "' is missing from " + ClassName());
}
const Config::Param* Config::InSet(const std::string& mode, const std::string& key) const {
    const ParamSet* set = Params.Find(mode);
    if (!set) return nullptr;
    auto* p = set->Find(key);
    return p ? p->get() : nullptr;
}
Config::Param* Config::InSetMutable(const std::string& mode, const std::string& key) {
    // The cast is sound because the parameters are created as non-const objects; InSet merely
    // hands them out as const. Sharing the lookup keeps reading and writing in agreement about
    // what is missing.
    return const_cast<Param*>(InSet(mode, key));
}
const Config::Param* Config::Selected(const std::string& key) const { return InSet(currentMode, key); }

float Config::GetFloat(const std::string& key) const { return As<RangeParam>(Blended(key)).value; }
bool Config::IsFloat(const std::string& key) const { return currParams.ContainsKey(key); }
bool Config::IsVector3(const std::string& key) const { return currParams.ContainsKey(key); }
Vec3 Config::GetVector3(const std::string& key) const { return As<Vector3Param>(Blended(key)).value; }
Vec2 Config::GetVector2(const std::string& key) const { return As<Vector2Param>(Blended(key)).value; }
// Takes the vector straight from the selected set, skipping the blend, so it has the final value
// from the moment the mode is switched.
Vec3 Config::GetVector3Direct(const std::string& key) const {
    const Param* p = Selected(key);
    if (!p) throw std::out_of_range("camera parameter '" + key + "' is missing from " + ClassName());
    return As<Vector3Param>(*p).value;
}
// Flags come from the selected set, not from the blended copy, so they change at once on a mode
// switch while numbers are still moving. A missing key or another kind reads as false.
bool Config::GetBool(const std::string& key) const {
    const Param* p = Selected(key);
    return p && p->Type() == ConfigValue::Bool && static_cast<const BoolParam*>(p)->value;
}
bool Config::IsBool(const std::string& key) const { return Selected(key) != nullptr; }
std::optional<std::string> Config::GetString(const std::string& key) const { return GetString(currentMode, key); }
std::optional<std::string> Config::GetSelection(const std::string& key) const { return GetSelection(currentMode, key); }
float Config::GetFloatMin(const std::string& key) const { return GetFloatMin(currentMode, key); }
float Config::GetFloatMax(const std::string& key) const { return GetFloatMax(currentMode, key); }

// A missing mode, a missing key or a parameter of another kind gives -1 here and in the min and
// max versions below, so callers can probe without catching exceptions.
float Config::GetFloat(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Range ? static_cast<const RangeParam*>(p)->value : -1.0f;
}
float Config::GetFloatMin(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Range ? static_cast<const RangeParam*>(p)->min : -1.0f;
}
float Config::GetFloatMax(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Range ? static_cast<const RangeParam*>(p)->max : -1.0f;
}
bool Config::GetBool(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Bool && static_cast<const BoolParam*>(p)->value;
}
Vec3 Config::GetVector3(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Vector3 ? static_cast<const Vector3Param*>(p)->value : Vec3{0};
}
Vec2 Config::GetVector2(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    return p && p->Type() == ConfigValue::Vector2 ? static_cast<const Vector2Param*>(p)->value : Vec2{0};
}
std::optional<std::string> Config::GetString(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    if (!p || p->Type() != ConfigValue::String) return std::nullopt;
    return static_cast<const StringParam*>(p)->value;
}
std::optional<std::string> Config::GetSelection(const std::string& mode, const std::string& key) const {
    const Param* p = InSet(mode, key);
    if (!p || p->Type() != ConfigValue::Selection) return std::nullopt;
    const auto* s = static_cast<const SelectionParam*>(p);
    // The setter that takes a number stores any index, so the range is checked on reading. An
    // index outside the option list yields no value.
    if (s->index < 0 || s->index >= static_cast<int>(s->value.size())) return std::nullopt;
    return s->value[static_cast<size_t>(s->index)];
}

// ------------------------------------------------------------------ writing

template <class P, class V>
static void Write(Config::Param* p, const V& value) {
    // A missing parameter or one of another kind is left alone without a message. Only the value
    // is replaced; for a range, min and max neither change nor clamp it.
    if (p && p->Type() == P{}.Type()) static_cast<P*>(p)->value = value;
}
void Config::SetFloat(const std::string& mode, const std::string& key, float value) {
    Write<RangeParam>(InSetMutable(mode, key), value);
}
void Config::SetBool(const std::string& mode, const std::string& key, bool value) {
    Write<BoolParam>(InSetMutable(mode, key), value);
}
void Config::SetVector3(const std::string& mode, const std::string& key, const Vec3& value) {
    Write<Vector3Param>(InSetMutable(mode, key), value);
}
void Config::SetVector2(const std::string& mode, const std::string& key, const Vec2& value) {
    Write<Vector2Param>(InSetMutable(mode, key), value);
}
void Config::SetString(const std::string& mode, const std::string& key, const std::string& value) {
    Write<StringParam>(InSetMutable(mode, key), value);
}
void Config::SetSelection(const std::string& mode, const std::string& key, int index) {
    Param* p = InSetMutable(mode, key);
    if (p && p->Type() == ConfigValue::Selection) static_cast<SelectionParam*>(p)->index = index;
}
void Config::SetSelection(const std::string& mode, const std::string& key, const std::string& option) {
    Param* p = InSetMutable(mode, key);
    if (!p || p->Type() != ConfigValue::Selection) return;
    auto* s = static_cast<SelectionParam*>(p);
    // An option that is not in the list leaves the previous selection in place.
    if (int i = s->Find(option); i >= 0) s->index = i;
}

// The new mode starts as an independent copy of "Default" as it is now, including edits made at
// run time. An existing name is reported and kept, and without a "Default" set nothing is added.
void Config::AddMode(const std::string& name) {
    if (Params.ContainsKey(name)) {
        engine::Log::Error("camera parameter set '{}' already exists in {}", name, ClassName());
        return;
    }
    if (const ParamSet* def = Params.Find("Default")) AddSet(name, CopySet(*def));
}

// If the selected mode is deleted, Update finds no target and the blended values stay at their
// last state until another mode is chosen.
void Config::DeleteMode(const std::string& name) {
    Params.Remove(name);
    Transitions.Remove(name);
}

// ------------------------------------------------------------------ files

std::string Config::ResourceDir() {
    // Falls back to the working directory when no platform object exists. The result ends in a
    // slash, so a file name can be appended directly.
    std::string data = engine::Platform::TryCurrent() ? engine::Platform::Current().DataDir() : std::string(".");
    return data + "/Prefabs/Managers/GameCamera/Resources/Config/";
}

namespace {
using GlobalComponent::JsonValue;

/// A stored number may come bare or wrapped as {"$content": n, "$type": ...}.
const JsonValue& Unwrap(const JsonValue& v) {
    // Only one level of wrapping is removed, and an object without "$content" is returned
    // unchanged. The result refers into the argument, so it lives only as long as the parsed
    // document does.
    if (v.IsObject())
        if (const JsonValue* c = v.Find("$content")) return *c;
    return v;
}

std::optional<float> ToFloat(const JsonValue& raw) {
    const JsonValue& v = Unwrap(raw);
    double d = 0;
    if (v.IsNumeric())
        d = v.AsDouble();
    else if (v.IsString()) {
        try {
            size_t used = 0;
            d = std::stod(v.AsString(), &used);
            // The whole string must be consumed. For "1.5x" std::stod reads three of the four
            // characters and the text is rejected, where the parsed 1.5 alone would have hidden
            // the error.
            if (used != v.AsString().size()) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else
        return std::nullopt;
    // std::stod accepts "inf" and "nan", so these are filtered out here before they can enter a
    // blend, where they would spread to every result.
    if (!std::isfinite(d)) return std::nullopt;
    return static_cast<float>(d);
}

// Accepts a JSON boolean or the words in the two spellings listed. Numbers such as 1 are refused
// rather than converted.
std::optional<bool> ToBool(const JsonValue& raw) {
    const JsonValue& v = Unwrap(raw);
    if (v.GetKind() == JsonValue::Kind::Bool) return v.AsBool();
    if (v.IsString()) {
        if (v.AsString() == "True" || v.AsString() == "true") return true;
        if (v.AsString() == "False" || v.AsString() == "false") return false;
    }
    return std::nullopt;
}

/// One parameter from its list ("Range", value, min, max ...), or nothing when the list does not hold up.
std::shared_ptr<Config::Param> ReadParam(const JsonValue& raw) {
    const JsonValue& list = Unwrap(raw);
    if (!list.IsArray() || list.Items().empty()) return nullptr;
    const auto& items = list.Items();
    const JsonValue& kind = Unwrap(items[0]);
    if (!kind.IsString()) return nullptr;
    const std::string& name = kind.AsString();
    auto floats = [&](size_t count) -> std::optional<std::vector<float>> {
        // The count must match exactly, with one item more for the kind name. A range therefore
        // needs four items: ("Range", 60, 20, 100) gives value 60, min 20 and max 100.
        if (items.size() != count + 1) return std::nullopt;
        std::vector<float> out;
        for (size_t i = 1; i <= count; ++i) {
            auto f = ToFloat(items[i]);
            if (!f) return std::nullopt;
            out.push_back(*f);
        }
        return out;
    };
    if (name == "Range") {
        auto f = floats(3);
        if (!f) return nullptr;
        auto p = std::make_shared<Config::RangeParam>();
        p->value = (*f)[0];
        p->min = (*f)[1];
        p->max = (*f)[2];
        return p;
    }
    if (name == "Vector3" || name == "Vector2") {
        bool three = name == "Vector3";
        auto f = floats(three ? 3 : 2);
        if (!f) return nullptr;
        if (three) {
            auto p = std::make_shared<Config::Vector3Param>();
            p->value = {(*f)[0], (*f)[1], (*f)[2]};
            return p;
        }
        auto p = std::make_shared<Config::Vector2Param>();
        p->value = {(*f)[0], (*f)[1]};
        return p;
    }
    if (name == "Bool") {
        if (items.size() != 2) return nullptr;
        auto b = ToBool(items[1]);
        if (!b) return nullptr;
        auto p = std::make_shared<Config::BoolParam>();
        p->value = *b;
        return p;
    }
    if (name == "String") {
        if (items.size() != 2 || !Unwrap(items[1]).IsString()) return nullptr;
        auto p = std::make_shared<Config::StringParam>();
        p->value = Unwrap(items[1]).AsString();
        return p;
    }
    if (name == "Selection") {
        // The shortest valid list is the kind, the index and one option. Options start at item 2,
        // so ("Selection", 1, "Simple", "Spherical") selects "Spherical".
        if (items.size() < 3) return nullptr;
        auto index = ToFloat(items[1]);
        if (!index) return nullptr;
        auto p = std::make_shared<Config::SelectionParam>();
        p->index = static_cast<int>(*index);
        for (size_t i = 2; i < items.size(); ++i) {
            if (!Unwrap(items[i]).IsString()) return nullptr;
            p->value.push_back(Unwrap(items[i]).AsString());
        }
        // Checked only after all options are read, because the upper limit is their number.
        if (p->index < 0 || p->index >= static_cast<int>(p->value.size())) return nullptr;
        return p;
    }
    return nullptr;
}
}  // namespace

namespace {
Dictionary<std::string, std::string>& PackagedTexts() {
    // A function-local static is built on first use, so texts can be registered from other static
    // initializers whatever order those run in.
    static Dictionary<std::string, std::string> texts;
    return texts;
}
}  // namespace

void Config::RegisterPackagedText(const std::string& className, std::string text) {
    PackagedTexts().Set(className, std::move(text));
}

// Keeps the present asset when no text is registered under this class name.
void Config::RefreshResourceAsset() {
    if (const std::string* text = PackagedTexts().Find(ClassName())) ResourceAsset = *text;
}

// Merges a file into the built-in sets, or the packaged text when the file is missing or empty.
// Everything is first read into local dictionaries, and any error returns before Params or
// Transitions is touched, so a faulty file is ignored as a whole and never half applied.
void Config::Deserialize(const std::string& file) {
    std::optional<std::string> text = Utils::IO::ReadTextFile(file);
    if (!text || text->empty()) {
        // The packaged text is fetched only while no asset is held. One registered after that
        // takes effect only through RefreshResourceAsset.
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset;
    }
    if (!text || text->empty()) return;  // the built-in sets stand
    auto fail = [&](const std::string& why) {
        engine::Log::Warning("camera parameters in {} are ignored: {}", file, why);
    };
    std::string error;
    auto root = GlobalComponent::ParseJson(*text, &error);
    if (!root || !Unwrap(*root).IsObject()) return fail(root ? "not a map of sets" : error);
    // Validate the whole file against the first built-in set before merging anything.
    const ParamSet* first = Params.Empty() ? nullptr : &Params.begin()->second;
    Dictionary<std::string, ParamSet> sets;
    Dictionary<std::string, float> transitions;
    for (const auto& [name, value] : Unwrap(*root).Members()) {
        if (name == "$type" || name == "$id") continue;
        const JsonValue& map = Unwrap(value);
        if (!map.IsObject()) return fail("set '" + name + "' is not a map");
        // "Transitions" is a reserved name and cannot be used for a set. Its times are collected
        // separately, so it may stand before or after the sets it refers to. Zero is allowed and
        // means an immediate switch.
        if (name == "Transitions") {
            for (const auto& [set, seconds] : map.Members()) {
                if (set == "$type") continue;
                auto f = ToFloat(seconds);
                if (!f || *f < 0) return fail("transition of '" + set + "' is not a time");
                transitions.Set(set, *f);
            }
            continue;
        }
        ParamSet set;
        for (const auto& [key, list] : map.Members()) {
            if (key == "$type") continue;
            auto p = ReadParam(list);
            if (!p) return fail("parameter '" + key + "' of set '" + name + "' does not read");
            // Keys and kinds must match the first set because the typed getters throw on a
            // different kind. One unknown key is enough to reject the whole file.
            if (first) {
                auto* known = first->Find(key);
                if (!known) return fail("unknown parameter '" + key + "'");
                if ((*known)->Type() != p->Type()) return fail("parameter '" + key + "' is of another kind");
            }
            set.Set(key, p);
        }
        sets.Set(name, std::move(set));
    }
    for (const auto& [name, set] : sets) {
        bool isNew = !Params.ContainsKey(name);
        // Every key was already found in the first set, so equal counts prove that none is
        // missing. A new third-person set must carry all 13 parameters; with 12, the absent one
        // would keep the previous mode's value after a switch. Sets that already exist may list
        // just the parameters they change.
        if (isNew && first && set.Count() != first->Count()) return fail("new set '" + name + "' lacks parameters");
        if (isNew && !transitions.ContainsKey(name)) return fail("new set '" + name + "' has no transition");
    }
    for (auto& [name, set] : sets) {
        // Indexing creates the entry for a new set. In an existing one only the listed keys are
        // replaced, and the others keep their built-in values.
        ParamSet& target = Params[name];
        for (auto& [key, p] : set) target.Set(key, p);
    }
    for (const auto& [name, seconds] : transitions) Transitions.Set(name, seconds);
}

// ------------------------------------------------------------------ built-in sets

void ThirdPersonConfig::LoadDefault() {
    auto base = [](float fov, float follow, float yMax, float yMin) {
        ParamSet s;
        s.Set("FOV", Range(fov, 20, 100));
        s.Set("Distance", Range(2, 0, 10));
        s.Set("RotationSpeedX", Range(8, 0, 10));
        s.Set("RotationSpeedY", Range(5, 0, 10));
        s.Set("RotationYMax", Range(yMax, 0, 80));
        s.Set("RotationYMin", Range(yMin, -80, 0));
        s.Set("TargetOffset", Vector3({0, 0, 0}));
        s.Set("FollowCoef", Range(follow, 0, 10));
        s.Set("Spring", Range(0, 0, 1));
        s.Set("DefaultYRotation", Range(0, -80, 80));
        s.Set("AutoYRotation", Range(0, 0, 1));
        s.Set("DeadZone", Vector2({0, 0}));
        s.Set("Orthographic", Bool(false));
        return s;
    };
    AddSet("Default", base(60, 1, 80, -80));
    for (const char* same : {"Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot", "MechDazavo",
                             "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}) {
        std::string name = same;
        // The groups differ in three numbers. The aiming sets narrow the field of view from 60 to
        // 40 and drop the follow coefficient to 0, "SuperFlyNearWalls" limits the elevation to 50
        // degrees either way, and the remaining sets keep the wide view with no follow.
        if (name == "Aim" || name == "MeleeAim")
            AddSet(name, base(40, 0, 80, -80));
        else if (name == "Crouch" || name == "Sprint" || name == "Ragdoll")
            AddSet(name, base(60, 1, 80, -80));
        else if (name == "SuperFlyNearWalls")
            AddSet(name, base(60, 0, 50, -50));
        else
            AddSet(name, base(60, 0, 80, -80));
    }
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

namespace {
/// The sets of the chase cameras (vehicles and flight); vehicles add the resting pitch.
Config::ParamSet ChaseSet(bool restingPitch) {
    auto p = [](float v, float lo, float hi) {
        auto r = std::make_shared<Config::RangeParam>();
        r->value = v, r->min = lo, r->max = hi;
        return std::shared_ptr<Config::Param>(r);
    };
    Config::ParamSet s;
    s.Set("FOV", p(60, 20, 100));
    s.Set("Distance", p(2, 0, 10));
    s.Set("RotationSpeedX", p(8, 0, 10));
    s.Set("RotationSpeedY", p(5, 0, 10));
    s.Set("RotationYMax", p(80, 0, 80));
    s.Set("RotationYMin", p(-80, -80, 0));
    auto offset = std::make_shared<Config::Vector3Param>();
    s.Set("TargetOffset", offset);
    s.Set("FollowCoef", p(1, 0, 10));
    s.Set("Spring", p(0, 0, 1));
    // Flight leaves this key out because its camera mode takes the resting elevation from the
    // direction of travel. A flight file that names "DefaultYRotation" is therefore rejected for
    // an unknown parameter.
    if (restingPitch) s.Set("DefaultYRotation", p(0, -80, 80));
    s.Set("AutoYRotation", p(0, 0, 1));
    s.Set("DeadZone", std::make_shared<Config::Vector2Param>());
    s.Set("WhenRotateSpeed", p(20, 0, 300));
    s.Set("SpeedRollback", p(0.03f, 0.001f, 1));
    s.Set("AutoResetTimeout", p(1, 0, 360));
    s.Set("AutoTurnMinSpeed", p(5, 0.1f, 720));
    s.Set("AutoTurnMaxSpeed", p(180, 1, 720));
    s.Set("AutoTurnAcceleration", p(1.1f, 1, 10));
    auto reset = std::make_shared<Config::BoolParam>();
    reset->value = true;
    s.Set("AutoReset", reset);
    s.Set("Orthographic", std::make_shared<Config::BoolParam>());
    return s;
}
}  // namespace

void CarConfig::LoadDefault() {
    // ChaseSet runs anew for each name, so the four sets have separate parameter objects and can
    // be changed independently.
    for (const char* name : {"Default", "Bike", "Tank", "Helicopter"}) AddSet(name, ChaseSet(true));
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void FlyConfig::LoadDefault() {
    // Starting from empty means that after a repeated load only the two sets below and those in
    // the file remain.
    Params.Clear();
    Transitions.Clear();
    AddSet("Default", ChaseSet(false));
    AddSet("Glide", ChaseSet(false));
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

// This camera has its own list of seven parameters, and sets in its file are checked against that
// list, not the one of the third-person or chase cameras.
void DeadConfig::LoadDefault() {
    ParamSet s;
    s.Set("FOV", Range(60, 20, 100));
    s.Set("Distance", Range(2, 0, 10));
    s.Set("RotationSpeed", Range(0.5f, -10, 10));
    s.Set("Angle", Range(50, 0, 80));
    s.Set("TargetOffset", Vector3({0, 0, 0}));
    s.Set("Collision", Bool(true));
    s.Set("Orthographic", Bool(false));
    AddSet("Default", std::move(s));
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void CollisionConfig::LoadDefault() {
    // A lambda that builds a fresh set on each call, because one set added under both names would
    // share its parameters and a write to "Default" would also alter "Transformer".
    auto set = [] {
        ParamSet s;
        s.Set("MinDistance", Range(0.5f, 0, 10));
        s.Set("ReturnSpeed", Range(0.4f, 0, 1));
        s.Set("ClipSpeed", Range(0.05f, 0, 1));
        s.Set("IgnoreCollisionTag", String("Player"));
        s.Set("TransparentCollisionTag", String("CameraTransparent"));
        s.Set("TargetSphereRadius", Range(0.5f, 0, 1));
        s.Set("RaycastTolerance", Range(0.5f, 0, 1));
        s.Set("TargetClipSpeed", Range(0.1f, 0, 1));
        s.Set("ReturnTargetSpeed", Range(0.1f, 0, 1));
        s.Set("SphereCastRadius", Range(0.1f, 0, 1));
        s.Set("SphereCastTolerance", Range(0.5f, 0, 1));
        // Index 0 selects "Simple". Code that reads the choice by name depends on these spellings,
        // and a file entry brings its own option list, which replaces this one.
        s.Set("CollisionAlgorithm", Selection(0, {"Simple", "Spherical", "Volumetric"}));
        s.Set("ConeRadius", Vector2({0.5f, 1}));
        s.Set("ConeSegments", Range(3, 3, 10));
        s.Set("HeadOffset", Range(1.6f, 0, 10));
        s.Set("NearClipPlane", Range(0.01f, 0, 1));
        return s;
    };
    AddSet("Default", set());
    AddSet("Transformer", set());
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

}  // namespace Game::Character::Config
