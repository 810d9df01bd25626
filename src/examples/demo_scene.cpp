/*
 * Builds the demo world in code: primitives, a spinning box, a label, a line, particles, an
 * orbiting camera and a control panel. Small helpers create one object each and return it or its
 * main component for further setup. The spinner is made first, since the panel keeps a reference
 * to its DemoSpin, and the panel's callbacks then carry button and slider input to it. Two
 * registered scenes share this builder and differ only in the options they pass.
 */
#include "examples/demo_scene.hpp"

#include "engine/camera/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "examples/demo_panel.hpp"

namespace content {
namespace {

using namespace engine;

GameObject& Primitive(World& w, const char* name, PrimitiveMesh mesh, Vec3 position, Vec3 scale, MaterialRef material,
                      Transform* parent = nullptr) {
    GameObject& go = w.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    // The material handle arrives by value, so moving it leaves the caller's own handle usable;
    // red serves both Box and Spinner.
    go.AddComponent<MeshRenderer>(mesh, std::move(material));
    return go;
}

// A UI element anchored at its parent's top-left corner, `offset` pixels right of and below it.
RectTransform& Element(World& w, const char* name, Transform& parent, Vec2 offset, Vec2 size) {
    GameObject& go = w.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    // Both anchors on one point make sizeDelta the element's actual size, whatever the parent
    // measures.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    // Canvas y points up, so the downward offset is negated: {24, 24} becomes (24, -24).
    rt.anchoredPosition = {offset.x, -offset.y};
    rt.sizeDelta = size;
    return rt;
}

Text& Label(World& w, Transform& parent, const char* text, int size, TextAnchor anchor, Color color) {
    GameObject& go = w.CreateObject("Text", &parent);
    // The text gets its own child object that fills the parent, so it follows the parent's
    // rectangle and alignment works inside it.
    go.AddComponent<RectTransform>().Stretch();
    auto& t = go.AddComponent<Text>(text);
    t.fontSize = size;
    t.alignment = anchor;
    t.color = color;
    // The label covers its whole parent, so as a raycast target it would stop taps meant for the
    // control beneath it.
    t.raycastTarget = false;
    return t;
}

void BuildPanel(World& w, DemoSpin& spin) {
    GameObject& canvasObject = w.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 1;

    RectTransform& panel = Element(w, "Panel", canvasObject.transform(), {24, 24}, {360, 250});
    panel.gameObject().AddComponent<Image>().color = {0.08f, 0.1f, 0.16f, 0.78f};
    auto& logic = panel.gameObject().AddComponent<DemoPanel>();
    // Held as a Ref: if the spinner is gone, OnSlider skips it and Refresh shows a speed of 0.
    logic.spin = spin;

    RectTransform& title = Element(w, "Title", panel.transform(), {20, 14}, {320, 40});
    Label(w, title.transform(), "Meme Road engine demo", 24, TextAnchor::MiddleLeft, Color::White());

    RectTransform& icons = Element(w, "Icons", panel.transform(), {20, 58}, {320, 26});
    auto& sprites = w.Service<SpriteRegistry>();
    // These names are the link to the images below, which look their sprite up by the same string.
    sprites.Register({"coin", {1.0f, 0.8f, 0.1f, 1}, SpriteShape::Circle});
    sprites.Register({"star", {1.0f, 0.5f, 0.9f, 1}, SpriteShape::Star});
    sprites.Register({"heart", {0.95f, 0.2f, 0.3f, 1}, SpriteShape::Heart});
    const char* names[] = {"coin", "star", "heart"};
    // Icons start at 0, 34 and 68; at 26 wide they leave gaps of 8 and end at 94, well inside the
    // 320-wide row.
    for (int i = 0; i < 3; ++i)
        Element(w, names[i], icons.transform(), {static_cast<float>(i) * 34, 0}, {26, 26})
            .gameObject()
            .AddComponent<Image>(names[i]);

    RectTransform& button = Element(w, kDemoButtonName, panel.transform(), {20, 96}, {150, 48});
    button.gameObject().AddComponent<Image>().color = {0.25f, 0.62f, 0.98f, 1};
    auto& b = button.gameObject().AddComponent<Button>();
    // The callback captures a Ref and not a plain reference, so a click after the panel is
    // destroyed finds null and does nothing.
    b.onClick.push_back([ref = Ref<DemoPanel>(logic)] {
        if (DemoPanel* p = ref.get()) p->OnClick();
    });
    Label(w, button.transform(), "Click me", 22, TextAnchor::MiddleCenter, Color::White());

    RectTransform& slider = Element(w, kDemoSliderName, panel.transform(), {20, 160}, {320, 28});
    auto& s = slider.gameObject().AddComponent<Slider>();
    s.minValue = 0;
    s.maxValue = 180;
    // Must come after the range is set: SetValueWithoutNotify clamps at once, so in the default
    // 0..1 range the starting speed of 45 would be stored as 1.
    s.SetValueWithoutNotify(spin.speed);
    s.onValueChanged.push_back([ref = Ref<DemoPanel>(logic)](float v) {
        if (DemoPanel* p = ref.get()) p->OnSlider(v);
    });

    RectTransform& status = Element(w, "Status", panel.transform(), {20, 200}, {320, 36});
    logic.status = Label(w, status.transform(), "", 20, TextAnchor::MiddleLeft, {0.85f, 0.9f, 1, 1});
    // Fills the label, which was created empty. Refresh returns early without a status text, so it
    // has to follow the assignment.
    logic.Refresh();
}

}  // namespace

void BuildDemoScene(World& w, const DemoOptions& options) {
    // Paired with EndBuild at the bottom; an early return added between them would leave the build
    // open.
    w.BeginBuild();
    auto ground = MakeMaterial({0.42f, 0.62f, 0.38f, 1}, "Ground");
    auto red = MakeMaterial({0.9f, 0.25f, 0.2f, 1}, "Red");
    auto yellow = MakeMaterial({0.98f, 0.8f, 0.2f, 1}, "Yellow");
    auto blue = MakeMaterial({0.25f, 0.45f, 0.95f, 1}, "Blue");
    auto green = MakeMaterial({0.3f, 0.8f, 0.45f, 1}, "Green");
    auto white = MakeMaterial({0.92f, 0.92f, 0.9f, 1}, "White");

    // Wide enough that the fog hides its edge.
    Primitive(w, "Ground", PrimitiveMesh::Plane, {0, 0, 0}, {40, 1, 40}, ground);
    Primitive(w, "Box", PrimitiveMesh::Box, {-4.5f, 0.5f, 0}, {1, 1, 1}, red);
    Primitive(w, "Sphere", PrimitiveMesh::Sphere, {-1.5f, 0.75f, 0}, {1.5f, 1.5f, 1.5f}, yellow);
    Primitive(w, "Capsule", PrimitiveMesh::Capsule, {1.5f, 1, 0}, {1, 1, 1}, blue);
    Primitive(w, "Cylinder", PrimitiveMesh::Cylinder, {4.5f, 0.75f, 0}, {1, 0.75f, 1}, green);
    // Two boxes share the white material; the right one takes its own copy and tints it.
    Primitive(w, "Shared", PrimitiveMesh::Box, {-2, 0.4f, 3}, {0.8f, 0.8f, 0.8f}, white);
    auto& own = Primitive(w, "Copy", PrimitiveMesh::Box, {2, 0.4f, 3}, {0.8f, 0.8f, 0.8f}, white);
    // Going through material() keeps the tint off the "Shared" box, though both were given the
    // same handle.
    own.GetComponent<MeshRenderer>()->material().color = {0.7f, 0.4f, 0.9f, 1};
    // See-through glass in front.
    Primitive(w, "Glass", PrimitiveMesh::Box, {0, 1, -3}, {3, 2, 0.2f}, MakeMaterial({0.6f, 0.85f, 1, 0.35f}, "Glass"));

    GameObject& spinner = Primitive(w, "Spinner", PrimitiveMesh::Box, {0, 3.2f, 0}, {1.2f, 1.2f, 1.2f}, red);
    spinner.transform().SetEulerAngles({35, 0, 45});
    // BuildPanel takes this component by reference and reads its speed for the slider's start, so
    // the spinner has to exist before the panel.
    auto& spin = spinner.AddComponent<DemoSpin>();

    GameObject& label = w.CreateObject("Label");
    label.transform().SetPosition({0, 4.6f, 0});
    label.AddComponent<TextMesh>("Meme Road", Color::White(), 0.6f);

    GameObject& line = w.CreateObject("Line");
    auto& lr = line.AddComponent<LineRenderer>();
    // The count makes room for the two end points, so it is set before they are written.
    lr.SetPositionCount(2);
    lr.SetPosition(0, {-4.5f, 1.2f, 0});
    lr.SetPosition(1, {4.5f, 1.7f, 0});
    lr.color = {1, 0.95f, 0.3f, 1};
    lr.width = 0.08f;

    GameObject& fountain = w.CreateObject("Fountain");
    fountain.transform().SetPosition({0, 0.1f, 3});
    auto& fx = fountain.AddComponent<ParticleSystem>();
    fx.loop = true;
    fx.playOnAwake = true;
    fx.duration = 1.6f;
    fx.count = 40;

    // A grid of boxes in view, for frame-rate measurements.
    if (options.extraBoxes > 0) {
        // Groups the boxes under one parent at the origin, so their local positions are also world
        // positions.
        GameObject& crowd = w.CreateObject("Crowd");
        MaterialRef palette[] = {red, yellow, blue, green, white};
        const int perRow = 25;
        for (int i = 0; i < options.extraBoxes; ++i) {
            // Columns are 1.1 apart, from -13.2 to 24 * 1.1 - 13.2 = 13.2, so a full row is
            // centred on x = 0.
            float x = static_cast<float>(i % perRow) * 1.1f - 13.2f;
            // Integer division gives the row. Box 30 is in row 1, column 5, and lands at x = -7.7,
            // z = -4.9. Further rows only grow towards positive z.
            float z = static_cast<float>(i / perRow) * 1.1f - 6;
            // Adding the row shifts the colours by one per row. Since 25 is a multiple of 5, each
            // column would otherwise have a single colour: box 0 is red, and box 25, right behind
            // it, takes index 26 % 5 = 1, yellow.
            Primitive(w, "CrowdBox", PrimitiveMesh::Box, {x, 0.35f, z}, {0.7f, 0.7f, 0.7f}, palette[(i + i / perRow) % 5],
                      &crowd.transform());
        }
    }

    // An empty object left at its default position; the rig follows it, with targetOffset raising
    // the aim point by 1.2.
    GameObject& pivot = w.CreateObject("Orbit Pivot");
    GameObject& cameraObject = w.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 55;
    auto& rig = cameraObject.AddComponent<OrbitRig>();
    rig.follow = pivot.transform();
    rig.targetOffset = {0, 1.2f, 0};
    // The crowd fills a much larger area, so the camera starts farther away, and its vertical axis
    // starts higher too, at 35 instead of 22.
    rig.distance = options.extraBoxes > 0 ? 22 : 13;
    rig.avoidObstacles = false;
    rig.camera = camera;
    // Only the starting angle: DemoOrbitControl adds its idle drift to this same value, so at 6
    // degrees per second it reaches 180 after about 27 seconds and wraps.
    rig.horizontalAxis.value = 20;
    rig.horizontalAxis.speed = 3;
    rig.verticalAxis.value = options.extraBoxes > 0 ? 35 : 22;
    rig.verticalAxis.minValue = 5;
    rig.verticalAxis.maxValue = 80;
    rig.verticalAxis.speed = 3;
    rig.verticalAxis.invertInput = true;
    // Has to sit on the same object as the rig, because its Update looks up OrbitRig there and
    // does nothing without one.
    cameraObject.AddComponent<DemoOrbitControl>();

    BuildPanel(w, spin);
    w.EndBuild();
}

void RegisterDemoScenes(World& world) {
    // Passes no options, so the defaults declared with BuildDemoScene apply.
    world.RegisterScene(kDemoScene, "Demo", [](World& w) { BuildDemoScene(w); });
    world.RegisterScene(kDemoCrowdScene, "Demo crowd", [](World& w) { BuildDemoScene(w, {kDemoCrowdBoxes}); });
}

}  // namespace content
