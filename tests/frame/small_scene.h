#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"

namespace tovrel {

/// A canvas with just what a test builds on it, and an empty packaged folder.
class SmallScene : public testing::Test {
protected:
    /// Builds the scene and runs its first frame.
    void Run(const std::function<void(SceneObject& ui)>& build, QSize screenSize = Stage::PhoneSize) {
        stage.emplace([build] { build(Canvas::Create("UI")); }, screenSize);
        stage->Frames();
    }

    static void Package(const QString& name, const QString& json) {
        Files::WriteText(PackagedPath("Resources/" + name + ".json"), json);
    }

    static Label& AddWords(SceneObject& parent, const QString& text, float size = 30) {
        return AddLabel(parent, "label", text, size, Color::White());
    }

    static SceneObject& AddHidden(SceneObject& parent, const QString& name) {
        SceneObject& child = parent.AddChild(name);
        child.SetActive(false);
        return child;
    }

    LogCapture log;
    FakeDevice device;
    std::optional<Stage> stage;
};

}  // namespace tovrel
