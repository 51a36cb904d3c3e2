// Scenes: the game's scenes as builder functions, registered by name and build index:
//   0 "Boot"  1 "Intro"  2 "LoadingScene"  3 "Title"  4 "Main"  5 "DemoScene"
// The boot scene starts the game (the lowest build index). Each builder lives in its own source file;
// "Main" (MainScene.cpp) is assembled from separate part builders that later parts of the game extend.
//
// The persistent root (GameMgr with AudioMgr, VibrationMgr, SaveMgr and the sound table ShooterAudioMgr
// below it) is authored by the boot scene; "Main" authors it too when it is loaded without one (tests,
// tools), so that sound and vibration never meet a bare on-demand root.
#pragma once

class GameObject;

namespace Scenes {

inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kLoading = "LoadingScene";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kDemo = "DemoScene";

// Registers every scene with SceneManager.
void Register();

void BuildBoot();
void BuildIntro();
void BuildLoading();
void BuildTitle();
void BuildMain();
void BuildDemo();

// The persistent root, made when none is alive; returns it.
GameObject* EnsurePersistentRoot();

}  // namespace Scenes
