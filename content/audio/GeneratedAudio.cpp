/*
 * Holds the game's sounds as tables of tones and short musical scores, and turns them into audio
 * clips by name. Make looks a name up, first among the effects and then among the loops, renders
 * its tones with a seed taken from the name and scales the result to a set peak. Register puts a
 * clip for every name into the resources at once and fills in the samples on a helper thread. For
 * that the length of a clip must be known before its samples exist, so Frames has to round exactly
 * as Render does.
 */
#include "content/audio/GeneratedAudio.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "content/audio/AudioSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace {
// --- Building blocks --------------------------------------------------------------------------------------

std::vector<Tone> Join(std::initializer_list<std::vector<Tone>> parts) {
    // Parts are laid over one another, not placed end to end: the start times stay as they are, so
    // a part that should come later must carry its own offset. The order still matters where noise
    // is involved, because Render draws from one random stream.
    std::vector<Tone> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A noise burst falling in pitch with a low thump under it.
std::vector<Tone> Blast(float at, float length, float fromHz, float toHz, float thumpHz) {
    // Fades and decays are set relative to the length, so that short and long bursts have the same
    // shape. The noise has fallen to exp(-3), about 5%, at its end whatever the length; a burst of
    // 0.4 seconds gets a decay of 7.5 and a release of 0.12 seconds. The thump stops at 70% of the
    // length, leaving the tail to the noise.
    return {
        {.wave = Wave::Noise,
         .at = at,
         .length = length,
         .fromHz = fromHz,
         .toHz = toHz,
         .volume = 0.8f,
         .attack = 0.002f,
         .release = length * 0.3f,
         .decay = 3.f / length},
        {.wave = Wave::Sine,
         .at = at,
         .length = length * 0.7f,
         .fromHz = thumpHz,
         .toHz = thumpHz * 0.3f,
         .volume = 0.6f,
         .attack = 0.002f,
         .release = length * 0.2f,
         .decay = 4.f / length},
    };
}

// Notes one after another, `step` seconds apart, each `noteLength` long.
std::vector<Tone> Notes(std::initializer_list<int> midi, float at, float step, float noteLength, Wave wave,
                        float volume = 0.5f, float decay = 0.f) {
    // The step and the note length are independent. A step of 0 starts all notes together as a
    // chord, as StageClear does at 0.36 seconds, and a step shorter than the note lets them ring
    // into each other: with 0.07 and 0.28 the second note enters while the first still sounds.
    std::vector<Tone> out;
    for (int n : midi) {
        // The target pitch is left at 0, so the notes don't glide. The duty matters for square
        // waves alone and is ignored by the others.
        out.push_back({.wave = wave,
                       .at = at,
                       .length = noteLength,
                       .fromHz = AudioSynth::NoteHz(n),
                       .volume = volume,
                       .release = noteLength * 0.3f,
                       .decay = decay,
                       .duty = 0.35f});
        at += step;
    }
    return out;
}

// A short tick, the base of clicks and wheel clacks.
Tone Tick(float at, float hz, float volume = 0.6f) {
    // The decay of 60 brings the level down to about 17% within the 30 milliseconds, and the short
    // release takes the rest to zero, so the tick ends without a jump.
    return {.wave = Wave::Square,
            .at = at,
            .length = 0.03f,
            .fromHz = hz,
            .toHz = hz * 0.7f,
            .volume = volume,
            .attack = 0.001f,
            .release = 0.01f,
            .decay = 60.f,
            .duty = 0.3f};
}

// A growth above 1 spreads the ticks out like a wheel running down. With a gap of 0.05 and a
// growth of 1.12 they fall at 0, 0.05, 0.106 and about 0.169 seconds. The time moves on by the old
// gap before the gap grows, so the order of the two steps in the loop header counts.
std::vector<Tone> Ticks(int count, float first, float gap, float growth, float hz) {
    std::vector<Tone> out;
    float at = first;
    for (int i = 0; i < count; ++i, at += gap, gap *= growth) out.push_back(Tick(at, hz));
    return out;
}

// A rising or falling air sweep.
std::vector<Tone> Whoosh(float length, float fromHz, float toHz) {
    // Starts at the beginning of the sound, as there is no offset to pass. The noise rises for 40%
    // of the length and falls for the last half, which leaves a short full stretch between: for
    // 0.28 seconds it is full from 0.112 to 0.14. The sine runs a tenth as high and gives the air
    // some body.
    return {
        {.wave = Wave::Noise,
         .length = length,
         .fromHz = fromHz,
         .toHz = toHz,
         .volume = 0.5f,
         .attack = length * 0.4f,
         .release = length * 0.5f},
        {.wave = Wave::Sine,
         .length = length,
         .fromHz = fromHz / 10,
         .toHz = toHz / 10,
         .volume = 0.3f,
         .attack = length * 0.3f,
         .release = length * 0.5f},
    };
}

// --- Effects -----------------------------------------------------------------------------------------------

struct Effect {
    // The key for lookups and the end of the resource path, so it must match exactly what callers
    // ask for.
    const char* name;
    // Length of the clip. Effects are rendered without wrapping, so a tone that runs past this is
    // cut off, fade-out and all; leave room for the longest one.
    float seconds;
    std::vector<Tone> tones;
    // Level of the loudest sample after scaling. Tone volumes therefore set the balance within a
    // sound, not its loudness: Click has a tick of volume 0.6, and doubling that would change
    // nothing.
    float peak = 0.8f;
};

// Built on the first call and constant from then on, which lets the helper thread read the table
// without a lock. Lookups go from the top and stop at the first match.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"Click", 0.05f, {Tick(0.f, 1800.f)}, 0.6f},
        {"RotateSlotItem", 0.05f, {Tick(0.f, 1200.f)}, 0.5f},
        {"EquipUnEquip", 0.12f, Notes({72, 79}, 0.f, 0.05f, 0.06f, Wave::Square, 0.4f), 0.6f},
        {"Error",
         0.25f,
         {{.wave = Wave::Square, .length = 0.22f, .fromHz = 180, .toHz = 140, .volume = 0.5f, .decay = 6}},
         0.6f},
        {"SpinRoulette", 1.6f, Ticks(14, 0.f, 0.05f, 1.12f, 1400.f), 0.6f},
        {"IncreaseCoin", 0.35f, Notes({83, 88}, 0.f, 0.07f, 0.28f, Wave::Square, 0.5f, 6.f)},
        {"DropCoin",
         0.12f,
         {{.wave = Wave::Sine, .length = 0.1f, .fromHz = 2000, .toHz = 2600, .decay = 20}},
         0.5f},
        {"StageClear", 1.4f,
         Join({Notes({72, 76, 79}, 0.f, 0.12f, 0.12f, Wave::Square, 0.5f),
               Notes({84}, 0.36f, 0, 0.9f, Wave::Square),
               Notes({48, 55, 60}, 0.36f, 0, 0.9f, Wave::Triangle, 0.4f)})},
        {"GameOver",
         1.6f,
         {{.wave = Wave::Triangle, .length = 0.35f, .fromHz = AudioSynth::NoteHz(67), .volume = 0.5f},
          {.wave = Wave::Triangle,
           .at = 0.35f,
           .length = 0.35f,
           .fromHz = AudioSynth::NoteHz(64),
           .volume = 0.5f},
          {.wave = Wave::Triangle,
           .at = 0.7f,
           .length = 0.9f,
           .fromHz = AudioSynth::NoteHz(60),
           .toHz = AudioSynth::NoteHz(59),
           .volume = 0.5f,
           .release = 0.4f,
           .vibratoHz = 6,
           .vibrato = 0.01f}}},
        {"SlideOpen", 0.3f, Whoosh(0.28f, 2000.f, 6000.f), 0.5f},
        {"SlideClose", 0.3f, Whoosh(0.28f, 6000.f, 2000.f), 0.5f},
        {"UnlockPopUp", 0.4f, Notes({76, 79, 84}, 0.f, 0.07f, 0.2f, Wave::Square, 0.5f, 8.f)},
        {"GetRandombox", 0.35f, Notes({84, 88, 91}, 0.f, 0.05f, 0.18f, Wave::Sine, 0.6f, 7.f)},
        {"SelectSlotItem", 0.45f, Notes({79, 86}, 0.f, 0.1f, 0.3f, Wave::Sine, 0.6f, 6.f)},
        {"CoolTimeFinish",
         0.3f,
         {{.wave = Wave::Sine, .length = 0.25f, .fromHz = 1500, .volume = 0.6f, .decay = 12},
          {.wave = Wave::Sine, .length = 0.2f, .fromHz = 2250, .volume = 0.25f, .decay = 16}},
         0.6f},
        {"MainCoolTimeFull", 0.6f,
         Join({{{.wave = Wave::Square,
                 .length = 0.25f,
                 .fromHz = 440,
                 .toHz = 880,
                 .volume = 0.4f,
                 .duty = 0.3f}},
               Notes({88}, 0.25f, 0, 0.3f, Wave::Sine, 0.6f, 8.f)})},
        {"Ding",
         0.7f,
         {{.wave = Wave::Sine, .length = 0.7f, .fromHz = 1760, .volume = 0.6f, .decay = 5},
          {.wave = Wave::Sine, .length = 0.5f, .fromHz = 2640, .volume = 0.2f, .decay = 8}},
         0.6f},
        {"Warning", 0.8f, Notes({81, 76, 81, 76}, 0.f, 0.2f, 0.19f, Wave::Square, 0.5f), 0.6f},
        {"Warp",
         0.6f,
         {{.wave = Wave::Sine,
           .length = 0.55f,
           .fromHz = 200,
           .toHz = 1600,
           .volume = 0.6f,
           .release = 0.15f,
           .vibratoHz = 18,
           .vibrato = 0.05f},
          {.wave = Wave::Noise,
           .length = 0.55f,
           .fromHz = 3000,
           .toHz = 9000,
           .volume = 0.15f,
           .attack = 0.2f,
           .release = 0.2f}}},
        {"Shield",
         0.6f,
         {{.wave = Wave::Sine,
           .length = 0.55f,
           .fromHz = 300,
           .toHz = 900,
           .volume = 0.6f,
           .release = 0.2f,
           .vibratoHz = 12,
           .vibrato = 0.03f},
          {.wave = Wave::Square,
           .length = 0.55f,
           .fromHz = 150,
           .toHz = 450,
           .volume = 0.1f,
           .release = 0.2f}}},
        {"Recovery", 0.7f,
         Join({Notes({72, 76, 79, 84}, 0.f, 0.1f, 0.3f, Wave::Triangle, 0.5f, 4.f),
               {{.wave = Wave::Sine,
                 .length = 0.7f,
                 .fromHz = 1046,
                 .volume = 0.15f,
                 .attack = 0.2f,
                 .release = 0.3f,
                 .vibratoHz = 7,
                 .vibrato = 0.01f}}})},
        {"BonusPlanet", 0.5f, Notes({72, 76, 79, 84, 88}, 0.f, 0.06f, 0.15f, Wave::Square, 0.5f, 6.f)},
        {"PowerUp", 0.7f, Notes({67, 71, 74, 79, 83, 86}, 0.f, 0.08f, 0.2f, Wave::Square, 0.5f, 5.f)},
        {"DecreaseCoolTime", 0.6f,
         Notes({84, 79, 76, 72, 79, 84}, 0.f, 0.06f, 0.15f, Wave::Triangle, 0.5f, 6.f)},
        {"DrillCollision",
         0.3f,
         {{.wave = Wave::Saw,
           .length = 0.3f,
           .fromHz = 130,
           .toHz = 150,
           .volume = 0.35f,
           .attack = 0.02f,
           .release = 0.05f,
           .vibratoHz = 28,
           .vibrato = 0.15f},
          {.wave = Wave::Noise,
           .length = 0.3f,
           .fromHz = 2800,
           .volume = 0.15f,
           .attack = 0.02f,
           .release = 0.05f}}},
        {"Poison",
         0.7f,
         {{.wave = Wave::Noise,
           .length = 0.7f,
           .fromHz = 700,
           .toHz = 380,
           .volume = 0.3f,
           .attack = 0.2f,
           .release = 0.3f,
           .vibratoHz = 6,
           .vibrato = 0.3f},
          {.wave = Wave::Sine,
           .length = 0.7f,
           .fromHz = 220,
           .toHz = 180,
           .volume = 0.2f,
           .attack = 0.2f,
           .release = 0.3f}}},
        {"Slow",
         0.9f,
         {{.wave = Wave::Sine,
           .length = 0.85f,
           .fromHz = 420,
           .toHz = 180,
           .volume = 0.6f,
           .attack = 0.05f,
           .release = 0.3f,
           .vibratoHz = 5,
           .vibrato = 0.04f}}},
        {"BlackHole",
         1.5f,
         {{.wave = Wave::Sine,
           .length = 1.5f,
           .fromHz = 70,
           .toHz = 45,
           .volume = 0.7f,
           .attack = 0.2f,
           .release = 0.4f,
           .vibratoHz = 3,
           .vibrato = 0.08f},
          {.wave = Wave::Noise,
           .length = 1.5f,
           .fromHz = 400,
           .toHz = 150,
           .volume = 0.25f,
           .attack = 0.4f,
           .release = 0.4f}}},
        {"ShutDown",
         0.7f,
         {{.wave = Wave::Square,
           .length = 0.65f,
           .fromHz = 800,
           .toHz = 90,
           .volume = 0.5f,
           .release = 0.2f,
           .duty = 0.4f}},
         0.5f},
        {"KnockBack", 0.5f,
         Join({{{.wave = Wave::Sine, .length = 0.45f, .fromHz = 160, .toHz = 50, .volume = 0.8f, .decay = 5}},
               Whoosh(0.4f, 4000.f, 1000.f)})},
        {"Fire", 0.6f,
         Join({Whoosh(0.55f, 1500.f, 600.f),
               {{.wave = Wave::Saw,
                 .length = 0.5f,
                 .fromHz = 220,
                 .toHz = 90,
                 .volume = 0.2f,
                 .release = 0.2f}}})},
        {"ShootBoomerang",
         0.4f,
         {{.wave = Wave::Noise,
           .length = 0.4f,
           .fromHz = 2500,
           .toHz = 2500,
           .volume = 0.4f,
           .attack = 0.1f,
           .release = 0.15f,
           .vibratoHz = 10,
           .vibrato = 0.4f}},
         0.5f},
        {"MineInstallation",
         0.25f,
         {Tick(0.f, 900.f),
          {.wave = Wave::Square,
           .at = 0.06f,
           .length = 0.12f,
           .fromHz = 1200,
           .volume = 0.4f,
           .decay = 10,
           .duty = 0.25f}}},
        {"CollisionMissile", 0.1f, Blast(0.f, 0.09f, 3000.f, 800.f, 300.f), 0.6f},
        {"Hit", 0.1f, Blast(0.f, 0.08f, 2500.f, 1000.f, 220.f), 0.6f},
        {"EnemyDie", 0.45f,
         Join({Blast(0.f, 0.4f, 2000.f, 200.f, 200.f),
               {{.wave = Wave::Square, .length = 0.3f, .fromHz = 400, .toHz = 80, .volume = 0.3f}}})},
        {"MineExplosion", 0.75f, Blast(0.f, 0.7f, 1600.f, 120.f, 110.f)},
        {"Explosion", 0.7f, Blast(0.f, 0.65f, 1500.f, 100.f, 120.f)},
        {"PlanetExplosion", 1.3f,
         Join({Blast(0.f, 1.25f, 1200.f, 60.f, 90.f), Blast(0.15f, 0.8f, 900.f, 80.f, 60.f)})},
        {"Bomb_Infinity", 1.1f, Blast(0.f, 1.05f, 1300.f, 70.f, 80.f)},
        {"Shoot",
         0.15f,
         {{.wave = Wave::Square,
           .length = 0.12f,
           .fromHz = 900,
           .toHz = 200,
           .volume = 0.5f,
           .decay = 12,
           .duty = 0.3f},
          {.wave = Wave::Noise, .length = 0.04f, .fromHz = 8000, .volume = 0.3f, .decay = 40}},
         0.6f},
        {"Laser",
         0.3f,
         {{.wave = Wave::Saw, .length = 0.28f, .fromHz = 1500, .toHz = 400, .volume = 0.5f, .release = 0.1f}},
         0.6f},
        {"ShootLightning", 0.35f,
         Join({{{.wave = Wave::Noise,
                 .length = 0.3f,
                 .fromHz = 6000,
                 .toHz = 1500,
                 .volume = 0.5f,
                 .decay = 9,
                 .vibratoHz = 45,
                 .vibrato = 0.6f}},
               {{.wave = Wave::Square,
                 .length = 0.12f,
                 .fromHz = 1800,
                 .toHz = 600,
                 .volume = 0.3f,
                 .decay = 14,
                 .duty = 0.2f}}})},
        {"Laugh",
         0.7f,
         {{.wave = Wave::Square,
           .length = 0.12f,
           .fromHz = 320,
           .toHz = 260,
           .volume = 0.5f,
           .vibratoHz = 30,
           .vibrato = 0.05f},
          {.wave = Wave::Square,
           .at = 0.2f,
           .length = 0.12f,
           .fromHz = 300,
           .toHz = 240,
           .volume = 0.5f,
           .vibratoHz = 30,
           .vibrato = 0.05f},
          {.wave = Wave::Square,
           .at = 0.4f,
           .length = 0.2f,
           .fromHz = 280,
           .toHz = 200,
           .volume = 0.5f,
           .vibratoHz = 30,
           .vibrato = 0.05f}},
         0.6f},
        {"Exclamation", 0.3f, Notes({84, 91}, 0.f, 0.1f, 0.12f, Wave::Square, 0.5f)},
        {"EyeOpen",
         0.35f,
         {{.wave = Wave::Sine, .length = 0.3f, .fromHz = 200, .toHz = 700, .volume = 0.6f, .release = 0.1f}}},
        // The motion, trail and status weapons and the dragon.
        {"Bounce",
         0.15f,
         {{.wave = Wave::Square, .length = 0.12f, .fromHz = 300, .toHz = 900, .volume = 0.4f, .decay = 12}}},
        {"Freeze", 0.6f,
         Join(
             {Notes({96, 91, 98}, 0.f, 0.08f, 0.35f, Wave::Sine, 0.35f, 5.f), Whoosh(0.5f, 7000.f, 3000.f)})},
        {"IceBreak", 0.5f,
         Join({Blast(0.f, 0.2f, 9000.f, 4000.f, 900.f), Ticks(6, 0.05f, 0.05f, 1.1f, 5200.f)}), 0.6f},
        {"Poison",
         0.5f,
         {{.wave = Wave::Noise,
           .length = 0.45f,
           .fromHz = 500,
           .toHz = 300,
           .volume = 0.3f,
           .attack = 0.1f,
           .release = 0.2f,
           .vibratoHz = 7.f,
           .vibrato = 0.2f}},
         0.6f},
        {"SuperPowerDragon", 1.2f,
         Join({{{.wave = Wave::Saw,
                 .length = 1.1f,
                 .fromHz = 110,
                 .toHz = 70,
                 .volume = 0.5f,
                 .attack = 0.05f,
                 .release = 0.4f,
                 .vibratoHz = 9.f,
                 .vibrato = 0.06f}},
               Whoosh(1.f, 800.f, 2500.f)})},
        {"SuperPowerDragonAttack", 0.25f,
         Join({Whoosh(0.2f, 2500.f, 900.f), Blast(0.f, 0.12f, 1800.f, 500.f, 200.f)}), 0.5f},
    };
    return effects;
}

