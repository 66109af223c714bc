/*
 * Checks the exact bytes gravaXML puts on disk for a table and an envelope, and what remains in
 * the folder when it cannot write. Tests fill a RecordTable taken from the fixture's layout with
 * append, setField and post, have it written into a temporary folder, and read the file back raw.
 * Expected contents are Windows-1252 bytes with CR LF line ends. Failures come from real
 * conditions: a missing folder, a folder that already has the file's name, and a size limit on the
 * whole process.
 */
#include "core/data/win1252.h"
#include "engine/layouts/layout.h"
#include "engine/siap/xml_file.h"
#include "support/recording_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

using namespace zumar;
using namespace zumar::layouts;
using namespace zumar::siap;

namespace {

// Files of this process cannot grow past `bytes` while it lives: a full disk, for one test.
class FileSizeLimit {
public:
    // Lowers only the soft limit. The hard limit is passed on unchanged, because a process without
    // privileges could not raise it again in the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored,
        // that write fails with EFBIG instead, and the writer sees an ordinary error it can
        // report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the signal handler, so the low limit is never in force
        // while SIGXFSZ could still kill the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

const Envelope kMarco2026{QStringLiteral("1234"), QStringLiteral("2026"), QStringLiteral("03")};

class XmlFile : public ::testing::Test {
protected:
    // Returns a marker text when the file cannot be opened, so a missing file does not compare
    // equal to an empty one.
    QByteArray conteudo(const QString& arquivo) const
    {
        QFile f(m_dir.filePath(arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    // Converts each text from UTF-8 to Windows-1252 and ends it with CR LF, the last one included,
    // so a file without its final line end does not match.
    static QByteArray linhas(std::initializer_list<const char*> textos)
    {
        QByteArray bytes;
        for (const char* t : textos)
            bytes += toWin1252(QString::fromUtf8(t)) + "\r\n";
        return bytes;
    }

    // Googletest builds a new fixture object for each test, so the folder, the recorded messages
    // and the tables start empty every time.
    QTemporaryDir m_dir;
    test::RecordingMessages m_mensagens;
    Layout m_layout{2026};
};

TEST_F(XmlFile, OneRecordIsElevenLinesReplacingAnOlderFile)
{
    {
        // The old file is far longer than the new one. Writing over it without cutting it would
        // leave a tail of x after the last line, and the comparison below would fail.
        QFile antigo(m_dir.filePath(QStringLiteral("PrevisaoReceita.xml")));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(5000, 'x'));
    }
    RecordTable& tabela = m_layout.table(QStringLiteral("PrevisaoReceita"));
    tabela.append();
    tabela.setField(QStringLiteral("Exercicio"), QStringLiteral("2026"));
    tabela.setField(QStringLiteral("NaturezaReceita"), QStringLiteral("11125001"));
    tabela.setField(QStringLiteral("Valor"), QStringLiteral("150000.00"));
    tabela.post();

    // The folder is given with a trailing slash here and without one in the other tests; both
    // forms have to lead to the same place.
    ASSERT_TRUE(gravaXML(m_dir.path() + u'/', QStringLiteral("PrevisaoReceita.xml"), tabela, kMarco2026));

    // Eleven lines: the declaration, the opening SIAP, three envelope lines, the opening record
    // tag, three fields, the closing record tag and the closing SIAP.
    EXPECT_EQ(conteudo(QStringLiteral("PrevisaoReceita.xml")),
              linhas({"<?xml version=\"1.0\" ?>", "<SIAP>", "<Codigo>1234</Codigo>", "<Exercicio>2026</Exercicio>",
                      "<Mes>03</Mes>", "<PrevisaoReceita>", "<Exercicio>2026</Exercicio>",
                      "<NaturezaReceita>11125001</NaturezaReceita>", "<Valor>150000.00</Valor>",
                      "</PrevisaoReceita>", "</SIAP>"}));
    EXPECT_TRUE(m_mensagens.shown().empty());
    // The written file must be the only one in the folder, with no working copy beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PrevisaoReceita.xml")});
}

TEST_F(XmlFile, TableWithoutRowsIsTheEnvelopeOnly)
{
    // Thirteen is no calendar month, yet the envelope's month has to reach the file as given.
    const Envelope encerramento{QStringLiteral("1234"), QStringLiteral("2026"), QStringLiteral("13")};
    ASSERT_TRUE(gravaXML(m_dir.path(), QStringLiteral("Empenho.xml"), m_layout.table(QStringLiteral("Empenho")),
                         encerramento));
    // Without rows no record element appears at all, not even an empty pair of tags, which leaves
    // six lines.
    EXPECT_EQ(conteudo(QStringLiteral("Empenho.xml")),
              linhas({"<?xml version=\"1.0\" ?>", "<SIAP>", "<Codigo>1234</Codigo>", "<Exercicio>2026</Exercicio>",
                      "<Mes>13</Mes>", "</SIAP>"}));
}

TEST_F(XmlFile, RecordElementIsTheFileNameWithoutItsEnding)
{
    // The first case has its ending in capitals. In the second, the table and the file have
    // different names, which shows that the element follows the file name and not the table.
    const struct {
        const char* tabela;
        const char* arquivo;
        const char* registro;
    } casos[] = {
        {"Empenho", "Empenho.XML", "Empenho"},
        {"UnidadeOrcamentariaExecucao", "UnidadeOrcamentaria.xml", "UnidadeOrcamentaria"},
    };
    for (const auto& caso : casos) {
        RecordTable& tabela = m_layout.table(QString::fromLatin1(caso.tabela));
        tabela.append();
        tabela.post();
        const QString arquivo = QString::fromLatin1(caso.arquivo);
        EXPECT_EQ(nomeRegistro(arquivo), QString::fromLatin1(caso.registro));
        ASSERT_TRUE(gravaXML(m_dir.path(), arquivo, tabela, kMarco2026));
        // Looks the name up in the folder listing, so its upper and lower case must match even
        // where the file system ignores case.
        EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).contains(arquivo)) << caso.arquivo;
        // Splitting at the line feed leaves the carriage return at the end of each piece, hence
        // the \r in the expected tag. Pieces 0 to 4 are the declaration, SIAP and the three
        // envelope lines, so piece 5 is the record's opening tag.
        const QList<QByteArray> lidas = conteudo(arquivo).split('\n');
        ASSERT_GT(lidas.size(), 6) << caso.arquivo;
        EXPECT_EQ(lidas[5], QByteArray('<' + QByteArray(caso.registro) + ">\r")) << caso.arquivo;
    }
}

// Regression: one line feed stored in the entity's court code put a bare LF into every file,
// and a lone CR in a description went through. Each line break of a value is one blank now.
TEST_F(XmlFile, LineBreaksInValuesBecomeOneBlankEach)
{
    RecordTable& tabela = m_layout.table(QStringLiteral("Fornecedor"));
    tabela.append();
    tabela.setField(QStringLiteral("Codigo"), QStringLiteral("12\n34"));
    // Holds each kind of break: CR LF is one break and gives one blank, a lone CR gives one, LF
    // followed by CR counts as two breaks and gives two, and the final LF leaves a trailing blank
    // that is not trimmed.
    tabela.setField(QStringLiteral("Nome"), QString::fromUtf8("Linha um\r\nLinha dois\rtrês\n\rfim\n"));
    tabela.post();
    const Envelope envelope{QStringLiteral("77\r\n88"), QStringLiteral("2026"), QStringLiteral("03")};
    ASSERT_TRUE(gravaXML(m_dir.path(), QStringLiteral("Fornecedor.xml"), tabela, envelope));

    const QByteArray bytes = conteudo(QStringLiteral("Fornecedor.xml"));
    EXPECT_TRUE(bytes.contains("\r\n<Codigo>77 88</Codigo>\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n<Codigo>12 34</Codigo>\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n<Nome>Linha um Linha dois tr\xEAs  fim </Nome>\r\n")) << bytes.toStdString();
    // With the proper CR LF pairs taken out, a CR or LF that remains can only have come from a
    // value.
    QByteArray semFinais = bytes;
    semFinais.replace("\r\n", "");
    EXPECT_FALSE(semFinais.contains('\r') || semFinais.contains('\n')) << bytes.toStdString();
}

TEST_F(XmlFile, MarkupInValuesIsEscapedAndParses)
{
    RecordTable& tabela = m_layout.table(QStringLiteral("Fornecedor"));
    tabela.append();
    // The control character \x01 is not allowed in XML 1.0, even escaped. It is dropped without a
    // blank in its place, so one space remains before "Ltda".
    tabela.setField(QStringLiteral("Nome"), QString::fromUtf8("Souza & Filhos <Ação>\x01 Ltda"));
    tabela.post();
    const Envelope envelope{QStringLiteral("12&3"), QStringLiteral("2026"), QStringLiteral("03")};
    ASSERT_TRUE(gravaXML(m_dir.path(), QStringLiteral("Fornecedor.xml"), tabela, envelope));

    const QByteArray bytes = conteudo(QStringLiteral("Fornecedor.xml"));
    EXPECT_TRUE(bytes.contains("<Nome>Souza &amp; Filhos &lt;A\xE7\xE3o&gt; Ltda</Nome>\r\n"));

    // The file declares no encoding: a reader takes it as Windows-1252.
    QXmlStreamReader leitor(fromWin1252(bytes));
    QStringList lidos;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement() && (leitor.name() == u"Codigo" || leitor.name() == u"Nome"))
            lidos << leitor.name().toString() + u'=' + leitor.readElementText();
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    // Codigo appears twice: first the envelope's, then the record's own field, which was never set
    // and is still written as an empty element.
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("Codigo=12&3"), QStringLiteral("Codigo="),
                                  QString::fromUtf8("Nome=Souza & Filhos <Ação> Ltda")}));
}

