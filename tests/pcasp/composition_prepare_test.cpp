#include "core/data/data_set.h"
#include "core/data/error.h"
#include "pcasp/composition_table.h"
#include "pcasp/pcasp.h"
#include "rules_databases.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// The journal of one period with every table a per-state fragment names outside its sub-selects.
const QString kTabelas = u"from CONDIA_TCE inner join CONPLA_TCE on CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                         u"left join TABUNIDADE on TABUNIDADE.CODLO = CONDIA_TCE.CODLO "
                         u"left join DESFOR on DESFOR.CODIF = CONDIA_TCE.CODIF "
                         u"left join RECTAB on RECTAB.CODRE = CONDIA_TCE.CODRE "
                         u"left join DF_CONTR on DF_CONTR.AUDESP_NUMERO = CONDIA_TCE.FORN_IDENT "
                         u"left join DF_CONC on DF_CONC.NOME = CONDIA_TCE.CONVENIO "
                         u"left join FONGRUPO on FONGRUPO.FONGRUPO = CONDIA_TCE.FONGRUPO "
                         u"left join VINCODIGO on VINCODIGO.VINCODIGO_TCE = CONDIA_TCE.VINCODIGO "
                         u"left join DESCON on DESCON.BANCO = CONDIA_TCE.BANCO "
                         u"left join DESCON_DETALHE on DESCON_DETALHE.FK_DESCON = DESCON.PK_DESCON "
                         u"where CONDIA_TCE.DATAE between '2024-03-01' and '2024-03-31' and CONDIA_TCE.IE < 30 "_qs;

// The 2018 layout's balances query: A the journal, B its account, X the account's indicator.
QString consulta2018(const QString& s, const QString& l, const QString& g)
{
    return u"select A.UG, A.BALCO, "_qs + s + u"cast(sum(A.DEBIT) as numeric(15,2)) VALOR from CONDIA_TCE A "_qs
        + u"inner join CONPLA_TCE B on B.BALCO = A.BALCO left join CONPLA_TCE X on X.BALCO = A.BALCO "_qs + l
        + u"where A.DATAE between '2024-03-01' and '2024-03-31' group by A.UG, A.BALCO "_qs + g;
}

// Fragments that Firebird refuses as the builders give them, kept as written: builder, type, kind,
// whether only levels of the account code without a revenue join are refused, and why.
struct Recusado {
    const char* construtor;
    int tipo;
    const char* especie;
    bool soSemJuncao;
    const char* motivo;
};
const Recusado kRecusados[] = {
    {"PE", 0, "G", false, "the group text keeps the alias \"AS ISF\", which GROUP BY does not take"},
    {"MSC2018", 6, "L", true, "with a number of levels outside 8 to 11 the revenue join is empty, or the origin join "
                        "alone, while the select and group texts read the revenue row D"},
};

bool recusado(const PedidoComposicao& p)
{
    const int niveis = p.contexto.niveis ? p.contexto.niveis() : 0;
    for (const Recusado& r : kRecusados)
        if (p.construtor == QLatin1String(r.construtor) && p.tipo == r.tipo && p.especie == QLatin1String(r.especie)
            && !(r.soSemJuncao && niveis >= 8 && niveis <= 11))
            return true;
    return false;
}

// Builders whose group text lists the select items: both go into one query.
const QSet<QString> kGrupoEmLista{u"AC"_qs, u"MS"_qs, u"MG"_qs, u"AM"_qs, u"RO"_qs, u"PI"_qs, u"PR"_qs, u"RR"_qs, u"SE"_qs};

class CompositionFragments : public zumar::test::RulesDatabases {
protected:
    // MG's source expression as the rules object builds it for the year.
    QString filtroFonte(const QString& exercicio)
    {
        if (!m_fontes.contains(exercicio))
            m_fontes.insert(exercicio, TPCASP(u"MG"_qs, exercicio, acesso(), -1).filtroFonte());
        return m_fontes[exercicio];
    }

    void prepara(const PedidoComposicao& p, const QString& sql)
    {
        try {
            m_krdo.prepare(sql);
            EXPECT_FALSE(recusado(p)) << "listed as refused but prepares: " << p.construtor.toStdString() << ' ' << p.tipo;
        } catch (const Error& e) {
            EXPECT_TRUE(recusado(p)) << p.construtor.toStdString() << " type " << p.tipo << ' ' << p.especie.toStdString()
                                     << " (line " << p.linha << ", " << p.contexto.exercicio.toStdString() << "): " << e.what()
                                     << "\n" << sql.toStdString();
        }
    }

    QMap<QString, QString> m_fontes;
};

