#pragma once

#include <QByteArray>
#include <QString>

namespace zumar {

// Key-based obfuscation of short texts (session hand-off, audit-log session proof).
// Texts are Windows-1252: a character the code page lacks is enciphered as '?'. The character
// form is therefore bytes. An empty key gives empty results, as does a text that is no
// cipher (a character that is no hexadecimal digit).
class TEvCriptografa {
public:
    // The key is an installation setting; the caller passes it in.
    explicit TEvCriptografa(const QString& key);

    const QString& Key() const { return m_key; }
    const QString& Text() const { return m_text; }
    const QByteArray& CriptoBin() const { return m_criptoBin; }
    const QString& CriptoHex() const { return m_criptoHex; }

    // A new key empties the other three; a new value of one of them derives the others.
    void setKey(const QString& key);
    void setText(const QString& text);
    void setCriptoBin(const QByteArray& criptoBin);
    void setCriptoHex(const QString& criptoHex);

    QByteArray TextToCriptoBin(const QString& text) const;
    QString CriptoBinToText(const QByteArray& criptoBin) const;
    QString TextToCriptoHex(const QString& text) const;
    QString CriptoHexToText(const QString& criptoHex) const;
    // Starts from a random byte, so the same text enciphers differently each time.
    QString TextToCripto128(const QString& text) const;
    QString Cripto128ToText(const QString& cripto) const;

private:
    QByteArray xorWithKey(QByteArray bytes) const;

    QString m_key;
    QByteArray m_keyBytes;
    QString m_text;
    QByteArray m_criptoBin;
    QString m_criptoHex;
};

} // namespace zumar
