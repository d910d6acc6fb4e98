/*
 * Runs the dialog controller through its ways of showing and closing dialogs: stacked, refused,
 * replaced and laid over one another, by call, back key or tapped answer. The fixture builds the
 * controller and fills its baseDialogs with templates before a test asks for a dialog by type.
 * Tests then watch three things: the controller's list of open dialogs, the state of each dialog,
 * and a journal to which the opened and closed events and the answers add their names. Closing
 * takes time, because an animated dialog stays alive until its hide clip has played.
 */
#include "config/dialog_controller.hpp"
#include "config/ok_dialog.hpp"
#include "config/quit_game_dialog.hpp"
#include "config/yes_no_dialog.hpp"

#include "services_fixture.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/clips.hpp"

#include <string>
#include <vector>

namespace {

// Dialog templates as a scene makes them: a full-screen shade that takes the taps, a panel, and an
// animator that rests in "Idle" and pops in and out.
struct DialogTest : testing_support::ServicesFixture {
    DialogController* controller = nullptr;
    std::vector<std::string> journal;

    // From any state a trigger starts "show" or "hide". "show" falls back to "Idle" by itself,
    // while "hide" has no follow-up state. The hide clip is given 0.2 seconds, which is why the
    // tests wait 0.25 or 0.3 before expecting a closed dialog to be gone.
    static engine::AnimatorBuilder popping() {
        return engine::AnimatorBuilder()
            .state("Idle")
            .state("show", engine::popIn())
            .state("hide", engine::popOut(0.2f))
            .trigger("show", std::string(engine::kAnyState), "show")
            .after("show", "Idle")
            .trigger("hide", std::string(engine::kAnyState), "hide");
    }

    template <class D>
    D& dialogTemplate(DialogType type) {
        engine::GameObject& t =
            rt.activeScene()->createTemplate(fmt::format("dialog{}", static_cast<int>(type)));
        t.addComponent<engine::RectTransform>().stretch();
        t.addComponent<engine::Image>().tint = engine::rgba(0x00000080);
        t.addComponent<engine::Animator>(popping());
        // The type's numeric value is the slot in baseDialogs. Indexing does not check the range,
        // so the vector must have been resized before this runs.
        controller->baseDialogs[static_cast<std::size_t>(type)] = engine::Ref<engine::GameObject>(t);
        // Returns the component on the template itself, so the caller can go on to set its fields.
        return t.addComponent<D>();
    }
    // The yes button's place matters to the tests, which tap at 500, 750 to hit it; moving it from
    // 400, 700 means changing those taps too.
    void answers(YesNoDialog& d, engine::GameObject& t) {
        engine::GameObject& title = place(t, "title", 60, 400, 600, 60);
        d.title = engine::Ref<engine::Label>(title.addComponent<engine::Label>("", 40));
        engine::GameObject& message = place(t, "message", 60, 480, 600, 120);
        d.message = engine::Ref<engine::Label>(message.addComponent<engine::Label>("", 30));
        d.yesButton = engine::Ref<engine::Button>(button(t, "OnYesClick", 400, 700));
        d.noButton = engine::Ref<engine::Button>(button(t, "OnNoClick", 120, 700));
    }

