/*
 * Checks the life of nodes and components: when hooks run, what activation and destruction do to a
 * subtree, how lookup and reparenting work, and when a Ref stops resolving. Journal components
 * write their hooks to a log shared through the fixture, and the tests compare its order and its
 * last entry. Activation changes take effect at once, while Start, Update and destruction need a
 * frame to run.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Writes every lifecycle call into a shared journal as "name:Hook".
class Journal : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // Updates are counted and not logged, so log.back() still names the latest lifecycle hook
    // after frames have run.
    int updates = 0;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        // Nothing is written while log is null, so hooks that fire before the wiring are lost.
        if (log) log->push_back(tag + ":" + hook);
    }
};

Journal* AddJournal(GameObject* go, std::vector<std::string>& log, std::string tag) {
    // Attach to an inactive node first so the journal is wired before Awake.
    bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* j = go->AddComponent<Journal>();
    j->log = &log;
    j->tag = std::move(tag);
    // Reactivating fires Awake and OnEnable with the log in place. A node that was inactive stays
    // so, and its Awake keeps waiting.
    go->SetActive(wasActive);
    return j;
}

class GameObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose shutdown still writes to it
    casebook::test::TestEngine te;
};

TEST_F(GameObjectTest, LifecycleRunsAwakeEnableThenStartBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    Journal* j = AddJournal(go, log, "A");
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    EXPECT_EQ(j->updates, 0);
    // Start and the first Update fall in the same frame, so the count reaches 1 here and 3 after
    // two more.
    te->RunFrames(1);
    EXPECT_EQ(log.back(), "A:Start");
    EXPECT_EQ(j->updates, 1);
    te->RunFrames(2);
    EXPECT_EQ(j->updates, 3);
}

TEST_F(GameObjectTest, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    Journal* j = AddJournal(child, log, "C");
    te->RunFrames(1);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only its state within the hierarchy changes. That is why
    // reactivating the parent is enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(log.back(), "C:OnDisable");
    int before = j->updates;
    te->RunFrames(3);
    EXPECT_EQ(j->updates, before);
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "C:OnEnable");
    te->RunFrames(1);
    EXPECT_EQ(j->updates, before + 1);
    // Start ran once only.
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:Start"), 1);
}

TEST_F(GameObjectTest, AwakeWaitsUntilTheNodeIsFirstActive) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* j = go->AddComponent<Journal>();
    j->log = &log;
    j->tag = "A";
    // Adding a component to an inactive node runs no hook, so log and tag can be set directly.
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoStale) {
    GameObject* go = GameObject::Create("A");
    GameObject* child = GameObject::Create("B", go);
    AddJournal(go, log, "A");
    AddJournal(child, log, "B");
    Ref<GameObject> handle(go);
    Ref<GameObject> childHandle(child);
    // Only the parent is passed in; the child goes with it, as its stale handle shows below.
    GameObject::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(go->isDestroying());
    te->RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // Disable for the whole subtree comes before any OnDestroy.
    auto firstDestroy = std::find_if(log.begin(), log.end(), [](auto& s) { return s.ends_with("OnDestroy"); });
    auto lastDisable = std::find(log.rbegin(), log.rend(), "B:OnDisable");
    ASSERT_NE(lastDisable, log.rend());
    // base() points one past the element a reverse iterator names, so 1 is taken off. For an entry
    // at index 5, base() is at 6 and the distance comes out as 5.
    EXPECT_LT(std::distance(log.begin(), lastDisable.base()) - 1, std::distance(log.begin(), firstDestroy));
    EXPECT_EQ(te->scenes().active().rootCount(), 0u);
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesItsNode) {
    GameObject* go = GameObject::Create("A");
    Journal* j = AddJournal(go, log, "A");
    Ref<Component> handle(j);
    GameObject::Destroy(j);
    te->RunFrames(1);
    // The Ref tells that the component is gone; the raw pointer j must not be used after the
    // frame.
    EXPECT_FALSE(handle);
    EXPECT_EQ(go->GetComponent<Journal>(), nullptr);
    EXPECT_EQ(log.back(), "A:OnDestroy");
}

TEST_F(GameObjectTest, FindAndPathUseSlashSeparatedNames) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* bar = GameObject::Create("BottomBar", canvas);
    GameObject* button = GameObject::Create("PauseButton", bar);
    button->SetActive(false);
    // Find starts below the node it is called on, while FindByPath includes the root's name. Both
    // see the inactive button.
    EXPECT_EQ(canvas->Find("BottomBar/PauseButton"), button);
    EXPECT_EQ(te->scenes().active().FindByPath("Canvas/BottomBar/PauseButton"), button);
    EXPECT_EQ(te->scenes().active().FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(button->Path(), "Canvas/BottomBar/PauseButton");
}

TEST_F(GameObjectTest, SetParentKeepsWorldPositionWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform().anchoredPosition = {100, 50};
    a->transform().localScale = {2, 2};
    GameObject* b = GameObject::Create("B");
    b->transform().anchoredPosition = {10, 10};
    Vec3 before = b->transform().position();
    b->SetParent(a, true);
    Vec3 after = b->transform().position();
    EXPECT_NEAR(before.x, after.x, 1e-4);
    EXPECT_NEAR(before.y, after.y, 1e-4);
    // The world scale of 1 is kept too: under a parent scaled by 2, the local scale becomes 1 / 2
    // = 0.5.
    EXPECT_NEAR(b->transform().localScale.x, 0.5f, 1e-5);
    // b is now a child of a, so this would close a loop in the tree and is refused.
    EXPECT_THROW(a->SetParent(b), std::logic_error);
}

TEST_F(GameObjectTest, DontDestroyOnLoadSurvivesASceneChange) {
    te->scenes().Register("Next", [](Engine&) { return std::vector<std::unique_ptr<GameObject>>{}; });
    GameObject* keep = GameObject::Create("Keep");
    GameObject* lose = GameObject::Create("Lose");
    GameObject::DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep), loseRef(lose);
    // The swap happens inside this call, with no frame needed, so the refs can be checked straight
    // away.
    ASSERT_TRUE(te->scenes().LoadSceneNow("Next"));
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
    EXPECT_TRUE(keep->activeInHierarchy());
}

TEST_F(GameObjectTest, RefsOfReusedSlotsDoNotResolveToTheNewObject) {
    Ref<GameObject> old;
    {
        auto dormant = GameObject::CreateDormant("old");
        old = dormant.get();
    }
    // Created right after the old object dies, so it may take over the same slot. The old Ref must
    // neither resolve to it nor compare equal to it.
    auto fresh = GameObject::CreateDormant("fresh");
    EXPECT_FALSE(old);
    EXPECT_TRUE(old == old);
    EXPECT_FALSE(Ref<GameObject>(fresh.get()) == old);
}

}  // namespace
