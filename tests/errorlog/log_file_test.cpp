/*
 * Checks the binary error log: gravaLog writes a data set to a file, carregaLog reads it into
 * another, and armazenaLog stores a run's log under the fixed name in the program folder. Round
 * trips compare rows including nulls. For refusals, Bytes builds files field by field and seal
 * adds a header that matches the body, so a case can be wrong in one chosen place only. A refused
 * load has to raise Error and leave the target's rows alone. The storing tests share the program
 * folder setting and the replaceable write function, both of which must be reset afterwards.
 */
#include "engine/log/log_file.h"

#include "core/data/error.h"
#include "core/installation.h"
#include "core/safe_file.h"
#include "log_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>

using namespace zumar;
using zumar::test::LogRow;
using zumar::test::makeLog;

namespace {

// The rows mix empty texts, a null and characters outside ASCII. The last row fills each column to
// its exact width: 100, 30, 255 and 254 + 1 = 255 characters. Its correction takes 254 + 3 = 257
// bytes in UTF-8, so a width counted in bytes would cut it.
const std::vector<LogRow> kTwoFiles = {
    {"Empenho.xml", "Impeditivo", "Número do processo vazio! Empenho 2026/000000123",
     "Informe o número do processo na tela de Empenhos (Despesa > Empenho)."},
    {"Empenho.xml", "Indicativo", "Ação sem função; credor “José Conceição” – ü € ½",
     "Corrija a Ação na tela de Orçamento > Ações."},
    {"Liquidação.xml", "", "", "Tipo desconhecido: TIPOERRO vazio"},
    {"Liquidação.xml", "Impeditivo", "Sem correção informada", QString()},   // null correction
    {QString(100, u'Á'), QString(30, u'ç'), QString(255, u'õ'), QString(254, u'x') + u'€'},
};

// Uses EXPECT because ASSERT returns without a value and works only in void functions.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Both a null and an empty text turn into "" with toString, so isValid is compared as well;
// otherwise a null that came back as an empty text would pass unnoticed.
void expectSameRows(const data::DataSet& actual, const data::DataSet& expected)
{
    ASSERT_EQ(actual.recordCount(), expected.recordCount());
    for (int row = 0; row < expected.recordCount(); ++row)
        for (int col = 0; col < 4; ++col) {
            const QVariant a = actual.valueAt(row, col), e = expected.valueAt(row, col);
            EXPECT_EQ(a.isValid(), e.isValid()) << "row " << row << " col " << col;
            EXPECT_EQ(a.toString(), e.toString()) << "row " << row << " col " << col;
        }
}

class LogFile : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("log.bin")) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(LogFile, LoadsBackExactlyWhatWasSaved)
{
    const data::DataSet saved = makeLog(kTwoFiles);
    errorlog::gravaLog(saved, path());

    data::DataSet loaded = makeLog({});
    errorlog::carregaLog(loaded, path());

    expectSameRows(loaded, saved);
    EXPECT_TRUE(loaded.active());
    // Loading leaves the cursor on the first row, not on the last one added.
    EXPECT_EQ(loaded.recNo(), 1);
    EXPECT_EQ(loaded.changeCount(), 0);   // loaded rows are not pending inserts
}

TEST_F(LogFile, ZeroRowsLoadBackAsAnEmptyOpenLog)
{
    errorlog::gravaLog(makeLog({}), path());
    // The target starts with a row of its own, which must be gone afterwards: loading replaces the
    // rows and does not add to them.
    data::DataSet loaded = makeLog({{"Antigo.xml", "Indicativo", "antes", "antes"}});

    errorlog::carregaLog(loaded, path());

    EXPECT_TRUE(loaded.active());
    EXPECT_EQ(loaded.recordCount(), 0);
}

TEST_F(LogFile, TextLongerThanItsColumnIsCut)
{
    // One text is a single character too long, the other 45. The 300 é take 600 bytes in UTF-8 and
    // come back as 255 characters, so the cut counts characters and not bytes.
    errorlog::gravaLog(makeLog({{QString(101, u'a'), "Indicativo", QString(300, u'é'), "ok"}}), path());
    data::DataSet loaded = makeLog({});

    errorlog::carregaLog(loaded, path());

    EXPECT_EQ(loaded.text("ARQUIVO"), QString(100, u'a'));
    EXPECT_EQ(loaded.text("PROBLEMA"), QString(255, u'é'));
}

