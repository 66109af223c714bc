#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zumar::test {

// A program folder with KRDO.INI, ZUMAR.INI and the databases of one fiscal year laid out
// as a local installation (<folder>/KRDO_8/ARQ<year>/KRDO<year>.FDB and
// <folder>/KRDO_8/TABDEF/TCE_PCASP.FDB). It becomes the program folder for its lifetime.
class InstalledProgram {
public:
    explicit InstalledProgram(const QString& year = QStringLiteral("2026"));
    ~InstalledProgram();

    QString folder() const { return m_dir.path() + u'/'; }
    QString accountingDatabase() const;
    QString eventsDatabase() const;
    void writeKrdoIni(const QString& krdoSection);   // replaces section [KRDO] with these lines
    QString defaultKrdoSection() const;

private:
    QTemporaryDir m_dir;
    QString m_year;
};

} // namespace zumar::test
