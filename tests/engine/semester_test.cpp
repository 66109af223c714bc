// The semester package through the real screen: its checks, its two files byte for byte,
// its log and its outcome.
#include "generator_fixture.h"

#include "core/data/error.h"
#include "core/dm.h"
#include "core/folder_dialog.h"
#include "engine/log/log_file.h"
#include "engine/log/report_preview.h"
#include "support/qt_printers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::BombaACadaArquivo;
using zumar::test::PackageFiles;
using zumar::test::conteudo;
using zumar::test::mesmosBytes;

namespace {

constexpr int kPrefeitura = 4;   // 00007, the client's entity, listed last by name
constexpr int kAbril = 3;
constexpr int kEncerramento = 12;

// The city hall (7) and its commitments under three contracts: 10 just above the threshold,
// 11 exactly at it, 12 far above. Commitment 15 has two liquidations in the first semester,
// the first one paid in it; 16 falls under contract 11; 17 has no liquidation; 18's only
// liquidation lies after the first semester; 19 is liquidated and paid in the second; 20 has
// two liquidations in the first, the second paid in July (that row stays out); 21's allocation
// is the water authority's (entity 3, not the client's). A second binding of each of the two
// columns and another creditor must match nothing; the creditor of the other database repeats
// code 501 with a document of its own, and must match nothing either.
const char* const kDados[] = {
    "update TABEMPRESA set CODAUDESP = '1234', CGC = '46.523.015/0001-35', NOME_AUTORID = 'JOSÉ ANTÔNIO PEREIRA', "
    "CPF_AUTORID = '529.982.247-25', NOME_CONT = 'MARIA CONCEIÇÃO LIMA', CPF_CONT = '111.444.777-35' where EMPRESA = 7",
    "update TABEMPRESA set CODAUDESP = '12', CGC = '51.841.946/0001-56' where EMPRESA = 123456",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, VALCON) values (1, 1, 10, 650000.01)",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, VALCON) values (2, 1, 11, 650000.00)",
    "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, VALCON) values (3, 1, 12, 2000000.00)",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA) values (1, 1, 100, 7)",
    "insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCULO_TCE) values (1, 1, 1, 1, '110000000')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF) values (1, 1, 501, '12.345.678/0001-95')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (1, 1, 1001, 15, '2026-02-10', 900000.00, '4.4.90.51.00', 'CONSTRUÇÃO DA CRECHE & REFORMA <BLOCO A>', 100, 10, 1, 1, 501)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (2, 1, 1002, 16, '2026-03-01', 650000.00, '3.3.90.39.00', 'COLETA DE LIXO', 100, 11, 1, 1, 501)",
    // 20 (May) is stored before 17 (April): rows follow the commitment date.
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (6, 1, 1006, 20, '2026-05-05', 400000.00, '3.3.90.39.00', 'MANUTENÇÃO DE VIAS', 100, 12, 1, 1, 501)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (3, 1, 1003, 17, '2026-04-05', 120000.50, '3.3.90.39.00', 'MERENDA ESCOLAR', 100, 12, 1, 1, 501)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (4, 1, 1004, 18, '2026-06-10', 80000.00, '3.3.90.30.00', 'MATERIAL DE LIMPEZA', 100, 12, 1, 1, 501)",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (5, 1, 1005, 19, '2026-08-15', 700000.00, '4.4.90.51.00', 'PAVIMENTAÇÃO', 100, 10, 1, 1, 501)",
    "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA) values (2, 1, 200, 3)",
    "insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCULO_TCE) values (2, 1, 2, 1, '220000000')",
    "insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCULO_TCE) values (3, 1, 1, 2, '330000000')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF) values (2, 1, 502, '98.765.432/0001-10')",
    "insert into DESFOR (PK_DESFOR, DB, CODIF, INSMF) values (3, 2, 501, '11.222.333/0001-81')",
    "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, CATEC, PRODU, FICHA, CONTRATO, VINGRUPO, VINCODIGO, CODIF) "
    "values (7, 1, 1007, 21, '2026-03-03', 900000.00, '4.4.90.51.00', 'ADUTORA', 200, 12, 1, 1, 501)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (1, 1, 1, 1001, 1, '2026-03-15', 300000.00)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (2, 1, 1, 1001, 2, '2026-05-20', 250000.50)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (3, 1, 4, 1004, 1, '2026-07-10', 80000.00)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (4, 1, 5, 1005, 1, '2026-09-01', 350000.00)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (5, 1, 6, 1006, 1, '2026-05-15', 100000.00)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (6, 1, 6, 1006, 2, '2026-06-15', 150000.00)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (1, 1, 1001, 1, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (2, 1, 1005, 1, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (3, 1, 1006, 1, 1)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (4, 1, 1006, 2, 2)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG) values (1, 1, 1001, 1, 40)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG) values (2, 1, 1005, 1, 41)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG) values (3, 1, 1006, 1, 42)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG) values (4, 1, 1006, 2, 43)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR) values (40, 1, 40, '2026-03-20', '2026-03-20', 'N', 300000.00)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR) values (41, 1, 41, '2026-09-10', '2026-09-10', 'N', 349999.99)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR) values (42, 1, 42, '2026-05-20', '2026-05-20', 'N', 100000.00)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR) values (43, 1, 43, '2026-07-02', '2026-07-02', 'N', 150000.00)",
    // 20's third liquidation, in June, is paid through sub-commitment 7 by an order dated before
    // the semester: its row stays out (it would come in without a payment were the sub-commitment
    // found by its own number). 19's second liquidation is dated before the second semester
    // (stored wrong): its row stays out of the closing package.
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (7, 1, 6, 1006, 3, '2026-06-20', 10000.00)",
    "insert into DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ) values (5, 1, 1006, 7, 3)",
    "insert into SUBORD (PK_SUBORD, DB, PKEMP, NUMSUB, ORDPG) values (5, 1, 1006, 7, 44)",
    "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR) values (44, 1, 44, '2025-12-30', '2025-12-30', 'N', 10000.00)",
    "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM) values (8, 1, 5, 1005, 2, '2026-06-30', 5000.00)",
};


