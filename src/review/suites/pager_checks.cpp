/*
 * Drives the home pager with synthetic drags and checks which page it settles on. For each swipe
 * in a table, CheckSwipe snaps to the start page, sends one drag to both the scroll view and the
 * pager, waits for the slide, and compares the current index and the page's position with what
 * Swipe predicts. The swipes run one after another on the same pager, each beginning with its own
 * snap.
 */
#include "frame/navigation/home_page_switcher.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "review/suites/suites.h"

namespace tovrel::review {
namespace {

constexpr double SlideSeconds = 0.4;

struct Swipe {
    int start;
    /// A share of the viewport's width, negative to the left.
    float drag;
    // The wait between the start of the drag and its single move, so a small value makes a quick
    // flick.
    float holdSeconds;

    // Drags under 3% of the width stay put; longer ones move one page, whatever their length. From
    // page 0, -0.02 gives 0, -0.08 gives 1, and 0.35 gives -1, clamped to 0.
    int ExpectedPage(int lastPage) const {
        if (std::abs(drag) < 0.03F) return start;
        return std::clamp(drag < 0 ? start + 1 : start - 1, 0, lastPage);
    }
};

// The swipe is taken by value so that the coroutine keeps its own copy across the waits; the list
// is a pointer and must outlive them.
Routine CheckSwipe(CheckList* list, Ref<homepageswitcher> pager, Swipe swipe) {
    const Members::Arguments start{swipe.start};
    Call(pager, "SnapToIndex", start);
    co_await Seconds(SlideSeconds);

    ScrollView& host = *pager->parentScrollRect;
    const Rect viewport = host.Viewport().ScreenRect();
    PointerEvent event;
    event.pointerId = -1;
    event.position = event.pressPosition = viewport.min + viewport.Size() * Vec2{0.5F, 0.65F};
    host.OnBeginDrag(event);
    pager->OnBeginDrag(event);
    co_await Seconds(swipe.holdSeconds);

    // The whole distance arrives in one move: in a viewport 400 wide, a drag of -0.32 shifts the
    // pointer by -128.
    event.delta = {viewport.Width() * swipe.drag, 0};
    event.position += event.delta;
    host.OnDrag(event);
    host.OnEndDrag(event);
    pager->OnEndDrag(event);
    co_await Seconds(SlideSeconds);

    const int actual = std::any_cast<int>(Get(pager, "currentIndex"));
    const int expected = swipe.ExpectedPage(pager->content->ChildCount() - 1);
    const float error = std::abs(pager->content->Child(actual).ScreenRect().Center().x - viewport.Center().x);
    // Both conditions matter: the index may be right while the page is still off centre, and a
    // centred page may be the wrong one.
    list->Check(error < 1 && actual == expected,
                QString("Page release start=%1 drag=%2 duration=%3 expected=%4 actual=%5 centreErrorPx=%6")
                    .arg(QString::number(swipe.start), FloatText(swipe.drag), FloatText(swipe.holdSeconds),
                         QString::number(expected), QString::number(actual), FloatText(error)));
}

}  // namespace

Routine PagerChecks() {
    ButtonAt(QString(BottomBarPath) + "/btn-home");
    co_await Seconds(0.5);

    const Ref<homepageswitcher> pager = Need<homepageswitcher>();
    const int lastPage = pager->content->ChildCount() - 1;
    // Covers drags below the threshold, slow and quick page turns, a turn back, and pulls past
    // both ends, where the page must not change.
    const std::vector<Swipe> swipes{{0, -0.02F, 0.3F},        {0, -0.32F, 0.35F}, {0, -0.08F, 0.015F},
                                    {0, -0.005F, 0.001F},     {1, 0.32F, 0.35F},  {0, 0.35F, 0.35F},
                                    {lastPage, -0.35F, 0.35F}};
    CheckList list;
    for (const Swipe& swipe : swipes) co_await CheckSwipe(&list, pager, swipe);
    list.Write("pager-checks.txt", "\nScope: drags injected into the scroll view and the pager; no physical input.\n");
}

}  // namespace tovrel::review
