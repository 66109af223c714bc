/*
 * Holds an INI file as a list of lines and scans it on each lookup, so comments, order and
 * unrecognised lines survive a change. Text is decoded from Windows-1252 on reading and encoded
 * back on saving, with CRLF line ends. Writes change only the memory until save() is called. The
 * shared cache compares a file's stamp on disk before handing out a copy.
 */
#include "core/ini_file.h"

#include "core/data/win1252.h"
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <mutex>
#include <sys/stat.h>

namespace zumar {

namespace {

bool isSectionLine(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.contains(u']');
}

QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    // "[ Geral ]" has its bracket at 8, so seven characters are taken and trimmed to "Geral"; text
    // after the bracket is ignored.
    return t.mid(1, t.indexOf(u']') - 1).trimmed();
}

// Identifies a version of a file on disk; all zero when it cannot be seen.
struct Carimbo {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    timespec modificado{};

    explicit Carimbo(const QString& path)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return;
        dispositivo = st.st_dev;
        inode = st.st_ino;
        tamanho = st.st_size;
        modificado = st.st_mtim;
    }

    // Two stamps of an unseen file are equal, so its empty content stays cached until the file
    // appears.
    bool operator==(const Carimbo& o) const
    {
        return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho
            && modificado.tv_sec == o.modificado.tv_sec && modificado.tv_nsec == o.modificado.tv_nsec;
    }
};

} // namespace

IniFile IniFile::cached(const QString& path)
{
    struct Lido {
        Carimbo carimbo;
        IniFile ini;
    };
    static std::mutex trava;
    static QHash<QString, Lido> lidos;

    // Taken before reading: if the file changes in between, the old stamp no longer matches and
    // the next call reads again. The other order could keep old content under a new stamp.
    const Carimbo agora(path);
    const std::lock_guard guarda(trava);
    const auto achado = lidos.constFind(path);
    if (achado != lidos.cend() && achado->carimbo == agora)
        return achado->ini;
    IniFile ini(path);
    lidos.insert(path, Lido{agora, ini});
    return ini;
}

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    // A file that cannot be opened leaves no lines, and reads then answer their defaults.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString text = fromWin1252(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_lines = text.split(u'\n');
    // The final line break yields an empty last element; save() writes that break again.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

int IniFile::findSection(const QString& section) const
{
    // The first section of that name wins; a repeated one further down is not searched.
    for (int i = 0; i < m_lines.size(); ++i)
        if (isSectionLine(m_lines[i]) && sectionName(m_lines[i]).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    for (int i = sectionLine + 1; i < m_lines.size() && !isSectionLine(m_lines[i]); ++i) {
        const QString& line = m_lines[i];
        const qsizetype eq = line.indexOf(u'=');
        // A line starting with "=" has no key, and one starting with ";" is a comment.
        if (eq > 0 && !line.trimmed().startsWith(u';')
            && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const int s = findSection(section);
    const int k = s < 0 ? -1 : findKey(s, key);
    if (k < 0)
        return defaultValue;
    const QString& line = m_lines[k];
    // Only the first "=" separates, so "a=b=c" gives "b=c". A key with nothing after it gives an
    // empty text, not the default.
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& rawValue)
{
    // A line break in a value (a folder may hold one) must not add lines of its own to the file.
    QString value = rawValue;
    value.remove(u'\r').remove(u'\n');
    int s = findSection(section);
    if (s < 0) {
        m_lines << u'[' + section + u']';
        s = static_cast<int>(m_lines.size()) - 1;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // The part before "=" is kept, with the key's existing spelling and spacing.
        m_lines[k] = m_lines[k].left(m_lines[k].indexOf(u'=')) + u'=' + value;
        return;
    }
    int end = s + 1;
    while (end < m_lines.size() && !isSectionLine(m_lines[end]))
        ++end;
    // Steps back over blank lines so the new key joins its section: with "[A]", "x=1", "", "[B]",
    // `end` goes from 3 to 2.
    while (end > s + 1 && m_lines[end - 1].trimmed().isEmpty())
        --end;
    m_lines.insert(end, key + u'=' + value);
}

bool IniFile::save(QString* error) const
{
    return gravaArquivoSeguro(m_path, toWin1252(m_lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")), error);
}

QString IniFile::findNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    // Without a match the path keeps the name as asked, so the result alone does not prove that
    // the file exists.
    return dir.filePath(name);
}

} // namespace zumar