// Regression: a name read through a connection without a character set kept the five code
// points Windows-1252 leaves undefined, written as their raw bytes, which a strict reader
// refuses. The code page lacks them: each is "?".
TEST_F(XmlFile, CodePointsTheCodePageLeavesUndefinedBecomeQuestionMarks)
{
    RecordTable& tabela = m_layout.table(QStringLiteral("Fornecedor"));
    tabela.append();
    // The euro sign and the ç at the end do exist in Windows-1252, as bytes 80 and E7, and must
    // survive beside the five that do not.
    tabela.setField(QStringLiteral("Nome"), QString::fromUtf16(u"A\u0081B\u008DC\u008FD\u0090E\u009DF \u20AC\u00E7"));
    tabela.post();
    ASSERT_TRUE(gravaXML(m_dir.path(), QStringLiteral("Fornecedor.xml"), tabela, kMarco2026));

    const QByteArray bytes = conteudo(QStringLiteral("Fornecedor.xml"));
    EXPECT_TRUE(bytes.contains("<Nome>A?B?C?D?E?F \x80\xE7</Nome>\r\n")) << bytes.toStdString();
    for (const char indefinido : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_FALSE(bytes.contains(indefinido));
}

TEST_F(XmlFile, FailedWriteLeavesNoFileAndGivesTheReason)
{
    RecordTable& tabela = m_layout.table(QStringLiteral("Empenho"));
    tabela.append();
    tabela.setField(QStringLiteral("NumeroEmpenho"), QStringLiteral("2026000000001"));
    tabela.post();
    QDir(m_dir.path()).mkdir(QStringLiteral("Empenho.xml"));   // a folder holds the name

    // The first folder does not exist. The second does, but the name Empenho.xml in it is taken by
    // the folder created above.
    const QString pastas[] = {m_dir.filePath(QStringLiteral("inexistente")), m_dir.path()};
    const char* const motivos[] = {"a pasta não existe", "já existe uma pasta com esse nome"};
    for (int i = 0; i < 2; ++i) {
        QString motivo;
        EXPECT_FALSE(gravaXML(pastas[i], QStringLiteral("Empenho.xml"), tabela, kMarco2026, &motivo)) << pastas[i].toStdString();
        EXPECT_EQ(motivo, QString::fromUtf8(motivos[i]));
    }
    EXPECT_TRUE(m_mensagens.shown().empty());   // the run tells its failures in one message
    // A missing folder is reported, not created.
    EXPECT_FALSE(QFileInfo(m_dir.filePath(QStringLiteral("inexistente"))).exists());
    // Hidden entries are listed too, so a leftover working file would show up even under a name
    // starting with a dot.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("Empenho.xml")});
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("Empenho.xml"))).isDir());
}

