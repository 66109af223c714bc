// The 2026 files of duodécimo transfers and account judgements, written by runs through the
// real screen for the chamber, and the judgement file for the city hall too: it has no box.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QDir>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

namespace {

constexpr int kCamara = 2;   // "CÂMARA MUNICIPAL DE TESTE", entity 123456
constexpr int kPrefeitura = 4;   // entity 7
constexpr int kMarco = 2;
constexpr int kEncerramento = 12;

const QStringList kArquivos = {u"RepasseDuodecimo.xml"_qs, u"RecebimentoDuodecimo.xml"_qs, u"JulgamentoContas.xml"_qs};

// Entities 7 (type 1) and 123456 and 5 (type 2) have court codes; 3 has type 3; 999 does not exist.
const char* const kFixture[] = {
    "update TABEMPRESA set TIPO = 1, CODAUDESP = '1234' where EMPRESA = 7",
    "update TABEMPRESA set TIPO = 2, CODAUDESP = '9001' where EMPRESA = 123456",
    "update TABEMPRESA set TIPO = 2, CODAUDESP = '9005' where EMPRESA = 5",
    "update TABEMPRESA set TIPO = 3, CODAUDESP = '9003' where EMPRESA = 3",

    // The city hall's share to the chamber: the receiver is not of type 1, the sender not of type 2.
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (1, 1, '2026-03-20', 185000.00, 7, 123456)",
    // The chamber's return to the city hall: made (to type 1) and received (from type 2).
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (2, 1, '2026-03-05', 12500.50, 123456, 7)",
    // The year before, from the other chamber; and one of December, after the month.
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (3, 1, '2025-12-15', 1000.01, 5, 7)",
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (4, 1, '2026-12-10', -500.00, 5, 7)",
    // From a sender of type 3: made only. To an entity that does not exist: never made, yet
    // received, as only the sender's side is looked at.
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (5, 1, '2026-02-28', 75.10, 3, 7)",
    "insert into TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO)"
    " values (6, 1, '2026-03-01', 90.00, 123456, 999)",

    // Published on the last day of March: a resolution number with accents and a line break,
    // and a link beyond 255 characters with "?", "&" and ",".
    "insert into JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,"
    " DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)"
    " values (1, 1, 2023, '2026-01-15', 'Decreto Legislativo nº 12/2026 – Câmara\r\nSão João',"
    " '2026-03-31', 1, 'https://www.camara.example.gov.br/atos?tipo=decreto&numero=12,2026&pagina="
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
    "0123456789FIM', 2, '2026-03-10')",
    // Published a day after March: only from the April package on.
    "insert into JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,"
    " DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)"
    " values (2, 1, 2024, '2026-02-01', 'Resolução 3/2026', '2026-04-01', 2, null, 1, '2026-03-25')",
    // Another entity's judgement of the year before: no entity or lower date bound.
    "insert into JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,"
    " DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)"
    " values (3, 2, 2022, '2025-03-01', 'Parecer 7', '2025-06-10', 12, 'http://diario.example.org/7', 3, '2025-05-20')",
};

class TransfersJudgements : public PackageFiles {
protected:
    // A 2026 run of the month at `indice` for the chamber (or `entidade`), these three files only.
    void gera(int indice, int entidade = kCamara)
    {
        instalaCom(2026, kFixture);
        abreTela();
        escolheMes(indice);
        escolheEntidade(entidade);
        for (const char* modulo : {"chkModulo_VI", "chkModulo_VII"})
            box(modulo)->setChecked(false);
        const QStringList caixas{u"ckRepasseDuoDecimo"_qs, u"ckRecebimentoDuoDecimo"_qs};
        for (QCheckBox* caixa : m_tela->findChild<QWidget*>(u"grpModulo_II"_qs)->findChildren<QCheckBox*>())
            caixa->setChecked(caixas.contains(caixa->objectName()));
        saidaTemporaria();
        m_messages.clear();
        ASSERT_TRUE(m_tela->motor()->botaoGerarArquivos()) << m_messages.texts().join(u'\n').toStdString();
        m_pasta = m_saida.path() + (indice == kEncerramento ? u"/ENCERRAMENTO2026/CONTÁBIL/"_qs : u"/MES032026/CONTÁBIL/"_qs);
    }

    QString golden(const QString& arquivo) const { return QStringLiteral(ZUMAR_GOLDEN_DIR) + u"/2026/"_qs + arquivo; }

    QString m_pasta;
};

// ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
TEST_F(TransfersJudgements, MarchFilesMatchTheExpectedBytes)
{
    gera(kMarco);
    EXPECT_EQ(QDir(m_pasta).entryList(QDir::Files), (QStringList{u"JulgamentoContas.xml"_qs, u"RecebimentoDuodecimo.xml"_qs,
                                                                 u"RepasseDuodecimo.xml"_qs}));
    for (const QString& arquivo : kArquivos)
        EXPECT_TRUE(bateComEsperado(conteudo(m_pasta + arquivo), golden(arquivo))) << arquivo.toStdString();
}

// The closing package reports every transfer again and every judgement published by
// 31 December; the link stays a link.
TEST_F(TransfersJudgements, ClosingPackageReportsEverythingUpToTheEndOfTheYear)
{
    gera(kEncerramento);
    EXPECT_EQ(valores(m_pasta + u"RepasseDuodecimo.xml"_qs, u"DataRepasse"_qs),
              (QStringList{u"2026-03-05"_qs, u"2025-12-15"_qs, u"2026-12-10"_qs, u"2026-02-28"_qs}));
    EXPECT_EQ(valores(m_pasta + u"RecebimentoDuodecimo.xml"_qs, u"CodigoUnidadeGestoraOrigem"_qs),
              (QStringList{u"9001"_qs, u"9005"_qs, u"9005"_qs, u"9001"_qs}));
    EXPECT_EQ(valores(m_pasta + u"JulgamentoContas.xml"_qs, u"ExercicioJulgado"_qs),
              (QStringList{u"2023"_qs, u"2024"_qs, u"2022"_qs}));
    const QStringList links = valores(m_pasta + u"JulgamentoContas.xml"_qs, u"LinkPublicacao"_qs);
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links[0].size(), 255);
    EXPECT_TRUE(links[0].startsWith(u"https://www.camara.example.gov.br/atos?tipo=decreto&numero=12,2026&pagina=0123"_qs));
    EXPECT_EQ(links[1], QString());
    EXPECT_EQ(links[2], u"http://diario.example.org/7"_qs);
    EXPECT_TRUE(conteudo(m_pasta + u"JulgamentoContas.xml"_qs).contains("<Mes>13</Mes>"));
}

} // namespace

// The city hall's March run writes the judgement file as well, with "Conjulgar Contas"
// disabled and unticked (the box once kept the file out of every city hall's package).
TEST_F(TransfersJudgements, CityHallRunWritesTheJudgementFile)
{
    gera(kMarco, kPrefeitura);
    ASSERT_FALSE(box("ckConjugarContas")->isEnabled());
    ASSERT_FALSE(box("ckConjugarContas")->isChecked());
    EXPECT_TRUE(QDir(m_pasta).entryList(QDir::Files).contains(u"JulgamentoContas.xml"_qs));
    EXPECT_EQ(valores(m_pasta + u"JulgamentoContas.xml"_qs, u"ExercicioJulgado"_qs),
              (QStringList{u"2023"_qs, u"2022"_qs}));
}
