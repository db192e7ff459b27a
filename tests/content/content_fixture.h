/*
 * Gives content tests a folder on disk that they can edit file by file, and a matcher for the
 * message of a failure. The constructor writes a sound starting state, and a test then overwrites
 * or adds the files it is about.
 */
#pragma once

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "content/files.h"
#include "engine/io/files.h"
#include "support/printers.h"

namespace tovrel::content {

/// A small, sound content folder: two knots without diagrams and a few interface texts.
class ContentFolder {
public:
    static constexpr char LoopId[] = "00000000-0000-4000-8000-000000000001";
    static constexpr char BendId[] = "00000000-0000-4000-8000-000000000002";

    // The loop names the bend as similar, and texts exist only in English, so tests can add a
    // diagram or a translation to see what follows.
    ContentFolder() {
        Write("interface/en/groups.txt", "[categories]\ncamping: Camping | In camp.\n[types]\nbend: Bends | Joins.\n");
        Write("interface/en/frame.txt", "[page menu]\nabout: About\n[phrases]\ncount: {done} of {total}\n");
        Write("knots/loop/knot", QString("id: %1\nnumber: 005\ncategories: camping\nsimilar: bend\n").arg(LoopId));
        Write("knots/loop/en.txt", "name: Loop\nsummary: Short.\ndescription: Long.\n");
        Write("knots/bend/knot", QString("id: %1\nnumber: 002\ntypes: bend\n").arg(BendId));
        Write("knots/bend/en.txt", "name: Bend\nsummary: Short.\ndescription: Long.\n");
    }

    QString Root() const { return Beside("content"); }
    // Output and cache folders made from this lie next to the content, not in it, and go with the
    // temporary folder when the object is destroyed.
    QString Beside(const QString& name) const { return temporary_.filePath(name); }

    void Write(const QString& path, const QString& text) const {
        WriteIfChanged(Paths::Join(Root(), path), text.toUtf8());
    }

private:
    QTemporaryDir temporary_;
};

/// Matches a callable that fails with `words` in its message.
inline auto FailsWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

}  // namespace tovrel::content
