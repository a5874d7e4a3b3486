// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Checked arithmetic, rounding and the text <-> integer conversions: the rules every number of the
// program goes through.
#include "platform/arith.h"
#include "platform/convert.h"
#include "platform/failure.h"

#include <QTest>
#include <optional>

// Tests the program's number rules with QtTest data-driven pairs: each *_data slot lists rows of
// input and expected result, and its paired slot fetches one row, runs the platform call inside
// attempt(), and compares. A platform::Failure becomes the sentinel `failed`, so a success and a
// required failure are checked by the same QCOMPARE. The rows pin half-to-even rounding, 16- and
// 32-bit ranges checked after rounding, and which texts count as numbers at all. Declaring
// ParsedInt16::Kind as a metatype is what lets it be a column for addColumn and QFETCH.
Q_DECLARE_METATYPE(platform::ParsedInt16::Kind)

using platform::Failure;

namespace {
// Runs f and widens its result to long long; only platform::Failure is caught and turned into an
// empty optional, so any other exception still ends the test.
template <class F> std::optional<long long> attempt(F&& f) {
    try {
        return static_cast<long long>(f());
    } catch (const Failure&) {
        return std::nullopt;
    }
}
// The smallest long long lies outside every 16- and 32-bit range tested here, so no real result
// can ever equal it.
constexpr long long failed = std::numeric_limits<long long>::min();
// Folds "failed" into one comparable value, so an expected failure is just another row value.
long long orFailed(std::optional<long long> v) {
    return v ? *v : failed;
}
} // namespace