    DialogTest() {
        engine::GameObject& root = canvas(100);
        engine::GameObject& c = place(root, "dialogs", 0, 0, 720, 1280);
        controller = &c.addComponent<DialogController>();
        // Makes ten empty slots, of which the lines below fill five. The one for the OK dialog
        // stays empty, and the last test relies on that.
        controller->baseDialogs.resize(10);
        controller->onDialogsOpened.add([this] { journal.push_back("opened"); });
        controller->onDialogsClosed.add([this] { journal.push_back("closed"); });
        for (DialogType type : {DialogType::Pause, DialogType::Settings, DialogType::Shop})
            dialogTemplate<Dialog>(type).enableAd = false;
        auto& yesNo = dialogTemplate<YesNoDialog>(DialogType::YesNo);
        answers(yesNo, yesNo.gameObject());
        auto& quit = dialogTemplate<QuitGameDialog>(DialogType::QuitGame);
        answers(quit, quit.gameObject());
        frame();
    }
    // Lists the types of the open dialogs from the bottom up, the latest last.
    std::vector<DialogType> stack() const {
        std::vector<DialogType> out;
        for (const auto& d : controller->dialogs) out.push_back(d->dialogType);
        return out;
    }
    // A null dialog counts as not shown, so the result of a refused ShowDialog can be passed in.
    bool shown(Dialog* d) const { return d && d->gameObject().activeInHierarchy() && d->isShowing; }
};

TEST_F(DialogTest, AStackedDialogHidesAndComesBackWhenTheOneAboveCloses) {
    Dialog* pause = controller->ShowDialog(DialogType::Pause);
    ASSERT_TRUE(shown(pause));
    EXPECT_EQ(pause->anim->currentState(), "show");
    Dialog* settings = controller->ShowDialog(DialogType::Settings, DialogShow::STACK);
    ASSERT_TRUE(shown(settings));
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_FALSE(pause->isShowing);
    EXPECT_EQ(stack(), (std::vector<DialogType>{DialogType::Pause, DialogType::Settings}));

    // Taken while the dialog is alive: the plain pointer would dangle after the object is
    // destroyed, whereas the Ref then tests false.
    engine::Ref<Dialog> gone(settings);
    controller->CloseCurrentDialog();
    EXPECT_TRUE(shown(pause));
    EXPECT_EQ(controller->current.get(), pause);
    EXPECT_EQ(stack(), (std::vector<DialogType>{DialogType::Pause}));
    seconds(0.3f);
    EXPECT_FALSE(gone);  // gone once its hide animation has played

    controller->CloseDialog(DialogType::Settings);  // not the current one: nothing
    EXPECT_TRUE(controller->IsDialogShowing(DialogType::Pause));
    controller->CloseDialog(DialogType::Pause);
    EXPECT_FALSE(controller->IsDialogShowing());
    // The third "opened" comes from Pause returning when Settings closes. "closed" is told once,
    // when the last dialog goes, and closing Settings with Pause beneath it adds none.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "opened", "opened", "closed"}));
}

TEST_F(DialogTest, TheShowOptionsTreatTheOpenDialogEachInItsWay) {
    Dialog* pause = controller->ShowDialog(DialogType::Pause);
    engine::Ref<Dialog> pauseRef(pause);

    // Not shown while another one is open.
    EXPECT_EQ(controller->ShowDialog(DialogType::Settings), nullptr);
    // A frame later the list still holds Pause alone, so the refused dialog was not queued to open
    // afterwards.
    frame();
    EXPECT_EQ(stack(), (std::vector<DialogType>{DialogType::Pause}));

    // Replaced: the open one hides, and the new one is up at once.
    Dialog* shop = controller->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
    ASSERT_TRUE(shown(shop));
    EXPECT_EQ(controller->current.get(), shop);
    // The replaced dialog has left the list but can still be read here, since its hide clip has
    // just begun.
    EXPECT_EQ(pause->anim->currentState(), "hide");
    EXPECT_EQ(stack(), (std::vector<DialogType>{DialogType::Shop}));
    frame();
    EXPECT_TRUE(pauseRef);
    seconds(0.25f);
    EXPECT_FALSE(pauseRef);

    // Over the open one: both stay up; closing the top leaves the other.
    Dialog* settings = controller->ShowDialog(DialogType::Settings, DialogShow::OVER_CURRENT);
    EXPECT_TRUE(shown(shop));
    EXPECT_TRUE(shown(settings));
    // Closing through the dialog itself must also bring the controller's current back to the one
    // beneath.
    settings->Close();
    EXPECT_EQ(controller->current.get(), shop);
    EXPECT_TRUE(shown(shop));
}

TEST_F(DialogTest, TheBackKeyClosesTheTopDialogOnly) {
    Dialog* pause = controller->ShowDialog(DialogType::Pause);
    Dialog* settings = controller->ShowDialog(DialogType::Settings, DialogShow::OVER_CURRENT);
    // Both dialogs are open and neither has escape turned off, yet one press may close just the
    // upper one.
    key("Escape", true);
    key("Escape", false);
    EXPECT_FALSE(settings->isShowing);
    EXPECT_TRUE(shown(pause));
    // The mark of a taken back key lasts for its frame and is down again by now, so a later press
    // can be answered.
    EXPECT_FALSE(controller->backKeyTakenThisFrame());

    pause->enableEscape = false;
    key("Escape", true);
    key("Escape", false);
    EXPECT_TRUE(shown(pause));
}

TEST_F(DialogTest, AnAnswerCallsItsListenerAndClosesTheDialog) {
    YesNoDialog* d = controller->ShowYesNoDialog(
        "Leave?", "Your snake will wait.", [this] { journal.push_back("yes"); },
        [this] { journal.push_back("no"); });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title->text(), "Leave?");
    EXPECT_EQ(d->message->text(), "Your snake will wait.");
    // Gives the show clip time to finish, so that the button is at rest when tapped.
    seconds(0.5f);
    // Drops the "opened" entry, leaving what the answer itself causes. The listener is heard
    // before "closed".
    journal.clear();
    tap({500, 750});  // yes
    EXPECT_EQ(journal, (std::vector<std::string>{"yes", "closed"}));
    EXPECT_FALSE(controller->IsDialogShowing());

    // Yes on the quit dialog leaves the game.
    controller->ShowDialog(DialogType::QuitGame);
    seconds(0.5f);
    // Checked ahead of the tap so that a covered or unusable button shows up here, and not just as
    // a missing quit.
    EXPECT_EQ(ui.controlStatus("OnYesClick").problem, engine::ControlStatus::Problem::None);
    tap({500, 750});
    EXPECT_TRUE(rt.quitRequested());

    // A dialog without an animator opens and closes at once, and can always be closed.
    engine::GameObject& plain = rt.activeScene()->createTemplate("plain");
    plain.addComponent<engine::RectTransform>();
    plain.addComponent<Dialog>().enableAd = false;
    // Puts the plain template in the Shop slot in place of the animated one for the rest of this
    // test.
    controller->baseDialogs[static_cast<std::size_t>(DialogType::Shop)] =
        engine::Ref<engine::GameObject>(plain);
    Dialog* shop = controller->ShowDialog(DialogType::Shop);
    ASSERT_TRUE(shown(shop));
    engine::Ref<Dialog> shopRef(shop);
    controller->CloseCurrentDialog();
    EXPECT_FALSE(controller->IsDialogShowing());
    // One frame is enough here, as there is no hide clip to wait for.
    frame();
    EXPECT_FALSE(shopRef);

    // A kind without a template is logged, and nothing opens.
    EXPECT_EQ(controller->ShowOkDialog("t", "m", nullptr), nullptr);
    // Type 6 is the slot left empty by the constructor. The caller gets null, so callers of the
    // Show methods have to check the result.
    EXPECT_EQ(log.count(engine::LogKind::Error, "no dialog of type 6"), 1);
}

}  // namespace
