/*
 * Keeps rows in memory, fetched or typed in, and lets one cursor walk, filter and edit them while
 * a change log records what must be written back. Opening goes through takeResult, which leaves
 * fetched rows in the result buffer until they are read. Navigation works on m_view, the row
 * indexes that pass the filter, and m_pos is a position in that view. An edit lives in m_buffer
 * from append or edit until post stores it or cancel drops it. changeStatements turns the log into
 * SQL; mergeChangeLog accepts the logged changes and cancelUpdates undoes them. Observers are told
 * of each step.
 */
#include "core/data/data_set.h"

#include "core/data/design_flags.h"
#include "core/data/format_settings.h"
#include "core/data/result_buffer.h"
#include "core/data/release_memory.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

namespace zumar::data {

namespace {

// The function-local static is built on first use, so the source can be set before or after any
// data set exists, and all data sets share it.
std::function<int()>& entitySource()
{
    static std::function<int()> source;
    return source;
}

std::function<void(const QString&)>& requiredReporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}

// Expects the name already in upper case. PK_CLIENTE counts as a key, while the two names excluded
// here stay ordinary columns despite their prefix.
bool isKeyName(const QString& upper)
{
    return upper.startsWith(QLatin1String("PK_")) && upper != QLatin1String("PK_AD_REQ")
        && upper != QLatin1String("PK_ORIGEM");
}

// A null matches only another null. Other values are compared by their rendered text, so values of
// different types match when they read alike.
bool sameValue(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const QString ta = renderText(a);
    const QString tb = renderText(b);
    return ta.compare(tb, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// Identifiers become part of the SQL text and cannot be parameters, so a name with a space or a
// quote throws. Firebird treats quoted names as case-sensitive and stores unquoted ones in upper
// case, hence the folding: cliente_id becomes "CLIENTE_ID".
QString quoted(const QString& identifier)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valid.match(identifier).hasMatch())
        throw DatabaseError(QStringLiteral("Nome inválido na gravação: %1").arg(identifier));
    return u'"' + identifier.toUpper() + u'"';
}

} // namespace

// A row is read from `values` when that is filled, otherwise from position `raw` of the result
// buffer. `raw` keeps the fetched position even when earlier rows are removed; -1 marks a row
// entered here.
struct DataSet::Row {
    enum class Change { None, Inserted, Modified };
    std::int64_t raw = -1;
    std::vector<QVariant> values;     // empty while the raw buffer holds the row
    std::vector<QVariant> original;   // values as fetched, kept from the first change on
    Change change = Change::None;
};

DataSet::DataSet() = default;
DataSet::DataSet(QString name) : m_name(std::move(name)) {}
DataSet::~DataSet()
{
    // Sent while the members still exist, so an observer can still read the data set during this
    // call.
    notify(Event::Destroyed);
}
DataSet::DataSet(DataSet&&) noexcept = default;
DataSet& DataSet::operator=(DataSet&&) noexcept = default;

void DataSet::setEntitySource(std::function<int()> source)
{
    entitySource() = std::move(source);
}

int DataSet::currentEntity()
{
    // Answers -1 when no source has been set.
    return entitySource() ? entitySource()() : -1;
}

void DataSet::setRequiredFieldReporter(std::function<void(const QString&)> reporter)
{
    requiredReporter() = std::move(reporter);
}

// ---- structure

void DataSet::addField(Field field)
{
    if (active())
        throw DatabaseError(QStringLiteral("%1: campos só podem ser definidos com a tabela fechada.").arg(m_name));
    m_fields.push_back(std::move(field));
}

void DataSet::createDataSet()
{
    // Opens with no rows and the fields given to addField. The by-value parameter takes the fields
    // out of m_fields before takeResult assigns them back, so the move onto itself loses nothing.
    takeResult(nullptr, std::move(m_fields));
}

