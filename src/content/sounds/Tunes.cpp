/*
 * Builds the game's eight tunes as plain data: each function writes a Song with its tempo, a row
 * of chords and a list of tracks whose notes or beats are short text patterns. Tunes() calls each
 * of these functions once and pairs the result with a name and two numbers. The small helpers at
 * the top fix the timbre and level of the common drum and bass parts, so a song gives them only a
 * pattern. Nothing is cached, so each call to Tunes() builds every song again.
 */
#include "content/sounds/SoundTables.h"
#include "content/sounds/Timbres.h"

namespace content {
namespace {

using namespace engine;
using namespace timbres;

// The values go in by position: the 0 is written out only because 0.38f has to land in the sixth
// place.
Track Kick(std::string_view beats) {
    return {kThump, 48, 0.9f, beats, 0, 0.38f};
}
Track Snare(std::string_view beats) {
    return {kSnare, 95, 0.5f, beats, 0.1f};
}
Track Hat(std::string_view beats) {
    return {kTick, 119, 0.25f, beats, 0.4f};
}
Track Shaker(std::string_view beats) {
    return {kShaker, 115, 0.28f, beats, -0.4f};
}
Track WoodBlock(std::string_view beats) {
    return {kWood, 79, 0.35f, beats, 0.5f};
}
// Bass lines are written in digits, unlike the melodies, which use letters. The 48 is fixed here,
// so a bass at another height has to be written out in full, as Fish() does.
Track Bass(std::string_view notes) {
    return {kBass, 48, 0.55f, notes};
}

/// An easy stroll on the marimba.
Song Home() {
    // Each melody in this file has sixteen bars, matching the sixteen chord letters, so a bar
    // added to one needs a letter in the other. A letter and its apostrophe fill one step:
    // `f-a-c'-af` has nine characters but eight steps, like its neighbours. Accompaniments are
    // one, two or four bars long, and all of these divide sixteen.
    return {.beatsPerMinute = 108,
            .swing = 0.2f,
            .chords = "CGAF CGFG FGEA FGCC",
            .tracks = {{kMarimba, 60, 0.85f,
                        "e-g-e-c-|d-g-d-B-|c-e-a-ge|f-e-c-..|e-g-e-cd|d-g-b-ag|a-f-c-df|g---....|"
                        "a-a-gfa-|g-g-fdg-|e-g-b-ge|a---e-..|f-a-c'-af|g-f-d-B-|c-e-d-e-|c---...."},
                       {kKeys, 60, 0.16f, "..*-.*..", -0.4f},
                       Bass("1--.5-.1|1--.5-3-"),
                       Kick("x...x..."),
                       Shaker("o.xoo.xo"),
                       WoodBlock("..o...o.|..o..o.o")}};
}

/// A brass call over a running bass.
Song Spider() {
    // Designated fields must keep the order in which Song declares them; those left out take its
    // defaults. The snare spells out four bars because the last one differs, `..x..oxx` in place
    // of `..x...x.`.
    return {.beatsPerMinute = 132,
            .key = 2,
            .chords = "CCFG AFGG FGCA FGCG",
            .tracks = {{kBrass, 60, 0.5f,
                        "G-c-e--g|--e-c-e-|f--a--f-|g---d-..|e-a-c'--b|a-f-c-f-|g--f--e-|d---..GB|"
                        "c-f-a-f-|d-g-b-g-|c'--g--e-|a---e-..|f-fga-f-|g-gab-g-|c'---g-e-|d---B-.."},
                       {kHarp, 60, 0.22f, "15851585", 0.5f},
                       {kPad, 60, 0.09f, "*", -0.5f},
                       Bass("1.11.15.|1.11.135"),
                       Kick("x..xx..."),
                       Snare("..x...x.|..x...x.|..x...x.|..x..oxx"),
                       Hat("xoxoxoxo")}};
}

/// A hopping reed, with bubbles.
Song Frog() {
    // The first bubble bar is all dots, so its two marks come at the very end of the second.
    return {.beatsPerMinute = 116,
            .key = -2,
            .swing = 0.33f,
            .chords = "CFCG CFGC AEFC DGCG",
            .tracks = {{kReed, 60, 0.6f,
                        "c.e.g.eg|a.f.a-..|g.e.c.eg|d.B.G-..|c.e.g.eg|a.c'.a.f.|g.gfd.B.|c-..G.c.|"
                        "e.a.a.ge|g.e.B-..|c.f.f.ga|g.e.c-..|d.f.a.fd|B.d.g.fd|e.g.e.c.|d.G.A.B."},
                       {kMarimba, 60, 0.18f, ".*.*.*.*", -0.4f},
                       {kBubble, 72, 0.3f, "........|......xo", 0.6f, 2},
                       Bass("1.5.8.5."),
                       Kick("x...x..."),
                       WoodBlock("..x...x."),
                       Shaker("xoxoxoxo")}};
}

/// A barn dance on the banjo.
Song Goose() {
    // Kick and snare interlock: the kick marks steps 1, 3, 5 and 7, the snare 2, 4, 6 and 8. The
    // wood block waits three bars and fills the fourth.
    return {.beatsPerMinute = 126,
            .key = -5,
            .swing = 0.1f,
            .chords = "CCFC CAGG FFCA FGCC",
            .tracks = {{kBanjo, 60, 0.85f,
                        "cdegagec|e-g-g-..|agfac'-a-|g-e-e-..|cdegagec|A-c-e-c-|dedBG-B-|d---..g-|"
                        "a-a-c'-a-|fgagf-c-|e-g-c'-g-|edcde-A-|f-a-agf-|d-g-gfd-|egedc-G-|c-c-c-.."},
                       {kReed, 60, 0.13f, ".*.*.*.*", 0.5f},
                       Bass("1.5.1.5.|1.5.1235"),
                       Kick("x.o.x.o."),
                       Snare(".o.o.o.o"),
                       WoodBlock("........|........|........|....x.xx")}};
}

/// A climb that keeps pushing upwards.
Song GooseTower() {
    // Tracks may divide a bar differently: here the kick has four characters to a bar, the melody
    // eight and the keys sixteen.
    return {.beatsPerMinute = 138,
            .chords = "AFCG AFGG FGAA FGEE",
            .tracks = {{kChip, 60, 0.5f,
                        "A-c-e-a-|a-g-f-c-|e-g-c'-g-|b-a-g-d-|A-c-e-a-|c'-a-f-a-|g-d-g-a-|b---....|"
                        "a.a.f.a.|b.b.g.b.|c'-b-a-e-|a---..e-|f-a-c'-a-|g-b-d'-b-|b-g-e-g-|e---B---"},
                       {kKeys, 60, 0.18f, "1358135813581358", -0.5f},
                       Bass("18181818"),
                       Kick("xxxx"),
                       Snare(".x.x"),
                       Hat(".x.x.x.x")}};
}

/// A flute in six-eight time, over a harp.
Song Deer() {
    // Two beats of three steps each make the six characters of a bar. Sixteen bars are 32 beats,
    // about 26.7 seconds at 72 beats a minute.
    return {.beatsPerMinute = 72,
            .beatsPerBar = 2,
            .chords = "DCDA FCGG FCDA FGDD",
            .tracks = {{kFlute, 60, 0.45f,
                        "d-ef-a|g-ec-e|d-fa-c'|a--e..|f-ga-c'|g-ec-e|d-BG-B|d--...|"
                        "a-ac'-a|g-ge-g|f-ed-f|e--A..|A-cf-a|b-ag-e|f-ed-c|d--..."},
                       {kHarp, 60, 0.3f, "135853", -0.5f},
                       Bass("1--5-1"),
                       Kick("x..o.o"),
                       Shaker("xooxoo")}};
}

/// Tiptoeing through the dark, to hand drums.
Song Monkey() {
    // The hand drum shares its timbre with Kick() but needs its own height and level, so it is
    // written out. It has sixteen characters to a bar against the melody's eight.
    return {.beatsPerMinute = 104,
            .key = -1,
            .chords = "AAFE AADE DAFE DFEE",
            .tracks = {{kKalimba, 60, 0.75f,
                        "A..c..e.|d.c.B.A.|A..c..f.|e---....|A..c..e.|a.g.e.c.|d..f..d.|B---....|"
                        "f..e..d.|e..c..A.|c..f..a.|g-e-B-..|d.f.a.f.|c.f.a.c'.|b..g..e.|B---e-.."},
                       {kPad, 60, 0.09f, "*", 0.4f},
                       {kThump, 57, 0.45f, "..x..o.x..x.o.o.|..x..o.x..x.xoxo", -0.5f, 0.75f},
                       Bass("1..1..5."),
                       Kick("x..x..x."),
                       Shaker("o.x.o.xo")}};
}

/// Slow bells, drifting.
Song Fish() {
    // The bass is not made with Bass(), as it sits at 36, twelve below the helper's 48.
    return {.beatsPerMinute = 88,
            .key = 3,
            .chords = "FCDA FCGG AEFC DFGG",
            .tracks = {{kBell, 60, 0.6f,
                        "a--gf-c-|e--g----|f--ed-A-|c--e----|a--gf-a-|c'--ge---|d-g-b-a-|g-------|"
                        "e--ac'-a-|b--ge---|f-a-c'-a-|g--e----|d-f-a-f-|c-f-a-c'-|b--ag-d-|g---...."},
                       {kPad, 60, 0.1f, "*", -0.4f},
                       {kHarp, 60, 0.2f, "1.58.5.3", 0.5f},
                       {kBubble, 76, 0.18f, "........|.....o.x", -0.6f, 1.9f},
                       {kBass, 36, 0.55f, "8--5--8-"},
                       Kick("o..o...."),
                       Shaker("..o...o.")}};
}

}  // namespace

std::vector<Tune> Tunes() {
    return {
        {"Home", 0.45f, 0.14f, Home()},
        {"Spider", 0.35f, 0.12f, Spider()},
        {"Frog", 0.33f, 0.1f, Frog()},
        {"Goose", 0.43f, 0.08f, Goose()},
        {"GooseTower", 0.36f, 0.14f, GooseTower()},
        {"Deer", 0.38f, 0.16f, Deer()},
        {"Monkey", 0.44f, 0.22f, Monkey()},
        {"Fish", 0.4f, 0.28f, Fish()},
    };
}

}  // namespace content
