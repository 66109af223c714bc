/*
 * Runs SQL on a Firebird database and returns results that need no open cursor. Statement text and
 * text parameters are converted to Windows-1252, and the work runs in the explicit transaction if
 * there is one, otherwise in its own, committed at the end. A query copies its rows and blobs into
 * a ResultBuffer before that commit, and the DataSet then takes the buffer over. Statements open
 * the connection when needed; open and create both go through attach, and Impl holds the
 * attachment and transaction the methods share.
 */
#include "core/data/connection.h"

#include "core/data/firebird_client.h"
#include "core/data/result_buffer.h"
#include "core/data/sql_params.h"
#include "core/data/win1252.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QTime>

using namespace Firebird;

namespace zumar::data {

namespace {

constexpr unsigned kDialect = 3;
constexpr unsigned kWin1252 = 53;

// Read committed with record versions sees the latest committed rows without being blocked by
// another user's unfinished change; with wait, an update of a row that someone else is changing
// waits for that transaction to end.
fb::Ref<ITransaction> startTransaction(IAttachment* attachment)
{
    fb::Status st;
    fb::Ref<IXpbBuilder> tpb(fb::util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0));
    tpb->insertTag(&st, isc_tpb_write);
    tpb->insertTag(&st, isc_tpb_read_committed);
    tpb->insertTag(&st, isc_tpb_rec_version);
    tpb->insertTag(&st, isc_tpb_wait);
    return fb::Ref<ITransaction>(attachment->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st)));
}

void commitAndForget(fb::Ref<ITransaction>& tra)
{
    fb::Status st;
    tra->commit(&st);
    // A successful commit already releases the Firebird interface, so the pointer is dropped
    // without a second release. After a failed commit the transaction is still held and can be
    // rolled back.
    tra.forget();
}

// For paths where another error is already on its way or the work is being thrown away: a failed
// rollback is only logged, so it does not replace the first error.
void rollbackQuietly(fb::Ref<ITransaction>& tra)
{
    if (!tra)
        return;
    try {
        fb::Status st;
        tra->rollback(&st);
        tra.forget();
    } catch (const DatabaseError& e) {
        qWarning("%s", e.what());
    }
}

// Firebird counts days from 17 November 1858, whose Julian day in Qt is 2400001: that date gives 0
// and the next day 1.
ISC_DATE encodeDate(const QDate& d)
{
    return static_cast<ISC_DATE>(d.toJulianDay() - 2400001);
}

// Firebird counts time in ten-thousandths of a second, so milliseconds are multiplied by 10:
// 01:00:00 is 3,600,000 ms and becomes 36,000,000.
ISC_TIME encodeTime(const QTime& t)
{
    return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10;
}

// Input message coerced to the types of the values we hold, so Firebird converts them.
class InputMessage {
public:
    InputMessage(IStatement* statement, const QVariantList& values)
    {
        fb::Status st;
        fb::Ref<IMessageMetadata> declared(statement->getInputMetadata(&st));
        const unsigned count = declared->getCount(&st);
        // Checked first because the loops below index values by the statement's own parameter
        // count.
        if (count != static_cast<unsigned>(values.size()))
            throw DatabaseError(QStringLiteral("O comando espera %1 parâmetros e recebeu %2.")
                                    .arg(count).arg(values.size()));
        if (count == 0)
            return;
        fb::Ref<IMetadataBuilder> builder(declared->getBuilder(&st));
        // The encoded texts are kept between the two passes, so the length declared in coerce and
        // the bytes copied in store come from the same conversion.
        std::vector<QByteArray> texts(count);
        for (unsigned i = 0; i < count; ++i)
            coerce(builder.get(), st, i, values[i], texts[i]);
        // The offsets depend on the type and length of the parameters, so the message is laid out
        // only after all of them were coerced.
        m_meta.reset(builder->getMetadata(&st));
        m_buffer.assign(m_meta->getMessageLength(&st), 0);
        for (unsigned i = 0; i < count; ++i)
            store(st, i, values[i], texts[i]);
    }

