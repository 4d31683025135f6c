#include "ZorvikSdk/Scene/TestScene.h"

#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"

namespace ZorvikTest {
namespace {

constexpr double kPrice = 1.99;
constexpr const char* kFullReceipt =
    R"({"orderId":"SAMPLE.0001-0002-0003","packageName":"com.example.sample","productId":"sample_coins",)"
    R"("purchaseTime":1700000000000,"purchaseState":0,"purchaseToken":"sample-token","quantity":1,)"
    R"("acknowledged":false})";
constexpr const char* kShortReceipt = R"({"orderId":"SAMPLE.0001-0002-0003","purchaseToken":"sample-token"})";

/// Well-formed Base64 of a real signature's length, which signs nothing.
std::string SampleSignature() {
    constexpr size_t kDigits = 342;
    return std::string(kDigits, 'A') + "==";
}

void LogPurchase(std::string_view receipt, std::string_view signature) {
    ZorvikSdk::LogIAPRevenue(kPrice, "USD", "product_001", "transaction_001", receipt, signature);
}

}  // namespace

void TestScene::OnCreate() {
    InstanceOf<TestScene>() = this;
    RemoteConfig::SetTestMode();

    btnTestShowInterstitial->eventClick.Add(this, [] { ZorvikAdsSdk::ShowInterstitial("Test Interstitial"); });
    btnTestShowRewarded->eventClick.Add(this, [this] {
        ZorvikAdsSdk::ShowRewarded({this, [](bool /*earned*/) {}}, "Test Rewarded");
    });
    btnShowRate->eventClick.Add(this, ZorvikSdk::ShowRating);
    btnTestAPI1->eventClick.Add(this, [] { LogPurchase(kFullReceipt, SampleSignature()); });
    btnTestAPI2->eventClick.Add(this, [] { LogPurchase(kShortReceipt, SampleSignature()); });
    btnTestAPI3->eventClick.Add(this, [] { LogPurchase("", ""); });

    ZorvikAdsSdk::ShowBanner();
}

}  // namespace ZorvikTest