void DataSet::takeResult(std::unique_ptr<ResultBuffer> result, std::vector<Field> fields)
{
    m_result = std::move(result);
    m_fields = std::move(fields);
    m_fieldByName.clear();
    // The remembered indexes, misses included, belong to the previous field list and would point
    // at the wrong columns.
    m_askedNames.clear();
    // With duplicate names the first field wins: for two columns called ID, the name gives index 0
    // and the second is reached only by its index.
    for (int i = 0; i < static_cast<int>(m_fields.size()); ++i)
        if (!m_fieldByName.contains(m_fields[i].name.toUpper()))
            m_fieldByName.insert(m_fields[i].name.toUpper(), i);
    releaseMemory(m_rows);
    releaseMemory(m_deleted);
    const std::size_t count = m_result ? m_result->rowCount() : 0;
    m_rows.resize(count);
    // Only the position is stored here; values are decoded when somebody asks for them.
    for (std::size_t i = 0; i < count; ++i)
        m_rows[i].raw = static_cast<std::int64_t>(i);
    applyKeyConvention();
    m_state = State::Browse;
    m_applyError.reset();
    // A filter set earlier survives reopening and applies to the new rows. The view must exist
    // before first() places the cursor in it, and observers get Scrolled before Opened.
    rebuildView();
    first();
    notify(Event::Opened);
}

// Key and entity columns are optional on the query side and form the key of updates.
void DataSet::applyKeyConvention()
{
    m_keyField = -1;
    m_entityField = -1;
    const bool keepRequired = DesignFlags::current().keysRequired();
    for (int i = 0; i < static_cast<int>(m_fields.size()); ++i) {
        Field& f = m_fields[i];
        const QString upper = f.name.toUpper();
        const bool isDb = upper == QLatin1String("DB");
        // This covers every PK_ column, also those isKeyName rejects, so a record can be posted
        // without them unless the design flag keeps them required.
        if ((isDb || upper.startsWith(QLatin1String("PK_"))) && !keepRequired)
            f.required = false;
        // Only the first match of each kind is taken: with PK_CLIENTE, DB, PK_CIDADE the key field
        // is 0, the entity field is 1 and the third column is not marked.
        if (m_keyField < 0 && isKeyName(upper)) {
            m_keyField = i;
            f.inKey = true;
        } else if (m_entityField < 0 && isDb) {
            m_entityField = i;
            f.inKey = true;
        }
    }
}

void DataSet::close()
{
    // Closing twice notifies once. Logged changes are discarded unwritten, while the fields, the
    // filter and the observers stay for the next opening.
    if (!active())
        return;
    m_state = State::Inactive;
    m_result.reset();
    releaseMemory(m_rows);
    releaseMemory(m_deleted);
    releaseMemory(m_view);
    m_buffer.clear();
    m_pos = -1;
    m_eof = m_bof = true;
    notify(Event::Closed);
}

// Writers ask for the same few names on every row: each name is remembered as it is asked
// for, so its case-folded copy is made once and not per row.
int DataSet::fieldIndex(const QString& name) const
{
    if (const int* index = m_askedNames.find(name))
        return *index;
    const int index = m_fieldByName.value(name.toUpper(), -1);
    // A name that does not exist is remembered too, as -1.
    m_askedNames.insert(name, index);
    return index;
}

int DataSet::fieldIndexOrThrow(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError::fieldNotFound(name, m_name);
    return i;
}

// ---- navigation

void DataSet::rebuildView()
{
    // The predicate receives a row index, not a cursor position. If only rows 1 and 3 of five
    // pass, the view is {1, 3} and record 2 is row 3. m_pos is not adjusted here, so each caller
    // must place the cursor afterwards.
    std::vector<int> view;   // new, so a larger earlier view's memory goes
    view.reserve(m_rows.size());
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (!m_filter || m_filter(*this, i))
            view.push_back(i);
    m_view = std::move(view);
}

int DataSet::recNo() const
{
    return m_view.empty() ? 0 : m_pos + 1;
}

// Translates the cursor into an index of m_rows; -1 means there is no current row.
int DataSet::currentRow() const
{
    return (m_pos >= 0 && m_pos < recordCount()) ? m_view[m_pos] : -1;
}

void DataSet::first()
{
    m_pos = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    notify(Event::Scrolled);
}

void DataSet::next()
{
    // On the last record the position stays and only m_eof is set. With three records the third
    // call leaves m_pos at 2 with m_eof true, so a loop until the end visits each record once.
    if (m_pos + 1 < recordCount()) {
        ++m_pos;
        m_eof = false;
    } else {
        m_eof = true;
    }
    m_bof = false;
    notify(Event::Scrolled);
}

void DataSet::prior()
{
    if (m_pos > 0) {
        --m_pos;
        m_bof = false;
    } else {
        m_bof = true;
    }
    // Stepping back always leaves the end state, unless there are no records at all.
    m_eof = m_view.empty();
    notify(Event::Scrolled);
}

