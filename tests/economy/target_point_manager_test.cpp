// The house base through the real engine: the player's first start and restarts from its
// files, video-bought slots, the meme file (restored, rewritten, damaged), rival stocking with
// eviction, the slot protocol the meme unit relies on, and the house trigger.
#include <gtest/gtest.h>

#include "economy/player_base_scene.hpp"

namespace game {
namespace {

using namespace base_test;

// The active slots form a prefix of the slot list: on a first start indices 0 to 4 are active and
// everything from 5 on is not. Starting alone must save nothing, hence the checks that both keys
// and the meme file are missing.
TEST_F(PlayerBase, FirstStartHasFiveFreeSlotsAndTheVideoTriggerAtItsFirstPlace) {
    Base base = StartPlayerHouse(world);
    ASSERT_EQ(base->activeCount(), 5);
    for (size_t i = 0; i < base.slots.size(); ++i) {
        EXPECT_EQ(base.slot(i)->gameObject().activeSelf(), i < 5) << i;
        EXPECT_EQ(base->IsActiveSlot(base.slot(i)), i < 5) << i;
        EXPECT_FALSE(base->IsOccupied(base.slot(i)));
    }
    EXPECT_EQ(base->numSlot, 0);
    EXPECT_EQ(base.videoTrigger->transform().position(), base.videoPlaces[0]->position());
    EXPECT_TRUE(base.videoTrigger->activeSelf());
    EXPECT_TRUE(base.videoCollider->enabled());
    EXPECT_TRUE(base->objectsMeme.empty());
    EXPECT_TRUE(base->memesObj.empty());
    EXPECT_FALSE(JsonSaveSystem::HasKey(world, "PointsHouse"));
    EXPECT_FALSE(JsonSaveSystem::HasKey(world, "NumSlot"));
    EXPECT_FALSE(engine::FileExists(MemeFile(tw.dir)));
    int free = -1;
    // HasFreePoints answers twice: the return value says whether a slot is free, and the argument
    // receives how many. It starts at -1 so that an argument left unwritten would show.
    EXPECT_TRUE(base->HasFreePoints(free));
    EXPECT_EQ(free, 5);
}

// Purchase k activates the slot at index 4 + k and saves both counters at once. For k = 3 the
// count becomes 8, slot(7) turns on, "NumSlot" holds 3 and "PointsHouse" holds 8.
TEST_F(PlayerBase, EightVideoPurchasesThenTheNinthIsRefused) {
    AddAdsManager(world);
    Base base = StartPlayerHouse(world);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        base->BuySlotPointWithAd();
        EXPECT_EQ(base->activeCount(), 5 + k);
        EXPECT_TRUE(base.slot(static_cast<size_t>(4 + k))->gameObject().activeSelf());
        EXPECT_EQ(JsonSaveSystem::GetInt(world, "NumSlot", -1), k);
        EXPECT_EQ(JsonSaveSystem::GetInt(world, "PointsHouse", -1), 5 + k);
        // The trigger starts at place 0 and stands at place k after purchase k, so places 0 to 7
        // serve the eight purchases. After the eighth it is hidden instead of moved, so place 8 is
        // not read here.
        if (k < 8) {
            EXPECT_EQ(base.videoTrigger->transform().position(),
                      base.videoPlaces[static_cast<size_t>(k)]->position());
            EXPECT_TRUE(base.videoCollider->enabled());
        }
    }
    EXPECT_FALSE(base.videoTrigger->activeSelf());
    EXPECT_EQ(base->numSlot, 8);

    // The method is called directly although the trigger is hidden, so the limit of 13 slots has
    // to hold inside BuySlotPointWithAd and not just through the missing trigger.
    base->BuySlotPointWithAd();
    EXPECT_EQ(base->activeCount(), 13);
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "NumSlot", -1), 8);

    // The next start has every slot and no trigger.
    Restart again(tw.dir);
    // The second world shares only the data folder with the first, so the 13 slots and the hidden
    // trigger have to come from the stored values.
    Base next = StartPlayerHouse(again.world);
    EXPECT_EQ(next->activeCount(), 13);
    EXPECT_EQ(next->numSlot, 8);
    EXPECT_FALSE(next.videoTrigger->activeSelf());
}

