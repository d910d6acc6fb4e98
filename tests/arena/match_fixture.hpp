// A "fight" scene cut down to the match manager: its labels and panels, an advert scheduler with
// a fake advert SDK, and snakes made of a root, a "head" with a body manager and a "name" label.
// The snakes' own components stay switched off, so the manager sees only the lengths and names
// that a test gives them.
#pragma once

#include "../config/config_fixture.hpp"
#include "../shell/services/fake_advert_sdk.hpp"

#include "arena/creation/head_name.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "shell/services/admob_dlg.hpp"

#include <string>

namespace arenatest {

struct MatchFixture : configtest::Fixture {
    testing_support::FakeAdvertSdk sdk;
    FightManager* fm = nullptr;

    // Call from a test after setting FightManager::mode.
    void startMatch() {
        AdmobDlg::plugIn(&sdk, "k", "i", "r");
        rt->registerScene("fight", [this](engine::Scene& s) {
            s.create("AdmobDlg").addComponent<AdmobDlg>();
            engine::GameObject& o = s.create("FightManager");
            o.addComponent<engine::AudioSource>();
            fm = &o.addComponent<FightManager>();
            fm->lengthLabel = label(s, "length");
            fm->killLabel = label(s, "kill");
            fm->timeLabel = label(s, "time");
            fm->collectGoldNumLabel = label(s, "coins");
            fm->simpleTextLabel = label(s, "textLine");
            fm->msgLabel = label(s, "killTerm");
            fm->winNameLabel = label(s, "winner");
            fm->loseNameLabel = label(s, "loser");
            fm->reliveCountdownLabel = label(s, "countdown");
            fm->reliveLengthNumLabel = label(s, "reliveLength");
            fm->ownRubyCntLabel = label(s, "rubies");
            fm->showSoundMsgPanel = engine::Ref<engine::GameObject>(s.create("killBanner"));
            fm->jinBiSprite = engine::Ref<engine::GameObject>(s.create("coinIcon"));
            fm->soundMsgForRoyalePanel = engine::Ref<engine::GameObject>(s.create("itemKillBanner"));
            fm->winNameForRoyaleLabel = label(s, "itemKiller");
            fm->itemRoyaleSprite =
                engine::Ref<engine::Image>(s.create("itemIcon").addComponent<engine::Image>());
            fm->restartByAdmobVideoPanel = engine::Ref<engine::GameObject>(s.create("relivePanel"));
            for (int k = 0; k < 10; ++k) {
                fm->nameList.push_back(label(s, "rankName"));
                fm->numList.push_back(label(s, "rankNum"));
                fm->lengthList.push_back(label(s, "rankLength"));
            }
        });
        rt->registerScene("gameOver", [](engine::Scene&) {});
        rt->loadSceneNow("fight");
        frames(1);
        sdk.initDone();
        sdk.videoReady = true;
    }
    ~MatchFixture() override { AdmobDlg::plugIn(nullptr, {}, {}, {}); }

    static engine::Ref<engine::Label> label(engine::Scene& s, const std::string& name) {
        return engine::Ref<engine::Label>(s.create(name).addComponent<engine::Label>());
    }

    // A snake root of that length and name; not yet listed with the manager.
    engine::GameObject& snake(int length, const std::string& name = "bot") {
        engine::GameObject& root = engine::createObject("headAll");
        engine::GameObject& h = engine::createObject("head", &root);
        auto& bm = h.addComponent<BodyManager>();
        bm.setEnabled(false);
        bm.bodyLen = length;
        engine::GameObject& n = engine::createObject("name", &root);
        auto& hn = n.addComponent<HeadName>();
        hn.setEnabled(false);
        hn.cName = name;
        return root;
    }
    static void setLength(engine::GameObject& root, int length) {
        root.find("head")->getComponent<BodyManager>()->bodyLen = length;
    }
    std::vector<int> rankedLengths() const {
        std::vector<int> out;
        for (auto& r : fm->allSortSnakeList) out.push_back(FightManager::snakeLength(*r));
        return out;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace arenatest
