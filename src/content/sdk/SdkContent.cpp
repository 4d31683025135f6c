/*
 * Ties the adverts, the logos and the SDK's screens to the resource paths under which they are
 * looked up. It registers functions that make the content, not finished objects.
 */
#include "content/sdk/SdkContent.h"

#include "content/sdk/AdvertScreens.h"
#include "content/sdk/HouseAdverts.h"
#include "content/sdk/SdkScreens.h"
#include "content/sdk/StudioLogos.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/services/Advert.h"

namespace content {
namespace {

void RegisterTemplate(const char* path, const char* name, void (*fill)(SceneObject&)) {
    // The lambda copies the pointers, not the text, so `path` and `name` should be literals or
    // otherwise outlive the registration.
    Resources::Register<Template>(path, [=] { return Template(name, fill); });
}

}  // namespace

void RegisterSdkContent() {
    Resources::Register<HouseAdverts>(kHouseAdverts, DefaultHouseAdverts);
    Resources::Register<Sprite>(kLogoDrennic, PaintDrennicLogo);
    Resources::Register<Sprite>(kLogoUlvane, PaintUlvaneLogo);
    RegisterTemplate(FullScreenAdvert::kTemplate, "Advert", FillFullScreenAdvert);
    RegisterTemplate(AdPanel::kBannerTemplate, "AdvertBanner", FillBanner);
    RegisterTemplate(AdPanel::kRectangleTemplate, "AdvertRectangle", FillRectangle);
    RegisterTemplate(kSdkScreens, "ZorvikSdk", FillSdkScreens);
}

}  // namespace content