// Without an ads manager the purchase changes nothing and leaves a warning, so a scene that lacks
// one still runs with its five slots.
TEST_F(PlayerBase, VideoSlotNeedsAnAdsManager) {
    Base base = StartPlayerHouse(world);
    base->BuySlotPointWithAd();
    EXPECT_EQ(base->activeCount(), 5);
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Warning, "no AdsManager"));
}

// A stored count is clamped to 0..8 before it serves as an index into the places: -3 becomes 0,
// while 12 and 1 << 30 become 8. The value 8 is valid but means that every purchase is used up, so
// no trigger is shown.
TEST_F(PlayerBase, StoredNumSlotOutsideItsRangeNeverIndexesPastThePlaces) {
    struct Case {
        int stored;
        int numSlot;
        bool triggerShown;
    };
    for (Case c : {Case{-3, 0, true}, Case{0, 0, true}, Case{5, 5, true}, Case{7, 7, true},
                   Case{8, 8, false}, Case{12, 8, false}, Case{1 << 30, 8, false}}) {
        SCOPED_TRACE(c.stored);
        // Each row gets its own world and folder, so that no row starts from the "NumSlot" of the
        // row before. The value is set before the house starts because it is read during that
        // start.
        TempWorld fresh;
        JsonSaveSystem::SetInt(fresh.world, "NumSlot", c.stored);
        Base base = StartPlayerHouse(fresh.world);
        EXPECT_EQ(base->numSlot, c.numSlot);
        EXPECT_EQ(base.videoTrigger->activeSelf(), c.triggerShown);
        if (c.triggerShown) {
            EXPECT_EQ(base.videoTrigger->transform().position(),
                      base.videoPlaces[static_cast<size_t>(c.numSlot)]->position());
        }
    }
}

TEST_F(PlayerBase, SavedMemesAreRestoredOntoTheFirstSlotsInFileOrder) {
    WriteText(MemeFile(tw.dir), FileOf({"Boneca", "Tung", "Brr"}));
    // A change to the house's memes also saves "Rebirth". A restore that saved before it had
    // loaded the stage would replace this 4, and the two checks at the end of the test would catch
    // that.
    JsonSaveSystem::SetInt(world, "Rebirth", 4);
    Base base = StartPlayerHouse(world);

    const char* expected[] = {"Boneca", "Tung", "Brr"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MovingObject* unit = UnitOn(base, i);
        // UnitOn can give null for an empty slot, so the test stops here before the checks below
        // dereference the unit.
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->nameMeme, expected[i]);
        // Seating links both sides: the unit stands exactly on its slot, is its child and names it
        // in pointHouse, while the house lists the unit's object at the same index as its record
        // in the file.
        EXPECT_EQ(unit->transform().position(), base.slot(i)->position());
        EXPECT_EQ(unit->transform().parent(), base.slot(i));
        EXPECT_EQ(unit->gameObject().tag, MovingObject::kTagSeated);
        EXPECT_EQ(unit->pointHouse.get(), base.slot(i));
        EXPECT_EQ(unit->target.get(), &base->transform());
        EXPECT_EQ(unit->numPersonMeme, 1);
        // The income object is shown because the meme belongs to the player; on a rival's memes it
        // stays hidden.
        EXPECT_TRUE(unit->collectMoney->gameObject().activeSelf());
        EXPECT_EQ(base->objectsMeme[i].get(), &unit->gameObject());
    }
    EXPECT_FALSE(base->IsOccupied(base.slot(3)));
    EXPECT_EQ(base->memesObj, (std::vector<std::string>{"Boneca", "Tung", "Brr"}));
    EXPECT_EQ(base->rebirthStages, 4);
    // Nothing changed, so nothing was written; the stage was kept.
    EXPECT_EQ(ReadText(MemeFile(tw.dir)), FileOf({"Boneca", "Tung", "Brr"}));
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebirth", -1), 4);
}

