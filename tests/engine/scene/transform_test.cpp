/*
 * Checks how a change to a Transform becomes visible: as a new number from changeStamp, as a call
 * to a TransformWatcher, and in the order of a parent's child list. Stamps are polled and also
 * answer for changes to ancestors, while a watcher is told only about its own transform, so the
 * two are tested apart. Most tests build a fresh Chain, note what they read, make a change and
 * read again. Two tests mix Worlds or watchers to show that they do not disturb one another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// root - mid - leaf, and a bystander beside them.
struct Chain {
    // Must come first: the references below are initialised in order, from this World and from the
    // transforms above them.
    World world;
    Transform& root = world.CreateObject("root").transform();
    Transform& mid = world.CreateObject("mid", &root).transform();
    Transform& leaf = world.CreateObject("leaf", &mid).transform();
    Transform& other = world.CreateObject("other").transform();
};

}  // namespace

TEST(Transform, ChangeStampMovesForTheChangedTransformAndEveryDescendantOnly) {
    struct Case {
        const char* what;
        void (*change)(Chain&);
        bool root, mid, leaf, other;
    };
    // The flags say whose stamp must differ afterwards. Gaining or losing a child leaves the
    // parent's stamp alone, so other stays false when mid joins it. Setting a position to its
    // present value still counts as a change.
    const Case cases[] = {
        {"root moved", [](Chain& c) { c.root.SetPosition({1, 0, 0}); }, true, true, true, false},
        {"mid turned", [](Chain& c) { c.mid.SetLocalRotation(Quat::Euler(0, 30, 0)); }, false, true, true, false},
        {"leaf scaled", [](Chain& c) { c.leaf.SetLocalScale({2, 2, 2}); }, false, false, true, false},
        {"mid re-parented to other", [](Chain& c) { c.mid.SetParent(&c.other); }, false, true, true, false},
        {"mid detached", [](Chain& c) { c.mid.SetParent(nullptr); }, false, true, true, false},
        {"other moved", [](Chain& c) { c.other.Translate({0, 1, 0}); }, false, false, false, true},
        {"set to where it is", [](Chain& c) { c.root.SetPosition(c.root.position()); }, true, true, true, false},
    };
    for (const Case& k : cases) {
        // A new chain for each row, so that re-parenting in one does not reach the next.
        Chain c;
        c.leaf.SetLocalPosition({0, 0, 1});  // a stamp of its own newer than its ancestors'
        uint64_t before[] = {c.root.changeStamp(), c.mid.changeStamp(), c.leaf.changeStamp(),
                             c.other.changeStamp()};
        k.change(c);
        // Comparing with the flag tests both directions: a false flag demands that the stamp
        // stayed the same.
        EXPECT_EQ(c.root.changeStamp() != before[0], k.root) << k.what;
        EXPECT_EQ(c.mid.changeStamp() != before[1], k.mid) << k.what;
        EXPECT_EQ(c.leaf.changeStamp() != before[2], k.leaf) << k.what;
        EXPECT_EQ(c.other.changeStamp() != before[3], k.other) << k.what;
    }
}

TEST(Transform, AnAncestorChangeAfterTheLastReadStillShowsOnEveryLaterChange) {
    Chain c;
    // A consumer keeps the value seen; each later change must read as new, however the
    // changes alternate between the leaf and its ancestors.
    uint64_t seen = c.leaf.changeStamp();
    for (int i = 0; i < 6; ++i) {
        // For i = 0 to 5 this picks root, leaf, mid, root, leaf, mid. All three lie on the leaf's
        // own path, so the leaf's stamp has to move each time.
        Transform& t = i % 3 == 0 ? c.root : i % 3 == 1 ? c.leaf : c.mid;
        t.SetLocalPosition({float(i), 0, 0});
        uint64_t now = c.leaf.changeStamp();
        EXPECT_NE(now, seen) << i;
        EXPECT_EQ(c.leaf.changeStamp(), now) << "a read alone changes nothing";
        seen = now;
    }
}

TEST(Transform, AWatcherHearsItsOwnTransformChangeWithItsTokenUntilItLetsGo) {
    struct Log : TransformWatcher {
        std::vector<uint32_t> heard;
        void TransformChanged(uint32_t token) override { heard.push_back(token); }
    } log;
    // Declared after log, so the World is torn down while its watcher still exists.
    Chain c;
    c.mid.SetWatcher(&log, 7);
    c.mid.SetLocalPosition({1, 0, 0});
    c.mid.SetParent(&c.other);
    c.root.SetPosition({0, 2, 0});  // an ancestor, or a former one: not told
    c.leaf.SetLocalScale({2, 2, 2});  // a child: not told
    c.other.Rotate({0, 90, 0});  // the new ancestor: not told either
    // The two 7s come from the local move and the re-parenting; the three changes to relatives add
    // nothing.
    EXPECT_EQ(log.heard, (std::vector<uint32_t>{7, 7}));
    EXPECT_EQ(c.mid.watcher(), &log);
    c.mid.SetWatcher(nullptr, 0);
    c.mid.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(log.heard.size(), 2u);
}

TEST(Transform, ChildrenKeepTheirJoiningOrderThroughGrowthLeavingAndDestroy) {
    World world;
    Transform& parent = world.CreateObject("parent").transform();
    Transform& elsewhere = world.CreateObject("elsewhere").transform();
    std::vector<Transform*> kids;
    // Past several growths of the list.
    for (int i = 0; i < 20; ++i) kids.push_back(&world.CreateObject("kid", &parent).transform());
    auto listed = [&] { return std::vector<Transform*>(parent.children().begin(), parent.children().end()); };
    EXPECT_EQ(listed(), kids);

    kids[0]->SetParent(&elsewhere);  // the first
    kids[7]->SetParent(nullptr);     // one in the middle
    world.Destroy(kids[19]->gameObject());  // the last, gone at the end of the frame
    world.Step(1.0 / 60);
    kids[3]->SetParent(&parent);  // already there: stays in place
    kids[0]->SetParent(&parent);  // back, at the end
    std::vector<Transform*> want;
    // Of the 20 children, 0, 7 and 19 leave, which makes 17; kids[0] returns at the end and makes
    // 18. The last valid index is therefore 17.
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0}) want.push_back(kids[i]);
    EXPECT_EQ(listed(), want);
    EXPECT_EQ(parent.childCount(), 18);
    EXPECT_EQ(parent.GetChild(17), kids[0]);
    EXPECT_THROW(parent.GetChild(18), std::out_of_range);
    EXPECT_TRUE(elsewhere.children().empty());
    EXPECT_THROW(elsewhere.GetChild(0), std::out_of_range);
    // All the children share one name, so Find gives the first in list order, which is kids[1] now
    // that kids[0] has moved to the back.
    EXPECT_EQ(parent.Find("kid"), kids[1]);
}

TEST(Transform, ChangesInTwoWorldsOnOneThreadEachReadAsNewInTheirOwn) {
    Chain a, b;
    uint64_t seenLeaf = a.leaf.changeStamp(), seenOther = b.other.changeStamp();
    uint64_t epochA = a.world.changeEpoch();
    // Changes alternate between the Worlds, so stamps that were mixed up between them would show
    // as a false change in one or a missed change in the other.
    for (int i = 0; i < 4; ++i) {
        b.other.SetLocalPosition({float(i), 0, 0});
        EXPECT_EQ(a.leaf.changeStamp(), seenLeaf) << "another World's change is not this one's";
        a.mid.SetLocalPosition({0, float(i), 0});
        EXPECT_NE(a.leaf.changeStamp(), seenLeaf) << i;
        EXPECT_NE(b.other.changeStamp(), seenOther) << i;
        EXPECT_NE(a.world.changeEpoch(), epochA) << i;
        seenLeaf = a.leaf.changeStamp();
        seenOther = b.other.changeStamp();
        epochA = a.world.changeEpoch();
    }
}

TEST(Transform, EachWatcherHearsItsOwnTransformsWhileOthersComeAndGo) {
    struct Log : TransformWatcher {
        std::vector<uint32_t> heard;
        void TransformChanged(uint32_t token) override { heard.push_back(token); }
    };
    Chain c;
    Log kept;
    auto gone = std::make_unique<Log>();
    c.mid.SetWatcher(&kept, 1);
    c.leaf.SetWatcher(gone.get(), 2);
    // Let go before the object is freed. The leaf's later move must then reach neither the freed
    // watcher nor the one registered after it.
    c.leaf.SetWatcher(nullptr, 0);
    gone.reset();
    Log late;  // may take the number the gone one left
    c.other.SetWatcher(&late, 3);
    c.mid.SetLocalPosition({1, 0, 0});
    c.other.SetLocalPosition({1, 0, 0});
    c.leaf.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(kept.heard, (std::vector<uint32_t>{1}));
    EXPECT_EQ(late.heard, (std::vector<uint32_t>{3}));
    EXPECT_EQ(c.mid.watcher(), &kept);
    EXPECT_EQ(c.other.watcher(), &late);
    EXPECT_EQ(c.leaf.watcher(), nullptr);
}
