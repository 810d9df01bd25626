#include "content/road_memes.hpp"

#include "economy/collect_money.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "road/info_object_meme.hpp"
#include "road/leg_swing.hpp"
#include "road/moving_object.hpp"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;

const char* TierName(RoadTier tier) {
    switch (tier) {
        case RoadTier::Common:
            return "common";
        case RoadTier::Type5:
            return "type 5";
        case RoadTier::Type6:
            return "type 6";
        case RoadTier::Festival:
            return "festival";
    }
    return "?";
}

const std::vector<RoadMeme>& RoadMemes() {
    static const std::vector<RoadMeme> memes = {
        {"Tung", "Tung", RoadTier::Common, 5, 10, 15, 1, 60},
        {"Boneca", "Boneca", RoadTier::Common, 3, 25, 40, 2, 120},
        {"Tralalero", "Tralalero", RoadTier::Common, 2, 60, 90, 4, 240},
        {"Golden Tung", "Tung", RoadTier::Type5, 1, 250, 400, 12, 720},
        {"Diamond Boneca", "Boneca", RoadTier::Type6, 1, 600, 900, 25, 1500},
        {"Rainbow Tralalero", "Tralalero", RoadTier::Festival, 1, 120, 180, 8, 480},
        {"Rainbow Tung", "Tung", RoadTier::Festival, 1, 90, 140, 6, 360},
    };
    return memes;
}

const RoadMeme* FindRoadMeme(const std::string& name) {
    for (const RoadMeme& m : RoadMemes())
        if (m.name == name) return &m;
    return nullptr;
}

namespace {

GameObject& Part(World& world, const char* name, GameObject& parent, Vec3 at,
                 engine::PrimitiveMesh mesh, Vec3 scale) {
    GameObject& go = world.CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(mesh);
    return go;
}

GameObject& BuildMeme(World& world, const RoadMeme& meme) {
    GameObject& root = world.CreateObject(meme.name);
    root.tag = game::MovingObject::kTagRoad;
    auto& unit = root.AddComponent<game::MovingObject>();
    unit.numBuy = meme.price;
    unit.numSell = meme.payout;
    unit.numMining = meme.perSecond;
    unit.nameMeme = meme.name;
    unit.nameMemeRebith = meme.rebirthName;

    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1, 2, 1};
    trigger.center = {0, 1, 0};

    Part(world, "Body", root, {0, 1.2f, 0}, engine::PrimitiveMesh::Capsule, {0.8f, 0.5f, 0.8f});
    GameObject& left = Part(world, "LeftLeg", root, {-0.2f, 0.5f, 0}, engine::PrimitiveMesh::Box,
                            {0.2f, 0.6f, 0.2f});
    GameObject& right = Part(world, "RightLeg", root, {0.2f, 0.5f, 0}, engine::PrimitiveMesh::Box,
                             {0.2f, 0.6f, 0.2f});
    unit.lLeg = &left.transform();
    unit.rLeg = &right.transform();
    auto& swing = root.AddComponent<game::LegSwing>();
    swing.leftLeg = &left.transform();
    swing.rightLeg = &right.transform();

    // The accumulator stays hidden on the road; the unit shows it when it sits down for the player.
    GameObject& money = world.CreateObject("Money", &root.transform());
    money.transform().SetLocalPosition({0, 2.4f, 0});
    auto& income = money.AddComponent<game::CollectMoney>();
    income.moneyPerSecond = meme.perSecond;
    income.limitMoney = meme.limit;
    auto& moneyTrigger = money.AddComponent<engine::BoxCollider>();
    moneyTrigger.isTrigger = true;
    moneyTrigger.size = {0.5f, 0.5f, 0.5f};
    money.SetActive(false);
    unit._CollectMoney = &income;

    GameObject& info = world.CreateObject("Info", &root.transform());
    info.transform().SetLocalPosition({0, 3, 0});
    GameObject& canvas = world.CreateObject("Canvas", &info.transform());
    canvas.AddComponent<engine::TextMesh>(meme.name, engine::Color::White(), 0.4f);
    info.AddComponent<game::InfoObjectMeme>().canvasTransform = &canvas.transform();
    return root;
}

}  // namespace

engine::Template MakeMemeTemplate(const RoadMeme& meme) {
    return engine::Template(meme.name,
                            [meme](World& world) -> GameObject& { return BuildMeme(world, meme); });
}

}  // namespace content