TEST_F(LogFile, RefusesToLoadIntoOtherColumns)
{
    errorlog::gravaLog(makeLog(kTwoFiles), path());
    // The only column here has the right name and width, but the log's other three are missing,
    // and that is enough to refuse the load.
    data::DataSet other(QStringLiteral("Outro"));
    data::Field field;
    field.name = QStringLiteral("ARQUIVO");
    field.size = 100;
    other.addField(field);
    other.createDataSet();

    try {
        errorlog::carregaLog(other, path());
        FAIL() << "loaded into other columns";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("não tem as colunas do log de erros"))) << e.what();
    }
}

// Builds file bytes field by field, so a case can lie about any length or count.
class Bytes {
public:
    Bytes& u8(quint8 v) { return put(v); }
    Bytes& u16(quint16 v) { return put(v); }
    Bytes& u32(quint32 v) { return put(v); }
    Bytes& raw(const QByteArray& b) { m_data.append(b); return *this; }
    // The length prefix counts UTF-8 bytes, not characters. Cases that need a false length write
    // it with u16 and raw instead.
    Bytes& text(const QByteArray& utf8) { return u16(quint16(utf8.size())).raw(utf8); }
    // A column is the length of its name in one byte, the name, one byte for the kind and two for
    // the width.
    Bytes& column(const QByteArray& name, quint16 size, quint8 kind = 1) { return u8(quint8(name.size())).raw(name).u8(kind).u16(size); }
    // The count of columns comes first, then the names and widths a real log has, in the same
    // order.
    Bytes& logColumns() { return u16(4).column("ARQUIVO", 100).column("TIPOERRO", 30).column("PROBLEMA", 255).column("CORRECAO", 255); }
    QByteArray sealed(const QByteArray& magic = "ZUMARLOG", quint16 version = 1) const;
    const QByteArray& data() const { return m_data; }

private:
    // Writes the value in little-endian order whatever the machine. The argument's type sets how
    // many bytes go out, which is why u8, u16 and u32 each fix it.
    template <typename T>
    Bytes& put(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        m_data.append(b, sizeof(T));
        return *this;
    }
    QByteArray m_data;
};

// Header with a matching body size and checksum, so the case reaches the body reader.
QByteArray seal(const QByteArray& body, const QByteArray& magic = "ZUMARLOG", quint16 version = 1)
{
    // The header takes 16 bytes: 8 of magic, 2 of version, 2 of checksum and 4 of body size. The
    // checksum covers the body alone.
    return Bytes().raw(magic).u16(version).u16(qChecksum(body)).u32(quint32(body.size())).raw(body).data();
}

QByteArray Bytes::sealed(const QByteArray& magic, quint16 version) const
{
    return seal(m_data, magic, version);
}

// The message is a piece of the expected error text in UTF-8, not the whole of it.
struct DamagedCase {
    const char* name;
    QByteArray bytes;
    const char* message;
};

// Before each value stands a marker: 1 means a text follows, 0 means null. The row therefore has
// three texts and a null correction, and the body ends with that single 0 byte.
QByteArray oneRowBody(const QByteArray& problema)
{
    return Bytes().logColumns().u32(1).u8(1).text("A.xml").u8(1).text("Indicativo").u8(1).text(problema).u8(0).data();
}

// The checksum is right for the body given, so the declared size is the only thing that does not
// match.
QByteArray withHeader(const QByteArray& body, quint32 declaredSize)
{
    Bytes file;
    file.raw("ZUMARLOG").u16(1).u16(qChecksum(body)).u32(declaredSize).raw(body);
    return file.data();
}

// Googletest would otherwise print the struct as raw bytes in its failure messages.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

const char* const kNotALog = "não é um arquivo de log do ZUM/AR";
const char* const kDamaged = "está danificado";