// --- Music loops
// --------------------------------------------------------------------------------------------

struct Chord {
    // The other parts are placed from here: the bass plays an octave below and on the root, the
    // arpeggio starts an octave above. A root of 48 gives bass notes 36 and 48 and an arpeggio
    // from 60.
    int root;  // MIDI note of the chord's root, around the third octave
    // Lowers the third from four semitones above the root to three.
    bool minor;
};

// A loop in shorthand, which Score expands into tones. Chords, melody and drums run on separate
// grids of bars, eighths and sixteenths, and the number of bars alone decides the length.
struct Music {
    const char* name;
    // Beats per minute; must be above zero, since note times and the loop's length are divided by
    // it.
    float bpm;
    std::vector<Chord> bars;  // one chord per 4/4 bar
    // Must not be empty, because its size is used as a modulus. It may be shorter than the bars:
    // the 32 eighths of the loops below fill four bars and so play twice over eight.
    std::vector<int> melody;  // MIDI note per eighth, 0 a rest, -1 holds the note before; repeats
    // Score reads positions 0 to 15 without checking the length, so all three patterns need at
    // least 16 characters.
    const char* kick;         // 16 steps per bar, 'x' plays; each repeats every bar
    const char* snare;
    const char* hat;
    Wave lead = Wave::Square;
    // Relative levels, since the finished mix is scaled to a fixed peak. The drum level is that of
    // the kick; the snare's noise takes 60% of it and the hat 25%.
    float leadVolume = 0.3f, arpVolume = 0.12f, bassVolume = 0.35f, drumVolume = 0.5f;
};

