#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
std::vector<std::string>* g_trace = nullptr;

struct Tracer : Component {
    std::string id = "T";
    void Note(const char* what) {
        if (g_trace) g_trace->push_back(id + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_trace = &trace;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};
}  // namespace

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakensAndEnablesAtOnce) {
    auto* t = MakeWith<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{"T:Awake", "T:OnEnable"}));
    trace.clear();
    Step(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"T:Start", "T:FixedUpdate", "T:Update", "T:LateUpdate"}));
    trace.clear();
    Destroy(t->gameObject());
    EXPECT_TRUE(trace.empty());
    Ref<Tracer> ref = t;
    Step(0.001f);
    EXPECT_EQ(trace, (std::vector<std::string>{"T:Update", "T:LateUpdate", "T:OnDisable", "T:OnDestroy"}));
    EXPECT_EQ(ref.get(), nullptr);
}