    IMessageMetadata* metadata() const { return m_meta.get(); }
    // Null for a statement without parameters, whose message is empty.
    void* buffer() { return m_buffer.empty() ? nullptr : m_buffer.data(); }

private:
    static void coerce(IMetadataBuilder* b, fb::Status& st, unsigned i, const QVariant& v, QByteArray& text)
    {
        if (v.isNull())
            return;   // keeps the declared type; only the null flag is set
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            // In Firebird type codes the lowest bit marks a nullable value, hence the + 1 here and
            // the & ~1u wherever a type is compared.
            b->setType(&st, i, SQL_INT64 + 1);
            b->setScale(&st, i, 0);
            b->setLength(&st, i, sizeof(ISC_INT64));
            return;
        case QMetaType::Double:
            b->setType(&st, i, SQL_DOUBLE + 1);
            b->setLength(&st, i, sizeof(double));
            return;
        case QMetaType::QDate:
            b->setType(&st, i, SQL_TYPE_DATE + 1);
            b->setLength(&st, i, sizeof(ISC_DATE));
            return;
        case QMetaType::QDateTime:
            b->setType(&st, i, SQL_TIMESTAMP + 1);
            b->setLength(&st, i, sizeof(ISC_TIMESTAMP));
            return;
        default:
            if (v.typeId() == qMetaTypeId<Decimal>()) {
                b->setType(&st, i, SQL_INT64 + 1);
                // Firebird's scale is a negative power of ten, the opposite sign of Decimal's:
                // units 12345 with scale 2 are sent with scale -2 and mean 123.45.
                b->setScale(&st, i, -v.value<Decimal>().scale);
                b->setLength(&st, i, sizeof(ISC_INT64));
                return;
            }
            // Any other type, QTime among them, travels as text that the server converts to the
            // column's type.
            text = toWin1252(v.toString());
            b->setType(&st, i, SQL_VARYING + 1);
            b->setCharSet(&st, i, kWin1252);
            // An empty text still declares a length of 1, to avoid a zero-length field; store then
            // writes 0 as its actual length.
            b->setLength(&st, i, static_cast<unsigned>(std::max<qsizetype>(text.size(), 1)));
            return;
        }
    }

    void store(fb::Status& st, unsigned i, const QVariant& v, const QByteArray& text)
    {
        unsigned char* base = m_buffer.data();
        const std::int16_t nullFlag = v.isNull() ? -1 : 0;
        // The null flag is a separate 16-bit field of the message, -1 for null and 0 for a value.
        // A null needs nothing more, as its data bytes are not read.
        std::memcpy(base + m_meta->getNullOffset(&st, i), &nullFlag, sizeof nullFlag);
        if (v.isNull())
            return;
        unsigned char* p = base + m_meta->getOffset(&st, i);
        // Copied byte by byte through memcpy, as the buffer is plain bytes and a direct typed
        // write would break aliasing rules.
        auto put = [p](const auto& value) { std::memcpy(p, &value, sizeof value); };
        switch (m_meta->getType(&st, i) & ~1u) {
        case SQL_INT64:
            put(v.typeId() == qMetaTypeId<Decimal>() ? ISC_INT64(v.value<Decimal>().units) : ISC_INT64(v.toLongLong()));
            break;
        case SQL_DOUBLE:
            put(v.toDouble());
            break;
        case SQL_TYPE_DATE:
            put(encodeDate(v.toDate()));
            break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP ts{encodeDate(dt.date()), encodeTime(dt.time())};
            put(ts);
            break;
        }
        case SQL_VARYING: {
            const auto length = static_cast<std::uint16_t>(text.size());
            put(length);
            // A VARYING value is a 2-byte length followed by the text, so the characters start at
            // p + 2.
            std::memcpy(p + 2, text.constData(), text.size());
            break;
        }
        default:
            break;
        }
    }

    fb::Ref<IMessageMetadata> m_meta;
    std::vector<unsigned char> m_buffer;
};