// Kept like the effects: built once, then constant, so that either thread may read it.
const std::vector<Music>& Loops() {
    static const std::vector<Music> loops = {
        {.name = "TitleBgm",
         .bpm = 100,
         .bars = {{48, false},
                  {57, true},
                  {53, false},
                  {55, false},
                  {48, false},
                  {57, true},
                  {53, false},
                  {55, false}},
         .melody = {72, -1, 76, -1, 79, -1, 76, 74, 72, -1, -1, 69, 72, -1, 76, -1,
                    77, -1, 76, 74, 72, -1, 69, -1, 71, -1, 74, -1, 79, -1, -1, 0},
         .kick = "x.......x.......",
         .snare = "....x.......x...",
         .hat = "..x...x...x...x.",
         .lead = Wave::Triangle,
         .leadVolume = 0.35f,
         .drumVolume = 0.35f},
        {.name = "MainBgm",
         .bpm = 128,
         .bars = {{57, true},
                  {53, false},
                  {48, false},
                  {55, false},
                  {57, true},
                  {53, false},
                  {55, false},
                  {52, false}},
         .melody = {81, 0,  81, 79, 76, -1, 72, 74, 77, -1, 76, 74, 72, 0, 69, 72,
                    76, -1, 79, -1, 84, -1, 83, 79, 79, -1, 74, -1, 71, 0, 74, 76},
         .kick = "x...x...x...x.x.",
         .snare = "....x.......x...",
         .hat = "x.x.x.x.x.x.x.x.",
         .leadVolume = 0.25f},
        {.name = "IntroBgm",
         .bpm = 90,
         .bars = {{50, true},
                  {46, false},
                  {55, true},
                  {57, false},
                  {50, true},
                  {46, false},
                  {55, true},
                  {57, false}},
         .melody = {74, -1, -1, -1, 77, -1, 76, -1, 74, -1, -1, -1, 70, -1, -1, 0,
                    67, -1, 70, -1, 74, -1, 72, 70, 69, -1, -1, -1, 73, -1, -1, 0},
         .kick = "x.......x..x....",
         .snare = "............x...",
         .hat = "....x.......x...",
         .lead = Wave::Triangle,
         .leadVolume = 0.35f,
         .arpVolume = 0.1f},
    };
    return loops;
}

