#include "scenes/merge_scene.hpp"

#include "config/localized_terms.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_builder.hpp"
#include "engine/anim/clips.hpp"
#include "engine/anim/path.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/config_controller.hpp"
#include "modes/merge/finish_goal.hpp"
#include "modes/merge/fly_plane.hpp"
#include "modes/merge/game_master.hpp"
#include "modes/merge/gift_box.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_mode_share.hpp"
#include "modes/merge/music.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/run_slot.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "scenes/merge_scene_parts.hpp"
#include "scenes/services.hpp"
#include "scenes/theme.hpp"
#include "scenes/toast_view.hpp"

#include <cmath>
#include <numbers>

namespace scenes {
namespace merge {

using namespace engine;

namespace {

constexpr Color kGrass = rgb(0x9ad6a0);
// The road: a rounded rectangle round the apron; a lap is about 28 units.
constexpr glm::vec2 kRoadCentre{0, 0.1f};
constexpr glm::vec2 kRoadHalf{3.0f, 4.3f};
constexpr float kRoadCorner = 1.0f;
constexpr int kCornerSteps = 8;

// A plane's lap reward grows by 2.6 times with each level and it flies a little faster, so that a
// merged plane always earns more than the two it was made of, and a new player, buying and merging
// as fast as the coins allow, meets a new level every minute or two in the first quarter hour.
struct PlaneStats {
    int earnings;
    float speed;
};
PlaneStats statsOf(int index) {
    const float speed = 2.8f + 0.3f * static_cast<float>(index);
    const int earnings = static_cast<int>(std::lround(20.0 * std::pow(2.6, index)));
    return {earnings, speed};
}

// Counterclockwise from the middle of the bottom straight, so the finish on the left side is far
// from where each lap begins and ends.
std::vector<glm::vec3> roadPoints() {
    std::vector<glm::vec3> pts;
    const float r = kRoadCorner;
    const glm::vec2 inner = kRoadHalf - glm::vec2(r);
    const glm::vec2 corners[4] = {
        {inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    const float starts[4] = {-90, 0, 90, 180};
    pts.push_back({kRoadCentre.x, kRoadCentre.y - kRoadHalf.y, 0});
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= kCornerSteps; ++k) {
            const float a =
                (starts[c] + 90.0f * static_cast<float>(k) / kCornerSteps) * std::numbers::pi_v<float> / 180;
            pts.push_back({kRoadCentre.x + corners[c].x + r * std::cos(a),
                           kRoadCentre.y + corners[c].y + r * std::sin(a), 0});
        }
    return pts;
}

SpriteRenderer& sprite(GameObject& o, std::string name, glm::vec2 size, int order) {
    auto& s = o.addComponent<SpriteRenderer>(std::move(name), size);
    s.sortingOrder = order;
    return s;
}

GameObject& planeTemplate(Scene& s, int index, GameObject& flyTemplate) {
    GameObject& t = s.createTemplate("plane" + std::to_string(index + 1));
    t.setTag("Plane");
    t.setLayer("Plane");
    Plane1& plane = t.addComponent<Plane1>();
    const PlaneStats st = statsOf(index);
    plane.level = index + 1;
    plane.earnings = st.earnings;
    plane.speed = st.speed;
    plane.flyPlanePrefab = &flyTemplate;
    GameObject& look = s.createTemplate("look", &t);
    sprite(look, planeSprite(index), {1.6f, 1.6f}, Plane1::kRestOrder);
    look.addComponent<Animator>(AnimatorBuilder()
                                    .state("Idle")
                                    .state("Merge", shake(0.12f, 0.5f))
                                    .state("MergeDone", popIn(0.35f))
                                    .after("Merge", "Idle")
                                    .after("MergeDone", "Idle"));
    // Sparks for the moment a merge makes it.
    GameObject& sparks = s.createTemplate("sparks", &t);
    auto& p = sparks.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.sprite = "merge/star";
    p.duration = 0.2f;
    p.bursts = {{0, 14}};
    p.lifetime = {0.35f, 0.6f};
    p.speed = {3.5f, 6.0f};
    p.startSize = {0.2f, 0.34f};
    p.drag = 2.0f;
    p.sizeOverLife = {1, 0.3f};
    p.colorOverLife = {{0, kWhite}, {0.7f, kWhite}, {1, Color(1, 1, 1, 0)}};
    p.sortingOrder = 30;
    return t;
}

GameObject& boxTemplate(Scene& s) {
    GameObject& t = s.createTemplate("giftBox");
    t.setTag("Box");
    t.setLayer("Box");
    GiftBox& box = t.addComponent<GiftBox>();
    box.box1 = "merge/box1";
    box.box2 = "merge/box2";
    GameObject& look = s.createTemplate("look", &t);
    sprite(look, "merge/box1", {0.85f, 0.85f}, 3);
    look.addComponent<Animator>(AnimatorBuilder()
                                    .state("Idle")
                                    .state("open", shake(0.1f, 0.5f))
                                    .trigger("open", "Idle", "open")
                                    .after("open", "Idle"));
    return t;
}

GameObject& coinBurstTemplate(Scene& s) {
    GameObject& t = s.createTemplate("coinBurst");
    auto& p = t.addComponent<ParticleSystem>();
    p.sprite = "currency/coin";
    p.duration = 0.2f;
    p.bursts = {{0, 10}};
    p.lifetime = {0.5f, 0.8f};
    p.speed = {1.5f, 3.2f};
    p.startSize = {0.2f, 0.3f};
    p.gravity = {0, -7, 0};
    p.shape = EmitShape::Circle;
    p.radius = 0.1f;
    p.sizeOverLife = {1, 0.6f};
    p.colorOverLife = {{0, kWhite}, {0.75f, kWhite}, {1, Color(1, 1, 1, 0)}};
    p.stopAction = StopAction::Destroy;
    p.sortingOrder = 40;
    return t;
}

}  // namespace

std::string planeSprite(int index) { return "merge/plane_" + std::to_string(index + 1); }
std::string hiddenPlaneSprite(int index) { return "merge/plane_" + std::to_string(index + 1) + "_hidden"; }

void buildField(Scene& s, HomeController& home) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 6.4f;
    camera.background = kGrass;
    cam.transform().setPosition({0, 0, -10});

