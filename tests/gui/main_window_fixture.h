// The fixture most window tests start from: a main window shown over a fresh
// engine, with turns played at once, a clock set by hand and a working folder
// of its own. Tests add their own members and helpers by deriving from it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "gui_test_support.h"
#include "main_test_clicks.h"
#include "ui/main/MainWindow.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<tavio::ui::MainWindow>(engine, clock);
        engine.turnDelayMs = 0;
        window->show();
    }
    void TearDown() override { window.reset(); }

    // The window's child called `name`, reported missing if there is none.
    template <typename W = QWidget>
    W* control(const char* name) {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) {
        if (auto* w = control(name)) clickControl(w);
    }

    // The cube after the same formula on a plain engine.
    static tavio::CubeState reference(std::string_view formula) {
        tavio::Engine plain;
        plain.Shokika();
        runNow(plain.Shikiset(formula));
        return plain.cube;
    }

    // Declared first so that it is destroyed last: the window may still write
    // its settings into the working folder as it goes.
    ScopedWorkingDir dir;
    FakeClock clock;
    tavio::Engine engine;
    std::unique_ptr<tavio::ui::MainWindow> window;
};