// Writes the accompaniment bar by bar from the chords, then lays the melody over the whole length
// in a second pass, because held notes may cross bar lines. The order of the tones affects the
// drum noise, as all of them share one random stream in Render.
std::vector<Tone> Score(const Music& m) {
    std::vector<Tone> out;
    // At 100 beats per minute these are 0.6, 0.3 and 0.15 seconds.
    const float beat = 60.f / m.bpm, eighth = beat / 2, sixteenth = beat / 4;
    for (size_t bar = 0; bar < m.bars.size(); ++bar) {
        const Chord& c = m.bars[bar];
        const float barStart = static_cast<float>(bar) * 4 * beat;
        const int third = c.minor ? 3 : 4;
        // Semitones above the root: third, fifth and octave. The A minor chord with root 57 gives
        // 57, 60, 64 and 69, which the arpeggio plays an octave higher.
        const int arp[4] = {0, third, 7, 12};
        for (int e = 0; e < 8; ++e)  // bass: root, octave on the off-beats
            out.push_back({.wave = Wave::Triangle,
                           .at = barStart + e * eighth,
                           .length = eighth * 0.9f,
                           .fromHz = AudioSynth::NoteHz(c.root - 12 + (e % 2) * 12),
                           .volume = m.bassVolume,
                           .decay = 3.f});
        for (int s = 0; s < 16; ++s) {
            const float at = barStart + s * sixteenth;
            // Four notes of the chord, four times a bar. Stopping at 80% of the step separates
            // them, and the quick decay keeps them behind the melody.
            out.push_back({.wave = Wave::Square,
                           .at = at,
                           .length = sixteenth * 0.8f,
                           .fromHz = AudioSynth::NoteHz(c.root + 12 + arp[s % 4]),
                           .volume = m.arpVolume,
                           .release = 0.02f,
                           .decay = 8.f,
                           .duty = 0.25f});
            // The drop from 150 to 45 Hz within 0.18 seconds makes a sine sound like a struck
            // drum.
            if (m.kick[s] == 'x')
                out.push_back({.wave = Wave::Sine,
                               .at = at,
                               .length = 0.18f,
                               .fromHz = 150,
                               .toHz = 45,
                               .volume = m.drumVolume,
                               .attack = 0.001f,
                               .decay = 18.f});
            // Two layers: bright noise for the rattle, and a short low triangle for the drum's
            // body.
            if (m.snare[s] == 'x') {
                out.push_back({.wave = Wave::Noise,
                               .at = at,
                               .length = 0.15f,
                               .fromHz = 6000,
                               .toHz = 3000,
                               .volume = m.drumVolume * 0.6f,
                               .attack = 0.001f,
                               .decay = 25.f});
                out.push_back({.wave = Wave::Triangle,
                               .at = at,
                               .length = 0.08f,
                               .fromHz = 200,
                               .toHz = 150,
                               .volume = m.drumVolume * 0.4f,
                               .attack = 0.001f,
                               .decay = 30.f});
            }
            // At 11000 Hz the noise takes a new level about every second sample, close to the
            // fastest change this sample rate can carry.
            if (m.hat[s] == 'x')
                out.push_back({.wave = Wave::Noise,
                               .at = at,
                               .length = 0.04f,
                               .fromHz = 11000,
                               .volume = m.drumVolume * 0.25f,
                               .attack = 0.001f,
                               .release = 0.01f,
                               .decay = 80.f});
        }
    }
    const size_t eighths = m.bars.size() * 8;
    for (size_t i = 0; i < eighths; ++i) {
        int note = m.melody[i % m.melody.size()];
        // Skips rests and also the holds, whose time was already given to the note before them. A
        // hold with no note before it stays silent.
        if (note <= 0) continue;
        // Counts the eighths this note lasts. In TitleBgm the 72 at position 8 is followed by two
        // holds, so it spans three eighths and sounds for 3 x 0.3 x 0.95 = 0.855 seconds. The
        // count may run on into the melody's repeat but stops at the end of the loop.
        size_t held = 1;
        while (i + held < eighths && m.melody[(i + held) % m.melody.size()] == -1) ++held;
        const float length = static_cast<float>(held) * eighth * 0.95f;
        // The release is capped at 0.08 seconds; below a length of 0.2 seconds it shrinks to 40%
        // of the note, so that a quick note isn't all fade.
        out.push_back({.wave = m.lead,
                       .at = static_cast<float>(i) * eighth,
                       .length = length,
                       .fromHz = AudioSynth::NoteHz(note),
                       .volume = m.leadVolume,
                       .attack = 0.01f,
                       .release = std::min(0.08f, length * 0.4f),
                       .vibratoHz = 5.f,
                       .vibrato = 0.004f,
                       .duty = 0.3f});
    }
    return out;
}

