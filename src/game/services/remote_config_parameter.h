/*
 * Gives each tuning value an index and defines the record that carries one: its lookup key, its
 * value and a tag for the value's type.
 */
#pragma once
// The 40 tuning values read at start-up, each with its key, type and built-in default.
#include <cstdint>
#include <string>
#include <variant>

namespace Tiverlund::RemoteData {

enum class RemoteConfigParameterName : int32_t {
    ANRListenWaitTime,
    RewardAdsTime,
    InterstitialAdTimes,
    DecInterstImpAfter,
    AdsFailCheckTime,
    AdmobBannerId,
    AdmobRewardId,
    AdmobInterstitialId,
    AdmobInterstitialSpecialId,
    AdmobInterstitialSpecialLoc,
    AdmobBannerIdHf,
    AdmobRewardIdHf,
    AdmobInterstitialIdHf,
    AdmobBannerIdMf,
    AdmobRewardIdMf,
    AdmobInterstitialIdMf,
    ShowAdmobHfFirst,
    adMobAppOpen,
    adMobRectBannerId,
    delayToShowFreq,
    incFreqTime,
    countDownTimeFreq,
    LovinInterstId,
    LovinBannerId,
    LovinRewardId,
    CrossPromoURL,
    CrossPromoJSON,
    ExtraIntersti,
    ExtraBanners,
    HideBannersOnFullScreenAd,
    FreqIntersti,
    T1Countries,
    T2Countries,
    MemAdvisorMB,
    ImpIgnoreNetwork,
    InisialSettingIndx,
    PlayerValue,
    ShowMiniGame,
    BuyItemId,
    ShowSpinWheel,
    // Stays last: the entries number from 0, so this equals 40, the number of real names. A new
    // name goes above it.
    Count
};

// The numbers match the order of the alternatives in RemoteConfigParameter::ValueType: an int64_t
// has variant index 1, as Long does. Change both together.
enum class RemoteConfigParameterType : int32_t { String = 0, Long = 1, Double = 2, Boolean = 3 };

struct RemoteConfigParameter {
    using ValueType = std::variant<std::string, int64_t, double, bool>;
    std::string Key;
    ValueType Value;
    RemoteConfigParameterName ParameterName;
    RemoteConfigParameterType ParameterType;
};

}  // namespace Tiverlund::RemoteData