class ArithmeticTest : public QObject {
    Q_OBJECT
private slots:
    void textToInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qlonglong>("expected"); // `failed` when the conversion must fail
        // Short name for rows whose conversion must throw.
        const qlonglong F = failed;
        QTest::newRow("plain") << "25" << 16 << 25LL;
        QTest::newRow("negative") << "-10" << 16 << -10LL;
        QTest::newRow("plus sign") << "+7" << 16 << 7LL;
        QTest::newRow("blanks around") << "  42 \t" << 16 << 42LL;
        // Half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2.
        QTest::newRow("half to even down") << "12.5" << 16 << 12LL;
        QTest::newRow("half to even up") << "13.5" << 16 << 14LL;
        QTest::newRow("negative half") << "-2.5" << 16 << -2LL;
        QTest::newRow("above half") << "2.51" << 16 << 3LL;
        // The nearest double to this text is exactly 3.5, which would round to 4; expecting 3 pins
        // that the text is rounded from its digits, not through a double.
        QTest::newRow("just below half, many digits") << "3.4999999999999999999" << 16 << 3LL;
        QTest::newRow("fraction only") << ".5" << 16 << 0LL;
        QTest::newRow("trailing point") << "7." << 16 << 7LL;
        QTest::newRow("16-bit top") << "32767" << 16 << 32767LL;
        QTest::newRow("16-bit over") << "32768" << 16 << F;
        // Range is checked after rounding: 32767.5 rounds to the even 32768 and fails, while
        // -32768.5 rounds to the even -32768 and fits.
        QTest::newRow("rounds over 16 bits") << "32767.5" << 16 << F;
        QTest::newRow("rounds onto 16-bit bottom") << "-32768.5" << 16 << -32768LL;
        QTest::newRow("16-bit under") << "-32769" << 16 << F;
        QTest::newRow("32-bit top") << "2147483647" << 32 << 2147483647LL;
        QTest::newRow("32-bit over") << "2147483648" << 32 << F;
        QTest::newRow("32-bit bottom") << "-2147483648" << 32 << -2147483648LL;
        QTest::newRow("huge") << "99999999999999999999999999" << 32 << F;
        // Empty or blank text fails rather than reading as 0.
        QTest::newRow("empty") << "" << 16 << F;
        QTest::newRow("blanks only") << "   " << 16 << F;
        QTest::newRow("letters") << "abc" << 16 << F;
        QTest::newRow("number then letters") << "12abc" << 16 << F;
        QTest::newRow("inner blank") << "1 2" << 16 << F;
        QTest::newRow("separator") << "1,000" << 32 << F;
        QTest::newRow("exponent") << "1e3" << 32 << F;
        QTest::newRow("two signs") << "--1" << 16 << F;
        QTest::newRow("sign alone") << "-" << 16 << F;
        QTest::newRow("point alone") << "." << 16 << F;
        // Only ASCII digits count.
        QTest::newRow("full-width digits") << "１２" << 16 << F;
        // Blanks and tabs around the number are allowed, as in "  42 \t", but a line break is not.
        QTest::newRow("a line break after") << "12\n" << 16 << F;
    }
    void textToInteger() {
        QFETCH(QString, text);
        QFETCH(int, bits);
        QFETCH(qlonglong, expected);
        // bits picks the 16- or 32-bit converter; both results are widened by attempt so one
        // expected column serves both.
        const auto value = bits == 16 ? attempt([&] { return platform::textToInt16(text); })
                                      : attempt([&] { return platform::textToInt32(text); });
        QCOMPARE(orFailed(value), expected);
    }

    // The same conversion for points an operator typed: it says whether the text was a number at all, and
    // whether the number was in range; every 16-bit row above agrees with it.
    void parsedPointsSayWhy_data() {
        using Kind = platform::ParsedInt16::Kind;
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("value");
        QTest::newRow("a number") << " 12 " << Kind::Number << 12;
        QTest::newRow("rounded") << "12.5" << Kind::Number << 12;
        QTest::newRow("onto the bottom") << "-32768.5" << Kind::Number << -32768;
        QTest::newRow("over the top") << "32767.5" << Kind::OutOfRange << 0;
        QTest::newRow("far over") << "99999999999999999999999999" << Kind::OutOfRange << 0;
        QTest::newRow("a line break after") << "12\n" << Kind::NotANumber << 0;
        QTest::newRow("a line break before") << "\n12" << Kind::NotANumber << 0;
        QTest::newRow("empty") << "" << Kind::NotANumber << 0;
        QTest::newRow("letters") << "abc" << Kind::NotANumber << 0;
        QTest::newRow("exponent") << "1e3" << Kind::NotANumber << 0;
    }
    void parsedPointsSayWhy() {
        QFETCH(QString, text);
        QFETCH(platform::ParsedInt16::Kind, kind);
        QFETCH(int, value);
        const platform::ParsedInt16 parsed = platform::parseInt16(text);
        QCOMPARE(parsed.kind, kind);
        QCOMPARE(static_cast<int>(parsed.value), value);
        // Cross-check: textToInt16 succeeds exactly when parseInt16 says Number, and with the same
        // value; OutOfRange and NotANumber both make it throw.
        const auto converted = attempt([&] { return platform::textToInt16(text); });
        QCOMPARE(orFailed(converted),
                 kind == platform::ParsedInt16::Kind::Number ? static_cast<long long>(value) : failed);
    }

    void numberText() {
        QCOMPARE(platform::numberText(0), QStringLiteral("0"));
        QCOMPARE(platform::numberText(-120), QStringLiteral("-120"));
        QCOMPARE(platform::numberText(2147483647), QStringLiteral("2147483647"));
    }

    void checkedOperations_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qlonglong>("a");
        QTest::addColumn<qlonglong>("b");
        QTest::addColumn<qlonglong>("expected");
        const qlonglong F = failed;
        // 32000 + 767 = 32767 is the 16-bit top; one more fails.
        QTest::newRow("add16") << "add16" << 32000LL << 767LL << 32767LL;
        QTest::newRow("add16 over") << "add16" << 32000LL << 768LL << F;
        QTest::newRow("sub16 under") << "sub16" << -32768LL << 1LL << F;
        QTest::newRow("mul16 rows") << "mul16" << 10LL << 465LL << 4650LL;
        // 71 × 465 = 33015 is over 32767, while 10 × 465 = 4650 fits.
        QTest::newRow("mul16 over") << "mul16" << 71LL << 465LL << F;
        QTest::newRow("add32") << "add32" << 2147483547LL << 100LL << 2147483647LL;
        QTest::newRow("add32 over") << "add32" << 2147483547LL << 101LL << F;
        // -2147483647 − 2 = -2147483649, one below the 32-bit bottom.
        QTest::newRow("sub32 under") << "sub32" << -2147483647LL << 2LL << F;
        // 65536 × 32768 = 2147483648, one past the 32-bit top.
        QTest::newRow("mul32 over") << "mul32" << 65536LL << 32768LL << F;
        QTest::newRow("to16 over") << "to16" << 40000LL << 0LL << F;
        QTest::newRow("to32 fits") << "to32" << -2147483648LL << 0LL << -2147483648LL;
    }
    void checkedOperations() {
        QFETCH(QString, operation);
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        QFETCH(qlonglong, expected);
        // The operation name picks the call; to16 and to32 ignore b.
        const auto result = attempt([&]() -> long long {
            if (operation == u"add16")
                return platform::add16(a, b);
            if (operation == u"sub16")
                return platform::sub16(a, b);
            if (operation == u"mul16")
                return platform::mul16(a, b);
            if (operation == u"add32")
                return platform::add32(a, b);
            if (operation == u"sub32")
                return platform::sub32(a, b);
            if (operation == u"mul32")
                return platform::mul32(a, b);
            if (operation == u"to16")
                return platform::to16(a);
            // Any name not matched above, here only "to32", falls through to this.
            return platform::to32(a);
        });
        QCOMPARE(orFailed(result), expected);
    }

    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("bits");
        QTest::addColumn<qlonglong>("expected");
        const qlonglong F = failed;
        QTest::newRow("2.5 to 2") << 2.5 << 16 << 2LL;
        QTest::newRow("3.5 to 4") << 3.5 << 16 << 4LL;
        QTest::newRow("-2.5 to -2") << -2.5 << 16 << -2LL;
        // Plain fractions below half round down: 11.32 gives 11, 803.4 gives 803.
        QTest::newRow("step 11.32") << 11.32 << 16 << 11LL;
        QTest::newRow("32767.5 fails") << 32767.5 << 16 << F;
        QTest::newRow("-32768.5 fits") << -32768.5 << 16 << -32768LL;
        QTest::newRow("803.4") << 803.4 << 32 << 803LL;
        // 2147483647.5 rounds to the even 2147483648, one over; infinity and NaN fail too instead
        // of giving some integer.
        QTest::newRow("32-bit over") << 2147483647.5 << 32 << F;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32 << F;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 32 << F;
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(int, bits);
        QFETCH(qlonglong, expected);
        const auto result = bits == 16 ? attempt([&] { return platform::round16(value); })
                                       : attempt([&] { return platform::round32(value); });
        QCOMPARE(orFailed(result), expected);
    }

    // A zero divisor throws even for 0 / 0, instead of yielding NaN; otherwise the result is a
    // double, 250 / 500 giving 0.5.
    void divisionByZeroFails() {
        QVERIFY(!attempt([] { return static_cast<long long>(platform::divide(0, 0)); }));
        QVERIFY(!attempt([] { return static_cast<long long>(platform::divide(250, 0)); }));
        QCOMPARE(platform::divide(250, 500), 0.5);
    }

    // skipOnError reports whether the statement ran through; add16 throws before the assignment
    // happens, so the target keeps its old value 7.
    void skippedStatementKeepsItsTarget() {
        int target = 7;
        const bool ran = platform::skipOnError([&] { target = platform::add16(32767, 1); });
        QVERIFY(!ran);
        QCOMPARE(target, 7);
        QVERIFY(platform::skipOnError([&] { target = platform::add16(1, 1); }));
        QCOMPARE(target, 2);
    }
};

// No QApplication is created, so these tests need no GUI platform, unlike the GuiTest ones.
QTEST_APPLESS_MAIN(ArithmeticTest)
#include "test_arithmetic.moc"
