#pragma once
// Rewarded offers of help: when the player is in trouble, or presses a free-money button, the game offers a boon
// for watching a rewarded video. The manager asks through the yes/no panel, shows the video, grants the boon when
// it was watched to the end and then answers the asking code.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"
#include "game/services/ads_result.h"

namespace engine::ui {
class Button;
}

namespace Game::GlobalComponent::HelpfulAds {

enum class HelpfullAdsType : int {
    None = 0,
    Heal = 1,
    Time = 2,
    Stamina = 3,
    VehicleRepair = 4,
    Money = 5,
    Ammo = 6,
    FreeMoney = 7,
    FreeGems = 8,
    Ressurect = 15,
};
const char* NameOf(HelpfullAdsType type);

/// One offer: the question the panel shows and the boon it grants.
class HelpfulAds : public engine::Component {
public:
    std::string Message;
    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;  ///< share of max health
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;  ///< share of the quest's time
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;  ///< share of max stamina
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;  ///< share of the vehicle's max health
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

class MoneyAds : public HelpfulAds {
public:
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;
    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

class RessurectAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

class HelpfullAdsManager : public engine::Component {
public:
    using HelpCallback = std::function<void(bool)>;
    float HelpTimerLength = 120;  ///< s of game time between offers; never 0, callers ask every step

    /// The registered manager; logs "HelpfullAdsManager is not initialized" when none has registered.
    static HelpfullAdsManager* Instance();
    /// The same without the log line, for callers that ask every step.
    static HelpfullAdsManager* TryInstance();
    /// Offers through the registered manager, when there is one.
    static void Offer(HelpfullAdsType helpType, HelpCallback helpCallback = nullptr);
    bool IsReady() const;
    void OfferAssistance(HelpfullAdsType helpType, HelpCallback helpCallback = nullptr);
    HelpfulAds* GetAdsByType(HelpfullAdsType helpType) const;
    void SelectionChoosed(bool accepted);
    void Callback(AdsResult result);
    void CallbackResolver(AdsResult result);
    float LastHelpTime() const { return lastHelpTime; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<HelpfulAds>> helps;
    float lastHelpTime = 0;
    HelpCallback lastCallback;
    engine::Ref<HelpfulAds> lastHelpfulAds;
};

/// A free-money button: shown while an offer can be made.
class FreeMoneyManager : public engine::Component {
public:
    static constexpr float kSlowUpdatePeriod = 1;  ///< s
    bool ByGems = false;
    engine::Ref<engine::SceneObject> MoneyButton;

    virtual void ButtonClick();
    float UpdateTime() const;

protected:
    void OnCreate() override;
    void PhysicsStep() override { m_slowUpdateProc.ProceedOnFixedUpdate(); }
    virtual void SlowUpdate();
    void Offer();

private:
    SlowUpdateProc m_slowUpdateProc;
};

/// The same button, greyed instead of hidden unless told to hide.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    bool HideOnDeactivate = false;
    void ButtonClick() override;

protected:
    void OnCreate() override;
    void SlowUpdate() override;

private:
    engine::Ref<engine::ui::Button> button;
};

/// A plain button that shows a rewarded video and grants nothing.
class RewardedAds : public engine::Component {
public:
    void Click();
    static void Callback(AdsResult result);
};

}  // namespace Game::GlobalComponent::HelpfulAds
