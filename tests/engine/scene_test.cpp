/*
 * Runs scene objects, signals, members looked up by name, and coroutines on a stage with a fake
 * device, and compares the order of their side effects with an expected list. Components,
 * listeners and coroutines append strings to one list shared by these tests. Destruction and
 * waiting take effect as the stage runs frames, so where a frame is run decides which entries
 * appear. Errors thrown in a listener or routine do not reach the test; they are counted in the
 * captured log.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include "engine/io/http.h"
#include "engine/scene/members.h"
#include "engine/ui/ui.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"

namespace tovrel {
namespace {

using testing::ElementsAre;

// Global because Probe and the free coroutines below write to it without access to the fixture.
QStringList trail;

// Logs each phase it passes through. `inside` is meant for a part of its own object and `outside`
// for something elsewhere, which lets the clone test tell a redirected reference from a kept one.
struct Probe : Component {
    Ref<Label> inside;
    Ref<SceneObject> outside;
    int count = 0;

    void Add(int amount) { count += amount; }
    void Read(const Label* label) const { trail << Object().name + " read " + label->text; }

    void OnCreate() override { trail << "create"; }
    void OnEnable() override { trail << "enable"; }
    void OnStart() override { trail << "start"; }
    void OnUpdate() override { trail << "update"; }
    void OnLateUpdate() override { trail << "late"; }
    void OnDisable() override { trail << "disable"; }
    void OnDestroy() override { trail << "destroy"; }
};

struct Host : Component {};

class SceneTest : public testing::Test {
protected:
    // The body runs after the members below are initialized, so entries made while the stage was
    // being built are dropped as well.
    SceneTest() { trail.clear(); }

    // Declaration order matters: the log and the device exist before the stage is built and
    // outlive it, and `ui` and `host` are looked up in the finished stage.
    LogCapture log;
    FakeDevice device;
    Stage stage{[] { Canvas::Create("UI").AddChild("host").Add<Host>(); }};
    SceneObject& ui = Stage::At("UI");
    Ref<Host> host = ui.Find<Host>("host");
};

// The page is switched off before the probe is added, so even "create" waits for the first
// activation. Switching it off and on later repeats "disable" and "enable", but neither "create"
// nor "start".
TEST_F(SceneTest, ComponentsLiveThroughTheirPhasesInOrder) {
    SceneObject& page = ui.AddChild("page");
    page.SetActive(false);
    const Ref<Probe> probe = page.AddChild("probe").Add<Probe>();
    stage.Frames();
    EXPECT_TRUE(trail.isEmpty());
    EXPECT_EQ(Scene::Find<Probe>(Inactive::Skip), nullptr);
    // Unlike the two lookups around it, the one by class name also finds a probe on an inactive
    // page.
    EXPECT_EQ(Scene::FindByClassName("Probe"), probe.Get());
    EXPECT_EQ(Scene::FindActive("UI/page/probe"), nullptr);

    page.SetActive(true);
    stage.Frames();
    page.SetActive(false);
    page.SetActive(true);
    page.Destroy();
    // Destroy() is deferred: the reference still holds here, and the next frame runs "update" and
    // "late" once more before "disable" and "destroy".
    EXPECT_TRUE(probe);
    stage.Frames();
    EXPECT_THAT(trail, ElementsAre("create", "enable", "start", "update", "late", "disable", "enable", "update", "late",
                                   "disable", "destroy"));
    EXPECT_FALSE(probe);
    // A reference to a destroyed component tests false, and going through it throws instead of
    // touching freed memory.
    EXPECT_THROW(probe->Add(1), std::logic_error);
}

// The row is built under the templates and cloned into the canvas. References to parts of the row,
// including the bound target and argument, move to the copy's parts; `outside` still points at the
// canvas; the listener added with Connect is not copied.
TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndKeepsOnlySceneBindings) {
    SceneObject& row = Scene::Templates().AddChild("row");
    auto& probe = row.Add<Probe>();
    probe.inside = AddLabel(row, "id", "template", 30, Color::White());
    probe.outside = ui;
    auto& button = row.Add<Button>();
    button.onClick.Bind(probe, "Read", &Probe::Read, probe.inside);
    button.onClick.Connect([] { trail << "listener"; });

    SceneObject& copy = row.Clone(ui);
    copy.name = "copy";
    copy.Get<Probe>()->inside->text = "mine";
    // Drops the phase entries logged so far, so that only what the click adds is compared.
    trail.clear();
    copy.Get<Button>()->onClick.Emit();

    // One entry shows three things: the copy's probe was called, it was given the copy's label,
    // and "listener" did not run.
    EXPECT_THAT(trail, ElementsAre("copy read mine"));
    EXPECT_EQ(probe.inside->text, "template");
    EXPECT_EQ(copy.Get<Probe>()->outside.Get(), &ui);
    const Binding binding = copy.Get<Button>()->onClick.Bindings().at(0);
    EXPECT_EQ(binding.target.Get(), copy.Get<Probe>());
    EXPECT_EQ(binding.method, "Read");
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnHandler) {
    Signal<int> signal;
    // Declared ahead of its connection because the first listener captures it by reference and
    // reads it only when the signal is emitted.
    Connection dropped{};
    signal.Connect([&](int) {
        // Disconnecting during an emit keeps a listener that has not had its turn from running.
        // The second emit repeats the call on a connection that is already gone.
        signal.Disconnect(dropped);
        throw std::runtime_error("first failed");
    });
    dropped = signal.Connect([](int) { trail << "dropped"; });
    // Tied to the host, so this listener ends with it: it logs "1" for the first emit and nothing
    // for the second. The throwing listener has no owner and runs both times, hence two errors in
    // the log.
    signal.Connect(*host, [](int value) { trail << QString::number(value); });
    signal.Emit(1);
    host->Destroy();
    stage.Frames();
    signal.Emit(2);
    EXPECT_THAT(trail, ElementsAre("1"));
    EXPECT_EQ(log.Take("first failed"), 2);
}

TEST_F(SceneTest, MembersAnswerToTheirNames) {
    Members members;
    members.AddMethod("Add", &Probe::Add);
    members.AddField("count", &Probe::count);
    members.AddField("inside", &Probe::inside);
    auto& probe = ui.Add<Probe>();
    EXPECT_TRUE(members.Call(probe, "Add", {3}));
    // A missing argument or a target of another type makes Call return false instead of throwing,
    // and `count` stays at the 3 from the one good call.
    EXPECT_FALSE(members.Call(probe, "Add"));
    EXPECT_FALSE(members.Call(*host, "Add", {3}));
    EXPECT_EQ(std::any_cast<int>(members.Get(probe, "count")), 3);
    // `inside` was never set, and the answer is an empty std::any.
    EXPECT_FALSE(members.Get(probe, "inside").has_value());
}

Async<int> Doubled(int value) {
    // The task starts before the frame wait, so it may finish or fail before it is awaited. Its
    // exception surfaces at `co_await task`, in the caller's chain.
    auto task = RunTask([value] { return value > 0 ? value * 2 : throw std::runtime_error("not positive"); });
    co_await NextFrame();
    co_return co_await task;
}

// Finishes without suspending, so that Work can await it 100000 times in a row; if each await
// resumed on a deeper stack, the loop would run out of stack.
Async<int> AtOnce() {
    co_return 1;
}

Routine Work() {
    // Logs however the routine ends, here through the exception from Doubled(0).
    const Finally cleanUp([] { trail << "cleaned"; });
    int sum = 0;
    for (int i = 0; i < 100000; ++i) sum += co_await AtOnce();
    // 100000 from the loop plus 2 × 21 gives the expected "100042".
    trail << QString::number(sum + co_await Doubled(21));
    co_await Seconds(1);
    trail << "waited";
    co_await Doubled(0);
    trail << "unreachable";
}

TEST_F(SceneTest, RoutinesNestWaitAndPassOnErrors) {
    const RoutineHandle work = host->Start(Work());
    stage.Frames();
    EXPECT_THAT(trail, ElementsAre("100042"));
    // At half speed the one-second wait takes 2 s of stage time: after 1.9 s only 0.95 s have
    // passed, after 2.2 s it is 1.1 s.
    Time::scale = 0.5F;
    stage.Advance(1.9);
    EXPECT_EQ(trail.size(), 1);
    stage.Advance(0.3);
    EXPECT_THAT(trail, ElementsAre("100042", "waited", "cleaned"));
    EXPECT_EQ(log.Take("not positive"), 1);
    EXPECT_TRUE(work.IsDone());
}

Routine ActOnOwner(std::function<void()> act) {
    const Finally cleanUp([] { trail << "cleaned"; });
    // `act` ends the owner while this routine is running. The routine still goes on to its next
    // suspension, which gives "went on", and is then dropped there, which gives "cleaned".
    act();
    trail << "went on";
    co_await NextFrame();
    co_await NextFrame();
    trail << "outlived its owner";
}

TEST_F(SceneTest, ARoutineOrHandlerMayEndItsOwnObject) {
    host->Start(ActOnOwner([this] { host->Object().SetActive(false); }));
    // Activating the object again does not revive the first routine; it only lets the second one
    // run.
    host->Object().SetActive(true);
    host->Start(ActOnOwner([this] { host->Object().Destroy(); }));
    stage.Frames(3);
    EXPECT_THAT(trail, ElementsAre("went on", "cleaned", "went on", "cleaned"));

    const Ref<Button> button = AddButton(ui, "button", Color::White());
    button->onClick.Connect([&] { button->Object().Destroy(); });
    stage.Tap("UI/button");
    EXPECT_FALSE(button);
}

/// Waits up to 30 s for `done`, while this thread goes on handling events.
template <class Condition>
bool Eventually(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more after the loop, so `done` has to stay true when it is called again after
    // succeeding.
    return done();
}

/// A connection on which no request has been sent yet may be kept for the next one, so only a request that has
/// reached the host shows whether it was aborted.
bool ReceivesARequest(QTcpSocket& peer) {
    QByteArray received;
    return Eventually([&] {
        peer.waitForReadyRead(20);
        // Collected across polls because the request may arrive in pieces; the blank line marks
        // the end of its headers.
        received += peer.readAll();
        return received.contains("\r\n\r\n");
    });
}

Routine Fetch(QString url) {
    HttpRequest request = HttpRequest::Get(url);
    co_await request;
    // Reached only if the request completes; a routine that was ended with its owner never gets
    // here.
    trail << "answered";
}

TEST_F(SceneTest, DeactivatingAnObjectAbortsTheRequestsOfItsRoutines) {
    device.reachable = true;
    // Accepts the connection but never replies, so the request is still pending when the object is
    // switched off. No port is given, so the system picks a free one.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    host->Start(Fetch(QString("http://127.0.0.1:%1/").arg(silent.serverPort())));
    ASSERT_TRUE(silent.waitForNewConnection(30000));
    // The socket belongs to the server, which deletes it, so it must not be deleted here.
    QTcpSocket& peer = *silent.nextPendingConnection();
    ASSERT_TRUE(ReceivesARequest(peer));

    host->Object().SetActive(false);
    EXPECT_TRUE(Eventually([&] {
        peer.waitForDisconnected(20);
        return peer.state() == QAbstractSocket::UnconnectedState;
    }));
    // Gives a routine that had wrongly survived the chance to log "answered".
    stage.Frames();
    EXPECT_TRUE(trail.isEmpty());
}

}  // namespace
}  // namespace tovrel
