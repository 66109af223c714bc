#pragma once

#include <QString>
#include <QStringList>

namespace zumar {

// An INI file in Windows-1252, shared with the host product. Sections and keys are found
// without regard to case and values are trimmed; writing keeps every other line as it was.
class IniFile {
public:
    explicit IniFile(QString path);   // a missing or unreadable file reads as empty

    const QString& path() const { return m_path; }
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool hasKey(const QString& section, const QString& key) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    bool save(QString* error = nullptr) const;   // false, with the reason, when it cannot be written

    // What `path` held when last read: read again only once the file has changed on disk
    // (the host's KRDO.INI is asked for by every path and every connection).
    static IniFile cached(const QString& path);

    // `name` inside `folder`, matched without regard to case; the plain join when none matches.
    static QString findNoCase(const QString& folder, const QString& name);

private:
    int findSection(const QString& section) const;
    int findKey(int sectionLine, const QString& key) const;

    QString m_path;
    QStringList m_lines;
};

} // namespace zumar
