#include "support/CourseFixture.h"

#include "engine/core/JsonAsset.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "support/Course.h"

namespace support {
namespace {

using namespace engine;

void Prepare(const CourseTrial& trial) {
    const std::string json = R"({"stages": [{"pieces": [)" + trial.pieces + "]}, {}]}";
    Resources::Register<JsonAsset>("Courses/" + trial.course + ".json",
                                   [json] { return JsonAsset::Parse(json, "trial"); });
    if (!trial.withBots) Scenes::AddStartHook(course::SendBotsAway);
    // The farm's first flight is laid out for its own course, and would fly through a trial's buildings.
    Prefs::SetInt("START_GAME_GOOSED", 1);
}

}  // namespace

CourseFixture::CourseFixture(const CourseTrial& trial)
    : CheckedDriver({.game = {.scene = trial.scene}, .fps = trial.fps, .seed = trial.seed, .prepare = [trial] {
                         Prepare(trial);
                     }}) {
    Frame();
}

}  // namespace support