    GameObject& field = s.create("airfield");
    sprite(field, "merge/airfield", {7.2f, 12.8f}, -100);

    GameObject& road = s.create(FlyPlane::kRoadName);
    road.addComponent<Path>(roadPoints(), true);

    // The places and what stands on them.
    GameObject& placeT = s.createTemplate("parkingPlace");
    placeT.addComponent<ParkingPlace>();
    // The pad is drawn by the place itself: whatever is a child of a place stands on it.
    sprite(placeT, "merge/place", {1.05f, 1.05f}, 0);
    GameObject& grid = s.create("parking");
    grid.transform().setPosition(kGridCentre);
    auto& parking = grid.addComponent<ParkingManager>();
    parking.placePrefab = &placeT;
    home.parkingManager = &parking;

    GameObject& flyT = s.createTemplate("flyPlane");
    flyT.setTag("FlyPlane");
    flyT.setLayer("FlyPlane");
    flyT.addComponent<FlyPlane>();
    sprite(flyT, planeSprite(0), {0.85f, 0.85f}, 20);
    for (int i = 0; i < kPlaneLevels; ++i) home.planePrefabs.emplace_back(planeTemplate(s, i, flyT));
    home.boxPrefab = &boxTemplate(s);
    home.coinEffectPrefab = &coinBurstTemplate(s);

