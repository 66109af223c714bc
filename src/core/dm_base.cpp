/*
 * Gives working data modules their database plumbing: one current connection shared by the
 * registered queries and the audit log, a save that is all or nothing, and helpers for messages,
 * keys and masked numbers. The constructor registers the five built-in queries and then takes the
 * connection from DM, if there is one. From then on setConexao is the single place that changes
 * the connection for all of them. Failures caught while saving end up in MsgErro through
 * Tratar_Erro_Base.
 */
#include "core/dm_base.h"

#include "core/data/format_settings.h"
#include "core/dm.h"

namespace zumar {

TdmBase::TdmBase()
{
    for (data::Query* q : {&sqlAux, &sqlValida, &sqlBusca, &sqlAtualiza, &sqlPGE})
        registra(*q);
    conectaBase();
}

// Only the query's address is kept, so the query must live as long as the module may use it. The
// beforeOpen hook is assigned here, replacing an earlier one; a descendant that sets its own later
// loses the rebinding.
void TdmBase::registra(data::Query& query)
{
    m_consultas.push_back(&query);
    query.setConnection(m_conexao);
    // a query opened after the connection was replaced uses the current one
    query.beforeOpen = [this](data::Query& q) { q.setConnection(m_conexao); };
}

void TdmBase::conectaBase()
{
    if (DM)
        setConexao(&DM->Conexao);
}

void TdmBase::setConexao(data::Connection* conexao)
{
    m_conexao = conexao;
    _Log->setConexaoProjeto(conexao);
    for (data::Query* q : m_consultas)
        q->setConnection(conexao);
}

void TdmBase::LimparMsgs()
{
    MsgSucesso.clear();
    MsgErro.clear();
    MsgPergunta.clear();
    ComponenteFocus.clear();
    ComponenteClick.clear();
    TabFocus.clear();
    TabFocus2.clear();
}

// Collects messages, separated by a blank line, without repeating one. The test is for contained
// text, so a message that is part of one already there is also dropped.
void TdmBase::Tratar_Erro_Base(const QString& vErro)
{
    if (vErro.trimmed().isEmpty())
        return;
    const QString texto = vErro == QLatin1String("Operation aborted") ? QStringLiteral("Operação Cancelada") : vErro;
    if (MsgErro.contains(texto))
        return;
    if (MsgErro.trimmed().isEmpty())
        MsgErro = texto;
    else
        MsgErro += QStringLiteral("\r\r") + texto;
}

// Only the '.' and the zeros of the mask count, plus the length of its fraction. With "#,##0.00",
// '.' for thousands and ',' for decimals, 1234.5 becomes "1.234,50". Thousands are separated even
// if the mask has no comma.
QString TdmBase::FormataComMascara(const QString& vMascara, const QVariant& vValor) const
{
    const FormatSettings& fmt = FormatSettings::current();
    const qsizetype ponto = vMascara.indexOf(u'.');
    const QString fracao = ponto < 0 ? QString() : vMascara.mid(ponto + 1);
    const int decimais = static_cast<int>(fracao.size());
    const int obrigatorios = static_cast<int>(fracao.count(u'0'));
    const int inteirosMinimos = static_cast<int>(vMascara.left(ponto < 0 ? vMascara.size() : ponto).count(u'0'));

    Decimal valor;
    if (vValor.typeId() == qMetaTypeId<Decimal>())
        valor = vValor.value<Decimal>();
    else if (!vValor.isNull() && !vValor.toString().isEmpty())
        valor = Decimal::parse(vValor.toString()).value_or(Decimal::fromDouble(vValor.toDouble(), 10));
    const Decimal arredondado = valor.rounded(decimais, Decimal::Rounding::HalfAwayFromZero);
    // The sign is taken off so that padding and grouping see digits only; the last line puts it
    // back.
    QString texto = Decimal{arredondado.units < 0 ? -arredondado.units : arredondado.units, decimais}.toString(u'.');
    QString inteiro = texto.section(u'.', 0, 0);
    QString frac = texto.section(u'.', 1);
    // Trailing zeros go only as far as the mask's own zeros allow: with "0.0##", 2.500 ends as
    // "2.5".
    while (frac.size() > obrigatorios && frac.endsWith(u'0'))
        frac.chop(1);
    // A mask with no zero before the point hides a zero integer part, so "#.00" shows 0.5 as
    // ",50".
    if (inteiro == QLatin1String("0") && inteirosMinimos == 0)
        inteiro.clear();
    inteiro = inteiro.rightJustified(inteirosMinimos, u'0');
    // Works from the right, so an insertion does not move the places still to come: "1234567" is
    // split at 4, then at 1.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, fmt.thousandSeparator);
    QString resultado = inteiro;
    if (!frac.isEmpty())
        resultado += fmt.decimalSeparator + frac;
    if (resultado.isEmpty())
        resultado = QStringLiteral("0");
    return arredondado.units < 0 ? u'-' + resultado : resultado;
}

// Returns -1 instead of throwing when the key cannot be obtained. An error can leave sqlPGE open,
// hence the close at the start of the next call.
QVariant TdmBase::Gerar_PGE(const QString& vTabela)
{
    try {
        sqlPGE.close();
        sqlPGE.open(QStringLiteral("SELECT ID FROM GEN_PK(?, 1)"), {vTabela.trimmed().toUpper()});
        const QVariant id = sqlPGE.value(0);
        sqlPGE.close();
        return id;
    } catch (const Error&) {
        return -1;
    }
}

bool TdmBase::_Salvar(std::initializer_list<data::Query*> dataSets)
{
    auto fechaTodos = [&] {
        for (data::Query* d : dataSets)
            d->close();
    };
    try {
        if (!m_conexao)
            throw Error(QStringLiteral("Conexão não definida."));
        m_conexao->beginTransaction();
        int erros = 0;
        QString primeiroErro;
        for (data::Query* d : dataSets) {
            if (d->changeCount() == 0)
                continue;
            // An error does not stop the loop; the remaining data sets are still applied, but only
            // the first message is kept for the user.
            erros += d->applyUpdates(*m_conexao, 0);
            if (d->lastApplyError() && primeiroErro.isEmpty())
                primeiroErro = d->lastApplyError()->message();
        }
        if (erros == 0) {
            // Change logs are merged only once the commit has returned. A commit that throws goes
            // to the catch block with them unmerged.
            m_conexao->commit();
            for (data::Query* d : dataSets)
                d->mergeChangeLog();
        } else {
            m_conexao->rollback();
            Tratar_Erro_Base(primeiroErro);
        }
        fechaTodos();
        return erros == 0;
    } catch (const Error& e) {
        // The error may have come before a transaction began, so the rollback depends on there
        // being one.
        if (m_conexao && m_conexao->inTransaction())
            m_conexao->rollback();
        fechaTodos();
        Tratar_Erro_Base(e.message());
        return false;
    }
}

QString TdmBase::Krdo_Empresa() const { return getKRDO_Empresa(); }
QString TdmBase::Krdo_Usuario() const { return getKRDO_Usuario(); }
QString TdmBase::Krdo_Pk_Senha() const { return getKRDO_Pk_Senha(); }
QString TdmBase::Krdo_Codigo() const { return getKRDO_Codigo(); }
QString TdmBase::Krdo_Login() const { return getKRDO_Login(); }

} // namespace zumar
