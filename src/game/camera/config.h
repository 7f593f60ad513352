#pragma once
// Named parameter sets of a camera mode. Gameplay switches the set by name and the values glide to it over the
// set's transition time. Sets are built in code; a file in the data folder can add sets and override values.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/dictionary.h"

namespace Game::Character::Config {

class Config : public engine::Component {
public:
    enum class ConfigValue { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

    class Param {
    public:
        virtual ~Param() = default;
        virtual ConfigValue Type() const = 0;
        virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
        virtual void Set(const Param& p) = 0;
        virtual std::unique_ptr<Param> Clone() const = 0;
    };
    struct RangeParam;
    struct BoolParam;
    struct Vector3Param;
    struct Vector2Param;
    struct StringParam;
    struct SelectionParam;

    using ParamSet = Dictionary<std::string, std::shared_ptr<Param>>;

    static constexpr float kDefaultTransition = 0.25f;  ///< seconds

    Dictionary<std::string, ParamSet> Params;
    Dictionary<std::string, float> Transitions;

    // --- set selection and blending
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    float GetTransitionTime(const std::string& key) const;
    void Update();
    virtual void LoadDefault();

    // --- reading the blended or selected values
    float GetFloat(const std::string& key) const;
    bool IsFloat(const std::string& key) const;
    bool IsVector3(const std::string& key) const;
    engine::Vec3 GetVector3(const std::string& key) const;
    engine::Vec2 GetVector2(const std::string& key) const;
    engine::Vec3 GetVector3Direct(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    bool IsBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<std::string> GetSelection(const std::string& key) const;
    float GetFloatMin(const std::string& key) const;
    float GetFloatMax(const std::string& key) const;
    // --- reading a named set
    float GetFloat(const std::string& mode, const std::string& key) const;
    float GetFloatMin(const std::string& mode, const std::string& key) const;
    float GetFloatMax(const std::string& mode, const std::string& key) const;
    bool GetBool(const std::string& mode, const std::string& key) const;
    engine::Vec3 GetVector3(const std::string& mode, const std::string& key) const;
    engine::Vec2 GetVector2(const std::string& mode, const std::string& key) const;
    std::optional<std::string> GetString(const std::string& mode, const std::string& key) const;
    std::optional<std::string> GetSelection(const std::string& mode, const std::string& key) const;

    // --- writing a named set
    void SetFloat(const std::string& mode, const std::string& key, float value);
    void SetBool(const std::string& mode, const std::string& key, bool value);
    void SetVector3(const std::string& mode, const std::string& key, const engine::Vec3& value);
    void SetVector2(const std::string& mode, const std::string& key, const engine::Vec2& value);
    void SetString(const std::string& mode, const std::string& key, const std::string& value);
    void SetSelection(const std::string& mode, const std::string& key, int index);
    void SetSelection(const std::string& mode, const std::string& key, const std::string& option);

    void AddMode(const std::string& name);
    void DeleteMode(const std::string& name);
    void EnableLiveGUI(bool enable) { enableLiveGUI = enable; }

    // --- files
    /// The data folder's "/Prefabs/Managers/GameCamera/Resources/Config/".
    static std::string ResourceDir();
    static constexpr const char* ResourceDirRel = "Config/";
    std::string DefaultConfigPath() const { return ResourceDir() + ClassName() + ".json"; }
    /// Merges sets from a file (else the packaged text). A file that does not hold up is logged once and ignored.
    void Deserialize(const std::string& file);
    /// The class name files are named after.
    virtual std::string ClassName() const = 0;
    /// Loads the packaged text "Config/" + class name into ResourceAsset.
    void RefreshResourceAsset();
    /// The game's packaged texts, registered by the content at start-up.
    static void RegisterPackagedText(const std::string& className, std::string text);

    bool enableLiveGUI = false;
    /// Opens or closes the editing window to match `enableLiveGUI`; the owning mode calls it each frame.
    void SyncLiveWindow();

protected:
    void OnCreate() override { LoadDefault(); }
    void OnDestroy() override {
        enableLiveGUI = false;
        SyncLiveWindow();
    }
    /// Builds one set from (key, parameter) pairs and gives it the default transition.
    void AddSet(const std::string& name, ParamSet set);
    static std::shared_ptr<Param> Range(float value, float min, float max);
    static std::shared_ptr<Param> Bool(bool value);
    static std::shared_ptr<Param> Vector3(const engine::Vec3& value);
    static std::shared_ptr<Param> Vector2(const engine::Vec2& value);
    static std::shared_ptr<Param> String(const std::string& value);
    static std::shared_ptr<Param> Selection(int index, std::vector<std::string> options);
    /// A deep copy of a set, so that no two sets share a parameter object.
    static ParamSet CopySet(const ParamSet& set);

    std::string currentMode = "Default";
    float transitionTime = 0;
    ParamSet currParams;
    ParamSet oldParams;
    /// The packaged text of the sets, if the game ships one for this class.
    std::optional<std::string> ResourceAsset;

private:
    void DrawLiveGui();
    int m_liveWindow = -1;
    bool m_showTransitions = false;
    static void CopyParams(const ParamSet& from, ParamSet& to);
    const Param* Selected(const std::string& key) const;
    const Param* InSet(const std::string& mode, const std::string& key) const;
    Param* InSetMutable(const std::string& mode, const std::string& key);
    const Param& Blended(const std::string& key) const;
};

struct Config::RangeParam : Param {
    float value = 0, min = 0, max = 0;
    ConfigValue Type() const override { return ConfigValue::Range; }
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<RangeParam>(*this); }
};
struct Config::BoolParam : Param {
    bool value = false;
    ConfigValue Type() const override { return ConfigValue::Bool; }
    void Interpolate(const Param&, const Param& p1, float) override { Set(p1); }
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<BoolParam>(*this); }
};
struct Config::Vector3Param : Param {
    engine::Vec3 value{0};
    ConfigValue Type() const override { return ConfigValue::Vector3; }
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector3Param>(*this); }
};
struct Config::Vector2Param : Param {
    engine::Vec2 value{0};
    ConfigValue Type() const override { return ConfigValue::Vector2; }
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector2Param>(*this); }
};
struct Config::StringParam : Param {
    std::string value;
    ConfigValue Type() const override { return ConfigValue::String; }
    void Interpolate(const Param&, const Param& p1, float) override { Set(p1); }
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<StringParam>(*this); }
};
struct Config::SelectionParam : Param {
    int index = 0;
    std::vector<std::string> value;  ///< the options
    ConfigValue Type() const override { return ConfigValue::Selection; }
    void Interpolate(const Param&, const Param& p1, float) override { Set(p1); }
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<SelectionParam>(*this); }
    int Find(const std::string& val) const;
};

/// The on-foot sets of both third-person variants.
class ThirdPersonConfig : public Config {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "ThirdPersonConfig"; }
};
class ThirdPersonConfigBIG : public ThirdPersonConfig {
public:
    std::string ClassName() const override { return "ThirdPersonConfigBIG"; }
};
class CarConfig : public Config {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "CarConfig"; }
};
class FlyConfig : public Config {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "FlyConfig"; }
};
class DeadConfig : public Config {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "DeadConfig"; }
};
class CollisionConfig : public Config {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "CollisionConfig"; }
};

}  // namespace Game::Character::Config
