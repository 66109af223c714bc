/*
 * Scans the SQL once from left to right, replacing each :NAME with a question mark and noting the
 * name in upper case. Quoted runs and comments are copied whole by the two helpers, which return
 * the index where the scan resumes, so a colon inside them is never taken for a parameter.
 */
#include "core/data/sql_params.h"

namespace zumar::data {

namespace {

bool startsName(QChar c) { return c.isLetter() || c == u'_'; }
bool insideName(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Copies a quoted run or a comment unchanged; answers the index after it.
qsizetype skipQuoted(const QString& sql, qsizetype i, QString& out)
{
    const QChar quote = sql[i];
    out += quote;
    for (++i; i < sql.size(); ++i) {
        out += sql[i];
        if (sql[i] == quote) {
            // A doubled quote is an escaped one and does not end the run: 'it''s' is copied as one
            // piece. An unclosed run reaches the end of the text.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                out += sql[++i];
                continue;
            }
            return i + 1;
        }
    }
    return i;
}

qsizetype skipComment(const QString& sql, qsizetype i, QString& out)
{
    const bool line = sql[i + 1] == u'-';
    const QString end = line ? QStringLiteral("\n") : QStringLiteral("*/");
    qsizetype stop = sql.indexOf(end, i + 2);
    stop = stop < 0 ? sql.size() : stop + end.size();
    out += QStringView(sql).mid(i, stop - i);
    return stop;
}

} // namespace

PositionalSql toPositional(const QString& sql)
{
    PositionalSql result;
    QString& out = result.sql;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i, out);
        } else if ((c == u'-' && next == u'-') || (c == u'/' && next == u'*')) {
            i = skipComment(sql, i, out);
        } else if (c == u':' && startsName(next)) {
            qsizetype end = i + 1;
            while (end < sql.size() && insideName(sql[end]))
                ++end;
            // Repeated names are kept, one per marker: "A = :id OR B = :ID" gives "A = ? OR B = ?"
            // with the names ID, ID.
            result.names << sql.mid(i + 1, end - i - 1).toUpper();
            out += u'?';
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return result;
}

} // namespace zumar::data