TEST_F(CompositionFragments, EveryRulePreparesInThePeriodQuery)
{
    const TabelaComposicoes& tabela = TabelaComposicoes::padrao();
    for (PedidoComposicao p : tabela.pedidos()) {
        if (p.construtor == u"MG")
            p.contexto.filtroFonte = filtroFonte(p.contexto.exercicio);
        if (p.construtor == u"MSC2018" && p.especie != u"L")
            p.contexto.niveis = [] { return 8; };   // a level with a revenue join
        auto texto = [&](const QString& especie) {
            return tabela.resposta(p.construtor, p.contexto, p.tipo, especie).toString();
        };
        const QVariant valor = tabela.resposta(p.construtor, p.contexto, p.tipo, p.especie);
        if (p.construtor == u"MSC2018") {
            prepara(p, consulta2018(texto(u"S"_qs), texto(u"L"_qs), texto(u"G"_qs)));
        } else if (valor.typeId() == QMetaType::QStringList) {
            QStringList colunas;
            for (const QString& nome : valor.toStringList())
                if (!nome.isEmpty())   // two empty names end one of PA's lists
                    colunas << (nome.contains(u'.') ? nome : (nome == u"VINCODIGO_TCE" ? u"VINCODIGO."_qs : u"CONDIA_TCE."_qs) + nome);
            prepara(p, u"select "_qs + colunas.join(u", "_qs) + u' ' + kTabelas);
        } else if (valor.toString().isEmpty()) {
            continue;   // an empty text adds nothing to a query
        } else if (p.especie == u"S" || p.especie == u"TCES") {
            prepara(p, u"select "_qs + valor.toString() + u' ' + kTabelas);
            const QString grupo = texto(p.especie == u"S" ? u"G"_qs : u"TCEG"_qs);
            if (kGrupoEmLista.contains(p.construtor) && !grupo.isEmpty())
                prepara(p, u"select "_qs + valor.toString() + u", count(*) "_qs + kTabelas + u"group by "_qs + grupo);
        } else {
            prepara(p, u"select count(*) "_qs + kTabelas + u"group by "_qs + valor.toString());
        }
    }
}

// The revenue joins read the revenue registers of the journal row's own DB. Another entity keeps
// rows of the same codes (inserted first, with lower keys): the city hall's nature comes out,
// once.
class RevenueJoins : public zumar::test::RulesDatabases {
protected:
    QStringList naturezas(const ContextoComposicao& contexto, const QString& coluna)
    {
        const QString juncao = TabelaComposicoes::padrao().resposta(u"MSC2018"_qs, contexto, 6, u"L"_qs).toString();
        QStringList lidas;
        for (data::DataSet ds = m_krdo.query(u"select "_qs + coluna + u" as N from CONDIA_TCE A "_qs + juncao); !ds.eof();
             ds.next())
            lidas << ds.text(u"N"_qs);
        return lidas;
    }
};

// A deduction's nature is its revenue's, found through the deduction register by the court's
// code: the row of the journal's DB, the first by key where that DB has two.
TEST_F(RevenueJoins, ADeductionTakesItsOwnDatabasesRevenue)
{
    for (const char* sql : {
             "insert into CONDIA_TCE (DB, UG, BALCO, DATAE, IE, DEBIT, CREDI, CODRE) values (1, 7, '621300000', '2024-03-05', 2, 10, 0, '9511000000')",
             "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, COD_TCE, CODRE) values (1, 2, '9511000000', '1.3.2.1.00.1.1')",
             "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, COD_TCE, CODRE) values (3, 1, '9511000000', '1.7.1.8.99.0.1')",
             "insert into RECORC_DEDUCOES (PK_RECORC_DEDUCOES, DB, COD_TCE, CODRE) values (2, 1, '9511000000', '1.1.1.2.50.0.1')",
             "insert into RECTAB (PK_RECTAB, DB, CODRENUMERO, VALIDO, CONTA_MATRIZ) values (1, 1, '1321001100', 'S', '4')",
             "insert into RECTAB (PK_RECTAB, DB, CODRENUMERO, VALIDO, CONTA_MATRIZ) values (2, 1, '1718990100', 'S', '4')",
             "insert into RECTAB (PK_RECTAB, DB, CODRENUMERO, VALIDO, CONTA_MATRIZ) values (3, 1, '1112500100', 'S', '4')"})
        m_krdo.execute(QString::fromUtf8(sql));
    ContextoComposicao pb{u"2021"_qs, {}, u"RJ"_qs, u"PB"_qs, [] { return 8; }};
    EXPECT_EQ(naturezas(pb, u"D.CODRENUMERO"_qs), QStringList{u"1112500100"_qs});
}

TEST_F(RevenueJoins, TheOriginIsTheOwnDatabasesRevenue)
{
    for (const char* sql : {
             "insert into CONDIA_TCE (DB, UG, BALCO, DATAE, IE, DEBIT, CREDI, CODRE) values (1, 7, '621200000', '2024-03-05', 2, 0, 10, '1112500100')",
             "insert into RECTAB (PK_RECTAB, DB, CODRE, NOMRE) values (1, 2, '1.1.1.2', 'ORIGEM DE OUTRA ENTIDADE')",
             "insert into RECTAB (PK_RECTAB, DB, CODRENUMERO, VALIDO, CONTA_MATRIZ, CODRE_ORIGEM) values (2, 1, '111250010000', 'S', '4', '1.1.1.2.50')",
             "insert into RECTAB (PK_RECTAB, DB, CODRE, CODRE_ORIGEM) values (3, 1, '1.1.1.2.50', '1.1.1.2')",
             "insert into RECTAB (PK_RECTAB, DB, CODRE, NOMRE) values (4, 1, '1.1.1.2', 'IMPOSTOS')"})
        m_krdo.execute(QString::fromUtf8(sql));
    ContextoComposicao sp{u"2024"_qs, {}, u"SP"_qs, u"SP"_qs, [] { return 9; }};
    EXPECT_EQ(naturezas(sp, u"RE.NOMRE"_qs), QStringList{u"IMPOSTOS"_qs});
}

} // namespace