// A record without a template does not use up a slot. "Tung" takes slot 0, "Ghost" is skipped,
// "Brr" takes slot 1, the next three fill slots 2 to 4, and the seventh record finds the house
// full.
TEST_F(PlayerBase, RecordsThatFindNoTemplateOrNoSlotAreDropped) {
    WriteText(MemeFile(tw.dir),
              FileOf({"Tung", "Ghost", "Brr", "Boneca", "Tung", "Brr", "Boneca"}));
    Base base = StartPlayerHouse(world);
    EXPECT_EQ(UnitOn(base, 0)->nameMeme, "Tung");
    EXPECT_EQ(UnitOn(base, 1)->nameMeme, "Brr");
    int free = -1;
    EXPECT_FALSE(base->HasFreePoints(free));
    EXPECT_EQ(free, 0);
    // Five slots: the last record found none.
    EXPECT_EQ(FileNames(tw.dir),
              (std::vector<std::string>{"Tung", "Brr", "Boneca", "Tung", "Brr"}));
    // The player's full house answers null and keeps its memes, whereas a rival's full house makes
    // room by evicting one.
    EXPECT_EQ(base->GetFreePoint(nullptr), nullptr);
    // Each drop is told, and the file as it was is kept.
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Error, "no meme template \"Ghost\"; dropped"));
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Error, "no free slot for \"Boneca\"; dropped"));
    // The kept copy holds all seven records, including the two that the rewritten meme file no
    // longer has.
    EXPECT_EQ(ReadText(MemeFile(tw.dir) + ".corrupt"),
              FileOf({"Tung", "Ghost", "Brr", "Boneca", "Tung", "Brr", "Boneca"}));
}

// The four texts are damaged in different ways: an empty file, JSON that breaks off, a root that
// is an array, and an "objects" entry that is a number instead of a list.
TEST_F(PlayerBase, DamagedMemeFileIsKeptAsideAndTheBaseStartsEmpty) {
    const char* damaged[] = {"", "{\"objects\":[{\"prefabName\":\"Tung\"", "[1,2]", "{\"objects\":3}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TempWorld fresh;
        WriteText(MemeFile(fresh.dir), text);
        Base base = StartPlayerHouse(fresh.world);
        EXPECT_TRUE(base->objectsMeme.empty());
        EXPECT_TRUE(LogHas(fresh.world, engine::LogLevel::Error, "is damaged"));
        // The damaged file is moved and not just copied: its old path is free again, and the text
        // survives unchanged under the ".corrupt" name.
        EXPECT_FALSE(engine::FileExists(MemeFile(fresh.dir)));
        ASSERT_TRUE(engine::FileExists(MemeFile(fresh.dir) + ".corrupt"));
        EXPECT_EQ(ReadText(MemeFile(fresh.dir) + ".corrupt"), text);

        // The next change writes a fresh file and leaves the kept copy alone.
        MovingObject& meme = *fresh.world.Instantiate(Catalogue()[0]).GetComponent<MovingObject>();
        // GetFreePoint only picks a slot. It is OccupyPoint that records the meme and writes the
        // file.
        base->OccupyPoint(base->GetFreePoint(&meme), &meme.gameObject());
        EXPECT_EQ(FileNames(fresh.dir), std::vector<std::string>{"Tung"});
        EXPECT_EQ(ReadText(MemeFile(fresh.dir) + ".corrupt"), text);
    }
}

