/*
 * Pins down how the io helpers treat outside data: JSON records, raw JSON, gzip, binary fields,
 * hashes, GUIDs and text. Two small record types, one nested in the other, show which flaws a
 * reader forgives and which it refuses. The other tests feed in values at or just past a limit and
 * expect an error or an empty result.
 */
#include <gmock/gmock.h>

#include "engine/io/binary.h"
#include "engine/io/guid.h"
#include "engine/io/hash.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "support/printers.h"

namespace tovrel {
namespace {

struct Strand {
    QString name;
    int turns = 3;
    TOVREL_JSON_FIELDS(name, turns)
};

struct Rope {
    QString id;
    QStringList tags;
    std::vector<Strand> strands;
    bool wet = false;
    TOVREL_JSON_FIELDS(id, tags, strands, wet)
};

TEST(JsonRecordTest, ReadsLenientlyAndWritesEveryFieldInOrder) {
    // The null strand is skipped, the unknown key is ignored, null tags become an empty list and
    // the number 5 becomes text. Fields left out keep their defaults, so turns stays 3.
    const auto rope = FromJsonText<Rope>(R"({"strands": [null, {"name": "é\""}], "extra": 1, "tags": null, "id": 5})");
    EXPECT_EQ(ToJsonText(rope), R"({"id":"5","tags":[],"strands":[{"name":"é\"","turns":3}],"wet":false})");
}

TEST(JsonRecordTest, RefusesWhatIsNotTheRecord) {
    // 1e999 is beyond a double, and 4294967296 is 2^32, which would wrap to 0 if it were cut to 32
    // bits.
    for (const char* text : {"", "null", "[]", "{} x", R"({"tags": "a"})", R"({"id": {}})", R"({"wet": 1e999})",
                             R"({"strands": [{"turns": 4294967296}]})"}) {
        EXPECT_FALSE(TryFromJsonText<Rope>(text)) << text;
    }
}

TEST(JsonTest, BoundsNestingButNotBracketsInText) {
    EXPECT_THROW(ParseJson(QString(100'000, u'[') + QString(100'000, u']')), JsonError);
    // The text holds an escaped quote before its 100 brackets. A scan that took that quote for the
    // end of the string would count them as nesting.
    EXPECT_TRUE(TryParseJson("\"\\\"" + QString(100, u'[') + "\""));
}

TEST(JsonTest, EquivalenceIgnoresOnlyTheOrderOfKeys) {
    const Json document = ParseJson(R"([{"a": 1, "b": [1, 2]}])");
    EXPECT_TRUE(JsonEquivalent(document, ParseJson(R"([{"b": [1, 2], "a": 1}])")));
    EXPECT_FALSE(JsonEquivalent(document, ParseJson(R"([{"a": 1, "b": [2, 1]}])")));
    EXPECT_FALSE(JsonEquivalent(document, ParseJson(R"([{"a": 1, "b": [1, 2], "c": 0}])")));
}

TEST(BinaryTest, GunzipRefusesDamageAndBombs) {
    const QByteArray plain(200'000, 'k');
    QByteArray packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed), plain);
    EXPECT_THROW(Gunzip(packed, 1000), DataError);
    EXPECT_THROW(Gunzip(packed.chopped(1)), DataError);
    // A gzip stream ends with a four-byte CRC and a four-byte length, so the sixth byte from the
    // end belongs to the CRC.
    packed[packed.size() - 6] ^= 1;
    EXPECT_THROW(Gunzip(packed), DataError);
}

TEST(BinaryTest, ReadsLittleEndianUpToTheEnd) {
    const QByteArray bytes = QByteArray::fromHex(
        "0201"
        "0000c03f"
        "ff");
    ByteReader reader(bytes);
    // Bytes 02 01 read as 0x0102, and 00 00 c0 3f as 0x3FC00000, which is 1.5. One byte is then
    // left, too few for the last read.
    EXPECT_EQ(reader.Read<quint16>(), 0x0102);
    EXPECT_EQ(reader.Read<float>(), 1.5f);
    EXPECT_THROW(reader.Read<qint16>(), DataError);
}

TEST(HashTest, MatchesThePublishedVectors) {
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(GuidTest, EveryFormGivesTheSameName) {
    const QString guid = NewGuid();
    for (const QString& form :
         QStringList{guid.toUpper(), " {" + guid + "}", "(" + guid + ")", QString(guid).remove(u'-')}) {
        EXPECT_EQ(ParseGuid(form), guid);
    }
    for (const QString& other : QStringList{"", "../" + guid, "{" + guid + ")", guid + "0"})
        EXPECT_FALSE(ParseGuid(other));
}

TEST(TextTest, CaseIsIgnoredOneCodeUnitAtATime) {
    EXPECT_TRUE(EqualsIgnoreCase(u"Узел É", u"уЗЕЛ é"));
    EXPECT_FALSE(EqualsIgnoreCase(u"ß", u"SS") || EqualsIgnoreCase(u"ı", u"I"));
    // Fails if letters are folded to lower case: "_" is 0x5F, above "A" (0x41) but below "a"
    // (0x61).
    EXPECT_LT(CompareIgnoreCase(u"a", u"_"), 0);
    EXPECT_GT(CompareIgnoreCase(u"reef knot", u"REEF"), 0);
    // Starting at 1 passes over the match at 0, so the result is 4, counted from the start of the
    // text.
    EXPECT_EQ(IndexOfIgnoreCase(u"Bow bowline", u"BOW", 1), 4);
}

TEST(TextTest, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(u" +005 "), 5);
    for (const char* text : {"", "5a", "1.0", "1,000", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(QString(text))) << text;
    EXPECT_EQ(ParseDouble(u"-2.5"), -2.5);
    EXPECT_FALSE(ParseDouble(u"nan"));
}

}  // namespace
}  // namespace tovrel
