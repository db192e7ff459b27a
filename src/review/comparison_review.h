#pragma once

#include <QString>

#include "engine/scene/component.h"

namespace tovrel {

/// Lets a tester operate the app from outside: it takes one command at a time from "command.txt" in the review folder,
/// and leaves the outcome and the evidence beside it. Only a scene built for review carries it.
class ComparisonReview : public Component {
public:
    /// The last command read.
    QString command;
    /// From taking a command until its result is written.
    bool busy = false;

private:
    void OnStart() override { Start(AnnounceWhenReady()); }
    void OnUpdate() override;

    static Routine AnnounceWhenReady();
    Routine Execute(QString cmd);
};

}  // namespace tovrel