    // The runway: its slot lights run along the strip, so it is turned to lay them out sideways.
    GameObject& runway = s.create("runway");
    runway.transform().setPosition(kRunwayAt);
    runway.transform().setUp({1, 0, 0});
    auto& slots = runway.addComponent<RunSlotManager>();
    GameObject& strip = s.create("strip", &runway);
    strip.transform().setLocalPosition({0, 0, 0});
    strip.transform().setUp({0, 1, 0});
    sprite(strip, "merge/runway", {3.1f, 1.07f}, 0);
    GameObject& slotT = s.createTemplate("runSlot");
    auto& slot = slotT.addComponent<RunSlot>();
    for (int a = 1; a <= kAirlineLevels; ++a) {
        slot.empty.push_back("merge/slot_empty_" + std::to_string(a));
        slot.full.push_back("merge/slot_full_" + std::to_string(a));
    }
    sprite(slotT, slot.empty[0], {0.24f, 0.24f}, 1);
    slots.slotPrefab = &slotT;
    home.slotManager = &slots;

    GameObject& goal = s.create("finishGoal");
    goal.setTag(FlyPlane::kGoalTag);
    goal.transform().setPosition(kGoalAt);
    goal.addComponent<FinishGoal>().halfWidth = 0.5f;
    auto& goalSprite = sprite(goal, "merge/goal_1", {1.0f, 0.625f}, 25);
    goal.addComponent<Animator>(AnimatorBuilder()
                                    .state("Idle")
                                    .state("ReachToGoal", pulse(1.12f, 0.3f))
                                    .after("ReachToGoal", "Idle"));
    for (int a = 1; a <= kAirlineLevels; ++a) slots.goalSprites.push_back("merge/goal_" + std::to_string(a));
    slots.goal = &goalSprite;

    GameObject& bin = s.create("deleteBin");
    bin.transform().setPosition(kBinAt);
    sprite(bin, "merge/bin", {0.95f, 0.95f}, 1);
    home.deleteBin = &bin;
}

}  // namespace merge

namespace {

using namespace engine;

constexpr std::array<const char*, 3> kMergeMusic = {"", "music_merge", "music_merge_fast"};

// The service object that lasts the run, with the music player of the merge game.
GameObject& gameMasterTemplate(Scene& s) {
    GameObject& t = s.createTemplate("GameMaster");
    t.addComponent<GameMaster>();
    t.addComponent<AudioSource>().setVolume(1);
    Music& music = t.addComponent<Music>();
    for (const char* name : kMergeMusic)
        music.musicClips.push_back(*name && Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>());
    return t;
}

// Moves the toast between its two places as panels open and close.
class ToastPlace : public Behaviour<ToastPlace> {
public:
    Ref<HomeController> home;
    void update() override {
        const HomeController* controller = home.get();
        const bool panel = controller && controller->IsDialogShowed();
        if (panel == underPanel_ && placed_) return;
        raiseToast(*gameObject().parent(), panel ? merge::kToastUnderPanels : merge::kToastAboveFoot);
        underPanel_ = panel;
        placed_ = true;
    }

private:
    bool underPanel_ = false;
    bool placed_ = false;
};

}  // namespace

void buildMergeScene(Scene& scene) {
    buildLastingServices();
    // The buy button and its price stand where the toast usually comes, and a refusal of a
    // purchase is what the toast says most here: it comes above the row of buttons instead, and
    // below the panel that is open, whose own buttons fill the middle of the screen.
    GameObject& popups = buildSceneServices(scene, false);
    raiseToast(popups, merge::kToastAboveFoot);

    scene.create("ConfigController").addComponent<ConfigController>();
    if (!MergeModeShare::_instance.get()) scene.create("MergeModeShare").addComponent<MergeModeShare>();

    GameObject& controller = scene.create("HomeController");
    HomeController& home = controller.addComponent<HomeController>();
    home.sceneName = "mergeScene";
    home.gameMaster = &gameMasterTemplate(scene);
    merge::buildField(scene, home);
    merge::buildHud(scene, home);
    merge::buildPanels(scene, home);
    if (GameObject* toast = popups.find("toast")) toast->addComponent<ToastPlace>().home = &home;
}

}  // namespace scenes
