/*
 * Binds line edits and combo boxes to one field of a data set through an observer. Data set events
 * refresh the widget; typing puts the row in edit state but stays in the widget until the focus
 * leaves or UpdateRecord arrives, whereas a combo choice is written at once. The flag m_modificado
 * marks typing not yet written and decides whether an event may replace the text.
 */
#include "params/data_edits.h"

#include <QApplication>

#include "controls/focus_exit.h"
#include "core/app_exception.h"
#include "core/data/data_set.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpressionValidator>

namespace zumar::params {

using data::DataSet;

namespace {

bool emEdicao(const DataSet* dados)
{
    return dados && (dados->state() == DataSet::State::Edit || dados->state() == DataSet::State::Insert);
}

} // namespace

bool LigacaoCampo::temCampo() const
{
    return m_dados && m_dados->active() && m_dados->hasField(m_campo);
}

LigacaoCampo::~LigacaoCampo()
{
    liga(nullptr, QString(), {});
}

void LigacaoCampo::liga(DataSet* dados, const QString& campo, std::function<void(DataSet::Event)> aviso)
{
    // Drops the old observer first, so binding again never leaves two. The destructor binds to
    // null for this step, since the callback captures this.
    if (m_dados)
        m_dados->removeObserver(m_observador);
    m_dados = dados;
    m_campo = campo;
    if (m_dados)
        m_observador = m_dados->addObserver([this, aviso = std::move(aviso)](DataSet::Event e) {
            // Clears the pointer so that no later call, the destructor's included, touches the
            // dead data set.
            if (e == DataSet::Event::Destroyed)
                m_dados = nullptr;
            else
                aviso(e);
        });
}

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    setProperty("dataAware", true);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_modificado = true;   // first: starting the edit must not show the stored value again
        if (!editando() && m_ligacao.temCampo() && !m_ligacao.dados()->isEmpty())
            m_ligacao.dados()->edit();
    });
}

void DBEdit::liga(DataSet* dados, const QString& campo)
{
    m_ligacao.liga(dados, campo, [this](DataSet::Event e) {
        if (e == DataSet::Event::UpdateRecord)
            grava();
        else if (!((e == DataSet::Event::DataChanged || e == DataSet::Event::StateChanged) && m_modificado
                   && editando()))
            mostra();   // the row changed while this field is being typed: keep the typing
    });
    mostra();
}

bool DBEdit::editando() const
{
    return emEdicao(m_ligacao.dados());
}

bool DBEdit::inteiro() const
{
    if (!m_ligacao.temCampo())
        return false;
    const data::FieldType tipo = m_ligacao.dados()->fields()[m_ligacao.dados()->fieldIndex(m_ligacao.campo())].type;
    return tipo == data::FieldType::Integer || tipo == data::FieldType::BigInt;
}

void DBEdit::mostra()
{
    m_modificado = false;
    if (!m_ligacao.temCampo()) {
        clear();
        return;
    }
    const data::Field& campo = m_ligacao.dados()->fields()[m_ligacao.dados()->fieldIndex(m_ligacao.campo())];
    if (inteiro()) {
        // Nine digits at most keep the number within 999999999, and no sign is accepted. Set once,
        // as mostra runs again on each refresh.
        if (!validator())
            setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    } else if (campo.size > 0) {
        setMaxLength(campo.size);
    }
    // setText does not emit textEdited, so showing a value never starts an edit.
    setText(m_ligacao.dados()->text(m_ligacao.campo()));
    if (!hasFocus())
        setCursorPosition(0);   // a text longer than the field shows its start, as the user reads it
}

bool DBEdit::grava()
{
    if (!m_modificado || !editando())
        return true;
    const QString texto = text().trimmed();
    QVariant valor;
    if (!texto.isEmpty() && inteiro()) {
        const qint64 numero = texto.toLongLong();
        // With a range of 1 to 12, 13 is refused: m_modificado stays true, so the text is kept and
        // checked again on the next attempt.
        if (m_faixa && (numero < m_faixa->first || numero > m_faixa->second)) {
            // the data sets' own refusal, which the error handler words in Portuguese
            AppException(data::DatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                                 .arg(numero)
                                                 .arg(m_ligacao.campo())
                                                 .arg(m_faixa->first)
                                                 .arg(m_faixa->second)));
            return false;
        }
        valor = numero;
    } else if (!texto.isEmpty()) {
        // Trimming only decides whether the text is blank; the value stored keeps its outer
        // spaces.
        valor = text();
    }
    // Cleared before setValue, so a change event it raises shows the stored value instead of being
    // ignored as typing in progress.
    m_modificado = false;
    m_ligacao.dados()->setValue(m_ligacao.campo(), valor);
    return true;
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    const QWidget* destino = QApplication::focusWidget();
    const bool descarta = destino && destino->property(kDescartaEdicao).toBool();
    // The order counts: grava runs only when leavesControl holds and the destination does not
    // discard the edit. After a refusal the base handler is skipped and the focus comes back.
    if (controls::leavesControl(event) && !descarta && !grava()) {
        selectAll();
        setFocus();
        return;
    }
    QLineEdit::focusOutEvent(event);
}

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent)
{
    setProperty("dataAware", true);
    // activated fires for a user's choice only, so setCurrentIndex in mostra does not write back
    // to the data set.
    connect(this, &QComboBox::activated, this, [this](int indice) { escolhe(indice); });
}

void DBComboBox::liga(DataSet* dados, const QString& campo, const QStringList& itens, const QVariantList& valores)
{
    clear();
    addItems(itens);
    m_valores = valores;
    m_ligacao.liga(dados, campo, [this](DataSet::Event e) {
        if (e != DataSet::Event::UpdateRecord)
            mostra();
    });
    mostra();
}

void DBComboBox::mostra()
{
    int indice = -1;
    if (m_ligacao.temCampo() && !m_ligacao.dados()->isNull(m_ligacao.campo())) {
        const QString valor = m_ligacao.dados()->text(m_ligacao.campo());
        // With duplicate values the last match wins; without a match the index stays -1 and no
        // item shows.
        for (int i = 0; i < m_valores.size(); ++i)
            if (m_valores[i].toString() == valor)
                indice = i;
    }
    setCurrentIndex(indice);
}

void DBComboBox::escolhe(int indice)
{
    if (!m_ligacao.temCampo() || indice < 0 || indice >= m_valores.size())
        return;
    if (!emEdicao(m_ligacao.dados())) {
        if (m_ligacao.dados()->isEmpty())
            return;
        // Starting the edit may raise events that put the combo back on the stored value; indice
        // still holds the user's choice, which is written next.
        m_ligacao.dados()->edit();
    }
    m_ligacao.dados()->setValue(m_ligacao.campo(), m_valores[indice]);
}

} // namespace zumar::params