// The expected file, with @HOJE@ standing for the generation date.
QByteArray esperado(const QString& nome)
{
    return conteudo(QStringLiteral(ZUMAR_GOLDEN_DIR) + u"/semester/"_qs + nome)
        .replace("@HOJE@", QDate::currentDate().toString(u"yyyy-MM-dd"_qs).toLatin1());
}


class Semester : public PackageFiles {
protected:
    void prepara(int mes)
    {
        instala(2026);
        for (const char* sql : kDados)
            DM->Conexao.execute(QString::fromUtf8(sql));
        abreTela();
        escolheMes(mes);
        escolheEntidade(kPrefeitura);
        saidaTemporaria();
        edit("edtNomeContrInterno")->setText(u"CARLOS ALBERTO DA SILVA"_qs);
        m_messages.clear();
    }

    QLineEdit* edit(const char* nome) const { return m_tela->findChild<QLineEdit*>(QLatin1String(nome)); }
    MotorGerador* motor() const { return m_tela->motor(); }
    bool gera() { return motor()->botaoGerarExigibilidade(); }
    QString arquivo(const QString& nome) const { return m_saida.path() + u"/Exigibilidade/"_qs + nome; }

    QStringList status() const
    {
        auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            textos << lista->topLevelItem(i)->text(0) + u": "_qs + lista->topLevelItem(i)->text(1);
        return textos;
    }

};

