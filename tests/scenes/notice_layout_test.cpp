// Notices never stand over what the player needs: on every screen of the real game, with a long
// notice showing in each language, no control and no text of the screen lies in the status
// line's rows, and in the merge game the toast stays clear of the buy button, its price and the
// other buttons of the foot row.
#include "../shell/screens/screens_fixture.hpp"

#include "config/status_line.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "shell/services/admob_dlg.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NoticeLayout : testing_support::ScreensGame {
    void SetUp() override {}
    void startIn(const std::string& language) {
        ScreensGame::startIn(language);
        AdmobDlg::iAllGameCnt = 3;  // enough games for the rate button
    }

    static bool under(const engine::GameObject* o, const char* name) {
        for (; o; o = o->parent())
            if (o->name() == name) return true;
        return false;
    }

    // Every control and text of the screen, less the notices themselves.
    static std::vector<engine::UiSystem::ShownPart> screenParts() {
        std::vector<engine::UiSystem::ShownPart> out;
        for (const auto& p : engine::UiSystem::current()->shownParts())
            if (!under(p.object, "statusLine") && !under(p.object, "toast")) out.push_back(p);
        return out;
    }

    // Shows a long notice and reports each part of the screen that the line's rows reach.
    void expectClearOfTheStatusLine(const std::string& where, const std::string& notice) {
        ok("notice " + notice);
        ok("wait 0.3");
        ASSERT_TRUE(StatusLine::showing());
        const engine::Rect band = StatusLine::bandRect(engine::Input::screenSize());
        int seen = 0;
        for (const auto& p : screenParts()) {
            ++seen;
            EXPECT_FALSE(p.rect.overlaps(band))
                << where << ": " << p.object->name() << " at (" << p.rect.x << ", " << p.rect.y << ", "
                << p.rect.w << " x " << p.rect.h << ") lies under the status line";
        }
        EXPECT_GT(seen, 0) << where;
    }

    const engine::Rect* rectOf(const std::vector<engine::UiSystem::ShownPart>& parts,
                               const std::string& name) {
        for (const auto& p : parts)
            if (p.object->name() == name) return &p.rect;
        return nullptr;
    }
};

const char* longNotice(const std::string& language) {
    if (language == "zh")
        return "[蕨木]说:  大家好！今晚有人想再来一局大逃杀吗？我在主菜单等你们，快来加入吧，不见不散哦！";
    if (language == "ar")
        return "[فيرنوود]: مرحبا بالجميع! هل يريد أحد جولة أخرى الليلة؟ سأنتظركم في القائمة الرئيسية";
    return "[Fernwood] says: Good game, everyone! Who is up for one more round tonight?";
}

TEST_F(NoticeLayout, ALongNoticeCoversNoControlOrFigureOnAnyScreen) {
    struct Screen {
        const char* scene;
        std::vector<std::string> steps;  // from the scene's start to what is looked at
    };
    const Screen screens[] = {
        {"main", {}},
        {"name", {}},
        {"chat", {}},
        {"help", {}},
        {"rank", {}},
        {"shop", {}},
        {"comment", {}},
        {"fight", {}},
        {"blockScene", {}},
        {"blockScene", {"tap clickEndlessModeBtn", "wait 2"}},
        {"blockScene", {"tap clickLevelModeBtn", "wait 2"}},
        {"skyScene", {}},
        {"skyScene", {"tap clickEndlessModeBtn", "wait 1"}},
        {"colorScene", {}},
        {"colorScene", {"tap clickEndlessModeBtn", "wait 1"}},
        {"mergeScene", {}},
        {"mergeScene", {"tap ShowShopDialog", "wait 0.8"}},
        {"mergeScene", {"tap ShowExchangeDialog", "wait 0.8"}},
        {"mergeScene", {"tap ShowCareerDialog", "wait 0.8"}},
        {"mergeScene", {"tap ShowSpeedX2Dialog", "wait 0.8"}},
    };
    for (const char* language : {"en", "zh", "ar"}) {
        SCOPED_TRACE(language);
        startIn(language);
        for (const Screen& s : screens) {
            std::string where = s.scene;
            open(s.scene);
            ok("wait 1.5");
            for (const std::string& step : s.steps) {
                ASSERT_TRUE(ok(step)) << s.scene << ": " << step;
                where += ", " + step;
            }
            expectClearOfTheStatusLine(where, longNotice(language));
            shot(std::string("notice_") + s.scene + "_" + std::to_string(&s - screens) + "_" + language);
        }
    }
}

TEST_F(NoticeLayout, TheMergeGamesRefusalToastLeavesTheBuyButtonAndItsPriceInSight) {
    for (const char* language : {"en", "zh", "ar"}) {
        SCOPED_TRACE(language);
        startIn(language);
        open("mergeScene");
        ok("wait 1.5");
        // Four planes fill the places; the fifth purchase is refused with a toast.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(ok("tap OnBuyClick"));
        ok("wait 0.4");
        const engine::GameObject* toast = nullptr;
        for (const auto& p : engine::UiSystem::current()->shownParts())
            if (under(p.object, "toast")) toast = p.object;
        ASSERT_NE(toast, nullptr) << "no toast came";
        const engine::GameObject* pill = toast->parent();
        ASSERT_NE(pill, nullptr);
        const engine::Rect shown = pill->getComponent<engine::RectTransform>()->screenRect();
        const auto parts = screenParts();
        for (const char* name : {"OnBuyClick", "buyPrice", "ShowShopDialog", "ShowExchangeDialog",
                                 "ShowSpeedX2Dialog", "RewardedVideoButton"}) {
            const engine::Rect* r = rectOf(parts, name);
            ASSERT_NE(r, nullptr) << name;
            EXPECT_FALSE(shown.overlaps(*r)) << name << " lies under the toast";
        }
        // The captions of the foot row keep to their own buttons.
        std::vector<engine::Rect> captions;
        for (const auto& p : parts)
            if (p.object->name() == "caption") captions.push_back(p.rect);
        const engine::Rect* buy = rectOf(parts, "OnBuyClick");
        ASSERT_GE(captions.size(), 4u);
        for (const engine::Rect& c : captions)
            EXPECT_FALSE(c.overlaps(*buy)) << "a caption runs into the buy button";
        shot(std::string("merge_toast_") + language);

        // With a panel open the toast comes beneath it, clear of every button on it.
        ok("wait 3");
        ASSERT_TRUE(ok("tap ShowShopDialog"));
        ok("wait 0.8");
        ok("toast not enough materials!");
        ok("wait 0.4");
        const engine::Rect low = pill->getComponent<engine::RectTransform>()->screenRect();
        int onShop = 0;
        for (const auto& p : screenParts()) {
            if (!under(p.object, "shop")) continue;
            ++onShop;
            EXPECT_FALSE(low.overlaps(p.rect)) << p.object->name() << " on the shop lies under the toast";
        }
        EXPECT_GT(onShop, 10);
        shot(std::string("merge_shop_toast_") + language);
    }
}

}  // namespace