class DamagedLogFile : public LogFile, public ::testing::WithParamInterface<DamagedCase> {};

// Every refusal leaves the data set it was loading into as it was.
TEST_P(DamagedLogFile, IsRefusedAndLosesNothing)
{
    writeAll(path(), GetParam().bytes);
    const data::DataSet before = makeLog(kTwoFiles);
    // The target has rows before the load, so clearing it too early or filling it halfway would
    // show in the comparison at the end.
    data::DataSet target = makeLog(kTwoFiles);

    try {
        errorlog::carregaLog(target, path());
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message))) << e.what();
        // The message must also name the file that was refused.
        EXPECT_TRUE(e.message().contains(path())) << e.what();
    }
    expectSameRows(target, before);
}

// Cases made with sealed or seal get past the header checks, so the fault lies in what follows or
// in the version or magic passed in. ChecksumMismatch alters a byte after sealing: the body ends
// with "abc" and the null marker 0, so the third byte from the end is the b. It becomes "aXc",
// still a valid text of the same length, and only the checksum can tell.
INSTANTIATE_TEST_SUITE_P(Corpus, DamagedLogFile, ::testing::Values(
    DamagedCase{"Empty", "", kNotALog},
    DamagedCase{"ShortHeader", "ZUMARLOG\x01", kNotALog},
    DamagedCase{"WrongMagic", Bytes().logColumns().u32(0).sealed("PK\x03\x04\x14\x00\x00\x00"), kNotALog},
    DamagedCase{"XmlText", "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"></DATAPACKET>", kNotALog},
    DamagedCase{"NewerVersion", Bytes().logColumns().u32(0).sealed("ZUMARLOG", 2), "formato 2"},
    DamagedCase{"BodyShorterThanDeclared", withHeader(oneRowBody("x"), 0xFFFFFFFF), "está incompleto"},
    DamagedCase{"BodyLongerThanDeclared", withHeader(oneRowBody("x") + "lixo", oneRowBody("x").size()), kDamaged},
    DamagedCase{"BytesAfterTheLastRow", seal(oneRowBody("x") + "lixo"), kDamaged},
    DamagedCase{"ChecksumMismatch", [] { QByteArray b = seal(oneRowBody("abc")); b[b.size() - 3] = 'X'; return b; }(), kDamaged},
    DamagedCase{"HugeRowCount", Bytes().logColumns().u32(0xFFFFFFFF).sealed(), kDamaged},
    DamagedCase{"MoreRowsThanAnyRunLogs", [] {   // all nulls: 4 bytes a row, far more in memory
        Bytes b;
        // All 2,000,001 × 4 = 8,000,004 bytes are really there, so the body does not run out early
        // and the row count itself has to be refused.
        b.logColumns().u32(2'000'001).raw(QByteArray(2'000'001 * 4, '\0'));
        return b.sealed();
    }(), kDamaged},
    DamagedCase{"HugeTextLength", Bytes().logColumns().u32(1).u8(1).u16(0xFFFF).raw("abc").sealed(), kDamaged},
    DamagedCase{"HugeColumnCount", Bytes().u16(0xFFFF).column("ARQUIVO", 100).u32(0).sealed(), kDamaged},
    DamagedCase{"NoColumns", Bytes().u16(0).u32(0).sealed(), kDamaged},
    DamagedCase{"ColumnNameBeyondEnd", Bytes().u16(1).u8(200).raw("ARQUIVO").sealed(), kDamaged},
    DamagedCase{"ColumnOfOtherKind", Bytes().u16(1).column("ARQUIVO", 100, 7).u32(0).sealed(), kDamaged},
    DamagedCase{"ColumnOfSizeZero", Bytes().u16(1).column("ARQUIVO", 0).u32(0).sealed(), kDamaged},
    DamagedCase{"ColumnTooWideForItsTexts", Bytes().u16(1).column("ARQUIVO", 0xFFFF).u32(0).sealed(), kDamaged},
    DamagedCase{"TextLongerThanColumn", Bytes().u16(1).column("ARQUIVO", 3).u32(1).u8(1).text("abcd").sealed(), kDamaged},
    DamagedCase{"InvalidUtf8", seal(oneRowBody("Numero \xC3\x28 vazio")), kDamaged},
    DamagedCase{"UnknownValueMarker", Bytes().logColumns().u32(1).u8(7).sealed(), kDamaged},
    DamagedCase{"FewerRowsThanDeclared", Bytes().logColumns().u32(2).u8(1).text("A.xml").u8(0).u8(0).u8(0).sealed(), kDamaged},
    DamagedCase{"OtherColumns", Bytes().u16(1).column("ARQUIVO", 100).u32(0).sealed(), "não tem as colunas do log de erros"}),
    [](const auto& info) { return std::string(info.param.name); });

// Appending a row must not revisit the rows before it: a log of a big run loads in one pass.
TEST_F(LogFile, ABigRunsLogLoadsBackWhole)
{
    std::vector<LogRow> rows;
    // The number at the end makes each text different, so a row that was lost or moved would show
    // at the ends checked below.
    for (int i = 0; i < 200'000; ++i)
        rows.push_back({u"Empenho.xml"_qs, u"Impeditivo"_qs, u"Numero do processo vazio! Empenho "_qs + QString::number(i),
                        u"Preencha no Empenho"_qs});
    errorlog::gravaLog(makeLog(rows), path());
    data::DataSet loaded = makeLog({});

    errorlog::carregaLog(loaded, path());

    ASSERT_EQ(loaded.recordCount(), 200'000);
    // Rows and columns count from 0 here: row 199,999 is the last and column 2 is PROBLEMA. The
    // next check reads by name from the current row, which after loading is the first.
    EXPECT_EQ(loaded.textAt(199'999, 2), rows.back().problema);
    EXPECT_EQ(loaded.text("PROBLEMA"), rows.front().problema);
}

TEST_F(LogFile, EveryTruncationOfAValidFileIsRefused)
{
    errorlog::gravaLog(makeLog(kTwoFiles), path());
    const QByteArray valid = readAll(path());

    // Tries each length from 0 up to one byte short of the whole file. Below 16 bytes the header
    // itself is cut; beyond that the header still declares the full body size.
    for (qsizetype length = 0; length < valid.size(); ++length) {
        writeAll(path(QStringLiteral("cut.bin")), valid.left(length));
        data::DataSet target = makeLog({});
        EXPECT_THROW(errorlog::carregaLog(target, path(QStringLiteral("cut.bin"))), Error) << "length " << length;
    }
}

// Random bytes, and random damage re-sealed with a correct header so the body reader sees it:
// either a clean refusal or a load within the columns, never a crash.
TEST_F(LogFile, RandomDamageIsRefusedOrLoadsWithinTheColumns)
{
    // The fixed seed gives the same bytes on each run, so a round number in a failure message is
    // enough to repeat it.
    QRandomGenerator random(20260107);
    Bytes body;
    body.logColumns().u32(3);
    for (int row = 0; row < 3; ++row)
        body.u8(1).text("Empenho.xml").u8(1).text("Impeditivo").u8(1).text("Número vazio").u8(1).text("Corrija na tela");

    for (int round = 0; round < 1000; ++round) {
        QByteArray bytes;
        // Even rounds use up to 599 wholly random bytes, which will hardly ever get past the
        // header. Odd rounds replace one to three bytes of a valid body, since the upper bound of
        // bounded is exclusive.
        if (round % 2 == 0) {
            bytes.resize(random.bounded(0, 600));
            for (char& b : bytes)
                b = char(random.bounded(256));
        } else {
            QByteArray damaged = body.data();
            for (int flips = random.bounded(1, 4); flips > 0; --flips)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            // Sealed after the damage, so that the checksum matches and does not hide the body
            // checks.
            bytes = seal(damaged);
        }
        writeAll(path(), bytes);
        data::DataSet target = makeLog({});
        try {
            errorlog::carregaLog(target, path());
            // If the load is accepted, the damage can only have touched the contents: a different
            // row count would leave bytes over or run out of them.
            ASSERT_EQ(target.recordCount(), 3) << "round " << round;
            for (int col = 0; col < 4; ++col)
                EXPECT_LE(target.valueAt(0, col).toString().size(), target.fields()[col].size);
        } catch (const Error&) {
        }
    }
}

TEST_F(LogFile, MissingOrOversizedFileIsRefused)
{
    data::DataSet target = makeLog({});
    EXPECT_THROW(errorlog::carregaLog(target, path(QStringLiteral("nada.bin"))), Error);

    QFile huge(path(QStringLiteral("huge.bin")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The file starts like a log, yet the message expected below is the one about size, so that
    // check must come before the contents are judged.
    huge.write("ZUMARLOG");
    ASSERT_TRUE(huge.resize(qint64(300) * 1024 * 1024));   // sparse: costs no disk
    huge.close();
    try {
        errorlog::carregaLog(target, huge.fileName());
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("grande demais"))) << e.what();
    }
}

// The end of a run: a log that was ever opened replaces the old file, even with no rows; a
// log never opened leaves no file.
struct StoreCase {
    const char* name;
    // When false, the test closes the data set before storing it.
    bool opened;
    std::vector<LogRow> rows;
    bool fileExpected;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class InProgramFolder : public LogFile {
protected:
    // The program folder is set outside the fixture and outlives it. TearDown resets it, so later
    // tests do not point at a temporary folder that has been deleted.
    void SetUp() override { setProgramFolder(m_dir.path()); }
    void TearDown() override { setProgramFolder(QString()); }
};

class StoreLog : public InProgramFolder, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreLog, ReplacesTheOldFile)
{
    const QString file = m_dir.filePath(QStringLiteral("LOG_ZUMAR.XML"));
    ASSERT_EQ(errorlog::getCaminhoLogXML(), file);
    // The old log has five rows, more than either case stores, so rows left from it would be
    // noticed. It also means that a log never opened must remove an existing file, not merely
    // avoid creating one.
    errorlog::gravaLog(makeLog(kTwoFiles), file);
    data::DataSet log = makeLog(GetParam().rows);
    if (!GetParam().opened)
        log.close();

    errorlog::armazenaLog(log);

    ASSERT_EQ(QFile::exists(file), GetParam().fileExpected);
    if (GetParam().fileExpected) {
        data::DataSet loaded = makeLog({});
        errorlog::carregaLog(loaded, file);
        expectSameRows(loaded, log);
    }
}

INSTANTIATE_TEST_SUITE_P(EndOfRun, StoreLog, ::testing::Values(
    StoreCase{"RunWithProblems", true, {kTwoFiles[0], kTwoFiles[2]}, true},
    StoreCase{"RunWithoutProblemsAfterOneWith", true, {}, true},
    StoreCase{"EngineThatNeverLogged", false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the place of the system's write and fails the way it does on a full disk: it returns -1
// with the reason in errno.
ssize_t discoCheio(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

// A log that cannot be replaced raises with the system's reason, leaves no partial file, and
// takes the previous log away, so that "Log de Erros" never shows it as this run's.
TEST_F(InProgramFolder, ALogThatCannotBeReplacedRaisesAndTakesThePreviousAway)
{
    const QString file = m_dir.filePath(QStringLiteral("LOG_ZUMAR.XML"));
    errorlog::gravaLog(makeLog(kTwoFiles), file);
    // Installed only after the previous log has been saved, because that write has to succeed.
    defineFuncaoEscrita(discoCheio);
    try {
        errorlog::armazenaLog(makeLog({kTwoFiles[1]}));
        ADD_FAILURE() << "stored";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(": não há espaço livre no disco."))) << e.what();
    }
    // Brings back normal writing, so the failure expected at the end comes from the occupied name
    // and not from this function.
    defineFuncaoEscrita(nullptr);
    // Neither the previous log nor a working file may remain, hidden ones included.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    // The subfolder keeps the folder from being empty, so it cannot simply be removed or replaced
    // by a rename.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("LOG_ZUMAR.XML/ocupado")));   // a folder holds the name
    EXPECT_THROW(errorlog::armazenaLog(makeLog(kTwoFiles)), Error);
}

} // namespace