// A full disk used to commit small files empty and cut larger ones, reported as written: now
// the warning gives the reason and the previous run's file stays whole.
TEST_F(XmlFile, DiskFullKeepsThePreviousFileAndSaysWhy)
{
    const QByteArray anterior = "<SIAP>anterior</SIAP>\r\n";
    // Covers texts of very different total length, from one row to a hundred, since a failed write
    // may surface at different moments depending on how much is buffered.
    for (const int linhas : {1, 4, 100}) {
        {
            QFile antigo(m_dir.filePath(QStringLiteral("Empenho.xml")));
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write(anterior);
        }
        RecordTable& tabela = m_layout.table(QStringLiteral("Empenho"));
        // The table belongs to the fixture and still has the rows of the previous round.
        tabela.clear();
        for (int i = 0; i < linhas; ++i) {
            tabela.append();
            tabela.setField(QStringLiteral("Descricao"), QString(4096, u'd'));
            tabela.post();
        }
        // Starts as true, so the expectation below holds only if gravaXML really returned false.
        bool gravou = true;
        QString motivo;
        {
            // One row of 4096 characters would fit into 16 KiB, so it gets a limit of 100 bytes.
            // Four rows make 4 × 4096 = 16384 characters, exactly 16 KiB, and the tags around them
            // go past it. The inner block ends the limit right after the call, before the test
            // reads files or prints anything.
            const FileSizeLimit limite(linhas == 1 ? 100 : 16 * 1024);
            gravou = gravaXML(m_dir.path(), QStringLiteral("Empenho.xml"), tabela, kMarco2026, &motivo);
        }
        EXPECT_FALSE(gravou) << linhas;
        EXPECT_EQ(motivo, QString::fromUtf8("o arquivo passou do tamanho máximo permitido")) << linhas;
        EXPECT_EQ(conteudo(QStringLiteral("Empenho.xml")), anterior) << linhas;
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{QStringLiteral("Empenho.xml")});
    }
}

} // namespace
