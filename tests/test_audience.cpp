// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// The audience view on the race board: turned on by the operator (F8 on the board, the switch on the remote
// panel), shown large for the room to scan, renewed, and never telling the room what it may not know: the
// pending points stay out of everything a viewer is sent until the race shows them.
#include "board/extensions.h"
#include "board_builders.h"
#include "platform/language.h"
#include "remote/audience.h"
#include "remote/audience_poster.h"
#include "remote/team_thumbnails.h"
#include "remote_client.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using testing::get;
using testing::u;
using testing::board_play::screen;

namespace {

remote::Audience& audience() {
    return remote::Audience::instance();
}

QByteArray pathOf(const QString& address) {
    return QUrl(address).path().toLatin1();
}

// A deep navy, on which black text cannot be read.
const QColor navy(0x14, 0x24, 0x6b);

QImage aPicture(Qt::GlobalColor colour) {
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QJsonObject lastHeard(const testing::PushListener& viewer) {
    return QJsonDocument::fromJson(viewer.heard.last().toUtf8()).object();
}

// The address of a team's picture the viewer last heard, as the page asks for it.
QString pictureHeard(const testing::PushListener& viewer, int team) {
    return lastHeard(viewer)[u("teams")][team][u("picture")].toString();
}

// Every number anywhere in a message a viewer was sent.
void numbersIn(const QJsonValue& value, QList<double>& out) {
    if (value.isDouble()) {
        out << value.toDouble();
    } else if (value.isString() && !value.toString().isEmpty() && value.toString().toDouble() != 0.0) {
        out << value.toString().toDouble();
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const auto& v : array)
            numbersIn(v, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (const auto& v : object)
            numbersIn(v, out);
    }
}

} // namespace

class AudienceTest : public testing::GuiTest {
    Q_OBJECT

    void setUp() override {
        remote::Audience::attach();
        audience().setListenAddress(QHostAddress::LocalHost);
    }
    void tearDown() override {
        for (int slot = 0; slot < 3; ++slot)
            board::extensions::setTeamLook(slot, {}, {});
        remote::Audience::detach();
        testing::unloadScreens();
    }

private slots:
    // F8 turns the view on and shows its QR code large on the board with its address; F8 again or Escape
    // takes it away, the view staying on.
    void f8ShowsTheAddressToTheRoom() {
        testing::board_play::startTeams({0, 480, 100});
        testing::board_play::showBoard();
        QWidget* board = screen().window.get();
        QVERIFY(!audience().isOn());
        QTest::keyClick(board, Qt::Key_F8);
        QVERIFY(audience().isOn());
        const remote::AudiencePoster* poster = audience().poster();
        QVERIFY(poster && poster->isVisible());
        QCOMPARE(poster->findChild<QLabel*>(u("audienceAddress"))->text(), audience().address());
        QVERIFY(audience().address().startsWith(u("http://127.0.0.1:")));
        const QPixmap qr = poster->findChild<QLabel*>(u("audienceQr"))->pixmap();
        // Large: most of the board's height, for the back of the hall.
        QVERIFY(qr.height() > board->height() / 2);
        QTest::keyClick(board, Qt::Key_F8);
        QTRY_VERIFY(!audience().poster());
        QTest::keyClick(board, Qt::Key_F8);
        QVERIFY(audience().poster());
        QTest::keyClick(board, Qt::Key_Escape);
        QTRY_VERIFY(!audience().poster());
        QVERIFY(audience().isOn());
        QCOMPARE(get(audience().service().port(), pathOf(audience().address())).status, 200);
    }

    // The switch on the remote panel: on with the address and its QR code, the stream's address, a new
    // address that ends the old one, off.
    void theOperatorsSwitch() {
        testing::board_play::startTeams({0, 480, 100});
        testing::board_play::showBoard();
        remote::AudienceControls controls(nullptr, audience(), 120);
        auto* toggle = controls.findChild<QCheckBox*>(u("audienceSwitch"));
        QVERIFY(!toggle->isChecked());
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
        QVERIFY(audience().isOn());
        QVERIFY(toggle->isChecked());
        QCOMPARE(controls.findChild<QLabel*>(u("audienceAddress"))->text(), audience().address());
        QCOMPARE(controls.findChild<QLabel*>(u("overlayAddress"))->text(),
                 audience().address() + u("overlay"));
        QTest::mouseClick(controls.findChild<QPushButton*>(u("copyOverlay")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), audience().overlayAddress());

        const QString before = audience().address();
        const quint16 port = audience().service().port();
        QTest::mouseClick(controls.findChild<QPushButton*>(u("renewAudience")), Qt::LeftButton);
        QVERIFY(audience().address() != before);
        QCOMPARE(controls.findChild<QLabel*>(u("audienceAddress"))->text(), audience().address());
        QCOMPARE(get(port, pathOf(before)).status, 404);
        QCOMPARE(get(port, pathOf(audience().address())).status, 200);

        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
        QVERIFY(!audience().isOn());
        QCOMPARE(get(port, "/").status, 0);
    }

