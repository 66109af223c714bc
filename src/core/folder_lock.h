#pragma once

#include <QString>

namespace zumar {

// Holds a folder for one run: an exclusive advisory lock on the folder itself, which the
// system lets go when the holder ends, killed or not, so no lock is ever left stuck and no
// lock file lands among the package files.
class TravaPasta {
public:
    TravaPasta() = default;
    ~TravaPasta();
    TravaPasta(const TravaPasta&) = delete;
    TravaPasta& operator=(const TravaPasta&) = delete;

    // False when another run holds the folder or it cannot be opened; erro() tells which.
    bool trava(const QString& pasta);
    void libera();
    const QString& erro() const { return m_erro; }

private:
    int m_fd = -1;
    QString m_erro;
};

// A folder that exists as a symbolic link owned by another user: writing through it would put
// the package wherever that user points it. Answers the refusal's message, empty when usable.
QString recusaLinkDeOutroUsuario(const QString& pasta);

} // namespace zumar