uint32_t SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: each clip's noise depends on its name alone
    // The cast keeps characters above 127 from being sign-extended into the upper bits. The
    // product wraps at 32 bits, which is well defined for unsigned numbers and is part of the
    // hash.
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Takes the samples by value, so the scaling works on this function's own buffer and never on a
// caller's.
std::shared_ptr<AudioClip> ToClip(std::string_view name, std::vector<float> samples, float peak) {
    AudioSynth::Normalize(samples, peak);
    return AudioClip::Create(std::string(name), AudioSynth::kFrequency, 1, samples);
}

float LoopSeconds(const Music& m) {
    // Bars times four beats: eight bars at 128 beats per minute last 15 seconds. Score places its
    // bars on the same grid, so the wrapped end meets the first beat exactly.
    return static_cast<float>(m.bars.size()) * 4.f * 60.f / m.bpm;
}

// The frames Render makes for a clip of `seconds`.
int Frames(float seconds) {
    // The same rounding and the same minimum of one frame as in Render. If one changes the other
    // must follow, or a deferred clip would announce a length its samples don't have. A 15 second
    // loop has 330750 frames.
    return static_cast<int>(std::max(1l, std::lround(seconds * AudioSynth::kFrequency)));
}

// Searches in the same order as Make, so both settle on the same entry. An unknown name has no
// frames.
int FramesOf(std::string_view name) {
    for (const Effect& e : Effects())
        if (name == e.name) return Frames(e.seconds);
    for (const Music& m : Loops())
        if (name == m.name) return Frames(LoopSeconds(m));
    return 0;
}
}  // namespace

