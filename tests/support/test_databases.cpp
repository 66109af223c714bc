/*
 * Gives tests private, writable copies of template databases and ways to make opening one fail.
 * KrdoDatabase copies and opens a fresh database for each test; FalhaAoAbrir installs a
 * process-wide hook on attaching, which the memory cases can feed with their throwing functions.
 */
#include "support/test_databases.h"

#include "core/data/database_error.h"
#include "core/data/format_settings.h"

#include <QDir>
#include <QFile>
#include <ibase.h>
#include <new>

namespace zumar::test {

QString templateDatabase(const QString& name)
{
    return QStringLiteral(ZUMAR_TEMPLATE_DIR) + u'/' + name + QStringLiteral(".fdb");
}

QString copyTemplate(const QString& name, const QString& folder, const QString& fileName)
{
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(fileName);
    // QFile::copy refuses to overwrite, so a file left from an earlier copy goes first.
    QFile::remove(target);
    if (!QFile::copy(templateDatabase(name), target))
        throw std::runtime_error("cannot copy template database " + name.toStdString());
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

void addVolume(data::Connection& connection)
{
    connection.executeDirect(QStringLiteral("create table VOLUME (A varchar(200))"));
    connection.executeDirect(QStringLiteral("create index VOLUME_A on VOLUME (A)"));
    // 30000 rows of 150 characters make about 4.5 million characters before the index. The padding
    // repeats a fresh UUID in each row, so the rows differ.
    connection.executeDirect(QStringLiteral("execute block as declare i integer = 0; begin while (i < 30000) do begin "
                                            "insert into VOLUME values (lpad('', 150, uuid_to_char(gen_uuid()))); i = i + 1; end end"));
}

void KrdoDatabase::SetUp()
{
    FormatSettings::current() = FormatSettings::brazilian();
    ASSERT_TRUE(m_dir.isValid());
    m_path = copyTemplate(QStringLiteral("krdo"), m_dir.path(), QStringLiteral("KRDO2026.FDB"));
    m_conexao.parameters().database = m_path;
    m_conexao.open();
}

void KrdoDatabase::TearDown()
{
    m_conexao.close();
}

FalhaAoAbrir::FalhaAoAbrir(const QString& arquivo, void (*falha)())
{
    // Matches the end of the database path, so a bare file name is enough. The destructor clears
    // the hook rather than restoring an earlier one, so two of these must not overlap.
    data::Connection::setAttachFault([arquivo, falha](const QString& base) {
        if (base.endsWith(arquivo))
            falha();
    });
}

FalhaAoAbrir::~FalhaAoAbrir()
{
    data::Connection::setAttachFault({});
}

void PrintTo(const MemoryCase& c, std::ostream* os)
{
    *os << c.name;
}

::testing::internal::ParamGenerator<MemoryCase> formasDeFaltarMemoria()
{
    return ::testing::Values(
        MemoryCase{"TheDatabaseEngine",
                   [] { throw data::DatabaseError(QStringLiteral("unable to allocate memory from operating system"), {isc_virmemexh}); }},
        MemoryCase{"OurOwnAllocation", [] { throw std::bad_alloc(); }});
}

// GoogleTest puts this into the test's name, so the case names keep to letters, without spaces.
std::string nomeDaForma(const ::testing::TestParamInfo<MemoryCase>& info)
{
    return info.param.name;
}

} // namespace zumar::test