// Fills result.columns and the returned fields in the same order, so one index serves both. The
// raw column keeps the layout needed to read a row; the Field holds what the DataSet shows.
std::vector<Field> describe(IMessageMetadata* meta, ResultBuffer& result)
{
    fb::Status st;
    const unsigned count = meta->getCount(&st);
    std::vector<Field> fields;
    for (unsigned i = 0; i < count; ++i) {
        RawColumn c;
        c.sqlType = meta->getType(&st, i) & ~1u;
        c.subType = meta->getSubType(&st, i);
        c.scale = meta->getScale(&st, i);
        c.length = meta->getLength(&st, i);
        c.offset = meta->getOffset(&st, i);
        c.nullOffset = meta->getNullOffset(&st, i);
        result.columns.push_back(c);

        Field f;
        f.name = QString::fromUtf8(meta->getAlias(&st, i)).trimmed();
        f.label = f.name;
        f.type = fieldTypeOf(c);
        // Turned positive for the callers: Firebird's -2 becomes 2 decimal places.
        f.scale = -c.scale;
        f.size = (c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING) ? static_cast<int>(c.length) : 0;
        f.required = !meta->isNullable(&st, i);
        f.relation = QString::fromUtf8(meta->getRelation(&st, i)).trimmed();
        f.origin = QString::fromUtf8(meta->getField(&st, i)).trimmed();
        fields.push_back(f);
    }
    // Must be set before the first message() is asked for, as rows are fetched into a buffer of
    // this length.
    result.setMessageLength(meta->getMessageLength(&st));
    return fields;
}

QByteArray readBlob(IAttachment* attachment, ITransaction* tra, ISC_QUAD id)
{
    fb::Status st;
    fb::Ref<IBlob> blob(attachment->openBlob(&st, tra, &id, 0, nullptr));
    QByteArray bytes;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment did not fit and the next call continues it. A segment
        // of 100,000 bytes comes as three chunks of 32,768 and one of 1,696. Other results end the
        // loop.
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
            bytes.append(chunk, got);
        else
            break;
    }
    blob->close(&st);
    blob.forget();
    return bytes;
}

// Replaces the blob ids of the row just fetched by the index of their contents.
void keepBlobs(ResultBuffer& result, unsigned char* row, const std::vector<unsigned>& blobColumns,
               IAttachment* attachment, ITransaction* tra)
{
    // Runs before keepRow() and while the transaction is open, since a blob id can only be read
    // through a live transaction.
    for (unsigned col : blobColumns) {
        const RawColumn& c = result.columns[col];
        std::int16_t isNull;
        std::memcpy(&isNull, row + c.nullOffset, sizeof isNull);
        if (isNull)
            continue;
        ISC_QUAD id;
        std::memcpy(&id, row + c.offset, sizeof id);
        const std::uint64_t index = result.blobs.size();
        result.blobs.push_back(readBlob(attachment, tra, id));
        // The index takes the place of the id, as both are 8 bytes long; the first blob of a
        // result gets index 0. Null blobs are skipped and keep their null flag.
        std::memcpy(row + c.offset, &index, sizeof index);
    }
}

} // namespace

struct Connection::Impl {
    fb::Ref<IAttachment> attachment;
    fb::Ref<ITransaction> transaction;   // explicit one, from beginTransaction()

    // Runs `work` inside the explicit transaction or an automatic one committed at the end.
    template <typename Work>
    auto inTransaction(Work&& work)
    {
        // Work inside the explicit transaction is neither committed nor rolled back here; that is
        // left to whoever began it.
        if (transaction)
            return work(transaction.get());
        fb::Ref<ITransaction> own = startTransaction(attachment.get());
        try {
            // The result is held while the commit runs, so work must return a value; lambdas with
            // nothing to tell return 0. If the commit fails, the caller gets the error and not the
            // result.
            auto result = work(own.get());
            commitAndForget(own);
            return result;
        } catch (...) {
            rollbackQuietly(own);
            throw;
        }
    }
};

Connection::Connection(QString name) : m_name(std::move(name)), m_impl(std::make_unique<Impl>()) {}

Connection::~Connection()
{
    // An exception leaving a destructor would end the program, so a failed close is only logged.
    // Through close(), an explicit transaction still open is committed.
    try {
        close();
    } catch (const DatabaseError& e) {
        qWarning("%s", e.what());
    }
}

void Connection::open()
{
    if (connected())
        return;
    attach(false);
}

void Connection::create()
{
    close();
    attach(true);
}

namespace {

std::function<void(const QString&)>& attachFault()
{
    // One function shared by all connections, created at first use; while it is empty, attach
    // skips it.
    static std::function<void(const QString&)> fault;
    return fault;
}

} // namespace

void Connection::setAttachFault(std::function<void(const QString& database)> fault)
{
    attachFault() = std::move(fault);
}

