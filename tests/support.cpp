// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "support.h"

#include "board/main.h"
#include "game/keeper.h"
#include "game/module1.h"
#include "platform/program.h"
#include "platform/twips.h"
#include "setup/FRMlogo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#endif

namespace testing {

// A control character no one can type into the prompt.
const QString AnsweredDialogs::cancel = QStringLiteral("\x18cancel");

QString AnsweredDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    // Both a cancel and an empty answer queue give an empty text here; only InputBoxOrCancel tells
    // them apart from an empty answer.
    return InputBoxOrCancel(prompt, title, defaultText).value_or(QString());
}

std::optional<QString> AnsweredDialogs::InputBoxOrCancel(const QString& prompt, const QString& title,
                                                         const QString& defaultText) {
    // The prompt is recorded as title|prompt|default before any answer is taken, so a test can
    // check what was asked even after its answers ran out.
    prompts << title + u'|' + prompt + u'|' + defaultText;
    if (answers.empty())
        return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    if (answer == cancel)
        return std::nullopt;
    return answer;
}

void AnsweredDialogs::MsgBox(const QString& text, const QString& title) {
    messages << title + u'|' + text;
}

std::optional<bool> AnsweredDialogs::AskYesNo(const QString& text, const QString& title) {
    questions << title + u'|' + text;
    // With no answer queued the question reads as No; a queued empty optional is passed on as it
    // is.
    if (yesNo.empty())
        return false;
    const std::optional<bool> answer = yesNo.front();
    yesNo.pop_front();
    return answer;
}

// Installs the recording dialogs, sound and browser and a scratch program folder, counts program
// ends and setup-screen requests instead of acting on them, and resets the game state, the keeper,
// the kept settings and the pending scores, so that each test starts from the same blank game.
Environment::Environment() : folder_(std::make_unique<QTemporaryDir>()) {
    platform::Dialogs::install(&dialogs);
    platform::Sound::install(&sound);
    platform::Browser::install(&browser);
    platform::setProgramFolderForTesting(folder_->path());
    platform::setEndProgramHandler([this] { ++programEnded; });
    board::main::instance().showSetupScreen = [this] { ++setupShown; };
    game::state() = game::Module1{};
    game::keeper() = game::Keeper{};
    game::keptSettings().clear();
    board::main::instance().Add_Score.fill(0);
}

Environment::~Environment() {
    game::Keeper::waitUntilKept(); // before the scratch folder goes
    // The screens are unloaded while the recorders and handlers are still installed; these are
    // then removed in the reverse order of installation.
    unloadScreens();
    board::main::instance().showSetupScreen = nullptr;
    platform::setEndProgramHandler(nullptr);
    platform::setProgramFolderForTesting(QString());
    platform::Browser::install(nullptr);
    platform::Sound::install(nullptr);
    platform::Dialogs::install(nullptr);
}

#ifdef Q_OS_WIN

DiskFull::DiskFull(long long) {
    qFatal("A full disk is made with a file-size limit, which Windows does not have: skip the test there");
}

DiskFull::~DiskFull() = default;

#else

DiskFull::DiskFull(long long bytes) {
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; its old value is kept so the destructor can put it back.
    old_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = old_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

#endif

QString whyNoBrowser() {
#ifdef Q_OS_WIN
    return QStringLiteral(
        "the browser is Debian's chromium, driven from Debian's python3: neither runs on Windows");
#else
    // The first missing program gives the reason; an empty text means the browser tests can run.
    for (const char* program : {"/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/python3"})
        if (!QFile::exists(QString::fromLatin1(program)))
            return QStringLiteral(
                "chromium, chromium-driver and python3-selenium are needed (tools/setup-machine.sh)");
    return {};
#endif
}

bool runsUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version, which the ntdll of Windows does not.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

QStringList controlNames(const QWidget* window) {
    QStringList names;
    // findChildren searches every level below the window; only widgets that are TwipsGeometry are
    // named.
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (dynamic_cast<const platform::TwipsGeometry*>(child))
            names << child->objectName();
    return names;
}

void flushDeletes() {
    // Runs the pending deleteLater deletions now, without handling any other kind of event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void unloadScreens() {
    board::main::instance().Unload();
    setup::FRMlogo::instance().Unload();
    flushDeletes();
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

bool showBoardSized(int width, int height) {
    board::main& b = board::main::instance();
    b.Show();
    // A maximized or full-screen window would keep its size, so the window goes back to its normal
    // state first and the resize can take effect.
    b.window->setWindowState(Qt::WindowNoState);
    b.window->resize(width, height);
    QCoreApplication::processEvents();
    // False when the window system did not grant the size asked for, for example on a smaller
    // screen, so the caller can skip the test.
    return b.window->width() == width && b.window->height() == height;
}

} // namespace testing