// The order in the file is the order of joining, not of the slots: "Boneca" on the third slot
// stays ahead of "Brr" on the first because it came earlier.
TEST_F(PlayerBase, EveryChangeRewritesTheFileInTheOrderMemesJoined) {
    Base base = StartPlayerHouse(world);
    auto cat = Catalogue();
    // The position {1, 2, 3} makes the saved record recognisable: z is still 3 further down, so
    // the record holds where the meme stands and not where its reserved slot is.
    MovingObject& a = *world.Instantiate(cat[1], {1, 2, 3}, engine::Quat::Identity())
                           .GetComponent<MovingObject>();
    MovingObject& b = *world.Instantiate(cat[2]).GetComponent<MovingObject>();
    // A bought meme reserves the third slot first and is saved while still walking.
    base->OccupyPoint(base.slot(2), &a.gameObject());
    EXPECT_EQ(FileNames(tw.dir), std::vector<std::string>{"Boneca"});
    // The default of -1 tells a stage that was saved as 0 from a key that was never written.
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebirth", -1), 0);
    base->OccupyPoint(base.slot(0), &b.gameObject());
    EXPECT_EQ(FileNames(tw.dir), (std::vector<std::string>{"Boneca", "Brr"}));
    auto records = ReadMemeObjects(ReadText(MemeFile(tw.dir)));
    EXPECT_EQ(records->objects[0].position.z, 3.0f);

    // Releasing takes the meme out of the house's list and rewrites the file at once, so just the
    // later arrival remains in it.
    base->ReleasePoint(base.slot(2));
    EXPECT_EQ(FileNames(tw.dir), std::vector<std::string>{"Brr"});
    EXPECT_FALSE(base->IsOccupied(base.slot(2)));
    // No temporary left behind by the atomic writes.
    for (const auto& entry : fs::directory_iterator(tw.dir))
        EXPECT_EQ(entry.path().extension() == ".tmp", false) << entry.path();
}

TEST_F(PlayerBase, SlotProtocolForTheMemeUnit) {
    Base base = StartPlayerHouse(world);
    auto cat = Catalogue();
    MovingObject& seated = *world.Instantiate(cat[0]).GetComponent<MovingObject>();
    MovingObject& other = *world.Instantiate(cat[1]).GetComponent<MovingObject>();

    engine::Transform* slot = base->GetFreePoint(&seated);
    EXPECT_EQ(slot, base.slot(0));
    // The unit's side of the link is set here by hand. GetFreePoint needs pointHouse to recognise
    // a meme that asks again and to give it back the slot it already holds.
    seated.pointHouse = slot;
    base->OccupyPoint(slot, &seated.gameObject());
    // Its own slot comes back although it is occupied; anyone else gets the next free one.
    EXPECT_EQ(base->GetFreePoint(&seated), base.slot(0));
    EXPECT_EQ(base->GetFreePoint(&other), base.slot(1));
    // Asking reserves nothing: the call for the other meme and the call with null both get slot 1,
    // because nobody has occupied it in between.
    EXPECT_EQ(base->GetFreePoint(nullptr), base.slot(1));
    // Occupying twice lists the meme once.
    base->OccupyPoint(slot, &seated.gameObject());
    EXPECT_EQ(base->objectsMeme.size(), 1u);

    // A slot of another house, or none, is ignored on release.
    Base rival = support::BuildBase(world, {.person = 2, .videoSlot = false});
    // The step lets the rival house start, so that its slot belongs to a running house when it is
    // passed to the wrong one below.
    world.Step(kFrame);
    base->ReleasePoint(nullptr);
    base->ReleasePoint(rival.slot(0));
    base->ReleasePoint(base.slot(7));  // inactive: not in the maps
    EXPECT_TRUE(base->IsOccupied(base.slot(0)));
    EXPECT_EQ(base->objectsMeme.size(), 1u);

    // A slot that is no longer active is not handed back to its old meme.
    base->InitializePoints(0);
    EXPECT_EQ(base->activeCount(), 0);
    EXPECT_FALSE(base.slot(0)->gameObject().activeSelf());
    // The meme's pointHouse still names slot 0, but an inactive slot is not handed out, and no
    // other slot is left to offer.
    EXPECT_EQ(base->GetFreePoint(&seated), nullptr);
    base->InitializePoints(-1);
    EXPECT_EQ(base->activeCount(), 5);
}