// April: the first semester, 01.01 to 30.06. Commitment 15 gives one row per liquidation,
// 17 a row without liquidation, 20 only its liquidation paid in May, and 16 (contract of
// exactly 650000), 18 (liquidated in July) and 21 (another entity's allocation) none. The
// empty controller CPF, only its mask, is written 0.
TEST_F(Semester, AprilWritesTheFirstSemester)
{
    prepara(kAbril);

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(motor()->Bim, u"03"_qs);
    EXPECT_EQ(motor()->dtinisem, u"01.01.2026"_qs);
    EXPECT_EQ(motor()->dtfimsem, u"30.06.2026"_qs);
    EXPECT_EQ(status(), (QStringList{u"RelExigibilidades.xml: Arquivo Gerado com Sucesso"_qs,
                                     u"InfoRemessa.xml: Arquivo Gerado com Sucesso"_qs}));
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"RelExigibilidades.xml"_qs)), esperado(u"abril_RelExigibilidades.xml"_qs)));
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"InfoRemessa.xml"_qs)), esperado(u"abril_InfoRemessa.xml"_qs)));
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"Exigibilidade"_qs});
    EXPECT_FALSE(QFile::exists(errorlog::getCaminhoLogXML()));
}

// A cancel that comes once the last file of the semester is written stops nothing: the run
// tells its outcome as a finished one (it told nothing at all).
TEST_F(Semester, ACancelAfterTheLastFileLeavesAFinishedRun)
{
    prepara(kAbril);
    auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
    MotorGerador* m = motor();
    // the overall bar moves once a file is written: after the last one, the cancel comes
    QObject::connect(m_tela->findChild<QProgressBar*>(u"p3"_qs), &QProgressBar::valueChanged, m_tela, [lista, m] {
        const QList<QTreeWidgetItem*> ultima = lista->findItems(u"InfoRemessa.xml"_qs, Qt::MatchExactly);
        if (!ultima.isEmpty() && !ultima.front()->text(1).isEmpty())
            m->Cancelar = true;
    });

    m_tela->BtnExigibilidadeClick();

    EXPECT_TRUE(m->Cancelar);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(status(), (QStringList{u"RelExigibilidades.xml: Arquivo Gerado com Sucesso"_qs,
                                     u"InfoRemessa.xml: Arquivo Gerado com Sucesso"_qs}));
}

// The closing month: the second semester, envelope month 13. The entity's CNPJ is missing:
// each row is logged as blocking and still written with CodUndGestora 0.
TEST_F(Semester, ClosingMonthWritesTheSecondSemesterAndLogsAMissingCnpj)
{
    prepara(kEncerramento);
    DM->Conexao.execute(u"update TABEMPRESA set CGC = null where EMPRESA = 7"_qs);
    edit("edtCpfContrInterno")->setText(u"390.533.447-05"_qs);

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(m_relatorios, 1);
    EXPECT_EQ(motor()->Bim, u"06"_qs);
    EXPECT_FALSE(motor()->Encerramento);
    EXPECT_EQ(status(), (QStringList{u"RelExigibilidades.xml: Arquivo com Erros Impeditivos"_qs,
                                     u"InfoRemessa.xml: Arquivo Gerado com Sucesso"_qs}));
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"RelExigibilidades.xml"_qs)), esperado(u"encerramento_RelExigibilidades.xml"_qs)));
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"InfoRemessa.xml"_qs)), esperado(u"encerramento_InfoRemessa.xml"_qs)));

    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    ASSERT_EQ(DM->CdsLog.recordCount(), 1);
    EXPECT_EQ(DM->CdsLog.text(u"ARQUIVO"_qs), u"RelExigibilidades.xml"_qs);
    EXPECT_EQ(DM->CdsLog.text(u"TIPOERRO"_qs), u"Impeditivo"_qs);
    EXPECT_EQ(DM->CdsLog.text(u"PROBLEMA"_qs), u"O Campo CNPJ não foi encontrado!, Inválido!!!"_qs);
    EXPECT_EQ(DM->CdsLog.text(u"CORRECAO"_qs),
              u"Entre no Módulo Contas, em \"Paramêtros\", \"Sistema\" acesse \"Informações da Entidade\"> "
              "Clique em Alterar e Selecione o Campo \"Minha Entidade é\"!"_qs);
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes neither semester's requirements file (the closing one with the
// entity's CNPJ missing, as above); the envelope file lists every entity.
class SemesterSecondEntity : public Semester, public ::testing::WithParamInterface<int> {};

