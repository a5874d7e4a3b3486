// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "language_choice.h"

#include "platform/dialogs.h"
#include "platform/language.h"
#include "setup/extensions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace language_choice {

namespace {

// Choosing the language already chosen does nothing and shows no message.
void choose(const QString& language) {
    if (language == platform::language::chosen())
        return;
    // If the choice cannot be stored, the operator is told and nothing else happens; the language
    // stays as it was.
    if (!platform::language::choose(language)) {
        platform::Dialogs::current().MsgBox(QCoreApplication::translate(
            "language_choice", "언어를 설정 파일에 적지 못했습니다. 프로그램 폴더에 쓸 수 있는지 "
                               "확인하세요. 언어는 그대로입니다."));
        return;
    }
    // An empty language means following the system's, so the message names that instead of a
    // language.
    const QString shown = language.isEmpty() ? QCoreApplication::translate("language_choice", "시스템 언어")
                                             : platform::language::nativeName(language);
    platform::Dialogs::current().MsgBox(
        QCoreApplication::translate("language_choice",
                                    "다음에 프로그램을 시작할 때부터 %1(으)로 보입니다. 점수판과 저장한 "
                                    "파일은 언어와 상관없이 그대로입니다.")
            .arg(shown));
}

} // namespace

QMenu* makeMenu(QWidget* parent) {
    // Named in both languages: whoever cannot read the program's finds the other.
    auto* menu = new QMenu(QStringLiteral("언어 / Language"), parent);
    menu->setObjectName(QStringLiteral("languageMenu"));
    // Its name heads it too: a menu that pops up under the pointer shows no title.
    menu->addSection(menu->title());
    // The group makes the checkable actions exclusive, so only one entry is ticked at a time.
    auto* group = new QActionGroup(menu);
    const QString chosen = platform::language::chosen();
    // Each action keeps its language in its data and in the triggered connection, which captures
    // it by value; the tick comes from comparing it with the choice read once above.
    const auto add = [&](const QString& text, const QString& language) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(language == chosen);
        action->setData(language);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [language] { choose(language); });
    };
    // "Follow the system" comes first and carries the empty language, which is the value choose()
    // and chosen() use for it.
    add(QCoreApplication::translate("language_choice", "시스템 언어 따르기"), QString());
    menu->addSeparator();
    for (const QString& language : platform::language::available())
        add(platform::language::nativeName(language), language);
    return menu;
}

void addToSetupScreen() {
    setup::extensions::attach(
        QStringLiteral("language-choice"),
        {[] {
             QWidget* screen = setup::extensions::window();
             // When the setup screen has no window there is nothing to attach to, so the menu is
             // never offered.
             if (!screen)
                 return;
             // CustomContextMenu makes a right press emit customContextMenuRequested instead of
             // showing a default menu.
             screen->setContextMenuPolicy(Qt::CustomContextMenu);
             QObject::connect(screen, &QWidget::customContextMenuRequested, screen, [screen](QPoint at) {
                 QMenu* menu = makeMenu(screen);
                 // Each right press builds a new menu; deleting it on close keeps menus from
                 // piling up as children of the screen.
                 menu->setAttribute(Qt::WA_DeleteOnClose);
                 // The press position is in the screen's own coordinates; popup needs global ones.
                 menu->popup(screen->mapToGlobal(at));
             });
             const QString line =
                 QCoreApplication::translate("language_choice", "오른쪽 단추: 언어 / Language");
             const QString before = screen->toolTip();
             // The hint is added under any tooltip the screen already has, not put in its place.
             screen->setToolTip(before.isEmpty() ? line : before + QLatin1Char('\n') + line);
         },
         {},
         {},
         {}});
}

} // namespace language_choice