// "Tung" and "TungGold" count under the one rebirth name "Tung", so three seated memes give two
// entries in memesObj. The file, in contrast, lists each meme under its own name.
TEST_F(PlayerBase, TwoMemesSharingARebirthNameCountOnceAndEachOnItsOwn) {
    WriteText(MemeFile(tw.dir), FileOf({"Tung", "TungGold", "Brr"}));
    Base base = StartPlayerHouse(world);
    EXPECT_EQ(base->memesObj, (std::vector<std::string>{"Tung", "Brr"}));
    // The sale takes "TungGold" out of the file at once, but the shared name must outlive it for
    // as long as another meme still carries it.
    UnitOn(base, 1)->MemeSell();
    // The first one is still seated, so its name stays; it goes with the last of the two.
    EXPECT_EQ(base->memesObj, (std::vector<std::string>{"Tung", "Brr"}));
    EXPECT_EQ(FileNames(tw.dir), (std::vector<std::string>{"Tung", "Brr"}));
    ASSERT_NE(UnitOn(base, 0), nullptr);
    UnitOn(base, 0)->MemeSell();
    EXPECT_EQ(base->memesObj, std::vector<std::string>{"Brr"});
}

TEST_F(PlayerBase, DeleteSaveLeavesTheRunningGameAndTheNextStartIsFresh) {
    AddAdsManager(world);
    WriteText(MemeFile(tw.dir), FileOf({"Tung", "Brr"}));
    Base base = StartPlayerHouse(world);
    // The purchase takes the count from 5 to 6 and writes save.json, so the deletion has both a
    // settings file and a meme file to remove.
    base->BuySlotPointWithAd();
    JsonSaveSystem::SetDouble(world, "Money", 5000);

    ASSERT_TRUE(base->Invoke("DeleteSave"));
    EXPECT_FALSE(engine::FileExists(MemeFile(tw.dir)));
    EXPECT_FALSE(engine::FileExists(tw.dir + "/save.json"));
    // Only the files are gone. The bought slot and both memes stay in memory until the next start.
    EXPECT_EQ(base->activeCount(), 6);
    EXPECT_EQ(base->objectsMeme.size(), 2u);
    ASSERT_NE(UnitOn(base, 1), nullptr);

    Restart again(tw.dir);
    Base next = StartPlayerHouse(again.world);
    EXPECT_EQ(next->activeCount(), 5);
    EXPECT_TRUE(next->objectsMeme.empty());
    // 5000 was saved before the deletion, so reading the default of 100 shows that the key did not
    // survive.
    EXPECT_EQ(JsonSaveSystem::GetDouble(again.world, "Money", 100), 100);
}

