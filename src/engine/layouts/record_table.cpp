#include "engine/layouts/record_table.h"

#include "core/data/error.h"
#include "core/data/win1252.h"
#include "core/data/release_memory.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zumar::layouts {

namespace {

bool isAscii(const QString& text)
{
    return QtPrivate::isAscii(QStringView(text));
}

// Whether `text` is a 32-bit integer exactly as QString::number writes it back, so that it can
// be kept as given: most integers reach the table from a number already.
bool inteiroComoEscrito(const QString& text)
{
    const QChar* c = text.constBegin();
    const QChar* const fim = text.constEnd();
    const bool negativo = c != fim && *c == u'-';
    if (negativo)
        ++c;
    if (c == fim || fim - c > 10 || (*c == u'0' && (fim - c > 1 || negativo)))
        return false;
    qint64 n = 0;
    for (; c != fim; ++c) {
        if (*c < u'0' || *c > u'9')
            return false;
        n = n * 10 + (c->unicode() - u'0');
    }
    return negativo ? -n >= std::numeric_limits<qint32>::min() : n <= std::numeric_limits<qint32>::max();
}

} // namespace

RecordTable::RecordTable(QString name, std::vector<Field> fields)
    : m_name(std::move(name)), m_fields(std::move(fields))
{
    for (int i = 0; i < static_cast<int>(m_fields.size()); ++i)
        m_byName.insert(m_fields[i].name.toLower(), i);
}

// Writers set the same elements on every row: the lower-case copy is made once per spelling.
int RecordTable::fieldIndex(const QString& name) const
{
    if (const int* index = m_byAskedName.find(name))
        return *index;
    const int index = m_byName.value(name.toLower(), -1);
    m_byAskedName.insert(name, index);
    return index;
}

void RecordTable::clear()
{
    data::releaseMemory(m_rows);   // the rows' memory goes with them, not only the rows
    data::releaseMemory(m_order);
    m_pending.reset();
    m_ordered = false;
    m_enviadas = 0;
}

void RecordTable::enviaPara(Saida saida)
{
    if (saida && !m_index.empty())
        throw Error(QStringLiteral("O registro %1 é ordenado e não pode ser gravado à medida que é lido.").arg(m_name));
    m_saida = std::move(saida);
}

void RecordTable::append()
{
    post();
    m_pending.emplace(m_fields.size());
}

void RecordTable::setField(const QString& name, const QString& text)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("O campo %1 não existe no registro %2.").arg(name, m_name));
    setField(index, text);
}

void RecordTable::setField(int field, const QString& text)
{
    if (!m_pending)
        throw Error(QStringLiteral("Nenhuma linha em inclusão no registro %1.").arg(m_name));
    (*m_pending)[field] = stored(m_fields[field], text);
}

void RecordTable::post()
{
    if (!m_pending)
        return;
    if (m_saida) {
        m_saida(*m_pending);
        ++m_enviadas;
        m_pending.reset();
        return;
    }
    m_rows.push_back(std::move(*m_pending));
    m_pending.reset();
    m_ordered = false;
}

void RecordTable::setIndexFieldNames(const QString& names)
{
    std::vector<int> index;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) {
        const int field = fieldIndex(name.trimmed());
        if (field < 0)
            throw Error(QStringLiteral("O campo %1 não existe no registro %2.").arg(name, m_name));
        index.push_back(field);
    }
    m_index = std::move(index);
    m_ordered = false;
}

int RecordTable::position(int row) const
{
    if (m_index.empty())
        return row;
    if (!m_ordered) {
        m_order.resize(m_rows.size());
        std::iota(m_order.begin(), m_order.end(), 0);
        std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
            for (int field : m_index)
                if (const int c = m_rows[a][field].compare(m_rows[b][field]); c != 0)
                    return c < 0;
            return false;
        });
        m_ordered = true;
    }
    return m_order[row];
}

QString RecordTable::stored(const Field& field, const QString& text) const
{
    if (field.kind == FieldKind::Integer) {
        if (text.isEmpty())
            return {};
        if (inteiroComoEscrito(text))
            return text;
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            throw Error(QStringLiteral("'%1' não é um valor inteiro válido para o campo %2 do registro %3.")
                            .arg(text, field.name, m_name));
        return QString::number(n);
    }
    // What the code page lacks becomes '?' now, so the table holds what the file will carry;
    // the code page maps character for character, so only what the field keeps is converted.
    const QString kept = text.left(field.size);
    return isAscii(kept) ? kept : fromWin1252(toWin1252(kept));
}

} // namespace zumar::layouts
