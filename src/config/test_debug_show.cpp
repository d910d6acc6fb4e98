/*
 * Logs once at start, then polls input each frame in update, with i_Count carrying over between
 * frames.
 */
#include "config/test_debug_show.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

void TestDebugShow::start() {
    engine::Log::info(fmt::format(" 哈哈测试一下日志：，这个脚本可不用挂在物体身上{}", i_Count));
}

void TestDebugShow::update() {
    if (engine::Input::pointerPressedThisFrame()) {
        ++i_Count;
        engine::Log::info(fmt::format(" 按下了鼠标次数：{}", i_Count));
    }
    if (engine::Input::keyPressed("E")) {
        ++i_Count;
        engine::Log::error(" 按下了E键！：");
    }
}