TEST_F(PlayerBase, CarriedMemeOfThePlayersIsSeatedByTheHouseTrigger) {
    // The rival stands 50 units away along x, so that the meme on its slot stays clear of the
    // player's house until the test moves it there.
    Base rival =
        support::BuildBase(world, {.person = 2, .position = {50, 0, 0}, .videoSlot = false});
    Base mine = support::BuildBase(world, {.person = 1, .templates = Catalogue()});
    world.Step(kFrame);
    // A meme of the rival's, lifted by the player.
    MovingObject& meme =
        *world.Instantiate(Catalogue()[2], rival.slot(0)->position(), engine::Quat::Identity())
             .GetComponent<MovingObject>();
    meme.pointHouse = rival.slot(0);
    meme.ResetMeme(&rival->transform(), 2);
    rival->OccupyPoint(rival.slot(0), &meme.gameObject());
    // The thief number 1 matches the person of the player's house. With any other number the house
    // would leave the meme where it is.
    meme.numStealPerson = 1;
    meme.PingSteal();
    world.Step(kFrame);

    // Carried into the house trigger: the physics world reports it, the house seats it.
    meme.transform().SetPosition(mine->transform().position());
    // Moving the transform calls no handler by itself. A few frames have to run before the physics
    // world notices the overlap and reports it to the house.
    world.Run(0.1, kFrame);
    EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
    EXPECT_EQ(meme.pointHouse.get(), mine.slot(0));
    EXPECT_EQ(meme.numPersonMeme, 1);
    EXPECT_TRUE(mine->IsOccupied(mine.slot(0)));
    // Seating also ends the old ownership: the rival's slot is freed and its list emptied, so the
    // meme is never listed by two houses.
    EXPECT_FALSE(rival->IsOccupied(rival.slot(0)));
    EXPECT_TRUE(rival->objectsMeme.empty());
    EXPECT_EQ(FileNames(tw.dir), std::vector<std::string>{"Brr"});
}

// Each row breaks one condition for seating. The first has the transit tag but thief 3 instead of
// 1, and the other two have the right thief but a tag other than transit.
TEST_F(PlayerBase, HouseTriggerIgnoresOtherThievesAndOtherTags) {
    Base mine = support::BuildBase(world, {.person = 1, .templates = Catalogue()});
    world.Step(kFrame);
    struct Case {
        const char* tag;
        int thief;
    };
    for (Case c : {Case{MovingObject::kTagTransit, 3}, Case{MovingObject::kTagRoad, 1},
                   Case{MovingObject::kTagSeated, 1}}) {
        SCOPED_TRACE(c.tag);
        MovingObject& meme =
            *world.Instantiate(Catalogue()[0], {0, 0, 30}, engine::Quat::Identity())
                 .GetComponent<MovingObject>();
        meme.gameObject().tag = c.tag;
        meme.numStealPerson = c.thief;
        meme.hasReachedTarget = true;  // stands still
        // One step passes with the meme at its starting place, so that the jump onto the house is
        // a new entry for the physics world.
        world.Step(kFrame);
        meme.transform().SetPosition(mine->transform().position());
        world.Run(0.1, kFrame);
        EXPECT_EQ(meme.gameObject().tag, c.tag);
        EXPECT_TRUE(mine->objectsMeme.empty());
        // The meme is destroyed and a step is run, so that it is not still inside the trigger when
        // the next row begins.
        world.Destroy(meme.gameObject());
        world.Step(kFrame);
    }
}

class RivalBase : public ::testing::Test {
  protected:
    // The world belongs to tw, and the reference below binds to it. Members are initialised in the
    // order they are declared, so tw has to stay first.
    TempWorld tw;
    engine::World& world = tw.world;
};