TEST_P(SemesterSecondEntity, ChangesNoFile)
{
    const int mes = GetParam();
    prepara(mes);
    if (mes == kEncerramento) {
        DM->Conexao.execute(u"update TABEMPRESA set CGC = null where EMPRESA = 7"_qs);
        edit("edtCpfContrInterno")->setText(u"390.533.447-05"_qs);
    }
    zumar::test::copiaOutrasEntidades(DM->Conexao);
    ASSERT_TRUE(gera());
    const QString prefixo = mes == kEncerramento ? u"encerramento_"_qs : u"abril_"_qs;
    const QString nome = u"RelExigibilidades.xml"_qs;
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(nome)), esperado(prefixo + nome)));
}

INSTANTIATE_TEST_SUITE_P(Semesters, SemesterSecondEntity, ::testing::Values(kAbril, kEncerramento));

// One row of another database with the codes of the city hall's own, and other values: a contract,
// a fiche, a binding, a payment order. None of them reaches the April file.
struct OutroBanco {
    const char* nome;
    const char* linha;
};

class SemesterOtherDatabase : public Semester, public ::testing::WithParamInterface<OutroBanco> {};

TEST_P(SemesterOtherDatabase, ChangesNoRow)
{
    prepara(kAbril);
    DM->Conexao.execute(QString::fromUtf8(GetParam().linha));
    ASSERT_TRUE(gera());
    EXPECT_TRUE(mesmosBytes(conteudo(arquivo(u"RelExigibilidades.xml"_qs)), esperado(u"abril_RelExigibilidades.xml"_qs)));
}

