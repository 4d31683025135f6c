#include "support/CourseFixture.h"

#include <gmock/gmock.h>

#include "Scripts/Logic/Course/BotSpawner.h"
#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"

namespace support {
namespace {

using namespace engine;

void Prepare(const CourseTrial& trial) {
    const std::string json = R"({"stages": [{"pieces": [)" + trial.pieces + "]}, {}]}";
    Resources::Register<JsonAsset>("Courses/" + trial.course + ".json",
                                   [json] { return JsonAsset::Parse(json, "trial"); });
    if (trial.withBots) return;
    Scenes::AddStartHook([] {
        if (const auto spawner = Scenes::FindFirst<Game::BotSpawner>()) spawner->totalBot = 1000;
    });
}

}  // namespace

CourseFixture::CourseFixture(const CourseTrial& trial)
    : Driver({.game = {.scene = trial.scene}, .fps = trial.fps, .seed = trial.seed, .prepare = [trial] {
                  Prepare(trial);
              }}) {
    Frame();
}

CourseFixture::~CourseFixture() {
    Quit();
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace support