TEST_F(RivalBase, NineStockingsOnFiveSlotsEndWithFiveMemesTheFirstReplacedFiveTimes) {
    // The stocking count is the house's first draw; pick a seed that gives 9.
    uint64_t seed = 1;
    while (engine::Random(seed).Range(2, 13) != 9) ++seed;

    int built = 0;
    // Every built object takes the next number into its name, which later tells the single clones
    // apart although they share one template.
    engine::Template counted =
        MemeTemplateOf({.name = "Tung", .onBuild = [&built](engine::GameObject& g) {
                            g.name = "Tung#" + std::to_string(built++);
                        }});
    Base rival =
        support::BuildBase(world, {.person = 2, .templates = {counted}, .videoSlot = false});
    // The seed has to be set before the first step, because stocking happens when the house starts
    // and would otherwise draw from another state.
    rival->_random.Seed(seed);
    // Objects built while the house was set up have already used numbers, so later names and
    // counts are taken relative to this value.
    int prototypeBuilt = built;
    world.Step(kFrame);

    // Clones +0 to +4 fill the five slots. Each of the clones +5 to +8 then finds the house full
    // and takes over the first slot, which therefore ends with +8.
    EXPECT_EQ(built - prototypeBuilt, 9);
    // Evicted memes are destroyed and not just unseated, so the world holds no more units than the
    // house has slots.
    EXPECT_EQ(world.FindObjectsOfType<MovingObject>().size(), 5u);
    ASSERT_EQ(rival->objectsMeme.size(), 5u);
    // Slots 2 to 5 kept the clones 2 to 5; the first slot holds the ninth.
    EXPECT_EQ(rival->OccupantOf(rival.slot(0))->name, "Tung#" + std::to_string(prototypeBuilt + 8));
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(rival->OccupantOf(rival.slot(i))->name,
                  "Tung#" + std::to_string(prototypeBuilt + i));
    for (size_t i = 0; i < 5; ++i) {
        MovingObject* unit = UnitOn(rival, i);
        EXPECT_EQ(unit->numPersonMeme, 2);
        EXPECT_EQ(unit->gameObject().tag, MovingObject::kTagSeated);
        // Income runs only for the player.
        EXPECT_FALSE(unit->collectMoney->gameObject().activeSelf());
    }
    EXPECT_EQ(rival->memesObj, std::vector<std::string>{"Tung"});
    // A rival house is not saved.
    EXPECT_FALSE(engine::FileExists(MemeFile(tw.dir)));
}

TEST_F(RivalBase, FullHouseEvictsTheMemeOnItsFirstSlot) {
    Base rival =
        support::BuildBase(world, {.person = 2, .templates = Catalogue(), .videoSlot = false});
    world.Step(kFrame);
    // Stocking drew at least 2; fill the rest by hand.
    while (rival->objectsMeme.size() < 5) {
        MovingObject& m = *world.Instantiate(Catalogue()[0]).GetComponent<MovingObject>();
        // The loop runs only while fewer than five memes are seated, so GetFreePoint finds a free
        // slot here and evicts nobody.
        rival->OccupyPoint(rival->GetFreePoint(nullptr), &m.gameObject());
    }
    // The Ref turns false once its object is destroyed, so it can be tested after the eviction,
    // when a plain pointer would dangle.
    engine::Ref<engine::GameObject> first(rival->OccupantOf(rival.slot(0)));
    int free = -1;
    EXPECT_FALSE(rival->HasFreePoints(free));

    // In a rival's full house GetFreePoint changes state: it removes the meme on the first slot
    // and returns that slot empty. The count drops from 5 to 4 until the caller occupies the slot.
    EXPECT_EQ(rival->GetFreePoint(nullptr), rival.slot(0));
    EXPECT_FALSE(first);
    EXPECT_FALSE(rival->IsOccupied(rival.slot(0)));
    EXPECT_EQ(rival->objectsMeme.size(), 4u);
}

// The two houses cover both ways to have nothing to stock: five slots without a template, and
// templates without a slot.
TEST_F(RivalBase, HouseWithoutTemplatesOrSlotsStocksNothing) {
    Base noTemplates = support::BuildBase(world, {.person = 2, .videoSlot = false});
    Base noSlots = support::BuildBase(
        world, {.person = 3, .slotCount = 0, .templates = Catalogue(), .videoSlot = false});
    world.Step(kFrame);
    EXPECT_TRUE(noTemplates->objectsMeme.empty());
    EXPECT_EQ(noTemplates->activeCount(), 5);
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Warning, "no meme templates"));
    EXPECT_TRUE(noSlots->objectsMeme.empty());
    // With no slots at all there is no first slot to evict from, so even a rival's house answers
    // null.
    EXPECT_EQ(noSlots->GetFreePoint(nullptr), nullptr);
    EXPECT_TRUE(world.FindObjectsOfType<MovingObject>().empty());
}

}  // namespace
}  // namespace game
