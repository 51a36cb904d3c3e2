// BlackHole: the pooled black hole an installation opens (a trigger area with a SpriteChangeAnim: groups 0
// opening, 1 loop, 2 closing). It holds the planes tagged `targetTagName` that enter (their own motion
// stopped) and the opposing missiles that enter, and every 0.01 s of scaled time drags each of them round
// and into its centre (closer ones circle faster) with the pull `gravityPower`. It lasts `alliveTime` plus
// its closing animation (planes, which fly kinematic, are moved by what the pull would move them);
// when it deactivates it destroys every plane it still holds (not once play has
// ended: then it lets them go) and releases every missile. A held plane destroyed by something else is
// forgotten (its DieEvent); the pull walks copies of its lists, so a plane killed mid-walk is neither
// skipped nor visited twice. It ends (InitMissile) on its own, or when play ends. A copy without
// `objectPool` stays inert. Units: world units, degrees, seconds. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class Enemy;
class Missile;
class SpriteChangeAnim;

class BlackHole : public Component {
  public:
    static constexpr const char* kLoop = "BlackHole";
    static constexpr float kPullInterval = 0.01f;
    static constexpr float kCentreRadius = 0.1f;
    static constexpr float kOrbitDegrees = 2.f;  // per step, divided by the distance
    static constexpr float kSpinDegrees = 3.f;

    bool isEnemy = false;
    Ref<ObjectPool> objectPool;
    float alliveTime = 3.f;
    float gravityPower = 30.f;
    Ref<SpriteChangeAnim> anim;
    std::string targetTagName = "Enemy";
    float damage = 0.f;
    std::vector<Ref<Enemy>> enemies;
    std::vector<Ref<Missile>> missiles;

    void SetBlackHole(float damage, const std::string& targetTagName);
    void RemoveEnemy(Enemy* enemy);
    void InitMissile();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

  private:
    Routine Animation();
    Routine Pull();
    // One orbit step of `t` about the field; its body stopped and pulled.
    void Drag(Transform* t, class Rigidbody2D* body);
    ScopedConnection clearConnection_;
    bool closing_ = false;  // deactivating: the exits that follow let nothing go
};
