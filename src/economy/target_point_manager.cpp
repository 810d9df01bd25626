// The house base: slot activation, the free-slot search with a rival house's eviction,
// occupancy and the lists of memes held, and the house trigger.
#include "economy/target_point_manager.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"
#include "road/moving_object.hpp"

namespace game {
namespace {

// Compares the objects the references resolve to. A reference that resolves to null would match a
// null item, so callers pass a non-null one.
template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<T>& r) { return r.get() == item; });
}

template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [&](const engine::Ref<T>& r) { return r.get() == item; });
}

// The MovingObject may sit on the object itself or on a child, so occupants are looked up through
// here rather than with a plain GetComponent.
MovingObject* UnitOf(engine::GameObject& object) {
    if (auto* unit = object.GetComponent<MovingObject>()) return unit;
    return object.GetComponentInChildren<MovingObject>(true);
}

}  // namespace

// The keys are the stages 0 to 12, from which a rebirth is still possible; kLastStage, 13, has no
// pair.
std::map<int, std::pair<std::string, std::string>> RebirthPanel::DefaultRequiredMemes() {
    return {
        {0, {"Tung", "TripiTropa"}},       {1, {"Boneca", "Brr"}},
        {2, {"Trulimero", "ChimpBanan"}},  {3, {"Glorbo", "Ballerina"}},
        {4, {"Frigo", "OrangAnanas"}},     {5, {"BombCroco", "BananDolphin"}},
        {6, {"BombGus", "Glorbo"}},        {7, {"Cocofanto", "Frigo"}},
        {8, {"Tralalero", "BombCroco"}},   {9, {"Odin", "Cocofanto"}},
        {10, {"Sarturnita", "Tralalero"}}, {11, {"Tralalero", "Odin"}},
        {12, {"BombCroco", "Sarturnita"}},
    };
}

void TargetPointManager::Awake() {
    // Drawn from the World's generator so a seeded run stocks the same rival houses.
    _random.Seed(world().random().Generator()());
}

void TargetPointManager::Start() {
    if (!isPlayerHouse()) {
        // Slots come first: LoadBotMeme seats nothing while activePoints is empty.
        InitializePoints(initialPoints);
        LoadBotMeme();
        return;
    }
    MemeFilePath();
    // The std::max keeps the range valid if maxPoints is set below initialPoints: 8 initial and 6
    // maximum give a range of 8 to 8.
    int count = JsonSaveSystem::GetIntInRange(world(), "PointsHouse", initialPoints, initialPoints,
                                              std::max(initialPoints, maxPoints));
    // Within 0..8 so that it never indexes outside pointsVideo.
    numSlot = JsonSaveSystem::GetIntInRange(world(), "NumSlot", 0, 0, kVideoPlaces);
    // Read before restoring, because every write of the meme file stores the stage.
    rebirthStages = JsonSaveSystem::GetIntInRange(world(), "Rebirth", 0, 0, kLastStage);
    InitializePoints(count);
    LoadMemeObjects();
    PointMoveVideo();
    RestoreRebirthPerks();
}

// Makes the first pointsCount entries of allPoints the active ones; -1 stands for initialPoints.
// Slots already active keep their occupants, so going from 8 to 9 only adds index 8. A null entry
// still uses up its index, so a gap within the count means one slot fewer.
void TargetPointManager::InitializePoints(int pointsCount) {
    if (pointsCount == -1) pointsCount = initialPoints;
    if (activePoints.empty()) {
        pointOccupancy.clear();
        occupiedObjects.clear();
    }
    for (size_t i = 0; i < allPoints.size(); ++i) {
        engine::Transform* slot = allPoints[i].get();
        if (!slot) continue;
        bool active = Contains(activePoints, slot);
        if (static_cast<int>(i) < pointsCount && !active) {
            AddActiveSlot(*slot);
        } else if (static_cast<int>(i) >= pointsCount && active) {
            slot->gameObject().SetActive(false);
            Erase(activePoints, slot);
            pointOccupancy.erase(slot->gameObject().handle());
            occupiedObjects.erase(slot->gameObject().handle());
        }
    }
}

// The false entry matters: GetFreePoint and HasFreePoints pass over a slot that has no entry in
// pointOccupancy.
void TargetPointManager::AddActiveSlot(engine::Transform& slot) {
    slot.gameObject().SetActive(true);
    activePoints.emplace_back(slot);
    pointOccupancy[slot.gameObject().handle()] = false;
    occupiedObjects[slot.gameObject().handle()] = nullptr;
}

bool TargetPointManager::IsActiveSlot(const engine::Transform* point) const {
    return point && Contains(activePoints, point);
}

