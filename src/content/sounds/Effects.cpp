/*
 * Holds the game's sound effects as tables: each row gives a name, a volume, a range, a pitch
 * spread and the recipe from which the clip is synthesised. Five functions each return one group
 * of rows, and Effects joins them into the list that gets registered. Recipes come from three
 * helpers: Once for a single play, Loop for a repeating one and Jingle for a short piece written
 * as note patterns. Rows are filled by position, so their values must keep the order of the fields
 * in Effect.
 */
#include "content/sounds/SoundTables.h"
#include "content/sounds/Timbres.h"

namespace content {
namespace {

using namespace engine;
using namespace timbres;

// The camera is several metres behind the player, who is still to be heard in full.
constexpr Vec2 kFlat{0, 0};
// Used for movement sounds and the elevator, which fade out completely by 18 metres.
constexpr Vec2 kNear{7, 18};
// Carries nearly twice as far as kNear, to 34 metres, for hits, voices, the chaser and things on
// the course.
constexpr Vec2 kFar{9, 34};

/// Each tone reads: timbre, start, seconds, hertz, gain, glide.
Recipe Once(std::vector<Tone> tones) {
    // Sets nothing but the tones, so loopSeconds keeps the default that Recipe gives it.
    return {.tones = std::move(tones)};
}

// The length is given apart from the tones because it includes the silence after the last one. In
// Footsteps the second step starts at 0.28 of 0.56 seconds, so the gap before the loop comes round
// equals the gap between the steps. A length that did not match would make the walk limp.
Recipe Loop(float seconds, std::vector<Tone> tones) {
    return {.tones = std::move(tones), .loopSeconds = seconds};
}

/// One bar of `seconds`, played once and left to ring out.
Recipe Jingle(float seconds, std::vector<Track> tracks) {
    // With one beat to the bar, a tempo of 60 / seconds makes the bar last exactly `seconds`: 0.5
    // gives 120 beats per minute. The tracks of a jingle share that bar, so their patterns need
    // equally many steps to stay together. Finish has 22 in each, counting c' as one, or about
    // 0.12 seconds a step. Only the tones of the composed recipe are kept, so no loop length is
    // carried over. `seconds` must not be zero.
    return Once(Compose({.beatsPerMinute = 60 / seconds, .beatsPerBar = 1, .tracks = std::move(tracks)}).tones);
}

// clang-format off
std::vector<Effect> Moving() {
    // Rhythm comes from the start times. Hoofsteps strikes at 0, 0.1 and 0.2 and then rests until
    // 0.46, which makes a gallop, while the two strokes of Fly are half a loop apart. HoldCharge
    // is not a loop: its tones last 0.8 seconds, so a longer hold outlasts the sound. A tone that
    // leaves out its last value gets the default glide.
    return {
        {"Footsteps", 0.2f, kNear, 0.06f, Loop(0.56f, {{kThump, 0, 0.04f, 190, 1, 0.6f}, {kTick, 0, 0.05f, 1100, 0.7f},
                                                      {kThump, 0.28f, 0.04f, 165, 0.9f, 0.6f}, {kTick, 0.28f, 0.05f, 900, 0.7f}})},
        {"Hoofsteps", 0.2f, kNear, 0.06f, Loop(0.46f, {{kWood, 0, 0.05f, 520, 0.7f}, {kWood, 0.1f, 0.05f, 640, 0.6f},
                                                      {kWood, 0.2f, 0.06f, 430, 1}, {kThump, 0.2f, 0.05f, 140, 0.6f, 0.6f}})},
        {"Jump", 0.22f, kNear, 0.06f, Once({{kReed, 0, 0.13f, 300, 1, 2.1f}})},
        {"JumpSpider", 0.35f, kNear, 0.06f, Once({{kPure, 0, 0.11f, 420, 1, 2.4f}, {kWhoosh, 0, 0.08f, 1500, 0.5f, 2}})},
        {"JumpFrog", 0.45f, kNear, 0.07f, Once({{kSpring, 0, 0.26f, 190, 1, 2.6f}, {kGrowl, 0, 0.02f, 170, 0.4f}})},
        {"JumpGoose", 0.3f, kNear, 0.08f, Once({{kHonk, 0, 0.04f, 290, 0.7f, 1.3f}, {kHonk, 0.05f, 0.1f, 410, 1, 0.92f}})},
        {"JumpDeer", 0.4f, kNear, 0.05f, Once({{kWood, 0, 0.05f, 480, 1}, {kFlute, 0.02f, 0.12f, 390, 0.6f, 1.7f}})},
        {"JumpMonkey", 0.35f, kNear, 0.08f, Once({{kFlute, 0, 0.05f, 380, 0.8f, 1.5f}, {kFlute, 0.11f, 0.07f, 520, 1, 1.6f}})},
        {"JumpSpring", 0.45f, kNear, 0.04f, Once({{kSpring, 0, 0.4f, 220, 1, 4}})},
        {"HoldCharge", 0.2f, kFlat, 0, Once({{kFlute, 0, 0.8f, 220, 1, 3}, {kFlute, 0, 0.8f, 330, 0.3f, 3}})},
        {"Land", 0.35f, kNear, 0.08f, Once({{kThump, 0, 0.08f, 170, 1, 0.45f}, {kSnare, 0, 0.07f, 600, 0.5f}})},
        {"Fly", 0.3f, kFlat, 0, Loop(0.5f, {{kWhoosh, 0, 0.1f, 900, 1, 0.45f}, {kWhoosh, 0.25f, 0.1f, 780, 0.85f, 0.45f}})},
        {"Swing", 0.35f, kFlat, 0.05f, Once({{kWhoosh, 0, 0.3f, 450, 1, 3.5f}, {kWhoosh, 0.2f, 0.2f, 1500, 0.5f, 0.4f}})},
        {"WebShot", 0.4f, kFlat, 0.06f, Once({{kSnare, 0, 0.1f, 1800, 0.8f, 3}, {kBubble, 0, 0.1f, 1700, 0.7f, 0.25f},
                                             {kWood, 0.11f, 0.05f, 330, 0.6f}})},
        {"WebSilk", 0.14f, kFlat, 0, Loop(0.6f, {{kWhoosh, 0, 0.28f, 2200, 1, 1.4f}, {kWhoosh, 0.2f, 0.28f, 2500, 1, 1.3f},
                                                {kSpring, 0.05f, 0.3f, 620, 0.3f, 1.1f}})},
        {"Swap", 0.45f, kFlat, 0, Once({{kWhoosh, 0, 0.25f, 400, 1, 7}, {kBubble, 0.22f, 0.08f, 400, 1, 2.5f},
                                       {kBell, 0.26f, 0.1f, 1047, 0.5f}, {kBell, 0.33f, 0.1f, 1568, 0.4f}})},
    };
}

// Slap is the only sound here that is not placed in the world. Chaser is a one-second loop with a
// footfall every half second, the second one a little lower, and a growl and a rush of air between
// them. In ChaserRoar the second growl takes over at 0.2 seconds, just as the first ends, and it
// stops together with the whoosh at 0.75.
std::vector<Effect> Harm() {
    return {
        {"Slap", 0.4f, kFlat, 0.08f, Once({{kWhoosh, 0, 0.09f, 700, 1, 3.5f}})},
        {"Hit", 0.6f, kFar, 0.08f, Once({{kSnare, 0, 0.08f, 1900, 1}, {kThump, 0, 0.1f, 300, 0.9f, 0.35f}})},
        {"Death", 0.5f, kFar, 0.04f, Once({{kSnare, 0, 0.1f, 900, 0.9f}, {kBubble, 0, 0.08f, 300, 1, 2.5f},
                                          {kBleat, 0.08f, 0.45f, 620, 0.6f, 0.3f}})},
        {"Splash", 0.5f, kFar, 0.08f, Once({{kCrash, 0, 0.4f, 2600, 1, 0.35f}, {kBubble, 0, 0.1f, 170, 0.9f, 2.2f},
                                           {kBubble, 0.16f, 0.06f, 520, 0.4f, 1.8f}, {kBubble, 0.29f, 0.06f, 720, 0.3f, 1.8f}})},
        {"DeerVoice1", 0.45f, kFar, 0.05f, Once({{kBleat, 0, 0.32f, 480, 1, 0.75f}})},
        {"DeerVoice2", 0.45f, kFar, 0.05f, Once({{kBleat, 0, 0.09f, 420, 0.8f, 1.3f}, {kBleat, 0.13f, 0.22f, 590, 1, 0.7f}})},
        {"Chaser", 0.55f, kFar, 0, Loop(1, {{kThump, 0, 0.14f, 120, 1, 0.45f}, {kSnare, 0, 0.1f, 300, 0.5f},
                                           {kThump, 0.5f, 0.14f, 105, 0.9f, 0.45f}, {kSnare, 0.5f, 0.1f, 260, 0.5f},
                                           {kGrowl, 0.15f, 0.15f, 120, 0.2f, 0.85f}, {kWhoosh, 0.62f, 0.2f, 500, 0.25f, 0.7f}})},
        {"ChaserRoar", 0.45f, kFar, 0.06f, Once({{kGrowl, 0, 0.2f, 120, 0.7f, 1.5f}, {kGrowl, 0.2f, 0.55f, 180, 1, 0.55f},
                                                {kWhoosh, 0.1f, 0.65f, 900, 0.8f, 0.5f}})},
    };
}

std::vector<Effect> Course() {
    return {
        {"Checkpoint", 0.5f, kFlat, 0, Jingle(0.5f, {{kBell, 72, 1, "CEGc--"}, {kMarimba, 60, 0.6f, "C..G--"}})},
        {"Finish", 0.7f, kFlat, 0, Jingle(2.6f, {{kBrass, 60, 1, "Gceg-.eg--a-b-c'-------"},
                                                {kBrass, 60, 0.6f, "EGce-.ce--f-g-e-------"},
                                                {kBass, 48, 0.9f, "C--C-.GC--F-G-C-------"},
                                                {kBell, 72, 0.4f, "..............cegc'----"},
                                                {kSnare, 95, 0.5f, "ooox..ox..x.x.x......."}})},
        {"Bounce", 0.5f, kFar, 0.06f, Once({{kThump, 0, 0.05f, 150, 0.8f, 0.6f}, {kSpring, 0.01f, 0.42f, 150, 1, 3.2f}})},
        // Not placed, so a distant bot's is heard too: it has to be gentle.
        {"Boom", 0.35f, kFlat, 0.08f, Once({{kThump, 0, 0.25f, 140, 1, 0.28f}, {kCrash, 0, 0.55f, 700, 1, 0.12f}})},
        {"Glass", 0.45f, kFar, 0.06f, Once({{kSnare, 0, 0.16f, 4500, 1}, {kMetal, 0, 0.2f, 2100, 0.6f},
                                           {kMetal, 0.06f, 0.2f, 2900, 0.5f}, {kMetal, 0.15f, 0.2f, 2450, 0.4f},
                                           {kMetal, 0.22f, 0.2f, 3400, 0.3f}, {kMetal, 0.34f, 0.2f, 2700, 0.2f}})},
        {"Door", 0.4f, kFar, 0.04f, Once({{kWood, 0, 0.05f, 420, 0.8f}, {kWhoosh, 0.03f, 0.4f, 220, 0.9f, 1.8f},
                                         {kThump, 0.46f, 0.08f, 150, 1, 0.55f}})},
        {"Trap", 0.4f, kFar, 0.05f, Once({{kTick, 0, 0.03f, 2500, 0.8f}, {kMetal, 0.07f, 0.22f, 620, 0.8f},
                                         {kThump, 0.07f, 0.08f, 200, 1, 0.4f}})},
        {"Elevator", 0.16f, kNear, 0, Loop(0.8f, {{kFlute, 0, 0.68f, 110, 0.6f}, {kFlute, 0, 0.68f, 165, 0.3f},
                                                 {kWood, 0, 0.05f, 700, 0.6f}, {kWood, 0.2f, 0.05f, 560, 0.4f},
                                                 {kWood, 0.4f, 0.05f, 700, 0.6f}, {kWood, 0.6f, 0.05f, 560, 0.4f}})},
    };
}

std::vector<Effect> Fish() {
    // The camera draws back as the fish grows.
    constexpr Vec2 kReef{16, 48};
    // LevelUp is placed in the world like Bite and Boost, although it is a jingle, so its player
    // has to give it a position. Shield and Giant are heard at the same volume anywhere. The
    // rising bubbles of Boost start at 0.05, 0.16 and 0.26 seconds, over a whoosh that lasts 0.45.
    return {
        {"Bite", 0.5f, kReef, 0.12f, Once({{kTick, 0, 0.04f, 1800, 1}, {kThump, 0, 0.05f, 340, 0.8f, 0.45f},
                                          {kBubble, 0.08f, 0.08f, 260, 0.9f, 2.4f}})},
        {"LevelUp", 0.55f, kReef, 0, Jingle(0.8f, {{kBell, 65, 1, "CEGcegc'---"}, {kFlute, 65, 0.4f, "C--G--c---"}})},
        {"Boost", 0.45f, kReef, 0.05f, Once({{kWhoosh, 0, 0.45f, 280, 1, 5}, {kBubble, 0.05f, 0.06f, 380, 0.6f, 1.8f},
                                            {kBubble, 0.16f, 0.06f, 520, 0.5f, 1.8f}, {kBubble, 0.26f, 0.06f, 700, 0.4f, 1.8f}})},
        {"Shield", 0.45f, kFlat, 0, Once({{kBubble, 0, 0.12f, 240, 1, 3}, {kBell, 0.1f, 0.35f, 880, 0.5f},
                                         {kBell, 0.16f, 0.3f, 1320, 0.4f}})},
        {"Giant", 0.45f, kFlat, 0, Jingle(0.8f, {{kBrass, 43, 1, "CGEcGec'--"}, {kThump, 50, 0.8f, "x.....x..", 0, 0.5f}})},
    };
}

// None of these has a place in the world. Only Button varies in pitch, by up to 3 percent either
// way, so quick presses do not sound identical, while each Countdown tick is the same note.
// CountdownGo answers that 523 hertz note with a bell an octave higher, at 1047. AdvertJingle has
// 16 steps in 2.4 seconds, or 0.15 seconds a step.
std::vector<Effect> Interface() {
    return {
        {"Button", 0.35f, kFlat, 0.03f, Once({{kBubble, 0, 0.045f, 560, 1, 1.6f}, {kWood, 0, 0.03f, 1100, 0.3f}})},
        {"Popup", 0.35f, kFlat, 0, Once({{kBubble, 0, 0.07f, 330, 1, 2}, {kMarimba, 0.07f, 0.08f, 988, 0.6f}})},
        {"Unlock", 0.55f, kFlat, 0, Jingle(0.9f, {{kBell, 72, 1, "GcEGceg---"}, {kHarp, 60, 0.6f, "C.....*---"}})},
        {"Countdown", 0.4f, kFlat, 0, Once({{kMarimba, 0, 0.12f, 523, 1}})},
        {"CountdownGo", 0.5f, kFlat, 0, Once({{kBell, 0, 0.35f, 1047, 1}, {kBrass, 0, 0.35f, 523, 0.5f}})},
        {"AdvertJingle", 0.45f, kFlat, 0, Jingle(2.4f, {{kMarimba, 62, 1, "c.eg.ea.g.efd.c-"},
                                                       {kBass, 38, 0.7f, "c..G..F.c...G.c-"},
                                                       {kShaker, 117, 0.25f, "x.oox.oox.oox.x."}})},
    };
}
// clang-format on

}  // namespace

// Builds the whole list afresh on every call, so a caller should keep the result if it needs it
// more than once. A new group has to be added to the list below, or its sounds are never
// registered.
std::vector<Effect> Effects() {
    std::vector<Effect> all;
    for (const auto& group : {Moving(), Harm(), Course(), Fish(), Interface()}) {
        // The elements of a braced list are const, so the rows are copied here and cannot be moved
        // out.
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace content
