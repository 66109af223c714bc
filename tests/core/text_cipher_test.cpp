/*
 * Checks the text cipher in two ways: round trips show that each reader gives back what its writer
 * made, and values worked by hand pin the bytes themselves, which a round trip alone would miss if
 * both directions changed together. The cipher is used through conversion calls on a const object
 * and through properties, where setting one form changes what the others answer and a new key
 * empties them. Input that cannot be read is expected to give an empty text.
 */
#include "core/text_cipher.h"

#include <gtest/gtest.h>
#include <QSet>

using zumar::TEvCriptografa;

namespace {

// Includes the characters Windows-1252 places between 0x80 and 0x9F, where Latin-1 has control
// codes, so a conversion through Latin-1 would fail on it.
const QString kWindows1252 = QString::fromUtf8("Gestão Orçamentária € ‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡¿ÀÿÇçãõ");

struct RoundTrip {
    const char* name;
    QString key;
    QString text;
};

class CipherRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

} // namespace

TEST_P(CipherRoundTrip, HexAndCharacterFormsGiveTheTextBack)
{
    const TEvCriptografa cipher(GetParam().key);
    const QString& text = GetParam().text;
    const QString hex = cipher.TextToCriptoHex(text);
    EXPECT_EQ(hex.size(), 2 * text.size());   // one Windows-1252 byte per character
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(cipher.CriptoHexToText(hex), text);
    EXPECT_EQ(cipher.CriptoHexToText(hex.toLower()), text);
    EXPECT_EQ(cipher.CriptoBinToText(cipher.TextToCriptoBin(text)), text);
}

// Lengths run from empty to 100 characters; "ção" 34 times is 102, cut to 100. The names given by
// the lambda must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Texts, CipherRoundTrip, ::testing::Values(
    RoundTrip{"Empty", QStringLiteral("AB"), QString()},
    RoundTrip{"OneCharacter", QStringLiteral("AB"), QStringLiteral("x")},
    RoundTrip{"SessionRequest", QStringLiteral("chave"), QStringLiteral("ZUMAR|MASTER|2026|01")},
    RoundTrip{"FullSlotOf100", QStringLiteral("chave"), QStringLiteral("0123456789").repeated(10)},
    RoundTrip{"Windows1252BeyondAscii", QStringLiteral("chave"), kWindows1252},
    RoundTrip{"Windows1252AtSlotLimit", QStringLiteral("AB"), kWindows1252.repeated(3).left(100)},
    RoundTrip{"OneCharacterKey", QStringLiteral("K"), QString::fromUtf8("ção").repeated(34).left(100)},
    RoundTrip{"NonAsciiKey", QString::fromUtf8("çÃ€"), kWindows1252}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked by hand: position n takes key character (n mod L) + 1 plus n, over the reversed text.
TEST(TextCipher, MixesEachPositionWithTheKeyAsDefined)
{
    // Reversed, "ab" is b, a. At n = 1 the key character is number (1 mod 2) + 1 = 2, B: 0x42 + 1
    // = 0x43, and 0x62 xor 0x43 = 0x21. At n = 2 it is A: 0x41 + 2 = 0x43, and 0x61 xor 0x43 =
    // 0x22.
    EXPECT_EQ(TEvCriptografa(QStringLiteral("AB")).TextToCriptoHex(QStringLiteral("ab")), QStringLiteral("2122"));
    EXPECT_EQ(TEvCriptografa(QStringLiteral("K")).TextToCriptoHex(QStringLiteral("ab")), QStringLiteral("2E2C"));
    // The euro sign enters as its Windows-1252 byte: 0x80 xor 0x43 = 0xC3.
    EXPECT_EQ(TEvCriptografa(QStringLiteral("AB")).TextToCriptoHex(QString::fromUtf8("é€")), QStringLiteral("C3AA"));
}