// Also true for a slot that is only reserved, for which OccupantOf gives null.
bool TargetPointManager::IsOccupied(const engine::Transform* point) const {
    if (!IsActiveSlot(point)) return false;
    auto it = pointOccupancy.find(point->gameObject().handle());
    return it != pointOccupancy.end() && it->second;
}

engine::GameObject* TargetPointManager::OccupantOf(const engine::Transform* point) const {
    if (!point) return nullptr;
    auto it = occupiedObjects.find(point->gameObject().handle());
    return it == occupiedObjects.end() ? nullptr : it->second.get();
}

// Tries the requester's own slot, then one reserved for it, then the first free one, and in a
// rival house finally an eviction. The slot is not marked as taken here, so the caller must follow
// with OccupyPoint or ReservePoint; otherwise the next call can return the same slot.
engine::Transform* TargetPointManager::GetFreePoint(MovingObject* requestingObject) {
    // A meme gets its own slot back, even though that slot is still marked occupied.
    if (requestingObject)
        if (engine::Transform* own = requestingObject->pointHouse.get(); IsActiveSlot(own))
            return own;
    // ReservePoint marks its slot occupied, so the free-slot scan below would miss it; the meme it
    // is held for has to find it here.
    if (requestingObject)
        for (const auto& ref : activePoints)
            if (engine::Transform* slot = ref.get()) {
                auto it = reservedFor.find(slot->gameObject().handle());
                if (it != reservedFor.end() && it->second.get() == &requestingObject->gameObject())
                    return slot;
            }

    for (const auto& ref : activePoints) {
        engine::Transform* slot = ref.get();
        if (!slot) continue;
        auto it = pointOccupancy.find(slot->gameObject().handle());
        if (it != pointOccupancy.end() && !it->second) return slot;
    }
    if (isPlayerHouse()) return nullptr;

    // A full rival house makes room by evicting the meme on its first slot.
    auto first = std::find_if(activePoints.begin(), activePoints.end(),
                              [](const auto& r) { return r.get(); });
    if (first == activePoints.end()) return nullptr;
    engine::Transform* slot = first->get();
    SlotKey key = slot->gameObject().handle();
    if (engine::GameObject* evicted = occupiedObjects[key].get()) {
        // The evicted meme must leave objectsMeme before RemoveRebirthName runs, or it would be
        // found there as its own twin and its name would stay.
        Erase(objectsMeme, evicted);
        if (MovingObject* unit = UnitOf(*evicted)) RemoveRebirthName(unit->nameMemeRebith);
        world().Destroy(evicted);
    }
    pointOccupancy[key] = false;
    occupiedObjects[key] = nullptr;
    return slot;
}

// A null object marks the slot taken and lists nothing. A name enters memesObj once however many
// twins the house holds, and a meme already in objectsMeme causes no further save.
void TargetPointManager::OccupyPoint(engine::Transform* point,
                                     engine::GameObject* occupyingObject) {
    if (!point) return;
    SlotKey key = point->gameObject().handle();
    pointOccupancy[key] = true;
    occupiedObjects[key] = occupyingObject;
    reservedFor.erase(key);
    if (!occupyingObject) return;
    if (MovingObject* unit = UnitOf(*occupyingObject)) {
        if (std::find(memesObj.begin(), memesObj.end(), unit->nameMemeRebith) == memesObj.end())
            memesObj.push_back(unit->nameMemeRebith);
    }
    if (Contains(objectsMeme, occupyingObject)) return;
    objectsMeme.emplace_back(occupyingObject);
    // While restoring_ is set the house is only partly filled, so no save is made for each meme
    // put back.
    if (isPlayerHouse() && !restoring_) SaveMemeObjects();
}

// Holds a free slot for a meme still on its way: it counts as occupied for everyone else but has
// no occupant yet. An inactive or taken slot is ignored without notice, so an earlier reservation
// stands.
void TargetPointManager::ReservePoint(engine::Transform* point, engine::GameObject* forObject) {
    if (!IsActiveSlot(point) || IsOccupied(point)) return;
    SlotKey key = point->gameObject().handle();
    pointOccupancy[key] = true;
    reservedFor[key] = forObject;
}