    // The switch in English, as an English-speaking operator reads it: how many watch counts them in
    // English, one viewer and more.
    void theOperatorsSwitchInEnglish() {
        testing::board_play::startTeams({0, 480, 100});
        testing::board_play::showBoard();
        platform::language::use(u("en"));
        const auto korean = qScopeGuard([] { platform::language::use(u("ko")); });
        remote::AudienceControls controls(nullptr, audience(), 120);
        auto* toggle = controls.findChild<QCheckBox*>(u("audienceSwitch"));
        QCOMPARE(toggle->text(), u("Audience view"));
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
        auto* viewers = controls.findChild<QLabel*>(u("audienceViewers"));
        const QString none = viewers->text();
        testing::PushListener first, second;
        QVERIFY(first.open(audience().service().port(), {}, pathOf(audience().address()) + "events"));
        QTRY_COMPARE(viewers->text(), u("1 viewer"));
        QVERIFY(second.open(audience().service().port(), {}, pathOf(audience().address()) + "events",
                            u("127.0.0.2")));
        QTRY_COMPARE(viewers->text(), u("2 viewers"));
        QCOMPARE(none, u("0 viewers"));
        QVERIFY(audience().setOn(false));
    }

    // A team's own picture and colour reach the room: the picture small, named by its content (a new one
    // has a new address, the old address answers no more), none for a team without one; the number
    // inside a deep navy bar in white, in black on the designed light colours.
    void eachTeamsPictureAndANumberThatReads() {
        testing::board_play::startTeams({120, 0, 40});
        testing::board_play::showBoard();
        board::extensions::setTeamLook(1, navy, aPicture(Qt::darkCyan));
        const remote::AudienceView view = remote::Audience::viewOf(board::operations::view());
        QCOMPARE(view.teams[0].textColour, u("#000000"));
        QCOMPARE(view.teams[1].textColour, u("#ffffff"));
        QCOMPARE(view.teams[2].textColour, u("#000000"));
        QVERIFY(view.teams[0].picture.isNull());
        const QImage sent = QImage::fromData(view.teams[1].picture.png, "PNG");
        QCOMPARE(sent.size(), QSize(remote::thumbnailSide, remote::thumbnailSide));
        QCOMPARE(sent.pixelColor(10, 10), QColor(Qt::darkCyan));

        QVERIFY(audience().setOn(true));
        const quint16 port = audience().service().port();
        const QByteArray page = pathOf(audience().address());
        testing::PushListener viewer;
        QVERIFY(viewer.open(port, {}, page + "events"));
        // The view with the picture may come after one sent before it reached the server's thread.
        QTRY_COMPARE(pictureHeard(viewer, 1), u("picture/") + view.teams[1].picture.name);
        const QString first = pictureHeard(viewer, 1);
        QCOMPARE(pictureHeard(viewer, 0), QString());
        QCOMPARE(get(port, page + first.toLatin1()).body, view.teams[1].picture.png);

        board::extensions::setTeamLook(1, navy, aPicture(Qt::darkRed));
        QTRY_VERIFY(pictureHeard(viewer, 1) != first);
        QCOMPARE(QImage::fromData(get(port, page + pictureHeard(viewer, 1).toLatin1()).body, "PNG")
                     .pixelColor(10, 10),
                 QColor(Qt::darkRed));
        QCOMPARE(get(port, page + first.toLatin1()).status, 404);

        board::extensions::setTeamLook(1, {}, {});
        QTRY_COMPARE(pictureHeard(viewer, 1), QString());
        QCOMPARE(lastHeard(viewer)[u("teams")][1][u("textColour")].toString(), u("#000000"));
    }

    // 77 pending for a team at 120: nothing a viewer is sent holds 77 or 197 until the race shows it; the
    // race grows the bar on the viewer's page as on the board, and after it 197 stands.
    void thePendingPointsStaySecretUntilTheRace() {
        testing::board_play::startTeams({120, 0, 40}, 500, 5);
        testing::board_play::showBoard();
        // A team's picture and colour add nothing the room may not know.
        board::extensions::setTeamLook(0, navy, aPicture(Qt::darkCyan));
        QVERIFY(audience().setOn(true));
        testing::PushListener viewer;
        QVERIFY(viewer.open(audience().service().port(), {}, pathOf(audience().address()) + "events"));
        QTRY_VERIFY(!viewer.heard.isEmpty());
        testing::board_play::press(0, Qt::LeftButton);
        testing::board_play::typeOver(u("77"));
        testing::board_play::enter();
        QCOMPARE(screen().Add_Score(0), 77);
        QTest::mouseClick(screen().Command1(board::CommandBar::Winner), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!screen().Timer2->Enabled(), 5000);
        QTest::qWait(100);
        const qsizetype beforeRace = viewer.heard.size();
        for (const QString& message : std::as_const(viewer.heard)) {
            const QJsonObject view = QJsonDocument::fromJson(message.toUtf8()).object();
            QList<double> numbers;
            numbersIn(view, numbers);
            QVERIFY2(!numbers.contains(77) && !numbers.contains(197), qPrintable(message));
            QVERIFY2(!message.contains(u"pending"), qPrintable(message));
        }

        QTest::mouseClick(screen().Command1(board::CommandBar::Start), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!screen().Timer1->Enabled(), 10000);
        QTRY_COMPARE(QJsonDocument::fromJson(viewer.heard.last().toUtf8())["teams"][0]["shown"].toString(),
                     u("197"));
        // The race went out tick by tick: the viewer saw the number count up, not jump.
        QVERIFY(viewer.heard.size() - beforeRace > 5);
        const double bar =
            QJsonDocument::fromJson(viewer.heard.last().toUtf8())["teams"][0]["bar"].toDouble();
        QVERIFY(qAbs(bar - 197.0 / 500) < 0.001);
    }
};

QTEST_MAIN(AudienceTest)
#include "test_audience.moc"
