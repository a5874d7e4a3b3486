// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Timings of the race board on the offscreen platform, printed as ratios measured in the same run, so
// they compare across machines: a full redraw against one plain copy of a canvas-sized image, one race
// tick with its repaint against a 60 Hz frame (and how many device pixels the repaint covered), and a
// whole race on the real timer against its nominal length. At 1920 x 1080 and 3840 x 2160 on a screen of
// ratio 1, and at 3840 x 2160 device pixels on a screen of ratio 2 (a 4K projector at 200 %, where the dense
// pictures are drawn). And the cost of keeping the game after one entry, in milliseconds. Build in Release;
// see README.md.
#include "award_cost.h"
#include "board/main.h"
#include "buzzer_latency.h"
#include "crowd.h"
#include "crowd_client.h"
#include "event_clock.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "picture_memory.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "remote_latency.h"
#include "repainted_area.h"
#include "ten_teams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// No audio device is needed to time the board.
class Silence final : public platform::Sound {
public:
    void PlayAsync(const QString&) override {}
};

// Counts the repaints of the canvas, so a timing that claims to include one can prove it did.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

constexpr double frame60Hz = 1000.0 / 60.0;
constexpr int raceTicks = 181;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The start button pressed as the operator presses it: it takes the focus (as the application gives it
// on a press from the mouse), goes down and comes up.
void pressStart(board::main& b) {
    QWidget* button = b.Command1(board::CommandBar::Start);
    button->setFocus(Qt::MouseFocusReason);
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

void givePendingPoints(board::main& b) {
    for (int i = 0; i < 10; ++i)
        b.Add_Score(i) = 10 + 7 * i;
}

// Width and height in logical pixels, on the screen given.
bool openBoardAt(int width, int height, QScreen* screen) {
    board::main& b = board::main::instance();
    b.Show();
    b.window->setWindowState(Qt::WindowNoState);
    b.window->setScreen(screen);
    b.window->setGeometry(QRect(screen->geometry().topLeft(), QSize(width, height)));
    flushEvents();
    return b.window->width() == width && b.window->height() == height &&
           b.window->devicePixelRatioF() == screen->devicePixelRatio();
}

void measureAt(int width, int height, QScreen* screen) {
    board::main& b = board::main::instance();
    bench::startTenTeams(50);
    const double ratio = screen->devicePixelRatio();
    if (!openBoardAt(width, height, screen)) {
        std::printf("%g x %g at a ratio of %g: the offscreen platform did not give the window that size\n",
                    width * ratio, height * ratio, ratio);
        return;
    }
    const QImage& surface = b.Picture1->surface();
    std::printf("%g x %g at a ratio of %g (canvas %d x %d device pixels)\n", width * ratio, height * ratio,
                ratio, surface.width(), surface.height());

    // One plain copy of a full-canvas image, the least a full redraw must do, timed alternately with
    // Set_Board, so that both meet the same caches and the same load of the machine. The repaints wait
    // until the end: they are the toolkit's work, timed with the race tick below.
    QImage source(surface.size(), QImage::Format_RGB32);
    source.fill(QColor(57, 181, 74));
    QImage target(surface.size(), QImage::Format_RGB32);
    std::vector<double> copies, redraws;
    QElapsedTimer clock;
    for (int i = 0; i < 200; ++i) {
        clock.start();
        {
            QPainter p(&target);
            p.drawImage(0, 0, source);
        }
        copies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.start();
        b.Set_Board();
        redraws.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    flushEvents();
    const double copy = median(copies);
    const double redraw = median(redraws);
    std::printf("  Set_Board, 10 teams:        %7.3f ms = %5.2f x one plain copy (%.3f ms)   goal <= 2\n",
                redraw, redraw / copy, copy);

    // Race ticks by hand: the timer is enabled by the start but never gets to tick on its own. What the
    // start press itself repaints (its button) is done and counted before the first tick.
    PaintCounter counter;
    b.Picture1->installEventFilter(&counter);
    testing::RepaintedArea area(b.window.get());
    qApp->installEventFilter(&area);
    game::state().Run_Speed = 30000;
    givePendingPoints(b);
    b.Picture1->setFocus(); // where the board opens with the focus
    flushEvents();
    area.painted = QRegion();
    pressStart(b);
    flushEvents();
    const double startPixels = static_cast<double>(area.pixels()) * ratio * ratio;
    std::vector<double> ticks, logic, cpu, pixels;
    int tickPaints = 0;
    for (int i = 0; i < raceTicks - 1; ++i) {
        const int before = counter.paints;
        area.painted = QRegion();
        const std::clock_t cpuStart = std::clock();
        clock.start();
        b.Timer1_Timer();
        logic.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        flushEvents();
        ticks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        tickPaints += counter.paints > before ? 1 : 0;
        pixels.push_back(static_cast<double>(area.pixels()) * ratio * ratio);
    }
    clock.start();
    b.Timer1_Timer();
    flushEvents();
    const double closing = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&area);
    b.Picture1->removeEventFilter(&counter);
    const double tick = median(ticks);
    const auto worstAt = std::max_element(ticks.begin(), ticks.end());
    const double worst = *worstAt;
    const auto worstIndex = static_cast<std::size_t>(worstAt - ticks.begin());
    std::printf("  race tick with its repaint: %7.3f ms = %5.2f %% of a 60 Hz frame (worst %.3f ms = %.2f %%)"
                "   goal <= 1.5 %%, worst <= 5 %%\n",
                tick, 100 * tick / frame60Hz, worst, 100 * worst / frame60Hz);
    const double canvasPixels = static_cast<double>(surface.width()) * surface.height();
    std::printf("    (device pixels repainted per tick: median %.0f = %.1f %% of the canvas, most %.0f;\n"
                "     by the start press before the first tick, %.0f)\n",
                median(pixels), 100 * median(pixels) / canvasPixels,
                *std::max_element(pixels.begin(), pixels.end()), startPixels);
    std::printf("    (the tick itself %.3f ms, the rest its repaint; %d of %d ticks repainted the canvas;\n"
                "     the closing tick, a full redraw with its repaint, %.3f ms)\n",
                median(logic), tickPaints, raceTicks - 1, closing);
    // A worst tick that took far less processor time than wall time waited for the processor: the load
    // of the machine, not the board's work.
    std::printf(
        "    (the worst was tick %zu, %.3f ms of processor time; the most processor time of any tick\n"
        "     %.3f ms)\n",
        worstIndex + 1, cpu[worstIndex], *std::max_element(cpu.begin(), cpu.end()));

    // A whole race on the real timer, from the start button to the end of the closing redraw.
    game::state().Run_Speed = 50;
    givePendingPoints(b);
    QEventLoop loop;
    const auto ended = QObject::connect(b.Timer1, &platform::IntervalTimer::Timer, &loop, [&] {
        if (!b.Timer1->Enabled())
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    pressStart(b);
    loop.exec();
    const double race = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(ended);
    const double nominal = raceTicks * 50.0;
    std::printf(
        "  whole race at Run_Speed 50: %7.1f ms = %6.4f x 181 x 50 ms                    goal 0.99 to 1.01\n",
        race, race / nominal);
    b.Unload();
    flushEvents();
}

// The kept game after an entry, as the entry box's Enter keeps it: what the event loop spends on it (the
// file is written by a thread of its own), and how long after the entry the file is on the disk, flushed.
// In a scratch folder beside the benchmark, on the disk a program folder would be on.
void measureKeeping(QScreen* screen) {
    board::main& b = board::main::instance();
    bench::startTenTeams(50);
    if (!openBoardAt(1920, 1080, screen))
        return;
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/kept-game-XXXXXX"));
    platform::setProgramFolderForTesting(folder.path());
    game::keeper().boardStarted(b.Add_Score);
    game::Keeper::waitUntilKept();
    std::vector<double> handed, written;
    bool kept = true;
    QElapsedTimer clock;
    for (int i = 0; i < 200; ++i) {
        b.Add_Score(i % 10) += 5;
        clock.start();
        game::keeper().changed(b.Add_Score);
        handed.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        kept = game::Keeper::waitUntilKept().isEmpty() && kept;
        written.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    platform::setProgramFolderForTesting(QString());
    std::printf(
        "keeping the game after one entry, 10 teams: %.3f ms of the event loop (worst %.3f ms)   goal < 1 "
        "ms\n"
        "  (the file written and flushed to the disk in the background %.3f ms after the entry, median%s)\n",
        median(handed), *std::max_element(handed.begin(), handed.end()), median(written),
        kept ? "" : "; SOME WRITES FAILED");
    b.Unload();
    flushEvents();
}

} // namespace

// Two offscreen screens side by side: one of ratio 1, big enough for the 4K board, and a 4K one of
// ratio 2, 1920 x 1080 logical pixels.
constexpr char screens[] = R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "dense", "x": 3840, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
]})";

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArrayView(argv[1]) == crowdClientFlag)
        return runCrowdClient(argc, argv);
    // "scoreboard_bench crowd" prints the crowd's figures alone, "scoreboard_bench buzzers" the buzzers'.
    const bool crowdOnly = argc > 1 && QByteArrayView(argv[1]) == "crowd";
    const bool buzzersOnly = argc > 1 && QByteArrayView(argv[1]) == "buzzers";
    // "scoreboard_bench pictures" the memory a team's picture takes, alone.
    if (argc > 1 && QByteArrayView(argv[1]) == "pictures") {
        QGuiApplication app(argc, argv);
        measurePictureMemory();
        return 0;
    }
    QTemporaryFile config;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && config.open()) {
        config.write(screens);
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    bench::TimedApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Silence silence;
    platform::Sound::install(&silence);
    std::printf("scoreboard_bench on the %s platform\n", qPrintable(QGuiApplication::platformName()));
    QScreen* plain = QGuiApplication::primaryScreen();
    QScreen* dense = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == 1.0 && screen->geometry().width() >= 3840)
            plain = screen;
        if (screen->devicePixelRatio() == 2.0)
            dense = screen;
    }
    if (buzzersOnly) {
        measureBuzzers();
        platform::Sound::install(nullptr);
        return 0;
    }
    if (!crowdOnly) {
        measureAt(1920, 1080, plain);
        measureAt(3840, 2160, plain);
        if (dense)
            measureAt(1920, 1080, dense);
        else
            std::printf("no screen of ratio 2 (run with QT_QPA_PLATFORM unset or offscreen)\n");
        measureRemoteLatency();
        measureKeeping(plain);
        measureAwardCost(plain);
        measureBuzzers();
    }
    measureCrowd(QCoreApplication::applicationFilePath());
    platform::Sound::install(nullptr);
    return 0;
}
