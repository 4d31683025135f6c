#include "support/CourseFixture.h"

#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/Course.h"

namespace support {
namespace {

using namespace engine;

void Prepare(const CourseTrial& trial) {
    const std::string json = R"({"stages": [{"pieces": [)" + trial.pieces + "]}, {}]}";
    Resources::Register<JsonAsset>("Courses/" + trial.course + ".json",
                                   [json] { return JsonAsset::Parse(json, "trial"); });
    if (!trial.withBots) Scenes::AddStartHook(course::SendBotsAway);
}

}  // namespace

CourseFixture::CourseFixture(const CourseTrial& trial)
    : CheckedDriver({.game = {.scene = trial.scene}, .fps = trial.fps, .seed = trial.seed, .prepare = [trial] {
                         Prepare(trial);
                     }}) {
    Frame();
}

}  // namespace support