INSTANTIATE_TEST_SUITE_P(Rows, SemesterOtherDatabase, ::testing::Values(
    OutroBanco{"Contract", "insert into CONTRATOS (PK_CONTRATOS, DB, CODIGO, VALCON) values (90, 2, 11, 700000.00)"},
    OutroBanco{"Fiche", "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA) values (90, 2, 200, 7)"},
    OutroBanco{"Binding", "insert into VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCULO_TCE) values (90, 2, 1, 1, '990000000')"},
    OutroBanco{"PaymentOrder", "insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, DATAE, COMP, VALOR)"
                               " values (90, 2, 40, '2026-03-25', '2026-03-25', 'N', 1.00)"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Regression: one amount out of range ended the semester package with "'92233720368547758,07'
// não é um valor numérico válido", naming no record. The run goes on; the amount is left empty
// and logged as blocking, naming the commitment.
TEST_F(Semester, ABadStoredAmountIsLoggedNamingItsCommitment)
{
    prepara(kAbril);
    DM->Conexao.execute(u"update DESPES set VADEM = 92233720368547758.07 where NEMPG = 17"_qs);

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(status(), (QStringList{u"RelExigibilidades.xml: Arquivo com Erros Impeditivos"_qs,
                                     u"InfoRemessa.xml: Arquivo Gerado com Sucesso"_qs}));
    EXPECT_TRUE(conteudo(arquivo(u"RelExigibilidades.xml"_qs)).contains("<NumEmpenho>0000000000017</NumEmpenho>"));
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    ASSERT_EQ(DM->CdsLog.recordCount(), 1);
    EXPECT_TRUE(DM->CdsLog.text(u"PROBLEMA"_qs).startsWith(u"Valor inválido em ValorEmpenho (92233720368547758,07) do registro NUMEMPRENHO 17: "_qs))
        << DM->CdsLog.text(u"PROBLEMA"_qs).toStdString();
}

// June is the last month of the first semester, July the first of the second.
TEST_F(Semester, TheSemesterTurnsAfterJune)
{
    const struct {
        int mes;
        const char* bim;
        const char* inicio;
        const char* fim;
    } casos[] = {{5, "03", "01.01.2026", "30.06.2026"}, {6, "06", "01.07.2026", "31.12.2026"}};
    prepara(kAbril);
    for (const auto& c : casos) {
        escolheMes(c.mes);
        ASSERT_TRUE(gera());
        EXPECT_EQ(motor()->Bim, QLatin1String(c.bim)) << c.mes;
        EXPECT_EQ(motor()->dtinisem, QLatin1String(c.inicio)) << c.mes;
        EXPECT_EQ(motor()->dtfimsem, QLatin1String(c.fim)) << c.mes;
    }
}

enum class Falta { Pasta, PastaInexistente, Codigo, Exercicio };

struct Refusal {
    const char* nome;
    Falta falta;
    const char* mensagem;
    MsgTipo tipo;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.nome; }

class SemesterRefusals : public Semester, public ::testing::WithParamInterface<Refusal> {};

// The folder is checked before the year and the register code: without both, only the folder is named.
TEST_P(SemesterRefusals, ShowTheirMessageAndWriteNothing)
{
    const Refusal& c = GetParam();
    prepara(kAbril);
    int dialogos = 0;
    FolderDialogSeam::instala([&](const QString&, const QString&) { ++dialogos; return QString(); });
    DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = null where EMPRESA = 7"_qs);
    if (c.falta == Falta::Pasta)
        edit("EdtLocal")->setText(u" "_qs);
    else if (c.falta == Falta::PastaInexistente)
        edit("EdtLocal")->setText(m_saida.path() + u"/nao-existe/"_qs);
    else if (c.falta == Falta::Exercicio)
        DM->Conexao.execute(u"update CADCLI set MEXER = '2025'"_qs);

    EXPECT_FALSE(gera());
    FolderDialogSeam::instala({});

    EXPECT_EQ(m_messages.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(m_messages.shown().front().tipo, c.tipo);
    EXPECT_EQ(dialogos, c.falta == Falta::PastaInexistente ? 1 : 0);
    EXPECT_TRUE(QDir(m_saida.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Checks, SemesterRefusals, ::testing::Values(
    Refusal{"NoFolder", Falta::Pasta, "Local onde o Arquivo será gerado deve ser informado!", MsgTipo::Aviso},
    Refusal{"MissingFolder", Falta::PastaInexistente, "Local onde o Arquivo será gerado Inexistente!", MsgTipo::Aviso},
    Refusal{"NoRegisterCode", Falta::Codigo,
            "Informe o código da Unidade Gestora de acordo com cadastro no CARDUG! (Módulo ZUM-AR > Parâmetros > Unidade Gestora)",
            MsgTipo::Erro},
    Refusal{"DatabaseOfAnotherYear", Falta::Exercicio,
            "A base de dados aberta é do exercício de 2025, mas o sistema está configurado para o exercício de 2026 "
            "(arquivo KRDO.INI). Nenhum arquivo foi gerado: abra a base de dados do exercício de 2026 ou corrija o "
            "ano no KRDO.INI.",
            MsgTipo::Erro}),
    [](const auto& info) { return std::string(info.param.nome); });

// The year goes into the query's dates: one that is not four digits is refused before any
// file or folder is touched.
TEST_F(Semester, AFiscalYearThatIsNotFourDigitsIsRefused)
{
    prepara(kAbril);
    DM->Conexao.execute(u"update CADCLI set MEXER = '2''26'"_qs);
    EXPECT_THROW(gera(), ConversionError);
    EXPECT_TRUE(QDir(m_saida.path()).isEmpty());
}

// Both runs share the engine's run state: the generate button does nothing while the semester
// command is on the stack.
TEST_F(Semester, TheMonthlyRunCannotStartInsideTheSemesterRun)
{
    prepara(kAbril);
    const BombaACadaArquivo bombaACadaArquivo;
    bool clicado = false;
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        if (!clicado && motor()->Arquivo == u"InfoRemessa.xml"_qs) {
            clicado = true;
            m_tela->RzBitBtn1Click();
        }
    });
    bomba.start();
    m_tela->BtnExigibilidadeClick();
    bomba.stop();

    EXPECT_TRUE(clicado);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"Exigibilidade"_qs});
}

} // namespace
