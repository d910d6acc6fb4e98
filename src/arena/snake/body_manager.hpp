// A snake's length and the body that shows it: the segments made from the skin's templates, the
// recorded head path they follow, the body scale that grows with the length, the length reports
// to the ranking, and the scatter of the body into food when the snake dies.
#pragma once

#include "arena/snake/head_path.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class head;

class BodyManager : public engine::Behaviour<BodyManager> {
public:
    // One sample of the head's path.
    struct NodeDesc {
        glm::vec2 vPos{0};
        glm::vec2 vUpDir{0, 1};
    };

    engine::Ref<engine::GameObject> defaultBodyPrefab;
    // Element 0 is the head object, then the segments from front to back.
    std::vector<engine::Ref<engine::GameObject>> bodyList;
    int bodyLen = 0;
    engine::Ref<engine::GameObject> lastBody;
    engine::Ref<engine::GameObject> head;
    engine::Ref<::head> headScript;
    float iBodyRate = 0.5f;
    float fLastBodyScale = 1;
    float iHeadObjRate = 1;
    float iBodyScale = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> bodyPrefabList;
    std::string skinName = "red";
    HeadPath<NodeDesc> arrPath;

    void setBodyPrefabList(const std::string& skin);
    void add_body_len(engine::GameObject* root, int num);
    void sub_body_len(engine::GameObject* root, int num);
    int get_shoud_body_count(int length) const;
    void check_update_body(engine::GameObject* root);
    void createBody(engine::GameObject* root);
    void destroyBody(engine::GameObject& segment);
    void countTimeRepeat();
    void manager_move_opt_body();
    void forceMove();
    void random_all_body();
    void random_all_body_for_player_die_effect();

    // The scale a length grows the body to.
    static float scaleForLength(int length);
    // The path sample that segment `j` (1 = the first) lies on at a body scale.
    static std::size_t pathIndex(int j, float scale);

    void awake() override;
    void start() override;

private:
    void scatter(engine::GameObject& piece, float offset, float inset) const;
};
