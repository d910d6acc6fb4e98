/*
 * Exercises the balance calls from the defaults of an empty data folder, through refused debits
 * and credits with their listeners, to a label that follows a balance. The calls are static, so
 * tests share their state; the fixture resets it and opens a new folder around each test, before
 * the body may touch a balance.
 */
#include "config/currency_ballance.hpp"
#include "config/currency_controller.hpp"
#include "config/player_prefs.hpp"

#include "config_fixture.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

namespace {

struct CurrencyTest : configtest::Fixture {};

TEST_F(CurrencyTest, AFreshInstallHasTheDefaultBalances) {
    EXPECT_EQ(CurrencyController::GetBalance(0), 5000);
    EXPECT_EQ(CurrencyController::GetBalance(1), 0);
    EXPECT_EQ(CurrencyController::GetBalance(2), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CurrencyController::GetTotalEarning(i), 0);
}

TEST_F(CurrencyTest, DebitsAreRefusedBeyondTheBalance) {
    struct Case {
        float balance, debit;
        bool ok;
        float after;
    };
    // A debit equal to the balance passes (3 - 3 leaves 0), one above it leaves 2.5 untouched. All
    // values are exact in binary, so 10 - 0.5 compares equal to 9.5.
    for (const Case& c :
         {Case{3, 3, true, 0}, Case{2.5f, 3, false, 2.5f}, Case{10, 0.5f, true, 9.5f}, Case{0, 0, true, 0}}) {
        CurrencyController::SetBalance(2, c.balance);
        int changes = 0;
        // Added after SetBalance so that the set-up write is not counted.
        const int id = CurrencyController::onBalanceChanged->add([&] { ++changes; });
        EXPECT_EQ(CurrencyController::DebitBalance(2, c.debit), c.ok) << c.balance << " - " << c.debit;
        EXPECT_EQ(CurrencyController::GetBalance(2), c.after);
        EXPECT_EQ(changes, c.ok ? 1 : 0);
        EXPECT_EQ(CurrencyController::GetTotalEarning(2), 0);
        // The listener refers to this pass's counter and must go before that counter does.
        CurrencyController::onBalanceChanged->remove(id);
    }
}

TEST_F(CurrencyTest, ACreditRaisesBalanceAndTotalAndTellsChangeListenersFirst) {
    CPlayerPrefs::useRijndael(true);
    std::vector<std::string> heard;
    CurrencyController::onBallanceIncreased->add(
        [&](float v) { heard.push_back(fmt::format("increased {}", int(v))); });
    CurrencyController::onBalanceChanged->add([&] { heard.push_back("changed"); });
    CurrencyController::CreditBalance(0, 100);
    // A negative credit lowers both figures: 5000 + 100 - 30 = 5070, and a total of 100 - 30 = 70.
    CurrencyController::CreditBalance(0, -30);
    EXPECT_EQ(CurrencyController::GetBalance(0), 5070);
    EXPECT_EQ(CurrencyController::GetTotalEarning(0), 70);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "increased 100", "changed", "increased -30"}));
    // A balance write asks for the preferences to be saved at the end of the frame.
    EXPECT_TRUE(storage->preferences().flushWanted());
}

TEST_F(CurrencyTest, ABalanceLabelShowsTheBalanceAndFollowsIt) {
    rt->registerScene("main", [](engine::Scene& s) {
        engine::GameObject& o = s.create("rubies");
        o.addComponent<engine::Label>();
        o.addComponent<CurrencyBallance>(2);
    });
    // Set before the scene loads, so the label has to read its first value without a change event.
    CurrencyController::SetBalance(2, 2.5f);
    rt->loadSceneNow("main");
    frames(1);
    engine::GameObject* o = rt->findObject("rubies");
    EXPECT_EQ(o->getComponent<engine::Label>()->text(), "2.5");
    CurrencyController::CreditBalance(2, 10);
    // No frame runs after the credit, so the label must be updated within the change call itself.
    EXPECT_EQ(o->getComponent<engine::Label>()->text(), "12.5");
    engine::destroy(*o);
    frames(1);
    EXPECT_EQ(CurrencyController::onBalanceChanged->count(), 0);
}

}  // namespace