void DataSet::last()
{
    m_pos = recordCount() - 1;
    // Set at once, whereas reaching the last record through next() leaves m_eof false until one
    // more call.
    m_eof = true;
    m_bof = m_view.empty();
    notify(Event::Scrolled);
}

void DataSet::moveTo(int recNo)
{
    if (m_view.empty())
        return;
    // Record numbers start at 1 and are forced into range: of five records, 0 goes to the first
    // and 99 to the fifth.
    m_pos = std::clamp(recNo, 1, recordCount()) - 1;
    m_eof = m_bof = false;
    notify(Event::Scrolled);
}

// ---- values

QVariant DataSet::valueAt(int row, int field) const
{
    const Row& r = m_rows.at(row);
    // Decoded values take precedence, because after an edit the result buffer still holds the old
    // ones.
    if (!r.values.empty())
        return field < static_cast<int>(r.values.size()) ? r.values[field] : QVariant();
    // Fields beyond the fetched columns have no stored value and read as null.
    if (r.raw >= 0 && m_result && field < static_cast<int>(m_result->columns.size()))
        return m_result->value(static_cast<std::size_t>(r.raw), static_cast<std::size_t>(field));
    return {};
}

QString DataSet::textAt(int row, int field) const
{
    return renderText(valueAt(row, field));
}

std::vector<QVariant> DataSet::decodeRow(int row) const
{
    // Sized by the fields and not by the fetched columns, so every field index is valid in the
    // edit buffer made from it.
    std::vector<QVariant> values(m_fields.size());
    for (int f = 0; f < static_cast<int>(m_fields.size()); ++f)
        values[f] = valueAt(row, f);
    return values;
}

QVariant DataSet::value(int field) const
{
    // During an edit or insert the pending values are answered, so event handlers see what was
    // typed before it is posted.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.at(field);
    const int row = currentRow();
    return row < 0 ? QVariant() : valueAt(row, field);
}

// A fetched row that was not edited gives its text without a QVariant in between.
QString DataSet::text(int field) const
{
    // The shortcut is limited to browsing, since an open edit must be read from m_buffer. It also
    // falls through to the general path when the row has decoded values or the result buffer
    // declines the text.
    if (m_state == State::Browse && field >= 0) {
        const int row = currentRow();
        if (row >= 0) {
            const Row& r = m_rows[row];
            QString texto;
            if (r.values.empty() && r.raw >= 0 && m_result && field < static_cast<int>(m_result->columns.size())
                && m_result->text(static_cast<std::size_t>(r.raw), static_cast<std::size_t>(field), texto))
                return texto;
        }
    }
    return renderText(value(field));
}

qint64 DataSet::asInteger(const QString& field) const
{
    const QVariant v = value(field);
    // Rounding to scale 0 makes `units` the integer itself: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().rounded(0, Decimal::Rounding::HalfAwayFromZero).units;
    return v.toLongLong();
}

Decimal DataSet::asDecimal(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (v.typeId() == QMetaType::Double)
        return Decimal::fromDouble(v.toDouble(), 4);
    // Text that does not parse gives the same default Decimal as a null, not an error.
    if (v.typeId() == QMetaType::QString)
        return Decimal::parse(v.toString()).value_or(Decimal{});
    return {v.toLongLong(), 0};
}

double DataSet::asFloat(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toDouble();
    return v.toDouble();
}

QDate DataSet::asDate(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Text is read in the configured short date format; anything that does not fit it gives an
    // invalid date.
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString(), FormatSettings::current().shortDateFormat);
    return v.toDate();
}

// ---- filter and search

void DataSet::setFilter(RowPredicate predicate)
{
    // An empty predicate shows all rows again. The cursor goes to the first visible record, not
    // back to the one it was on.
    m_filter = std::move(predicate);
    rebuildView();
    first();
}

// Looks through all rows, including those the filter hides, and leaves the cursor alone. That
// makes it fit for uniqueness checks. An unknown field name throws before the search; a missing
// value counts as null.
bool DataSet::findKey(const QStringList& fields, const QVariantList& values) const
{
    std::vector<int> indexes;
    for (const QString& f : fields)
        indexes.push_back(fieldIndexOrThrow(f));
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        bool all = true;
        for (std::size_t k = 0; all && k < indexes.size(); ++k)
            all = sameValue(valueAt(row, indexes[k]), values.value(static_cast<qsizetype>(k)), false);
        if (all)
            return true;
    }
    return false;
}