TEST(TextCipher, CharacterOutsideWindows1252BecomesQuestionMark)
{
    const TEvCriptografa cipher(QStringLiteral("AB"));
    EXPECT_EQ(cipher.CriptoHexToText(cipher.TextToCriptoHex(QString::fromUtf8("aΩčb"))), QStringLiteral("a??b"));
}

TEST(TextCipher, EmptyKeyAndNonHexTextGiveEmptyText)
{
    // With parentheses around QString() this line would declare a function instead of an object.
    const TEvCriptografa noKey{QString()};
    EXPECT_EQ(noKey.TextToCriptoHex(QStringLiteral("abc")), QString());
    // These digits read as "ab" under the key AB, so the empty answer comes from the missing key.
    EXPECT_EQ(noKey.CriptoHexToText(QStringLiteral("2122")), QString());
    EXPECT_EQ(noKey.TextToCripto128(QStringLiteral("abc")), QString());
    EXPECT_EQ(noKey.Cripto128ToText(QStringLiteral("A1B2C3")), QString());

    const TEvCriptografa cipher(QStringLiteral("AB"));
    EXPECT_EQ(cipher.CriptoHexToText(QStringLiteral("21G2")), QString());
    // A blank refuses the whole text; QByteArray::fromHex would skip it.
    EXPECT_EQ(cipher.CriptoHexToText(QStringLiteral("21 2")), QString());
    EXPECT_EQ(cipher.Cripto128ToText(QStringLiteral("ZZ11")), QString());
    EXPECT_EQ(cipher.Cripto128ToText(QStringLiteral("A1")), QString());   // only the start value
    EXPECT_EQ(cipher.CriptoHexToText(QStringLiteral("2122F")), QStringLiteral("ab"));   // unpaired digit ignored
}

TEST(TextCipher, RandomStartFormDiffersEachTimeAndReadsBack)
{
    const TEvCriptografa cipher(QStringLiteral("chave"));
    const QString text = QString::fromUtf8("Prefeitura de São João — 2026");
    QSet<QString> outputs;
    for (int i = 0; i < 8; ++i) {
        const QString cripto = cipher.TextToCripto128(text);
        // Two digits for the start value, then two per character.
        EXPECT_EQ(cripto.size(), 2 + 2 * text.size());
        EXPECT_EQ(cipher.Cripto128ToText(cripto), text);
        outputs.insert(cripto);
    }
    // Two different outputs among the eight are enough, since random start values may repeat.
    EXPECT_GT(outputs.size(), 1);
    EXPECT_EQ(cipher.TextToCripto128(QStringLiteral(" \t ")), QString());
}

TEST(TextCipher, PropertiesDeriveEachOtherAndANewKeyClearsThem)
{
    TEvCriptografa cipher(QStringLiteral("AB"));
    cipher.setText(QStringLiteral("ab"));
    EXPECT_EQ(cipher.CriptoHex(), QStringLiteral("2122"));
    EXPECT_EQ(cipher.CriptoBin(), QByteArray("\x21\x22"));

    cipher.setKey(QStringLiteral("AB"));   // unchanged: keeps everything
    EXPECT_EQ(cipher.Text(), QStringLiteral("ab"));

    // The old forms belong to the old key, so none may survive the change.
    cipher.setKey(QStringLiteral("K"));
    EXPECT_EQ(cipher.Text(), QString());
    EXPECT_EQ(cipher.CriptoHex(), QString());
    EXPECT_TRUE(cipher.CriptoBin().isEmpty());

    cipher.setCriptoHex(QStringLiteral("2e2c"));
    EXPECT_EQ(cipher.Text(), QStringLiteral("ab"));
    EXPECT_EQ(cipher.CriptoBin(), QByteArray("\x2E\x2C"));

    cipher.setCriptoBin(QByteArray("\x2F\x2C"));   // the first byte holds the last character
    EXPECT_EQ(cipher.Text(), QStringLiteral("ac"));
    EXPECT_EQ(cipher.CriptoHex(), QStringLiteral("2F2C"));
}