// Renders from scratch on every call and keeps nothing, so the cost is paid each time. It reads
// constant tables and local data, which is why the helper thread may run it.
std::shared_ptr<AudioClip> GeneratedAudio::Make(std::string_view name) {
    for (const Effect& e : Effects())
        if (name == e.name)
            return ToClip(name, AudioSynth::Render(e.tones, e.seconds, false, SeedOf(name)), e.peak);
    // Loops are rendered with wrapping: a note still ringing at the end carries on over the
    // beginning, where the next round will need it. All share a peak of 0.7, a little under the
    // default for effects.
    for (const Music& m : Loops())
        if (name == m.name)
            return ToClip(name, AudioSynth::Render(Score(m), LoopSeconds(m), true, SeedOf(name)), 0.7f);
    // Callers must expect null for a name that is in neither table.
    return nullptr;
}

// Effects come before loops, so the helper thread finishes the short sounds first and the long
// music last.
std::vector<std::string> GeneratedAudio::Names() {
    std::vector<std::string> out;
    for (const Effect& e : Effects()) out.emplace_back(e.name);
    for (const Music& m : Loops()) out.emplace_back(m.name);
    return out;
}

void GeneratedAudio::Register() {
    // Synthesis takes a good part of the first frame: the clips are made on a helper thread, in table
    // order, and a clip read before its turn waits for it. The thread is awaited at exit, before the
    // tables it reads go: they are made first, so they are destroyed after the handle.
    static const std::vector<std::string> names = Names();
    static std::map<std::string, std::shared_ptr<AudioClip>> made;
    static std::future<void> maker;
    // A later call finds the clips already made and just registers them again, without a second
    // thread or new samples.
    if (made.empty()) {
        // Ties a name to the promise its clip is waiting on.
        struct Job {
            std::string name;
            std::promise<std::vector<int16_t>> samples;
        };
        // Shared with the lambda, because the thread goes on using the list after this function
        // has returned. It is filled completely before the thread starts and no entries are added
        // after that, so it needs no lock.
        auto jobs = std::make_shared<std::vector<Job>>();
        for (const std::string& name : names) {
            // The reference holds until the next entry is added, since the vector may then move
            // its contents. The clip's future isn't affected by such a move: it belongs to the
            // promise's shared state, not to its address.
            Job& job = jobs->emplace_back(Job{name, {}});
            made[name] = AudioClip::Deferred(name, AudioSynth::kFrequency, 1, FramesOf(name),
                                             job.samples.get_future().share());
        }
        auto makeAll = [jobs] {
            // Make can't return null here, as the names come from the same tables it searches.
            // Setting the value releases any reader already waiting for this clip.
            for (Job& job : *jobs) job.samples.set_value(Make(job.name)->data());
        };
        try {
            // The handle must be kept in a static: the future of an async task waits in its
            // destructor, so a dropped one would block right here until all clips were done. The
            // async policy demands a real thread and throws when none can start, where the default
            // might put the work off.
            maker = std::async(std::launch::async, makeAll);
        } catch (const std::system_error&) {
            // No promise has been filled at this point, so running the whole list here sets each
            // one exactly once.
            makeAll();  // no thread to be had: made here and now, as before
        }
    }
    // Registers the clips whether or not their samples are ready, so the names resolve at once,
    // for example as Audio/Click.
    for (const auto& [name, clip] : made) Resources::RegisterAsset<AudioClip>("Audio/" + name, clip);
}