// Frees a slot and takes its occupant off the house's lists without destroying the object.
// Releasing a slot that was only reserved writes no save, as the list of memes has not changed.
void TargetPointManager::ReleasePoint(engine::Transform* point) {
    if (!point) return;
    SlotKey key = point->gameObject().handle();
    reservedFor.erase(key);
    auto it = pointOccupancy.find(key);
    // A slot without an entry is not active; returning here keeps the lookups below from creating
    // one for it.
    if (it == pointOccupancy.end()) return;
    if (engine::GameObject* occupant = occupiedObjects[key].get()) {
        Erase(objectsMeme, occupant);
        if (MovingObject* unit = UnitOf(*occupant)) RemoveRebirthName(unit->nameMemeRebith);
        if (isPlayerHouse()) SaveMemeObjects();
    }
    it->second = false;
    occupiedObjects[key] = nullptr;
}

// Call this after the meme has left objectsMeme. With two memes of one name, releasing the first
// keeps the name in memesObj and releasing the second removes it.
void TargetPointManager::RemoveRebirthName(const std::string& name) {
    // A twin still in the house keeps the name: each meme counts on its own.
    for (const auto& ref : objectsMeme)
        if (engine::GameObject* meme = ref.get())
            if (MovingObject* unit = UnitOf(*meme); unit && unit->nameMemeRebith == name) return;
    auto it = std::find(memesObj.begin(), memesObj.end(), name);
    if (it != memesObj.end()) memesObj.erase(it);
}

// Reserved slots are not free: 8 active slots with 5 occupied and 1 reserved give 2.
bool TargetPointManager::HasFreePoints(int& freePointsCount) const {
    freePointsCount = 0;
    for (const auto& ref : activePoints) {
        const engine::Transform* slot = ref.get();
        if (!slot) continue;
        auto it = pointOccupancy.find(slot->gameObject().handle());
        if (it != pointOccupancy.end() && !it->second) ++freePointsCount;
    }
    return freePointsCount > 0;
}

// The tag is read from the collider's own object, the MovingObject from it or its parents. The
// numbers must match so that a meme being carried to another house can cross this trigger without
// being taken in.
void TargetPointManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag != MovingObject::kTagTransit) return;
    MovingObject* unit = object.GetComponentInParent<MovingObject>();
    if (unit && unit->numStealPerson == numHousePerson)
        unit->StealHouse(&transform(), numHousePerson);
}

// True means that the name was known, not that the operation achieved anything.
bool TargetPointManager::Invoke(std::string_view operation) {
    if (operation == "DeleteSave")
        DeleteSave();
    else if (operation == "ConfirmReset")
        ConfirmReset();
    else if (operation == "CancelReset")
        CancelReset();
    else if (operation == "BuySlotPointWithAd")
        BuySlotPointWithAd();
    else if (operation == "MemeSearch")
        MemeSearch();
    else if (operation == "Rebirth")
        Rebirth();
    else if (operation == "ClosePanelGift")
        ClosePanelGift();
    else
        return false;
    return true;
}

// Returns null, with the clone destroyed and the slot still free, when the template has no
// MovingObject. The occupant recorded is the object that carries the MovingObject, which may be a
// child of the clone.
MovingObject* TargetPointManager::SeatClone(const engine::Template& tmpl, engine::Transform& slot) {
    engine::GameObject& clone = world().Instantiate(tmpl, slot.position(), slot.rotation());
    MovingObject* unit = UnitOf(clone);
    if (!unit) {
        world().log().Warning("TargetPointManager: template " + tmpl.name() +
                              " has no MovingObject");
        world().Destroy(clone);
        return nullptr;
    }
    unit->pointHouse = &slot;
    unit->ResetMeme(&transform(), numHousePerson);
    OccupyPoint(&slot, &unit->gameObject());
    return unit;
}

void TargetPointManager::LoadBotMeme() {
    // A house without templates stocks nothing; drawing from an empty list would fail.
    if (memeTemplates.empty()) {
        world().log().Warning("TargetPointManager: house " + std::to_string(numHousePerson) +
                              " has no meme templates to stock");
        return;
    }
    // The upper end is exclusive, as the template index drawn below also relies on, so a maxPoints
    // of 8 gives 2 to 7 rounds. Rounds beyond the active slots replace memes instead of
    // overfilling: with 5 slots and 7 rounds, the last two each evict the meme on the first slot.
    int n = _random.Range(2, maxPoints);
    if (activePoints.empty()) return;
    for (int i = 0; i < n; ++i) {
        const engine::Template& tmpl = memeTemplates[static_cast<size_t>(
            _random.Range(0, static_cast<int>(memeTemplates.size())))];
        // An empty template uses up its round, so fewer than n memes may be seated.
        if (!tmpl) continue;
        engine::Transform* slot = GetFreePoint(nullptr);
        if (!slot) return;
        SeatClone(tmpl, *slot);
    }
}

}  // namespace game