// Unlike findKey, sees only the rows in the view and moves the cursor to the first match. Without
// a match the position and the end flags stay as they were.
bool DataSet::locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive)
{
    std::vector<int> indexes;
    for (const QString& f : fields)
        indexes.push_back(fieldIndexOrThrow(f));
    for (int pos = 0; pos < recordCount(); ++pos) {
        bool all = true;
        for (std::size_t k = 0; all && k < indexes.size(); ++k)
            all = sameValue(valueAt(m_view[pos], indexes[k]), values.value(static_cast<qsizetype>(k)), caseInsensitive);
        if (all) {
            m_pos = pos;
            m_eof = m_bof = false;
            notify(Event::Scrolled);
            return true;
        }
    }
    return false;
}

// ---- editing

void DataSet::append()
{
    if (!active())
        throw DatabaseError(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    // An edit still open is posted first; if that throws, for a missing required field say, no new
    // record is started.
    if (m_state != State::Browse)
        post();
    m_buffer.assign(m_fields.size(), QVariant());
    m_state = State::Insert;
    // Runs in Insert state so the handler may call setValue, and before the new-record rule so
    // that an entity or key it sets is respected.
    if (onNewRecord)
        onNewRecord(*this);
    applyNewRecordRule();
    notify(Event::StateChanged);
}

void DataSet::edit()
{
    // A repeated call must not reload the buffer, or the values typed so far would be lost.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (!active())
        throw DatabaseError(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    const int row = currentRow();
    if (row < 0)
        throw DatabaseError(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    m_buffer = decodeRow(row);
    m_state = State::Edit;
    notify(Event::StateChanged);
}

void DataSet::setValue(int field, const QVariant& value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw DatabaseError(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    // Only the buffer changes; the row and the change log are untouched until post.
    m_buffer.at(field) = value;
    notify(Event::DataChanged);
}

void DataSet::checkRequired() const
{
    // In design mode missing fields are only reported and the post goes on.
    if (DesignFlags::current().design) {
        reportMissingRequiredInDesign();
        return;
    }
    for (std::size_t f = 0; f < m_fields.size(); ++f)
        if (m_fields[f].required && m_buffer[f].isNull())
            throw DatabaseError(QStringLiteral("O Campo %1 deve ser preenchido!!").arg(m_fields[f].name));
}

void DataSet::reportMissingRequiredInDesign() const
{
    QString lines;
    for (std::size_t f = 0; f < m_fields.size(); ++f)
        if (m_fields[f].required && m_buffer[f].isNull())
            lines += m_fields[f].name + u'(' + renderText(m_buffer[f]) + u')' + u'\r';
    if (lines.isEmpty() || !requiredReporter())
        return;
    requiredReporter()(QStringLiteral("** ANALISE APENAS EM DESIGN        **\r** CAMPOS REQUERIDOS SEM PREENCHER **\r**")
                       + m_name + QStringLiteral("**") + u'\r' + lines);
}

void DataSet::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Observers get this before the check, so they can still fill required fields. If the check
    // throws, the state and the buffer remain and the user can complete the record or cancel.
    notify(Event::UpdateRecord);
    checkRequired();
    if (m_state == State::Insert) {
        Row row;
        row.values = std::move(m_buffer);
        row.change = Row::Change::Inserted;
        m_rows.push_back(std::move(row));
        // Only the new row can change the view: appending stays linear in the rows.
        const int added = static_cast<int>(m_rows.size()) - 1;
        if (!m_filter || m_filter(*this, added))
            m_view.push_back(added);
        // When the filter hides the new row, the cursor lands on the last visible record instead,
        // or on -1 if there is none.
        m_pos = recordCount() - 1;
    } else {
        Row& row = m_rows[currentRow()];
        // Only the first change saves the original; later edits keep it, so the WHERE still finds
        // the stored row. An inserted row stays Inserted however often it is edited and yields a
        // single INSERT.
        if (row.change == Row::Change::None) {
            row.original = decodeRow(currentRow());
            row.change = Row::Change::Modified;
        }
        // The filter is not applied again here, so an edited row that no longer passes stays
        // visible until the view is next rebuilt.
        row.values = std::move(m_buffer);
    }
    m_buffer.clear();
    m_state = State::Browse;
    m_eof = m_bof = false;
    notify(Event::StateChanged);
    notify(Event::DataChanged);
}

void DataSet::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // append never moved the cursor, so a cancelled insert returns to the record that was current
    // before it.
    m_buffer.clear();
    m_state = State::Browse;
    notify(Event::StateChanged);
    notify(Event::DataChanged);
}

void DataSet::remove()
{
    // The new record is not in m_rows yet, so dropping the buffer is all there is to remove.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    const int row = currentRow();
    if (row < 0)
        throw DatabaseError(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    m_state = State::Browse;
    if (m_rows[row].change == Row::Change::None)
        m_rows[row].original = decodeRow(row);   // what the database holds, for the WHERE
    Row removed = std::move(m_rows[row]);
    m_rows.erase(m_rows.begin() + row);
    // The database never held an inserted row, so it leaves no trace in the log.
    if (removed.change != Row::Change::Inserted)
        m_deleted.push_back(std::move(removed));
    const int keep = m_pos;
    // Erasing shifts the index of every later row, which makes the old view wrong.
    rebuildView();
    // The cursor moves to the record that followed, or to the new last one: removing the third of
    // three gives min(2, 1) = 1, and removing the only one gives -1.
    m_pos = std::min(keep, recordCount() - 1);
    m_eof = m_view.empty();
    m_bof = m_view.empty();
    notify(Event::DataChanged);
}

int DataSet::changeCount() const
{
    int count = static_cast<int>(m_deleted.size());
    for (const Row& r : m_rows)
        count += r.change != Row::Change::None;
    return count;
}

// Makes the present values the new baseline. The decoded values stay in place, so the next edit
// saves them as the original rather than the fetched ones.
void DataSet::mergeChangeLog()
{
    for (Row& r : m_rows) {
        r.change = Row::Change::None;
        r.original.clear();
    }
    m_deleted.clear();
}

void DataSet::cancelUpdates()
{
    // An open edit is dropped first; otherwise the state would remain Edit or Insert over rows
    // that are about to be replaced.
    cancel();
    std::vector<Row> kept;
    for (Row& r : m_rows) {
        if (r.change == Row::Change::Inserted)
            continue;
        if (r.change == Row::Change::Modified) {
            // the values before the change: a merged earlier change, not the fetched row
            r.values = std::move(r.original);
            r.original.clear();
            r.change = Row::Change::None;
        }
        kept.push_back(std::move(r));
    }
    // Deleted rows come back at the end, not in their old place: A, B, C with B deleted becomes A,
    // C, B.
    for (Row& r : m_deleted) {
        r.values = std::move(r.original);
        r.original.clear();
        r.change = Row::Change::None;
        kept.push_back(std::move(r));
    }
    m_deleted.clear();
    m_rows = std::move(kept);
    rebuildView();
    first();
}

// ---- new-record rule: entity number and a temporary negative key

void DataSet::applyNewRecordRule()
{
    // A value already set by onNewRecord is kept.
    if (m_entityField >= 0 && m_buffer[m_entityField].isNull())
        m_buffer[m_entityField] = currentEntity();
    if (m_keyField >= 0) {
        const QVariant key = m_buffer[m_keyField];
        // Zero and positive keys are taken as given; a null or negative one must first be checked
        // or drawn.
        if (key.isNull() || key.toLongLong() < 0)
            assignTemporaryKey();
    }
}

void DataSet::assignTemporaryKey()
{
    QVariant& key = m_buffer[m_keyField];
    const QString keyName = m_fields[m_keyField].name;
    for (;;) {
        if (!key.isNull() && key.toLongLong() >= 0)
            return;
        qint64 candidate = key.isNull() ? 0 : key.toLongLong();
        if (key.isNull()) {
            // never 0: one of 4,294,967,294 values, plus one, made negative
            candidate = static_cast<qint64>(QRandomGenerator::global()->bounded(quint64(4294967294u))) + 1;
            // The cap keeps the key within a signed 32-bit integer: a draw of 41 becomes 42 and
            // then -42, and no key goes below -2147483647.
            candidate = -std::min<qint64>(candidate, 2147483647);
        }
        // The new record is still in the buffer, so it cannot match itself. A taken key, even one
        // the caller supplied, is cleared and the next turn draws another.
        if (findKey({keyName}, {candidate})) {
            key = QVariant();
            continue;
        }
        key = candidate;
        return;
    }
}

// ---- writing the change log

QString DataSet::updateTable() const
{
    // An explicit table wins, then the table of the key field, then the first field that names
    // one. In a join the key therefore decides which table is written.
    if (!m_updateTable.isEmpty())
        return m_updateTable;
    if (m_keyField >= 0 && !m_fields[m_keyField].relation.isEmpty())
        return m_fields[m_keyField].relation;
    for (const Field& f : m_fields)
        if (!f.relation.isEmpty())
            return f.relation;
    return {};
}

// Reads the log without emptying it, and leaves out an edit that has not been posted. The table
// must be known even when nothing has changed.
std::vector<SqlStatement> DataSet::changeStatements() const
{
    const QString table = updateTable();
    if (table.isEmpty())
        throw DatabaseError(QStringLiteral("%1: tabela de gravação não definida.").arg(m_name));

    // Writable columns: those of the update table (all of them for an in-memory data set).
    std::vector<int> writable;
    // In a fetched set a column without a relation, such as a computed one, is skipped, and so are
    // the columns of other joined tables.
    for (int f = 0; f < static_cast<int>(m_fields.size()); ++f)
        if (m_fields[f].relation.isEmpty() ? !m_result : m_fields[f].relation.compare(table, Qt::CaseInsensitive) == 0)
            writable.push_back(f);
    std::vector<int> keys;
    for (int f : writable)
        if (m_fields[f].inKey)
            keys.push_back(f);
    // Without a key the row is identified by the original values of all writable columns.
    if (keys.empty())
        keys = writable;
    auto column = [&](int f) {
        // The origin, where there is one, is preferred to the name, which may be only an alias in
        // the select.
        return quoted(m_fields[f].origin.isEmpty() ? m_fields[f].name : m_fields[f].origin);
    };
    auto whereOf = [&](const std::vector<QVariant>& original, QVariantList& params) {
        QStringList parts;
        for (int f : keys) {
            // In SQL a comparison with NULL is never true, so a null key part needs IS NULL and
            // adds no parameter.
            if (original[f].isNull()) {
                parts << column(f) + QStringLiteral(" IS NULL");
            } else {
                parts << column(f) + QStringLiteral(" = ?");
                params << original[f];
            }
        }
        return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    };

    std::vector<SqlStatement> statements;
    // Deletions go first, so a row inserted with the key of a deleted one does not collide with
    // it.
    for (const Row& r : m_deleted) {
        QVariantList params;
        const QString where = whereOf(r.original, params);
        statements.push_back({QStringLiteral("DELETE FROM ") + quoted(table) + where, params});
    }
    for (const Row& r : m_rows) {
        if (r.change == Row::Change::Inserted) {
            QStringList names, marks;
            QVariantList params;
            // Null columns are listed too, so the database stores NULL there and does not apply a
            // column default.
            for (int f : writable) {
                names << column(f);
                marks << QStringLiteral("?");
                params << r.values[f];
            }
            statements.push_back({QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" (") + names.join(u',')
                                      + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                                  params});
        } else if (r.change == Row::Change::Modified) {
            QStringList sets;
            QVariantList params;
            // Only columns whose value differs are set, so posting a record with the same values
            // produces no statement.
            for (int f : writable)
                if (!sameValue(r.values[f], r.original[f], false) || r.values[f].isNull() != r.original[f].isNull()) {
                    sets << column(f) + QStringLiteral(" = ?");
                    params << r.values[f];
                }
            if (sets.isEmpty())
                continue;
            // Must follow the SET loop, because parameters are matched to the question marks by
            // order. Renaming client 7 to Eva gives SET "NOME" = ? WHERE "PK_CLIENTE" = ? with
            // Eva, 7. The original key is used, so even a changed key finds its row.
            const QString where = whereOf(r.original, params);
            statements.push_back({QStringLiteral("UPDATE ") + quoted(table) + QStringLiteral(" SET ") + sets.join(u',') + where, params});
        }
    }
    return statements;
}

// ---- observers

int DataSet::addObserver(Observer observer)
{
    // Numbers are not reused after a removal, so an old id cannot remove a newer observer.
    const int id = m_nextObserver++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void DataSet::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

// Observers run in the order they were added. One that is removed during the round still receives
// this event, and one added during it waits for the next.
void DataSet::notify(Event event)
{
    const auto observers = m_observers;   // an observer may remove itself
    for (const auto& [id, observer] : observers)
        observer(event);
}

} // namespace zumar::data