void Connection::attach(bool create)
{
    // The hook runs before m_params is read, so the settings it changes count for this attempt.
    if (m_beforeConnect)
        m_beforeConnect(*this);
    fb::Status st;
    fb::Ref<IXpbBuilder> dpb(fb::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
    dpb->insertString(&st, isc_dpb_user_name, m_params.user.toUtf8().constData());
    if (!m_params.password.isEmpty())
        dpb->insertString(&st, isc_dpb_password, m_params.password.toUtf8().constData());
    if (!m_params.role.isEmpty())
        dpb->insertString(&st, isc_dpb_sql_role_name, m_params.role.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, m_params.characterSet.toUtf8().constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, kDialect);
    // Without a positive number the entry is left out and the server's or the database's own
    // setting applies.
    if (m_params.pageBuffers > 0)
        dpb->insertInt(&st, isc_dpb_num_buffers, m_params.pageBuffers);
    const unsigned char* buffer = dpb->getBuffer(&st);
    // The buffer belongs to the builder, so its bytes are copied. The lambda below captures copies
    // by value and therefore depends on neither the builder nor this object.
    const std::vector<unsigned char> parameters(buffer, buffer + dpb->getBufferLength(&st));
    const QByteArray name = m_params.database.toUtf8();
    const fb::KeepProcessSignals keptSignals;
    // Both branches of the lambda return an IAttachment, which makes the cast back from the base
    // interface valid.
    m_impl->attachment.reset(static_cast<IAttachment*>(fb::attachUnlessStopped([create, name, parameters, fault = attachFault()]() -> IReferenceCounted* {
        if (fault)
            fault(QString::fromUtf8(name));
        fb::Status status;
        fb::Ref<IProvider> provider(fb::master()->getDispatcher());
        const auto length = static_cast<unsigned>(parameters.size());
        return create ? provider->createDatabase(&status, name.constData(), length, parameters.data())
                      : provider->attachDatabase(&status, name.constData(), length, parameters.data());
    })));
}

void Connection::drop()
{
    // Dropping needs an attachment, so a closed connection is opened first; pending work is rolled
    // back, as its data goes away with the database.
    open();
    if (m_impl->transaction)
        rollbackQuietly(m_impl->transaction);
    fb::Status st;
    m_impl->attachment->dropDatabase(&st);
    m_impl->attachment.forget();
}

void Connection::close()
{
    if (!m_impl->attachment)
        return;
    fb::Status st;
    // Pending work is committed, unlike in drop(). It must happen before the detach, which
    // Firebird refuses while a transaction is active.
    if (m_impl->transaction)
        commitAndForget(m_impl->transaction);
    try {
        m_impl->attachment->detach(&st);
        m_impl->attachment.forget();
    } catch (const DatabaseError&) {
        m_impl->attachment.reset();   // a lost connection cannot detach; drop it all the same
        throw;
    }
}

// Tells whether an attachment is held, without asking the server; after a network loss it can
// still be true.
bool Connection::connected() const
{
    return static_cast<bool>(m_impl->attachment);
}

void Connection::beginTransaction()
{
    // One explicit transaction per connection: a second begin is an error and does not nest.
    if (m_impl->transaction)
        throw DatabaseError(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    m_impl->transaction = startTransaction(attachment());
}

void Connection::commit()
{
    // Does nothing without an explicit transaction, as rollback() does. After a failed commit the
    // transaction stays held, so rollback() can follow.
    if (m_impl->transaction)
        commitAndForget(m_impl->transaction);
}

void Connection::rollback()
{
    if (!m_impl->transaction)
        return;
    fb::Status st;
    m_impl->transaction->rollback(&st);
    m_impl->transaction.forget();
}

bool Connection::inTransaction() const
{
    return static_cast<bool>(m_impl->transaction);
}

// Opens the connection on demand, which is why callers need no open() of their own. The pointer is
// borrowed, and close() makes it invalid.
IAttachment* Connection::attachment()
{
    open();
    return m_impl->attachment.get();
}

// Null while no explicit transaction is open; automatic ones are not visible here.
ITransaction* Connection::activeTransaction() const
{
    return m_impl->transaction.get();
}

// For statements without parameters or results, such as ALTER TABLE: the server prepares and runs
// them in one call.
void Connection::executeDirect(const QString& sql)
{
    IAttachment* att = attachment();
    const QByteArray text = toWin1252(sql);
    m_impl->inTransaction([&](ITransaction* tra) {
        fb::Status st;
        // A length of 0 tells Firebird that the text ends at its null byte, which QByteArray
        // supplies.
        att->execute(&st, tra, 0, text.constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
        return 0;
    });
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    IAttachment* att = attachment();
    const QByteArray text = toWin1252(sql);
    return m_impl->inTransaction([&](ITransaction* tra) {
        fb::Status st;
        fb::Ref<IStatement> stmt(att->prepare(&st, tra, 0, text.constData(), kDialect, IStatement::PREPARE_PREFETCH_METADATA));
        InputMessage input(stmt.get(), params);
        stmt->execute(&st, tra, input.metadata(), input.buffer(), nullptr, nullptr);
        // Read before free(), which gives up the statement and its counters.
        const int affected = static_cast<int>(stmt->getAffectedRecords(&st));
        stmt->free(&st);
        stmt.forget();
        return affected;
    });
}

DataSet Connection::query(const QString& sql, const QVariantList& params)
{
    DataSet data;
    queryInto(data, sql, params);
    return data;
}

void Connection::queryInto(DataSet& data, const QString& sql, const QVariantList& params)
{
    // The observer hears of the query before it connects or runs, so it also sees queries that
    // then fail.
    if (m_queryObserver)
        m_queryObserver(sql, params);
    IAttachment* att = attachment();
    const QByteArray text = toWin1252(sql);
    std::unique_ptr<ResultBuffer> result;
    std::vector<Field> fields;
    m_impl->inTransaction([&](ITransaction* tra) {
        fb::Status st;
        fb::Ref<IStatement> stmt(att->prepare(&st, tra, 0, text.constData(), kDialect, IStatement::PREPARE_PREFETCH_METADATA));
        InputMessage input(stmt.get(), params);
        fb::Ref<IMessageMetadata> output(stmt->getOutputMetadata(&st));
        result = std::make_unique<ResultBuffer>();
        fields = describe(output.get(), *result);
        std::vector<unsigned> blobColumns;
        // Found once per query, so that rows without blobs cost no further checks.
        for (unsigned i = 0; i < result->columns.size(); ++i)
            if (result->columns[i].sqlType == SQL_BLOB)
                blobColumns.push_back(i);
        const unsigned type = stmt->getType(&st);
        if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
            fb::Ref<IResultSet> cursor(stmt->openCursor(&st, tra, input.metadata(), input.buffer(), output.get(), 0));
            for (;;) {
                unsigned char* row = result->message();
                if (cursor->fetchNext(&st, row) != IStatus::RESULT_OK)
                    break;
                keepBlobs(*result, row, blobColumns, att, tra);
                result->keepRow();
            }
            cursor->close(&st);
            cursor.forget();
        } else if (!fields.empty()) {
            // A statement that is not a SELECT but has output, such as INSERT with RETURNING or
            // EXECUTE PROCEDURE, gives its single row straight from execute, without a cursor.
            unsigned char* row = result->message();
            stmt->execute(&st, tra, input.metadata(), input.buffer(), output.get(), row);
            keepBlobs(*result, row, blobColumns, att, tra);
            result->keepRow();
        } else {
            stmt->execute(&st, tra, input.metadata(), input.buffer(), nullptr, nullptr);
        }
        stmt->free(&st);
        stmt.forget();
        return 0;
    });
    // Handed over only after the transaction step succeeded, so a failed query leaves the caller's
    // DataSet as it was.
    data.takeResult(std::move(result), std::move(fields));
}

// Lets the server compile the statement and discards it without running it: bad syntax or an
// unknown table or column surfaces as an error, and no data changes.
void Connection::prepare(const QString& sql)
{
    IAttachment* att = attachment();
    const QByteArray text = toWin1252(sql);
    m_impl->inTransaction([&](ITransaction* tra) {
        fb::Status st;
        fb::Ref<IStatement> stmt(att->prepare(&st, tra, 0, text.constData(), kDialect, IStatement::PREPARE_PREFETCH_NONE));
        stmt->free(&st);
        stmt.forget();
        return 0;
    });
}

} // namespace zumar::data
